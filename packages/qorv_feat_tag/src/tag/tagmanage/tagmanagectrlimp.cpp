/*
 * Builds the management screen's tabs and titles from display entries and permissions, and creates
 * the controllers behind the tabs. onInit registers those controllers, then initTabCtrl filters,
 * sorts and publishes the tabs and selects the first one. The selected type is kept in the base
 * class; title, switchToPolicy and onChangeTab work through it. Names come from the display
 * entries, with a translated fallback wherever nameOr is used.
 */
#include "tagmanagectrlimp.h"

#include "tagdetail/tagdetailctrlimp.h"
#include "taglist/tagctrlimp.h"
#include "tagpolicy/tagpolicyctrlimp.h"

#include "platform/registry/registry.h"
#include "platform/tr/tr.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"

#include <algorithm>

namespace qorv::tag {

TagManageCtrlImp::TagManageCtrlImp(const Services &services, QObject *parent)
    : TagManageCtrl(services, parent)
    , m_services(services)
    , m_registry(*services.registry)
    , m_appInfor(*services.appInfor)
    , m_permissions(*services.permissions)
    , m_isTablet(services.appConfig->isTabletDevice())
{
    // A config change refreshes the titles only; this connection does not rebuild the tabs.
    connect(&m_appInfor, &AppInfor::displayConfigMapChanged, this, &TagManageCtrl::titlesChanged);
}

TagManageCtrl *TagManageCtrlImp::obtain(const Services &services)
{
    if (auto *found = services.registry->find<TagManageCtrl>())
        return found;
    return services.registry->put<TagManageCtrl>(makeShared<TagManageCtrlImp>(services));
}

void TagManageCtrlImp::onInit()
{
    // The controllers come first: initTabCtrl changes the tab state and emits its signals, and by
    // then the controller getters already return the new objects.
    onCreateController();
    initTabCtrl();
    TagManageCtrl::onInit();
}

void TagManageCtrlImp::onCreateController()
{
    // The shared pointer goes to the registry, and the member keeps just the raw pointer that put
    // returns.
    m_tagCtrl = m_registry.put<TagCtrl>(makeShared<TagCtrlImp>(m_services));
    m_tagPolicyCtrl = m_registry.put<TagPolicyCtrl>(makeShared<TagPolicyCtrlImp>(m_services));
    // The detail pane reads the list's default state, so it comes after the list.
    if (m_isTablet)
        m_detailCtrl = m_registry.put<TagDetailCtrl>(makeShared<TagDetailCtrlImp>(QVariant(), m_services));
}

std::optional<DisplayConfigModel> TagManageCtrlImp::config(const QString &code) const
{
    return m_appInfor.displayConfig(code);
}

QString TagManageCtrlImp::nameOr(const std::optional<DisplayConfigModel> &entry, const QString &fallbackKey) const
{
    // An entry with an empty name is treated like a missing entry, so the caller gets a translated
    // text in both cases.
    if (entry && !entry->displayName.isEmpty())
        return entry->displayName;
    return m_tr.t(fallbackKey);
}

std::optional<DisplayConfigModel> TagManageCtrlImp::listTagConfig() const
{
    return config(kConfigList);
}

std::optional<DisplayConfigModel> TagManageCtrlImp::policyConfig() const
{
    return config(kConfigPolicy);
}

bool TagManageCtrlImp::canViewTag() const
{
    return m_permissions.shows(kCodeList);
}

bool TagManageCtrlImp::canViewPolicy() const
{
    return m_permissions.shows(kCodePolicy);
}

QString TagManageCtrlImp::title() const
{
    // Any type other than the list takes the policy's name.
    if (tabIndex() != TagFilterModel::kList)
        return nameOr(policyConfig(), QStringLiteral("tag_policy"));
    return nameOr(config(kConfigCard), QStringLiteral("tag_tagLabel"));
}

QString TagManageCtrlImp::screenTitle() const
{
    return nameOr(config(kConfigCard), QStringLiteral("home_tagManager"));
}

QString TagManageCtrlImp::listTitle() const
{
    const auto entry = listTagConfig();
    // The raw name without nameOr's fallback: an empty result tells the pane to use its own
    // default.
    return entry ? entry->displayName : QString();
}

QString TagManageCtrlImp::policyTitle() const
{
    const auto entry = policyConfig();
    return entry ? entry->displayName : QString();
}

// A tab needs an active display entry and its permission. With the list at position 2 and the
// policy at position 1, the policy is sorted first and type 1 becomes the selected tab. If neither
// qualifies, the tabs are empty and the selected type stays as it was.
void TagManageCtrlImp::initTabCtrl()
{
    const auto list = listTagConfig();
    const auto policy = policyConfig();
    QList<TagFilterModel> tabs;
    if (list && list->active && canViewTag())
        tabs.append({TagFilterModel::kList, nameOr(list, QStringLiteral("tag_tag")), list->position,
            TagFilterModel::kIconCard});
    if (policy && policy->active && canViewPolicy())
        tabs.append({TagFilterModel::kPolicy, nameOr(policy, QStringLiteral("tag_policy")), policy->position,
            TagFilterModel::kIconPolicy});
    // Equal positions keep the list first.
    std::stable_sort(tabs.begin(), tabs.end(),
        [](const TagFilterModel &a, const TagFilterModel &b) { return a.position < b.position; });
    // Passed as a copy, because the first tab is still read below; moving the list here would
    // leave nothing dependable to select from.
    setTabs(tabs);
    if (!tabs.isEmpty())
        setTabIndex(tabs.first().type);
}

bool TagManageCtrlImp::switchToPolicy()
{
    // Only a screen that shows the policy can move there.
    if (!hasPolicyTab())
        return false;
    // This changes the selection only; unlike onChangeTab, it does not reload the policy.
    setTabIndex(TagFilterModel::kPolicy);
    return true;
}

void TagManageCtrlImp::onChangeTab(int place)
{
    // The place comes from the view, so it is checked before it is used as an index.
    if (place < 0 || place >= m_tabs.count())
        return;
    const int type = m_tabs.at(place).type;
    setTabIndex(type);
    // This runs even if the policy tab was already selected: setTabIndex then returns early, but
    // the tap still reloads the policy.
    if (type == TagFilterModel::kPolicy && m_tagPolicyCtrl)
        m_tagPolicyCtrl->onRefresh();
}

} // namespace qorv::tag
