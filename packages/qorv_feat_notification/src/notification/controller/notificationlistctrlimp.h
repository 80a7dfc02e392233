#pragma once

#include "notificationlistctrl.h"
#include "repository/notificationlistrepository.h"

namespace qorv {

/// The notification list. Tab changes, refreshes and load-mores may overlap: an answer meant for
/// a list that was replaced since (another tab, a newer refresh) is dropped, and a page that
/// failed to load is asked for again by the next load-more. A page shorter than PageSize is the
/// last: reaching the end of the list asks for no more until the list is loaded again.
class NotificationListCtrlImp : public NotificationListCtrl
{
    Q_OBJECT

public:
    explicit NotificationListCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    /// Loads page 0 of the all tab.
    void onInit() override;

    QCoro::Task<> getNotification(bool isLoadmore = false) override;
    QCoro::Task<> onRefresh() override;
    QCoro::Task<> onLoadMore() override;
    QCoro::Task<> changeIndexTab(std::optional<int> type) override;
    QCoro::Task<> notificationUpdateStatus(NotificationModel item) override;
    QCoro::Task<> readNotification(NotificationModel item) override;
    QCoro::Task<> readAllNotification() override;
    QCoro::Task<> notificationCount() override;

    static constexpr int PageSize = 20;

private:
    AppInfor &m_appInfor;

    /// Loads a page for the list of `generation`; how many notifications it brought when its
    /// answer was applied, nothing when it failed or was dropped.
    QCoro::Task<std::optional<int>> loadPage(bool isLoadmore, quint64 generation);

    NotificationListRepository m_notificationRepository{this};
    /// Bumped by every load that replaces the list; an answer of an older list is dropped.
    quint64 m_generation = 0;
    /// The tab the shown list was loaded for.
    std::optional<int> m_listType;
};

} // namespace qorv
