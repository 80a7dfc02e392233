#pragma once

#include "platform/record/record.h"

#include <QByteArray>

namespace qorv::customer {

/// The query of a customer's card history: one page of the changes of kind `type` (0 every
/// kind), of one customer of the store.
struct HistoryCardRequestParam
{
    qint64 comId = 0;
    int type = 0;
    qint64 customerId = 0;
    bool getWithPaging = true;
    int page = 0;
    int size = 10;

    bool operator==(const HistoryCardRequestParam &) const = default;

    /// "page", "size", "customerId", "type" (null when 0), "comId", "getWithPaging".
    [[nodiscard]] QByteArray toJson() const;
};

/// One change of the card history: when, what kind, on which bill, money and points.
struct HistoryCardResponse
{
    static constexpr bool strictListElements = true;

    qint64 id = 0;
    QString cardName;
    QString usageDate;
    QString typeName;
    QString billCode;
    double amount = 0;
    double point = 0;
    QString description;
    int type = 0;

    bool operator==(const HistoryCardResponse &) const = default;

    static constexpr auto fields()
    {
        using T = HistoryCardResponse;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("cardName", &T::cardName),
            rec::field("usageDate", &T::usageDate),
            rec::field("typeName", &T::typeName),
            rec::field("billCode", &T::billCode),
            rec::field("amount", &T::amount),
            rec::field("point", &T::point),
            rec::field("description", &T::description),
            rec::field("type", &T::type),
        };
    }
};

} // namespace qorv::customer
