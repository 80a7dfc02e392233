#pragma once

#include "platform/record/record.h"

#include <QByteArray>
#include <QVariantMap>

namespace qorv::customer {

/// A customer's member card: the card kind it belongs to (`cardId`, a card kind's id), its code,
/// points and money. The back-end also sends "rank" and "accumValue"; the customer screens keep
/// neither. Written, it has five keys (the money value of a point is read only).
struct CardInformation
{
    std::optional<qint64> cardId;
    std::optional<qint64> cardCode;
    QString cardName;
    std::optional<qint64> point;
    std::optional<double> amount;
    std::optional<qint64> redeemValue;

    bool operator==(const CardInformation &) const = default;

    static constexpr auto fields()
    {
        using T = CardInformation;
        return std::tuple{
            rec::field("cardId", &T::cardId),
            rec::field("cardCode", &T::cardCode),
            rec::field("cardName", &T::cardName),
            rec::field("point", &T::point),
            rec::field("amount", &T::amount),
            rec::field("redeemValue", &T::redeemValue).readOnly(),
        };
    }

    /// The card inside a create request: "cardCode", "point", "amount".
    [[nodiscard]] QByteArray createJson() const;
    /// Every field for the views, the point's money value too.
    [[nodiscard]] QVariantMap toVariantMap() const;
};

} // namespace qorv::customer
