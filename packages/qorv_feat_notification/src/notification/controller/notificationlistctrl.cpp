/*
 * Holds the parts of the notification list that send no request themselves: the fixed tabs, the
 * setters that signal only a real change, and the gate in front of load-more. Row texts are passed
 * on to NotificationComponent.
 */
#include "notificationlistctrl.h"

#include "component/notificationcomponent.h"

namespace qorv {

QVariantList NotificationListCtrl::tabs()
{
    return {
        QVariantMap{{QStringLiteral("value"), QVariant::fromValue(nullptr)},
            {QStringLiteral("label"), QStringLiteral("notification_all")}},
        QVariantMap{{QStringLiteral("value"), 0},
            {QStringLiteral("label"), QStringLiteral("notification_notificationKitchen")}},
        QVariantMap{
            {QStringLiteral("value"), 1}, {QStringLiteral("label"), QStringLiteral("notification_createOrder")}},
    };
}

void NotificationListCtrl::setSelectedTab(std::optional<int> type)
{
    // Optionals are compared, so none and 0 differ: going from all to kitchen still signals.
    if (m_selectedTab == type)
        return;
    m_selectedTab = type;
    Q_EMIT selectedTabChanged();
}

void NotificationListCtrl::setLoadFailed(bool failed)
{
    if (m_loadFailed == failed)
        return;
    m_loadFailed = failed;
    Q_EMIT loadFailedChanged();
}

void NotificationListCtrl::reachedEnd()
{
    // The row count matters during the first load: a view without rows is already at its end and
    // would ask for page 1 too early.
    if (noMoreData() || isLoadingMore() || isRefreshing() || m_loadFailed || m_items.count() == 0)
        return;
    onLoadMore();
}

QString NotificationListCtrl::titleOf(const QString &subject)
{
    return NotificationComponent::translateTitle(subject);
}

QString NotificationListCtrl::iconOf(const QString &subject)
{
    return NotificationComponent::iconName(subject);
}

QString NotificationListCtrl::ageOf(const QString &createTime)
{
    return NotificationComponent::convertDatetime(createTime);
}

} // namespace qorv
