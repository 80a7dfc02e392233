#pragma once

#include "model/notificationmodel.h"
#include "model/notificationrequest.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>
#include <QVariant>

namespace qorv {

/// The notification tab: the loaded pages of the selected tab (all, kitchen, order creation),
/// the read marks and the unread count of the session.
class NotificationListCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the notification page finds or registers its controller")
    /// The notifications loaded so far (role "record": id, subject, content, type, isRead, createTime).
    Q_PROPERTY(qorv::RecordListModelBase *items READ itemsModel CONSTANT)
    /// The tabs, left to right: {value: null | 0 | 1, label: translation key}.
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)
    /// The selected tab's value: null for all.
    Q_PROPERTY(QVariant selectedTab READ selectedTab NOTIFY selectedTabChanged)
    /// The last load of the list (the first page, a refresh, a tab change) failed: the view shows
    /// the failure and a retry instead of an empty list.
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadFailedChanged)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    [[nodiscard]] RecordListModelBase *itemsModel() { return &m_items; }
    [[nodiscard]] const QList<NotificationModel> &items() const { return m_items.items(); }
    [[nodiscard]] static QVariantList tabs();
    [[nodiscard]] QVariant selectedTab() const
    {
        return m_selectedTab ? QVariant(*m_selectedTab) : QVariant::fromValue(nullptr);
    }
    [[nodiscard]] std::optional<int> selectedType() const { return m_selectedTab; }
    [[nodiscard]] bool loadFailed() const { return m_loadFailed; }
    /// The query as last sent.
    [[nodiscard]] const NotificationRequest &request() const { return m_request; }

    /// Loads one page of the selected tab: replacing the list, or appended after it.
    virtual QCoro::Task<> getNotification(bool isLoadmore = false) = 0;
    /// Page 0 of the selected tab, replacing the list; ends the pull-to-refresh.
    virtual QCoro::Task<> onRefresh() = 0;
    /// The next page, appended; ends the pull-up.
    virtual QCoro::Task<> onLoadMore() = 0;
    /// Selects a tab (none for all) and loads its page 0.
    virtual QCoro::Task<> changeIndexTab(std::optional<int> type) = 0;
    /// Marks one notification read at the back-end, then here.
    virtual QCoro::Task<> notificationUpdateStatus(NotificationModel item) = 0;
    /// The local part of a read mark: flags the first item of that id, then recounts.
    virtual QCoro::Task<> readNotification(NotificationModel item) = 0;
    /// Marks every notification of the store read; flags the loaded ones.
    virtual QCoro::Task<> readAllNotification() = 0;
    /// The store's unread count into the session's badge.
    virtual QCoro::Task<> notificationCount() = 0;

    // What the page calls.
    Q_INVOKABLE void refresh() { onRefresh(); }
    Q_INVOKABLE void loadMore() { onLoadMore(); }
    /// The view reached the end of the list (the wheel, the keys, the "Xem thêm" pill): the next
    /// page, unless one is on its way, the last one was short (the end of the list), or the list
    /// itself did not load.
    Q_INVOKABLE void reachedEnd();
    /// The retry of a list that did not load: page 0 of the selected tab again.
    Q_INVOKABLE void retry() { onRefresh(); }
    /// `type`: null (all), 0 or 1.
    Q_INVOKABLE void selectTab(const QVariant &type)
    {
        changeIndexTab(type.isNull() || !type.isValid() ? std::nullopt : std::optional<int>(type.toInt()));
    }
    Q_INVOKABLE void tapItem(int row)
    {
        if (row >= 0 && row < m_items.count())
            notificationUpdateStatus(m_items.at(row));
    }
    Q_INVOKABLE void readAll() { readAllNotification(); }
    /// The title key, the icon name and the age of a notification, as the row shows them.
    Q_INVOKABLE static QString titleOf(const QString &subject);
    Q_INVOKABLE static QString iconOf(const QString &subject);
    Q_INVOKABLE static QString ageOf(const QString &createTime);

Q_SIGNALS:
    void selectedTabChanged();
    void loadFailedChanged();

protected:
    void setSelectedTab(std::optional<int> type);
    void setLoadFailed(bool failed);

    NotificationRequest m_request;
    RecordListModel<NotificationModel> m_items;

private:
    std::optional<int> m_selectedTab;
    bool m_loadFailed = false;
};

} // namespace qorv
