#pragma once

#include "platform/record/record.h"

#include <QByteArray>

namespace qorv::receiptpayment {

/// The list query, and the body of a delete. A new request asks for page 0 of 10; the list
/// asks for 40 a page.
struct ReceiptPaymentRequest
{
    std::optional<qint64> comId;
    std::optional<QString> fromDate; ///< "yyyy-MM-dd HH:mm"
    std::optional<QString> toDate;   ///< "yyyy-MM-dd HH:mm"
    std::optional<int> type;         ///< 0 receipts, 1 payments, none every type
    std::optional<QString> keyword;  ///< none before any search
    std::optional<qint64> id;
    int page = 0;
    int size = 10;
    std::optional<QString> no;

    friend bool operator==(const ReceiptPaymentRequest &, const ReceiptPaymentRequest &) = default;

    /// The list query: comId, fromDate, toDate, type, keyword, page, size, nulls included.
    [[nodiscard]] QByteArray toJsonGetAll() const;
    /// The delete body: exactly comId, id, type, no.
    [[nodiscard]] QByteArray toJsonDelete() const;

    static constexpr auto fields()
    {
        using T = ReceiptPaymentRequest;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("fromDate", &T::fromDate),
            rec::field("toDate", &T::toDate),
            rec::field("type", &T::type),
            rec::field("keyword", &T::keyword),
            rec::field("id", &T::id),
            rec::field("page", &T::page),
            rec::field("size", &T::size),
            rec::field("no", &T::no),
        };
    }
};

} // namespace qorv::receiptpayment
