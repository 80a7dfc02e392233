#include "notificationlistctrlimp.h"

#include "session/appinfor/appinfor.h"

#include <QPointer>

namespace qorv {

NotificationListCtrlImp::NotificationListCtrlImp(const Services &services, QObject *parent)
    : NotificationListCtrl(services, parent)
    , m_appInfor(*services.appInfor)
{
}

void NotificationListCtrlImp::onInit()
{
    NotificationListCtrl::onInit();
    getNotification();
}

QCoro::Task<> NotificationListCtrlImp::getNotification(bool isLoadmore)
{
    const QPointer<NotificationListCtrlImp> self(this);
    if (!isLoadmore)
        ++m_generation; // a new list: answers for the one it replaces no longer apply
    const quint64 generation = m_generation;
    const std::optional<int> received = co_await loadPage(isLoadmore, generation);
    if (!self || generation != m_generation)
        co_return; // gone, or replaced meanwhile: the newer load tells how it went
    if (received)
        setNoMoreData(*received < PageSize);
    if (isLoadmore)
        co_return;
    setLoadFailed(!received);
    // What is shown belongs to another tab than the one now selected: it goes, so the failure shows.
    if (!received && m_listType != selectedType() && m_items.count() > 0)
        m_items.setItems({});
}

QCoro::Task<std::optional<int>> NotificationListCtrlImp::loadPage(bool isLoadmore, quint64 generation)
{
    m_request.page = page;
    m_request.size = PageSize;
    m_request.isUnRead = false;
    m_request.type = selectedType();
    const NotificationRequest request = m_request;
    const QPointer<NotificationListCtrlImp> self(this);
    const auto answer = co_await m_notificationRepository.getNotification(request);
    if (!self || generation != m_generation)
        co_return std::nullopt; // gone, or the list was replaced meanwhile
    if (!answer || !answer->status)
        co_return std::nullopt; // the list stays as it was
    if (isLoadmore) {
        m_items.append(answer->data);
    } else {
        m_items.setItems(answer->data);
        m_listType = request.type;
    }
    co_return int(answer->data.size());
}

QCoro::Task<> NotificationListCtrlImp::onRefresh()
{
    const QPointer<NotificationListCtrlImp> self(this);
    const int shownPages = page;
    page = 0;
    setRefreshing(true);
    co_await getNotification(false);
    if (!self)
        co_return;
    // A refresh that failed leaves the rows shown, so the counter goes back to them: the next
    // load-more then asks for the page after them, not for one already shown.
    if (loadFailed() && m_items.count() > 0 && m_listType == selectedType() && page == 0)
        page = shownPages;
    // Only the spinner ends: whether more pages follow is the new first page's to say.
    setRefreshing(false);
}

QCoro::Task<> NotificationListCtrlImp::onLoadMore()
{
    if (isLoadingMore())
        co_return; // one page at a time, so pages arrive in their order
    const QPointer<NotificationListCtrlImp> self(this);
    const quint64 generation = m_generation;
    page = page + 1;
    setLoadingMore(true);
    const std::optional<int> received = co_await loadPage(true, generation);
    if (!self)
        co_return;
    if (generation != m_generation) {
        // A replaced list has its own counter and its own end, which are left alone.
        setLoadingMore(false);
        co_return;
    }
    // A page that did not arrive is asked for again next time; a short one is the last.
    if (!received)
        page = page - 1;
    loadMoreCompleted(received && *received < PageSize);
}

QCoro::Task<> NotificationListCtrlImp::changeIndexTab(std::optional<int> type)
{
    page = 0;
    setSelectedTab(type);
    m_request.type = type;
    co_await getNotification(false);
}

QCoro::Task<> NotificationListCtrlImp::notificationUpdateStatus(NotificationModel item)
{
    if (item.isRead)
        co_return;
    const QPointer<NotificationListCtrlImp> self(this);
    UpdateStatusNotiRequest request{item.id, false};
    const auto answer = co_await m_notificationRepository.notificationUpdateStatus(request);
    if (!self || !answer || !answer->status)
        co_return;
    co_await readNotification(std::move(item));
}

QCoro::Task<> NotificationListCtrlImp::readNotification(NotificationModel item)
{
    const QList<NotificationModel> &list = m_items.items();
    for (int row = 0; row < list.size(); ++row) {
        if (list.at(row).id == item.id) {
            NotificationModel read = list.at(row);
            read.isRead = true;
            m_items.replace(row, std::move(read));
            break;
        }
    }
    co_await notificationCount();
}

QCoro::Task<> NotificationListCtrlImp::readAllNotification()
{
    const QPointer<NotificationListCtrlImp> self(this);
    UpdateStatusNotiRequest request{std::nullopt, true};
    const auto answer = co_await m_notificationRepository.notificationUpdateStatus(request);
    if (!self || !answer || !answer->status)
        co_return;
    for (int row = 0; row < m_items.count(); ++row) {
        if (!m_items.at(row).isRead) {
            NotificationModel read = m_items.at(row);
            read.isRead = true;
            m_items.replace(row, std::move(read));
        }
    }
    co_await notificationCount();
}

QCoro::Task<> NotificationListCtrlImp::notificationCount()
{
    AppInfor &appInfor = m_appInfor; // the badge is set even when the list closed meanwhile
    const auto answer = co_await m_notificationRepository.notificationCount();
    if (!answer)
        co_return; // no answer at all: the request service reported it, the badge stays
    appInfor.setCountNoti(answer->data ? int(*answer->data) : 0);
}

} // namespace qorv
