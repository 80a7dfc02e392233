/*
 * Holds the fixed table of upgrade types and looks up label keys in it.
 */
#include "tagcollection.h"

namespace qorv::tag {

const QList<TagCollection::UpgradeType> &TagCollection::mapChangeTagPolicy()
{
    // Static, so the returned reference stays valid after the call.
    static const QList<UpgradeType> map{
        {1, QStringLiteral("tag_policyRank_totalTarget")},
        {2, QStringLiteral("tag_policyRank_totalDeposit")},
    };
    return map;
}

bool TagCollection::contains(int type)
{
    for (const UpgradeType &t : mapChangeTagPolicy())
        if (t.type == type)
            return true;
    return false;
}

QString TagCollection::labelKeyOf(int type)
{
    for (const UpgradeType &t : mapChangeTagPolicy())
        if (t.type == type)
            return t.labelKey;
    // Type 0, for example, gets this label although contains(0) is false.
    return QStringLiteral("tag_policyRank_totalDeposit");
}

} // namespace qorv::tag
