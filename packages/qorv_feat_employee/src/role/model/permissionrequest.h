#pragma once

#include "platform/record/record.h"

#include <QByteArray>

namespace qorv::employee {

/// The query of the role list: "page" (from 0), "size", "keyword" (as typed).
struct PermissionRequest
{
    static constexpr qint64 kWideSize = 20;
    static constexpr qint64 kPhoneSize = 10;

    qint64 page = 0;
    qint64 size = kWideSize;
    QString keyword;

    friend bool operator==(const PermissionRequest &, const PermissionRequest &) = default;

    static constexpr auto fields()
    {
        using T = PermissionRequest;
        return std::tuple{
            rec::field("page", &T::page),
            rec::field("size", &T::size),
            rec::field("keyword", &T::keyword),
        };
    }
    [[nodiscard]] QByteArray toJson() const;
};

} // namespace qorv::employee
