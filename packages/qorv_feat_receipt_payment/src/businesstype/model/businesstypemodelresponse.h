#pragma once

#include "platform/record/record.h"

#include <QJsonValue>

namespace qorv::receiptpayment {

/// One business type ("phân loại") as the list request returns it. No key has a default: an
/// absent key stays none. `type` is read as it came (the back-end writes the kind as text, and
/// nothing reads it, so a number there must not cost the whole list).
struct BusinessTypeModelResponse
{
    std::optional<qint64> id;
    std::optional<qint64> comId;
    std::optional<QString> businessTypeCode;
    std::optional<QString> businessTypeName;
    QJsonValue type = QJsonValue::Null;
    bool isSelected = false; ///< in memory only; written, never read

    friend bool operator==(const BusinessTypeModelResponse &, const BusinessTypeModelResponse &) = default;

    /// The name to show: empty when the back-end has none.
    [[nodiscard]] QString displayName() const { return businessTypeName.value_or(QString()); }

    static constexpr auto fields()
    {
        using T = BusinessTypeModelResponse;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("comId", &T::comId),
            rec::field("businessTypeCode", &T::businessTypeCode),
            rec::field("businessTypeName", &T::businessTypeName),
            rec::field("type", &T::type),
            rec::field("isSelected", &T::isSelected).writeOnly(),
        };
    }
};

} // namespace qorv::receiptpayment
