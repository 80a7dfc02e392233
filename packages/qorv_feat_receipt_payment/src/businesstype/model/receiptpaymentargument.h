#pragma once

#include "platform/record/record.h"

#include <QMetaType>
#include <QVariant>

namespace qorv::receiptpayment {

/// What the form hands the business-type picker: the entry's kind (absent counts as 0) and the
/// business type it holds now, which the picker marks as chosen.
struct ReceiptPaymentArgument
{
    std::optional<int> type;
    std::optional<qint64> businessType;

    friend bool operator==(const ReceiptPaymentArgument &, const ReceiptPaymentArgument &) = default;

    /// The kind the picker's requests carry: 0 when the form gave none.
    [[nodiscard]] int kind() const { return type.value_or(0); }

    /// The argument a QVariant carries: the record itself or its map (from QML); none otherwise.
    [[nodiscard]] static std::optional<ReceiptPaymentArgument> fromVariant(const QVariant &value);

    static constexpr auto fields()
    {
        using T = ReceiptPaymentArgument;
        return std::tuple{
            rec::field("type", &T::type),
            rec::field("businessType", &T::businessType),
        };
    }
};

} // namespace qorv::receiptpayment

Q_DECLARE_METATYPE(qorv::receiptpayment::ReceiptPaymentArgument)
