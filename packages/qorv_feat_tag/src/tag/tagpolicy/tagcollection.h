#pragma once

#include <QList>
#include <QString>

namespace qorv::tag {

/// The upgrade types of the policy, in the order the choosers list them: 1 the customer's total
/// spending, 2 the money deposited in the card.
class TagCollection
{
public:
    struct UpgradeType
    {
        int type = 0;
        QString labelKey;
    };

    /// Type -> label key, in order.
    [[nodiscard]] static const QList<UpgradeType> &mapChangeTagPolicy();
    /// The label key of `type`; a type outside the map reads as the deposit label.
    [[nodiscard]] static QString labelKeyOf(int type);
    /// Whether `type` is one of the map.
    [[nodiscard]] static bool contains(int type);
};

} // namespace qorv::tag
