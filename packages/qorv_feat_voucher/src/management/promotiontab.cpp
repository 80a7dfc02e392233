/*
 * Translates the fixed tab keys into names, in key order, one cached list per set of tabs.
 */
#include "promotiontab.h"

#include "platform/tr/tr.h"

namespace qorv::voucher {

namespace {
QStringList translated(const Tr &tr, const QStringList &keys)
{
    QStringList names;
    for (const QString &key : keys)
        names << tr.t(key);
    return names;
}
} // namespace

const QStringList &PromotionTab::managementTabNames(const Tr &tr)
{
    // Filled on the first call only; a later `tr` has no effect.
    static const QStringList names = translated(tr, managementTabKeys);
    return names;
}

const QStringList &PromotionTab::promotionTabNames(const Tr &tr)
{
    static const QStringList names = translated(tr, promotionTabKeys);
    return names;
}

} // namespace qorv::voucher
