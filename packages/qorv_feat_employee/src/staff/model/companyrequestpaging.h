#pragma once

#include "platform/record/record.h"

#include <QByteArray>

namespace qorv::employee {

/// The paging query of the owner's store page: "page", "size", "keyword" (empty for all).
struct CompanyRequest
{
    qint64 page = 0;
    qint64 size = 10;
    QString keyword;

    friend bool operator==(const CompanyRequest &, const CompanyRequest &) = default;

    static constexpr auto fields()
    {
        using T = CompanyRequest;
        return std::tuple{
            rec::field("page", &T::page),
            rec::field("size", &T::size),
            rec::field("keyword", &T::keyword),
        };
    }
    [[nodiscard]] QByteArray toJson() const;
};

} // namespace qorv::employee
