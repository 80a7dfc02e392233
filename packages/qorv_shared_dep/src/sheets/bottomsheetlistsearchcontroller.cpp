/*
 * Feeds a searchable, paged list to one sheet and turns the tapped row into the result of the call
 * that opened it. That call registers the controller, shows the sheet and stays suspended until
 * the sheet closes. First load, refresh, search and load-more all end in getListCustomer and share
 * one query parameter, one generation number and one page count. Coroutines that use members after
 * a wait first check that the controller still exists.
 */
#include "bottomsheetlistsearchcontroller.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "utils/appconfig.h"

#include <QPointer>

namespace qorv {

BottomSheetListSearchController::BottomSheetListSearchController(int type, const Services &services, QObject *parent)
    : BaseRefreshGetxController(services, parent)
    , m_router(*services.router)
    , m_appConfig(*services.appConfig)
    , m_type(type)
    , m_createImportWarehouseRepository(this)
    , m_customers(this)
{
    m_customerParam.page = 0;
    m_customerParam.size = 10;
    m_customerParam.type = type;
}

QCoro::Task<std::optional<warehouse::CustomerResponse>> BottomSheetListSearchController::open(
    QString title, int type, Services services)
{
    auto &registry = *services.registry;
    auto *controller
        = registry.put<BottomSheetListSearchController>(makeShared<BottomSheetListSearchController>(type, services));
    SheetRequest request;
    request.component = Sheet;
    request.title = std::move(title);
    request.controller = controller;
    // Typed for the view (a QML var property does not convert to a typed one on Qt 6.4).
    request.properties = {{QStringLiteral("listController"), QVariant::fromValue<QObject *>(controller)}};
    const QVariant result = co_await services.ui->showSheet(std::move(request));
    // Closed with its sheet: its unfinished requests are cancelled.
    if (registry.find<BottomSheetListSearchController>() == controller)
        registry.remove<BottomSheetListSearchController>();
    // A sheet closed without a record gives a value that does not convert, which becomes "nothing
    // chosen".
    if (!result.canConvert<warehouse::CustomerResponse>())
        co_return std::nullopt;
    co_return result.value<warehouse::CustomerResponse>();
}

void BottomSheetListSearchController::onInit()
{
    // Not awaited, so the base start does not wait for the answer. This load uses the
    // constructor's page size of 10; the layout's size applies from the first refresh on.
    getListCustomer(false);
    BaseRefreshGetxController::onInit();
}

QCoro::Task<> BottomSheetListSearchController::getListCustomer(bool isRefresh)
{
    const QPointer<BottomSheetListSearchController> self(this);
    if (isRefresh) {
        ++m_generation;
        m_customerParam.page = 0;
        m_customerParam.size = m_appConfig.isTabletDevice() ? 20 : 10;
    }
    // Taken after the bump above, so a refresh carries its own new number. A load-more keeps the
    // current one and is dropped if a refresh starts while it waits.
    const quint64 generation = m_generation;
    // Cleared before the request, so a missing or refused answer leaves 0, which
    // onLoadMoreCustomer reads as a page that did not arrive.
    m_lastPageCount = 0;
    warehouse::CustomerParam param = m_customerParam;
    const auto answer = co_await m_createImportWarehouseRepository.getCustomers(std::move(param));
    if (!self || generation != m_generation)
        co_return;
    if (!answer)
        co_return; // no answer: reported by the request framework; the list stays
    if (!answer->status) {
        // A refusal without a message still says something went wrong.
        const QString text = answer->message.isEmpty() ? QString() : answer->message.first().message;
        showSnackBar(text.isEmpty() ? QStringLiteral("label_errorDio") : text, 2000, false);
        co_return;
    }
    m_lastPageCount = answer->data.size();
    if (isRefresh)
        m_customers.setItems(answer->data);
    else
        m_customers.append(answer->data);
}

QCoro::Task<> BottomSheetListSearchController::onRefreshCustomer()
{
    const QPointer<BottomSheetListSearchController> self(this);
    setRefreshing(true);
    co_await getListCustomer(true);
    // Runs after a failed or dropped answer too, so the refreshing state set above does not
    // outlast the request.
    if (self)
        refreshCompleted();
}

QCoro::Task<> BottomSheetListSearchController::onLoadMoreCustomer()
{
    const QPointer<BottomSheetListSearchController> self(this);
    setLoadingMore(true);
    // Remembers which page this call asked for, because a refresh or another load may change the
    // parameter during the wait.
    const qint64 asked = ++m_customerParam.page;
    const quint64 generation = m_generation;
    co_await getListCustomer(false);
    if (!self)
        co_return;
    // A page that did not arrive is asked again by the next load, never skipped.
    if (m_lastPageCount == 0 && generation == m_generation && m_customerParam.page == asked)
        --m_customerParam.page;
    loadMoreCompleted(m_lastPageCount == 0);
}

QCoro::Task<> BottomSheetListSearchController::functionSearchCustomer()
{
    // The keyword stays in the shared parameter, so later load-more pages continue the same
    // search.
    m_customerParam.keyword = m_searchText.trimmed();
    co_await getListCustomer(true);
}

void BottomSheetListSearchController::refresh()
{
    // The returned task is dropped: a QCoro task starts at once and runs on without being awaited.
    onRefreshCustomer();
}

void BottomSheetListSearchController::loadMore()
{
    onLoadMoreCustomer();
}

void BottomSheetListSearchController::search(const QString &text)
{
    // The signal needs a real change, but the query below runs even for the same text.
    if (m_searchText != text) {
        m_searchText = text;
        Q_EMIT searchChanged();
    }
    functionSearchCustomer();
}

void BottomSheetListSearchController::choose(int row)
{
    // A row outside the current list is ignored and the sheet stays open.
    if (row < 0 || row >= m_customers.count())
        return;
    closeSheet(QVariant::fromValue(m_customers.at(row)));
}

void BottomSheetListSearchController::closeSheet(const QVariant &result)
{
    // Finds its own sheet by the controller given in the request, since showSheet hands back no id
    // before it closes. Closing by id passes the result to the waiting open call.
    for (const QVariant &sheet : m_ui.sheets()) {
        const QVariantMap s = sheet.toMap();
        if (s.value(QStringLiteral("controller")).value<QObject *>() == this) {
            m_ui.closeSheet(s.value(QStringLiteral("id")).toULongLong(), result);
            return;
        }
    }
}

void BottomSheetListSearchController::addCustomer()
{
    addCustomerAndRefresh();
}

QCoro::Task<> BottomSheetListSearchController::addCustomerAndRefresh()
{
    const QPointer<BottomSheetListSearchController> self(this);
    const QString route
        = m_appConfig.isTabletDevice() ? QStringLiteral("/customer") : QStringLiteral("/customer_detail");
    co_await m_router.toNamed(route);
    if (!self)
        co_return;
    co_await onRefreshCustomer();
}

} // namespace qorv
