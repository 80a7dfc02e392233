#pragma once

#include "platform/record/record.h"

#include <QByteArray>
#include <QMetaType>
#include <QVariant>

namespace qorv::receiptpayment {

/// One entry as the form holds it: the by-id answer and the body of create and update. Every
/// field is none until the answer or the form sets it; the bodies write every key, null included.
struct CreateReceiptPaymentModel
{
    std::optional<qint64> id;
    std::optional<qint64> comId;
    std::optional<qint64> billId;
    std::optional<int> type;
    std::optional<qint64> businessType; ///< the business type's id (`businessTypeId` in the list)
    std::optional<QString> businessTypeName;
    std::optional<QString> typeDesc;
    std::optional<QString> date; ///< "yyyy-MM-dd HH:mm:ss"
    std::optional<QString> customerName;
    std::optional<qint64> customerId;
    std::optional<double> amount;
    std::optional<QString> note;
    std::optional<qint64> rsInOutWardId;
    std::optional<QString> no;

    friend bool operator==(const CreateReceiptPaymentModel &, const CreateReceiptPaymentModel &) = default;

    /// Linked to a bill or a warehouse document: the back-end keeps its amount and note.
    [[nodiscard]] bool isLinked() const { return billId.has_value() || rsInOutWardId.has_value(); }

    /// The create body: every key but `id`, in the back-end's order.
    [[nodiscard]] QByteArray toJsonCreate() const;
    /// The update body: the entry's `id` in the place of `billId`.
    [[nodiscard]] QByteArray toJsonUpdate() const;

    /// The record a QVariant carries: the record itself, or its map (from QML); none otherwise.
    [[nodiscard]] static std::optional<CreateReceiptPaymentModel> fromVariant(const QVariant &value);

    static constexpr auto fields()
    {
        using T = CreateReceiptPaymentModel;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("comId", &T::comId),
            rec::field("billId", &T::billId),
            rec::field("type", &T::type),
            rec::field("businessType", &T::businessType),
            rec::field("businessTypeName", &T::businessTypeName),
            rec::field("typeDesc", &T::typeDesc),
            rec::field("date", &T::date),
            rec::field("customerName", &T::customerName),
            rec::field("customerId", &T::customerId),
            rec::field("amount", &T::amount),
            rec::field("note", &T::note),
            rec::field("rsInOutWardId", &T::rsInOutWardId),
            rec::field("no", &T::no),
        };
    }
};

} // namespace qorv::receiptpayment

Q_DECLARE_METATYPE(qorv::receiptpayment::CreateReceiptPaymentModel)
