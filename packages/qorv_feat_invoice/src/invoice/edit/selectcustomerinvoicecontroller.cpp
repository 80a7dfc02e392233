/*
 * Feeds a searchable, paged customer list to the picker sheet. Refreshing, searching, clearing the
 * search and coming back from the customer screens reload from page 0 and replace the rows, while
 * the first load and load-more append theirs. All of these go through getListCustomer, which
 * numbers its requests so that only the newest answer touches the rows or the fetching flag.
 */
#include "selectcustomerinvoicecontroller.h"

#include "invoicelog.h"

#include "platform/router/router.h"
#include "utils/appconfig.h"

#include <QPointer>

namespace qorv::invoice {

QUrl SelectCustomerInvoiceController::page()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Invoice/qml/invoice/edit/SelectCustomerInvoice.qml"));
}

SelectCustomerInvoiceController::SelectCustomerInvoiceController(const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_router(*services.router)
    , m_isTablet(services.appConfig->isTabletDevice())
{
}

void SelectCustomerInvoiceController::onInit()
{
    getListCustomer(false);
    BaseGetxController::onInit();
}

void SelectCustomerInvoiceController::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    Q_EMIT searchTextChanged();
}

void SelectCustomerInvoiceController::setFetching(bool on)
{
    if (m_fetching == on)
        return;
    m_fetching = on;
    Q_EMIT isFetchingChanged();
}

QCoro::Task<> SelectCustomerInvoiceController::getListCustomer(bool isRefresh)
{
    const QPointer<SelectCustomerInvoiceController> self(this);
    if (isRefresh) {
        m_param.page = 0;
        m_param.size = m_isTablet ? kTabletSize : kPhoneSize;
    }
    // Each call takes a new number, so if requests 4 and 5 overlap, answer 4 no longer matches
    // m_ticket and is dropped, even when it arrives last.
    const quint64 ticket = ++m_ticket;
    CustomerParam param = m_param;
    param.keyword = param.keyword.trimmed();
    setFetching(true);
    const auto answer = co_await m_repository.getCustomers(param);
    // The controller may be destroyed during the await, so self is tested before m_ticket is read.
    // A superseded request leaves the fetching flag on, because the newer one is still running and
    // clears it itself.
    if (!self || ticket != m_ticket)
        co_return;
    setFetching(false);
    if (!answer)
        co_return;
    if (!answer->status) {
        if (!answer->message.isEmpty())
            showSnackBar(answer->message.first().message, 2000, false);
        co_return;
    }
    if (isRefresh)
        m_customers.setItems(answer->data);
    else
        m_customers.append(answer->data);
}

void SelectCustomerInvoiceController::onRefreshCustomer()
{
    getListCustomer(true);
}

void SelectCustomerInvoiceController::onLoadMoreCustomer()
{
    // Without this test, a second call during a running fetch would raise the page again and
    // supersede that fetch, leaving a gap in the rows.
    if (m_fetching)
        return;
    ++m_param.page;
    getListCustomer(false);
}

void SelectCustomerInvoiceController::functionSearchCustomer()
{
    m_param.keyword = m_searchText.trimmed();
    getListCustomer(true);
}

void SelectCustomerInvoiceController::clearSearch()
{
    setSearchText({});
    functionSearchCustomer();
}

void SelectCustomerInvoiceController::addCustomer()
{
    openCustomerScreen();
}

QCoro::Task<> SelectCustomerInvoiceController::openCustomerScreen()
{
    const QPointer<SelectCustomerInvoiceController> self(this);
    // The customer screens on a wide window, the new-customer form on a phone; whatever they
    // give back, the list is read again.
    co_await m_router.toNamed(m_isTablet ? kCustomerRoute : kCustomerDetailRoute);
    if (self)
        onRefreshCustomer();
}

QVariant SelectCustomerInvoiceController::customerAt(int row) const
{
    if (row < 0 || row >= m_customers.count())
        return {};
    return QVariant::fromValue(m_customers.at(row));
}

} // namespace qorv::invoice
