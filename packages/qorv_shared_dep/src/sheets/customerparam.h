#pragma once

#include "platform/record/record.h"

#include <QJsonObject>

namespace qorv::warehouse {

/// The warehouse package's query of customers and suppliers (kept here because the shared
/// customer search sheet lists through it): page, size, sort, keyword (sent trimmed) and type
/// (1 customers, 2 customers and suppliers, 3 suppliers; 0, all kinds, is sent as null).
struct CustomerParam
{
    qint64 page = 0;
    qint64 size = 10;
    QString sort;
    QString keyword;
    int type = 0;

    static constexpr auto fields()
    {
        using P = CustomerParam;
        return std::tuple{rec::field("page", &P::page), rec::field("size", &P::size, 10), rec::field("sort", &P::sort),
            rec::field("keyword", &P::keyword), rec::field("type", &P::type)};
    }

    /// The query as sent: "page", "size", "sort", "keyword" trimmed, "type" (null when 0).
    [[nodiscard]] QJsonObject toJson() const
    {
        return QJsonObject{{QStringLiteral("page"), page}, {QStringLiteral("size"), size},
            {QStringLiteral("sort"), sort}, {QStringLiteral("keyword"), keyword.trimmed()},
            {QStringLiteral("type"), type == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(type)}};
    }
};

} // namespace qorv::warehouse
