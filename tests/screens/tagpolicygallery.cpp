/*
 * Drives the card ordering sheet and the upgrade-policy screens. openSortSheet() stands alone,
 * while openEditSheet() and openTypeSheet() act on the policy controller that policy() registered
 * and do nothing when there is none.
 */
#include "tagpolicygallery.h"

#include "tagpolicy/tagpolicyctrlimp.h"
#include "tagsort/tagsortctrlimp.h"

#include "platform/registry/registry.h"

#include <QCoroTask>

using namespace qorv;
using namespace qorv::tag;

void TagPolicyGallery::openSortSheet()
{
    Registry::instance().remove<TagSortCtrl>();
    TagSortCtrlImp::showSortSheet();
    TagSortCtrl *c = Registry::instance().find<TagSortCtrl>();
    if (!c)
        return;
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    QCoro::waitFor(c->getAllTag());
    // Runs after the load, as the indexes come from the loaded kinds: with four of them this is
    // reOrder(3, 1), which leaves index 0 alone.
    c->reOrder(c->kinds().size() - 1, 1);
}

QObject *TagPolicyGallery::policy(bool edited)
{
    Registry::instance().remove<TagPolicyCtrl>();
    auto *c = static_cast<TagPolicyCtrlImp *>(TagPolicyCtrlImp::obtain());
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    QCoro::waitFor(c->getAllTagPolicy());
    if (edited && !c->conditions().isEmpty()) {
        // A copy: the edits reach the controller only through updateListTagCondition(). An empty
        // policy skips the block, as last() needs an element.
        TagCondition last = c->conditions().last();
        last.upgradeValue = 50000000;
        last.upgradeTime = 12;
        last.accumValue = 5000;
        last.redeemValue = 1000;
        last.checked = true;
        last.checkLocal = true;
        c->updateListTagCondition(last);
    }
    return c;
}

void TagPolicyGallery::openEditSheet(int row)
{
    auto *c = Registry::instance().find<TagPolicyCtrl>();
    if (!c)
        return;
    // The sheet is on the overlay once the call returns; the call ends when it closes.
    c->openEditSheet(row);
    // Follows the opening, so the text goes into the row being edited.
    c->setAccumValueText(QStringLiteral("20000"));
}

void TagPolicyGallery::openTypeSheet()
{
    if (auto *c = Registry::instance().find<TagPolicyCtrl>())
        c->pickUpgradeType();
}
