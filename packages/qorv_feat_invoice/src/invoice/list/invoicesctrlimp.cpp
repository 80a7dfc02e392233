/*
 * Drives the invoice list: every tab change, search, filter or refresh ends in
 * getListBillWithFilter, which builds the query from m_filter and the current tab and feeds the
 * answer to m_invoices. Callers set canLoadMore to true and reset the page before asking, because
 * that method sends nothing while canLoadMore is false. Publishing goes from publishInvoice,
 * through a re-date when a ticked invoice needs one, to getData's question and then sendPublish.
 * Each coroutine that touches the controller after a wait holds a QPointer to it and stops if the
 * controller has gone.
 */
#include "invoicesctrlimp.h"

#include "filter/filterctrlimp.h"
#include "invoicelog.h"

#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "utils/appconfig.h"

#include <QTimer>

#include <algorithm>

namespace qorv::invoice {

namespace {
const QString kDayPattern = QStringLiteral("dd/MM/yyyy");

// "dd/MM/yyyy" as the list query sends it, "yyyy-MM-dd"; an empty text stays empty.
QString queryDay(const QString &day)
{
    if (day.isEmpty())
        return {};
    // A text that does not parse, such as one naming 31 February, gives an empty text, just as an
    // unset day does.
    const QDate d = QDate::fromString(day, kDayPattern);
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}
} // namespace

// The router, appConfig and clock pointers are dereferenced here, so they must be set, and what
// they point to must outlive the controller, as must `dates`. The tablet answer is read once and
// kept.
InvoicesCtrlImp::InvoicesCtrlImp(
    DateFilterManager &dates, const Services &services, InvoiceDetailPane pane, QObject *parent)
    : InvoicesCtrl(services, parent)
    , m_services(services)
    , m_router(*services.router)
    , m_appConfig(*services.appConfig)
    , m_clock(*services.clock)
    , m_dates(dates)
    , m_pane(std::move(pane))
    , m_isTablet(services.appConfig->isTabletDevice())
{
}

InvoicesCtrl *InvoicesCtrlImp::obtain(DateFilterManager &dates, const Services &services, InvoiceDetailPane pane)
{
    // When a controller is already registered, `dates` and `pane` are ignored and it keeps the
    // ones it was made with.
    if (auto *found = services.registry->find<InvoicesCtrl>())
        return found;
    return services.registry->put<InvoicesCtrl>(makeShared<InvoicesCtrlImp>(dates, services, std::move(pane)));
}

QUrl InvoicesCtrlImp::page()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Invoice/qml/invoice/list/ListInvoicePage.qml"));
}

void InvoicesCtrlImp::onInit()
{
    m_filter = InvoiceParams{};
    // Not awaited: the task runs up to its first wait, and the rest of the setup goes on while the
    // answer is on its way.
    getListBillWithFilter(false, true, true);
    m_appConfig.horizontalRotateScreen();
    InvoicesCtrl::onInit();
}

QDate InvoicesCtrlImp::today() const
{
    return m_clock.now().date();
}

// Loads one page, either replacing the list (isRefresh) or adding to it (isLoadMore). With
// canLoadMore false no request is sent, but the code at the end still runs, so a view waiting for
// the load to complete is released.
QCoro::Task<> InvoicesCtrlImp::getListBillWithFilter(bool isLoadMore, bool isRefresh, bool isShowLoading)
{
    const QPointer<InvoicesCtrlImp> self(this);
    const bool showsLoading = isShowLoading || (!isRefresh && !isLoadMore);
    // Counted because loads can overlap: with two running the count goes 1, 2, 1, 0, and the
    // indicator goes off only when the second one ends.
    if (showsLoading && m_loadingLoads++ == 0)
        setLoading(true);
    if (canLoadMore()) {
        InvoiceParams params;
        // The "all" tab has no status of its own, so the query carries no value for it.
        params.taxCheckStatus = tabStatus() == kAllStatus ? std::nullopt : std::optional<int>(tabStatus());
        params.page = m_filter.page;
        params.customerName = m_filter.customerName;
        params.fromDate = queryDay(m_filter.fromDate);
        params.toDate = queryDay(m_filter.toDate);
        params.size = InvoiceParams::kPageSize;
        // A load that replaces the list overtakes every load before it.
        if (!isLoadMore)
            ++m_generation;
        // Copied before the wait. A load-more sent at generation 4 is dropped if a refresh has
        // raised the member to 5 by the time it is answered.
        const quint64 generation = m_generation;
        const auto answer = co_await m_repository.getListInvoices(params);
        // The controller may be destroyed during the wait; no member may be touched then, not even
        // the loading count.
        if (!self)
            co_return;
        if (answer && generation == m_generation) {
            // The status is not looked at: a refused page counts as an empty one.
            if (isRefresh) {
                setCanLoadMore(true);
                // The old rows go only once the answer is here, so they stay on screen during the
                // wait and also when no answer comes.
                m_invoices.clear();
            }
            if (!answer->data.isEmpty()) {
                m_invoices.appendPage(answer->data);
                // A page shorter than kPageSize is the last one; a full page leaves canLoadMore as
                // it is.
                if (answer->data.size() < InvoiceParams::kPageSize)
                    setCanLoadMore(false);
                // A new page may bring invoices already ticked (a search keeps the selection).
                setSelection(selectionState(), selectedInvoices());
            }
        } else if (answer) {
            qCDebug(lcInvoice) << "dropped the answer of a superseded invoice list load";
        }
    }
    setDateFilterActive(m_filter.hasDateRange());
    if (showsLoading) {
        if (--m_loadingLoads == 0)
            setLoading(false);
    } else {
        // Loads without the indicator come from a pull or a scroll or a search; both completions
        // are reported without telling these apart, and the argument is true when nothing is left
        // to load.
        refreshCompleted();
        loadMoreCompleted(!canLoadMore());
    }
}

QCoro::Task<> InvoicesCtrlImp::onRefresh()
{
    // Must come before the load, since a list read to its end has left canLoadMore false and the
    // request would be skipped.
    setCanLoadMore(true);
    m_filter.page = 0;
    clearData(true);
    co_await getListBillWithFilter(false, true, false);
}

QCoro::Task<> InvoicesCtrlImp::onLoadMore()
{
    ++m_filter.page;
    co_await getListBillWithFilter(true, false, false);
}

QCoro::Task<> InvoicesCtrlImp::functionSearch(QString text)
{
    // Unlike a tab change or a refresh, a search leaves the ticked invoices alone, so a selection
    // can be gathered over several searches.
    setSearchText(text);
    setSearching(!text.isEmpty());
    setHasSearchText(!text.isEmpty());
    setCanLoadMore(true);
    m_filter.page = 0;
    m_filter.customerName = text;
    co_await getListBillWithFilter(false, true, false);
}

QCoro::Task<> InvoicesCtrlImp::onTabChanged(int index)
{
    if (index < 0 || index >= tabStatuses().size())
        co_return;
    clearData(true);
    setCanLoadMore(true);
    m_filter.page = 0;
    // The tab has to be set before the load, which reads tabStatus() for its query.
    setTab(index);
    co_await getListBillWithFilter(false, true, true);
}

QCoro::Task<> InvoicesCtrlImp::showFilterPage()
{
    // m_openFilter doubles as the guard against a second sheet while one is open.
    if (m_openFilter)
        co_return;
    const QPointer<InvoicesCtrlImp> self(this);
    m_openFilter = makeShared<FilterCtrlImp>(m_filter, m_dates, m_services);
    m_openFilter->onInit();
    // This copy keeps the filter's controller alive through the wait and after m_openFilter is
    // reset below.
    const std::shared_ptr<FilterCtrl> filter = m_openFilter;
    // Cancel and apply close the sheet with the result the controller keeps.
    connect(filter.get(), &FilterCtrl::finished, this, [this] { m_ui.closeTopSheet(); });
    SheetRequest request;
    request.component = FilterCtrlImp::page();
    request.controller = filter.get();
    request.title = QStringLiteral("filterInvoice_filterInvoice");
    co_await m_ui.showSheet(std::move(request));
    if (!self)
        co_return;
    const std::optional<InvoiceParams> result = filter->result();
    filter->onClose();
    m_openFilter.reset();
    setCanLoadMore(true);
    // Runs however the sheet was closed: the selection is dropped even when there is no result and
    // the list is not loaded again.
    clearData(true);
    if (result) {
        // Replaces the whole filter, the page and the customer name included, not just the dates.
        m_filter = *result;
        co_await getListBillWithFilter(false, true, true);
    }
}

void InvoicesCtrlImp::clearData(bool force)
{
    // The list of ticked invoices is emptied either way; `force` only decides whether the state
    // becomes "no value" or false.
    setSelection(force ? std::nullopt : std::optional<bool>(false), {});
}

void InvoicesCtrlImp::selectInvoice(const InvoiceResponse &invoice)
{
    QList<InvoiceResponse> selected = selectedInvoices();
    if (isSelected(invoice))
        selected.removeIf([&](const InvoiceResponse &s) { return s.id == invoice.id; });
    else
        selected.append(invoice);
    // The state goes to false even if it was true, because after a single toggle the list no
    // longer counts as "all selected".
    setSelection(false, std::move(selected));
}

// Ticks the loaded invoices that can be selected, or drops the selection if all were ticked
// already. Earlier ticks keep their place: with 5 ticked and 7, 5, 9 loaded, where 9 is not
// selectable, the result is 5, 7. Pages not loaded yet are not covered.
void InvoicesCtrlImp::addAll()
{
    if (selectionState() == std::optional<bool>(true)) {
        clearData(false);
        setSelection(std::nullopt, {});
        return;
    }
    QList<InvoiceResponse> selected = selectedInvoices();
    // In load order (the list's order), not the grouped rows'.
    for (const InvoiceResponse &invoice : m_invoices.items()) {
        const bool already = std::any_of(
            selected.cbegin(), selected.cend(), [&](const InvoiceResponse &s) { return s.id == invoice.id; });
        if (invoice.isSelectable() && !already)
            selected.append(invoice);
    }
    setSelection(true, std::move(selected));
}

bool InvoicesCtrlImp::needsRedate(const InvoiceResponse &invoice, const QDate &day) const
{
    const QDate date = QDate::fromString(invoice.arisingDate, kDayPattern);
    // An invoice dated yesterday needs the move; one dated today or tomorrow does not.
    return !date.isValid() || date < day;
}

void InvoicesCtrlImp::publishInvoice()
{
    if (isPublishing() || selectedInvoices().isEmpty())
        return;
    const QDate day = today();
    const auto &selected = selectedInvoices();
    // One such invoice is enough to send the whole selection down the re-date path; redateOlder
    // then skips those that need no change.
    const bool older = std::any_of(
        selected.cbegin(), selected.cend(), [&](const InvoiceResponse &i) { return needsRedate(i, day); });
    if (older) {
        updateListInvoice();
        return;
    }
    convertListSelectedInvoicePublish();
    getData();
}

void InvoicesCtrlImp::updateListInvoice()
{
    const QPointer<InvoicesCtrlImp> self(this);
    ShowPopup::showDialogConfirm(
        m_ui, QStringLiteral("invoice_confirmPublishInvoice"), QStringLiteral("invoiceEdit_accept"), [self] {
            if (self)
                self->redateThenConfirm();
        });
}

QCoro::Task<bool> InvoicesCtrlImp::redateOlder()
{
    const QPointer<InvoicesCtrlImp> self(this);
    // Read once, so that a run that passes midnight still gives all its invoices the same date.
    const QDate day = today();
    const QString todayText = day.toString(kDayPattern);
    // A copy, because the selection can change during the waits inside the loop.
    const QList<InvoiceResponse> selected = selectedInvoices();
    for (const InvoiceResponse &invoice : selected) {
        if (!needsRedate(invoice, day))
            continue;
        // One request at a time. A failure ends the loop, and invoices re-dated before it keep
        // their new date.
        const auto answer = co_await m_repository.editInvoice(InvoiceEditRequest::redated(invoice, todayText));
        if (!self)
            co_return false;
        // No answer: the request framework has told the user; nothing is published.
        if (!answer)
            co_return false;
        if (!answer->status) {
            // A refused re-date would only make the back-end refuse the old invoice again:
            // stop here and say why.
            QString why = answer->reason;
            if (why.isEmpty() && !answer->message.isEmpty())
                why = answer->message.first().message;
            showSnackBar(why.isEmpty() ? QStringLiteral("invoice_redateRefused") : why, 2000, false);
            co_return false;
        }
    }
    co_return true;
}

QCoro::Task<> InvoicesCtrlImp::redateThenConfirm()
{
    if (isPublishing())
        co_return;
    const QPointer<InvoicesCtrlImp> self(this);
    setPublishing(true);
    setLoadingOverlay(true);
    const bool redated = co_await redateOlder();
    if (!self)
        co_return;
    setLoadingOverlay(false);
    // Released before the next question is asked, since sendPublish does nothing while
    // isPublishing() is true.
    setPublishing(false);
    if (!redated)
        co_return;
    convertListSelectedInvoicePublish();
    getData();
}

void InvoicesCtrlImp::convertListSelectedInvoicePublish()
{
    // Emptied first, so requests left from a question that was not confirmed are not sent with the
    // new ones.
    m_publishRequests.clear();
    for (const InvoiceResponse &invoice : selectedInvoices())
        m_publishRequests.append({invoice.id, invoice.ikey});
}

void InvoicesCtrlImp::getData()
{
    const int n = selectedCount();
    const QString message = n == 1
        ? m_tr.t(QStringLiteral("invoice_messageConfirmPublishAInvoice"))
        : m_tr.t(QStringLiteral("invoice_messageConfirmPublishInvoices"), {{QStringLiteral("amount"), n}});
    const QPointer<InvoicesCtrlImp> self(this);
    // Confirming sends m_publishRequests as built before the question, so the callers must run
    // convertListSelectedInvoicePublish first.
    ShowPopup::showDialogConfirm(m_ui, message, QStringLiteral("invoice_release"), [self] {
        if (self)
            self->sendPublish();
    });
}

QCoro::Task<> InvoicesCtrlImp::sendPublish()
{
    // Checked again here, because time passes between the question and the confirmation.
    if (isPublishing() || m_publishRequests.isEmpty())
        co_return;
    const QPointer<InvoicesCtrlImp> self(this);
    setPublishing(true);
    setLoadingOverlay(true);
    const auto answer = co_await m_repository.publishInvoice(m_publishRequests);
    if (!self)
        co_return;
    setLoadingOverlay(false);
    setPublishing(false);
    // With no answer or a refusal the selection is kept, so the user can try again without ticking
    // anew.
    if (!answer)
        co_return;
    if (!answer->status) {
        showSnackBar(answer->reason, 2000, false);
        co_return;
    }
    clearData(true);
    setShowSuccess(true);
    // The success sign stays for one second; with `this` as context, the timer does not fire on a
    // destroyed controller.
    QTimer::singleShot(1000, this, [this] { setShowSuccess(false); });
}

QCoro::Task<> InvoicesCtrlImp::goToInvoiceDetail(qint64 id)
{
    if (!m_isTablet) {
        const QPointer<InvoicesCtrlImp> self(this);
        // Waits until the detail page is left. Only a true bool reloads the list: toBool() alone
        // would also accept other types, such as a number other than 0.
        const QVariant result = co_await m_router.toNamed(kDetailRoute, id);
        if (self && result.typeId() == QMetaType::Bool && result.toBool())
            co_await onRefresh();
        co_return;
    }
    // The pane loads the invoice afresh.
    if (m_pane.forget)
        m_pane.forget(id);
    // Has to follow `forget`, or `obtain` could return the controller kept for this id. Each entry
    // is tested because calling an empty std::function throws.
    m_detailController = m_pane.obtain ? m_pane.obtain(id) : nullptr;
    setDetailInvoiceId(id);
    Q_EMIT detailChanged();
}

void InvoicesCtrlImp::closeDetailPane()
{
    // Uses the shown id, so it must run before the id is set to 0, which stands for no invoice.
    if (m_pane.forget && detailInvoiceId() != 0)
        m_pane.forget(detailInvoiceId());
    m_detailController = nullptr;
    setDetailInvoiceId(0);
    Q_EMIT detailChanged();
}

} // namespace qorv::invoice
