/*
 * Loads customers page by page from the back-end, or in one read from the offline store when the
 * app is offline, and closes the picker with the tapped one. Both sources end in addListCustomer,
 * which filters the customers and then replaces or extends the list. Search, refresh and load-more
 * set `page` and the query first, because the loaders read them from the members. An await can
 * outlive the controller or be overtaken by a newer list, so a guard pointer and the generation
 * counter decide whether an answer may still be used.
 */
#include "selectcustomerctrl.h"

#include "data/boxdatahiveimp.h"
#include "data/offlinemapping.h"
#include "picker/pickerlog.h"

#include "platform/router/router.h"
#include "utils/appconfig.h"

#include <QPointer>

namespace qorv {

// The config and the router are kept by reference, so both must be set in `services` and outlive
// the controller.
SelectCustomerCtrl::SelectCustomerCtrl(const Services &services, QObject *parent)
    : BaseSearchAppbarController(services, parent)
    , m_appConfig(*services.appConfig)
    , m_router(*services.router)
    , m_offlineRepository(BoxDataHiveImp::registered(services))
{
    m_customerParam.size = pageSize;
    m_requestOffline.pageSize = pageSize;
}

void SelectCustomerCtrl::onInit()
{
    BaseSearchAppbarController::onInit();
    if (m_appConfig.isOffline())
        getListCustomerFromHive();
    else
        getListCustomerFromBE();
}

QCoro::Task<> SelectCustomerCtrl::getListCustomerFromBE(bool isRefresh)
{
    // The controller may be destroyed while the request is under way; members are touched after
    // the await only if this guard still holds.
    const QPointer<SelectCustomerCtrl> self(this);
    m_customerParam.page = page;
    m_customerParam.size = pageSize;
    // A new list (a search, a refresh) outdates the answers still on their way.
    const quint64 generation = isRefresh ? ++m_listGeneration : m_listGeneration;
    const auto answer = co_await m_customerRepository.getCustomers(m_customerParam);
    if (!self)
        co_return;
    // For example, a load-more starts at generation 3 and a search raises it to 4: the late page
    // still carries 3 and is dropped before it can change the list or m_lastPageSize.
    if (generation != m_listGeneration) {
        qCInfo(lcPicker) << "a customer page overtaken by a newer list: dropped";
        co_return;
    }
    // Cleared before the failure exits, so onLoadMore finds no size after a failed page and steps
    // `page` back.
    m_lastPageSize.reset();
    if (!answer)
        co_return; // no answer: the request service has reported it
    if (!answer->status) {
        const QString first = answer->message.isEmpty() ? QString() : answer->message.first().message;
        qCWarning(lcPicker) << "the customer page" << m_customerParam.page << "was refused";
        // A refusal without a message still says that the list did not load.
        showMessageFalse(first.isEmpty() ? QStringLiteral("error_errorSystem1") : first);
        co_return;
    }
    // Counted before the walk-in customer is filtered out: a full page of 20 may add only 19 rows,
    // yet it must not pass for the last page.
    m_lastPageSize = answer->data.size();
    addListCustomer(answer->data, isRefresh);
}

// A failed read, or one without data, leaves the shown list as it is.
void SelectCustomerCtrl::getListCustomerFromHive()
{
    m_requestOffline.pageSize = pageSize;
    // An offline read answers at once: a pending online page must not land on top of it.
    ++m_listGeneration;
    const auto read = m_offlineRepository.getListCustomer(m_requestOffline);
    if (!read.ok()) {
        qCWarning(lcPicker) << "the offline customers could not be read:" << read.message;
        showMessageFalse(read.message); // "Mã lỗi :" and the failure
        return;
    }
    if (!read.data)
        return;
    QList<CustomerResponse> customers;
    customers.reserve(read.data->listResult.size());
    for (const auto &c : read.data->listResult) {
        if (c)
            customers.append(OfflineMapping::mapToCustomerBE(*c));
    }
    addListCustomer(std::move(customers), true);
}

void SelectCustomerCtrl::addListCustomer(QList<CustomerResponse> customers, bool isRefresh)
{
    customers.removeIf([](const CustomerResponse &c) { return c.code == CustomerResponse::walkInCode; });
    if (isRefresh)
        m_listCustomer.setItems(std::move(customers));
    else
        m_listCustomer.append(customers);
}

void SelectCustomerCtrl::showMessageFalse(const QString &text)
{
    showSnackBar(text, 2000, false);
}

QCoro::Task<> SelectCustomerCtrl::functionSearch(QString text)
{
    page = 0;
    const QString keyword = text.trimmed();
    if (!text.isEmpty())
        m_listCustomer.clear();
    if (m_appConfig.isOffline()) {
        m_requestOffline.key = keyword;
        getListCustomerFromHive();
        co_return;
    }
    m_customerParam.keyword = keyword;
    co_await getListCustomerFromBE();
}

QCoro::Task<> SelectCustomerCtrl::onRefresh()
{
    const QPointer<SelectCustomerCtrl> self(this);
    page = 0;
    if (!m_appConfig.isOffline()) {
        setRefreshing(true);
        co_await getListCustomerFromBE();
        if (!self)
            co_return;
    }
    refreshCompleted();
}

QCoro::Task<> SelectCustomerCtrl::onLoadMore()
{
    const QPointer<SelectCustomerCtrl> self(this);
    bool noMore = false;
    if (!m_appConfig.isOffline()) {
        setLoadingMore(true);
        // Raised before the call because the loader sends `page`. If page 4 comes back empty, it
        // returns to 3 and the next pull asks for 4 again.
        page = page + 1;
        const quint64 generation = m_listGeneration;
        co_await getListCustomerFromBE(false);
        if (!self)
            co_return;
        // A page that brought nothing is asked for again next time, so customers added meanwhile
        // are not skipped (unless a new list has started from page 0 meanwhile).
        if (generation == m_listGeneration && (!m_lastPageSize || *m_lastPageSize == 0))
            page = page - 1;
        // A page of 7 ends the list, while a full 20 may have more behind it. A failed page has no
        // size and so does not end the list, which lets the user pull again.
        noMore = m_lastPageSize && *m_lastPageSize < pageSize;
    }
    loadMoreCompleted(noMore);
}

QCoro::Task<> SelectCustomerCtrl::addCustomer()
{
    const QPointer<SelectCustomerCtrl> self(this);
    const QString route = m_appConfig.isTabletDevice() ? customerRoute : customerDetailRoute;
    if (!m_router.hasRoute(route)) {
        qCWarning(lcPicker) << "the customer page" << route << "is not registered";
        co_return;
    }
    co_await m_router.toNamed(route);
    if (!self)
        co_return;
    co_await onRefresh();
}

void SelectCustomerCtrl::selectCustomer(int row)
{
    // A search can empty the list around the time of a tap, so the row is checked first: with 5
    // customers, rows 0 to 4 pass.
    if (row < 0 || row >= m_listCustomer.count()) {
        qCInfo(lcPicker) << "no customer at" << row;
        return;
    }
    Q_EMIT closeRequested(QVariant::fromValue(m_listCustomer.at(row)));
}

} // namespace qorv
