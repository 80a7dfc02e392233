#pragma once

#include "platform/record/record.h"

#include <QByteArray>
#include <QMetaType>
#include <QVariant>

namespace qorv::receiptpayment {

/// Names one entry: the by-id query and the argument of the form ("/create_receipt_payment" and
/// the wide page's form). With `type` alone it asks for a new entry of that type; with comId,
/// type and id it opens an existing one.
struct ReceiptPaymentByIdRequest
{
    std::optional<qint64> comId;
    int type = 0;
    std::optional<qint64> id;

    friend bool operator==(const ReceiptPaymentByIdRequest &, const ReceiptPaymentByIdRequest &) = default;

    [[nodiscard]] QByteArray toJson() const;

    /// The request a route argument carries: the record itself, or its map (from QML, where
    /// `type` may be absent and counts as 0); none for anything else.
    [[nodiscard]] static std::optional<ReceiptPaymentByIdRequest> fromVariant(const QVariant &value);

    static constexpr auto fields()
    {
        using T = ReceiptPaymentByIdRequest;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("type", &T::type),
            rec::field("id", &T::id),
        };
    }
};

} // namespace qorv::receiptpayment

Q_DECLARE_METATYPE(qorv::receiptpayment::ReceiptPaymentByIdRequest)
