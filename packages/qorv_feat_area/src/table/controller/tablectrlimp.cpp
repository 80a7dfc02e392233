/*
 * Runs the table page against the back-end, the router and the session. A tap on a table passes
 * through a fixed order of rules and may open the create-order screen; an order that screen
 * returns is carried to the next tap, and the areas are reloaded. Changes to areas and tables
 * check the input and the permission, send the request and report through popupResponse, which
 * reloads on success. The coroutines hold a QPointer to the controller and test it after waiting,
 * because the page may close before an answer comes.
 */
#include "tablectrlimp.h"

#include "billcontinuation.h"
#include "model/reservationhandoff.h"
#include "utils/tableutils.h"

#include "models/argumentmodel.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/store/box.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "session/appbox/appbox.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/permission/permissions.h"
#include "utils/basicfunction.h"
#include "utils/currencyutils.h"

#include <QLoggingCategory>
#include <QPointer>

#include <utility>

namespace qorv {

namespace {
Q_LOGGING_CATEGORY(lcTable, "qorv.area.table")

// Permission codes of the table page.
const QString kCodeCreateRename = QStringLiteral("1501");
const QString kCodeUseTable = QStringLiteral("1502");
const QString kCodeEdit = QStringLiteral("1503");

constexpr int kGasBusiness = 4;

// A session without a company, or a company without a business type, counts as no gas business.
bool gasBusinessOf(const AppInfor &session)
{
    const auto company = session.lastCompany();
    return company && company->businessType.value_or(0) == kGasBusiness;
}

/// The text a change's answer shows: its first message; a plain one when it has none.
template<class T> QString answerText(const BaseResponsePos<T> &answer)
{
    const QString text = answer.firstMessage();
    if (!text.isEmpty())
        return text;
    return answer.status ? QStringLiteral("label_success") : QStringLiteral("error_errorSystem1");
}
} // namespace

// Whether the page was opened to pick a table is settled once, by the exact type of the route
// argument. A ReservationHandOff is a different type, so taps on a page opened with one follow the
// ordinary rules.
TableCtrlImp::TableCtrlImp(const QVariant &routeArgument, const Services &services, QObject *parent)
    : TableCtrl(services, parent)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_permissions(*services.permissions)
    , m_clock(*services.clock)
    , m_box(AppBox::box())
    , m_routeArgument(routeArgument)
    , m_askedForTable(routeArgument.metaType() == QMetaType::fromType<ArgumentModel>())
    , m_isGasBusiness(gasBusinessOf(*services.appInfor))
{
    // Gives the page its all entry and zero counts before the first answer arrives.
    clearData();
    forgetStaleReservation();
}

TableCtrl *TableCtrlImp::obtain(const QVariant &routeArgument, const Services &services)
{
    return services.registry->put<TableCtrl>(makeShared<TableCtrlImp>(routeArgument, services));
}

void TableCtrlImp::onInit()
{
    // The load is started without being awaited; the page is shown while the request is under way.
    TableCtrl::onInit();
    getDataWithPaging();
}

std::optional<qint64> TableCtrlImp::currentComId() const
{
    // The session's store now, never one remembered at start: the store may have changed since.
    const auto company = m_appInfor.lastCompany();
    // Without a company there is no id, and areaBody and tableBody then leave comId unset.
    return company ? company->id : std::nullopt;
}

// Keeps the stored reservation only when the page was opened by a hand-off with the same id:
// stored 42 with hand-off 42 stays, while 42 with hand-off 43, or with no hand-off, is removed.
// Otherwise getTable would attach an old customer's reservation to the tables tapped.
void TableCtrlImp::forgetStaleReservation()
{
    if (!m_box || !m_box->containsKey(kReservationKey))
        return;
    if (m_routeArgument.metaType() == QMetaType::fromType<ReservationHandOff>()) {
        // A stored value that does not read as a number matches no hand-off and is dropped too.
        bool ok = false;
        const qint64 stored = m_box->get(kReservationKey).toLongLong(&ok);
        if (ok && stored == m_routeArgument.value<ReservationHandOff>().reservationId)
            return;
    }
    qCInfo(lcTable) << "a reservation key no hand-off opened this page for is dropped";
    m_box->remove(kReservationKey);
}

// ---- loading ----

QCoro::Task<> TableCtrlImp::getDataWithPaging()
{
    const QPointer<TableCtrlImp> self(this);
    // The query is built afresh with just the two page sizes carried over; its other fields return
    // to their defaults.
    AreaPagingRequest request;
    request.areaSize = m_request.areaSize;
    request.areaUnitSize = m_request.areaUnitSize;
    m_request = request;
    // The placeholder covers the first load and the refreshes, not a load-more.
    if (request.areaSize == PageStep)
        setLoading(true);
    const auto answer = co_await m_tableRepository.getAreaWithPaging(request);
    if (!self)
        co_return;
    if (answer && answer->status) {
        // The order matters: clearData puts the all entry first, the areas follow it, and the
        // counts and the check for vanished areas need the finished list. As the clearing waits
        // for a good answer, a refused or failed load leaves the previous areas on screen.
        clearData();
        m_areas.append(answer->data);
        countStatNumber();
        dropVanishedAreas();
    } else if (answer) {
        qCWarning(lcTable) << "the back-end refused the areas:"
                           << (answer->message.isEmpty() ? QString() : answer->message.first().message);
    }
    // Reached after a good answer, a refusal and no answer alike, so the placeholder cannot stay
    // up after a failed load.
    setLoading(false);
}

// A selection can vanish without a deletion: with 40 areas loaded and the 30th shown, a refresh
// asks for 20 again and may no longer bring it. The page then falls back to all areas. The form's
// area is not reset here; createUpdateTable checks it on submit.
void TableCtrlImp::dropVanishedAreas()
{
    if (m_areas.items().isEmpty())
        return;
    if (selectedAreaId() != 0 && !areaById(selectedAreaId()))
        setSelectedAreaId(0);
    if (filterAreaId() != 0 && !areaById(filterAreaId()))
        setFilterAreaId(0);
}

QCoro::Task<> TableCtrlImp::onRefresh()
{
    // The sizes are reset before the load because getDataWithPaging reads them, both for the query
    // and to decide on the placeholder.
    m_request.areaSize = PageStep;
    m_request.areaUnitSize = PageStep;
    // The pull ends at once; the list follows when the answer comes.
    refreshCompleted();
    co_await getDataWithPaging();
}

QCoro::Task<> TableCtrlImp::onLoadMore()
{
    // Asks for a longer list, not for the next page: 20 becomes 40, then 60, and the answer
    // replaces what was loaded.
    m_request.areaSize += PageStep;
    m_request.areaUnitSize += PageStep;
    loadMoreCompleted(false);
    co_await getDataWithPaging();
}

// Returns a copy, so a caller may keep it across a wait while a reload replaces the list. Id 0
// would match the all entry, which is why callers that need a real area test for 0 themselves.
std::optional<AreaResponse> TableCtrlImp::areaById(qint64 areaId) const
{
    for (const AreaResponse &area : m_areas.items()) {
        if (area.id == areaId)
            return area;
    }
    return std::nullopt;
}

// ---- a tap on a table ----

void TableCtrlImp::getTable(qint64 areaId, const TableResponse &table)
{
    // Starts from an empty record, so nothing of the previous tap, such as its reservation,
    // carries over. An area that is not in the list leaves id 0 and an empty name.
    AreaTableModel chosen;
    const std::optional<AreaResponse> area = areaId != 0 ? areaById(areaId) : std::nullopt;
    chosen.areaId = area ? area->id : 0;
    chosen.areaName = area ? area->name : QString();
    chosen.areaUnitId = table.id;
    chosen.areaUnitName = table.name;
    // The customer whose reservation brought them to the table, read at every tap.
    if (m_box && m_box->containsKey(kReservationKey)) {
        // The key is read but not removed, so a later tap on another table still gets the
        // reservation. An unreadable value leaves the field unset.
        bool ok = false;
        const qint64 id = m_box->get(kReservationKey).toLongLong(&ok);
        if (ok)
            chosen.reservationId = id;
    }
    m_selectedTable = chosen;
}

// The first rule that applies wins. The permission comes before all others, and edit mode comes
// before any order handling, so a tap made while editing never leaves for the order screen.
TableCtrl::TapResult TableCtrlImp::funcOnTapTable(bool isBusy, qint64 areaId, const TableResponse &table)
{
    if (!m_permissions.isGranted(kCodeUseTable)) {
        ShowPopup::showErrorMessage(m_ui, BasicFunction::kRefusedMessage);
        return TapResult::Refused;
    }
    if (isEditMode()) {
        if (isBusy) {
            ShowPopup::showDialogNotification(m_ui, m_tr.t(QStringLiteral("table_notChangeTableMsg")));
            return TapResult::EditRefused;
        }
        if (table.id)
            openTableForm(areaId, *table.id);
        return TapResult::EditForm;
    }
    // 1. The create-order screen asked for a table: it goes back with it, busy or free.
    if (m_askedForTable) {
        // The selected table is copied into its own shared object, so a later tap cannot change
        // what the caller received. `isFromTable` is false on this way back and true when
        // gotoCreateOrderPage opens the screen.
        ArgumentModel back;
        back.table = std::make_shared<AreaTableModel>(m_selectedTable);
        back.isFromTable = false;
        m_router.back(QVariant::fromValue(back));
        return TapResult::HandedBack;
    }
    // 2. An order the create-order screen sent back opens on the table, busy or free.
    if (hasCarriedOrder()) {
        // The order is passed as a copy. The carried one stays until the screen returns, when its
        // result takes its place.
        gotoCreateOrderPage(carriedOrder());
        return TapResult::CarriedPlaced;
    }
    // 3. A busy table lists its bills.
    if (isBusy) {
        // Set before the dialog opens, because the dialog's body is handed this controller and
        // shows its bills.
        setTableBills(table.usingBills);
        const QPointer<TableCtrlImp> self(this);
        // The id is kept so that pickBill can close this dialog. The callback holds the QPointer
        // because the dialog may still be open when the controller is gone.
        m_billsDialog = ShowPopup::showDialogCustom(
            m_ui, billsDialogBody(), {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(this)}},
            QStringLiteral("table_createNewBill"),
            [self] {
                if (self)
                    self->createNewBill();
            },
            {}, QStringLiteral("label_cancel"), QStringLiteral("table_listBillOfTable"));
        Q_EMIT billListRequested();
        return TapResult::BillList;
    }
    // 4. A free table starts a new order.
    gotoCreateOrderPage();
    return TapResult::NewOrder;
}

// Opens the order screen for the table stored by getTable and waits for it to return. An order
// that comes back becomes the carried order, which the next tap places on its table.
QCoro::Task<> TableCtrlImp::gotoCreateOrderPage(std::optional<OrderModelMB> item)
{
    const QPointer<TableCtrlImp> self(this);
    ArgumentModel argument;
    if (item)
        argument.item = std::make_shared<OrderModelMB>(std::move(*item));
    argument.table = std::make_shared<AreaTableModel>(m_selectedTable);
    argument.isFromTable = true;
    // Emptied before the screen opens, so a late continueBill finds no row to act on.
    setTableBills({});
    const QVariant result = co_await m_router.toNamed(kCreateOrderRoute, QVariant::fromValue(argument));
    if (!self)
        co_return;
    // The screen sends its order back when the user wants another table for it.
    OrderModelMB carried;
    // The order may come back by value or as a shared pointer, and both are accepted. The flag set
    // here is what hasCarriedOrder reads; a null pointer sets nothing.
    if (result.metaType() == QMetaType::fromType<OrderModelMB>()) {
        carried = result.value<OrderModelMB>();
        carried.keyFromTablePage = true;
    } else if (result.metaType() == QMetaType::fromType<std::shared_ptr<OrderModelMB>>()) {
        if (const auto order = result.value<std::shared_ptr<OrderModelMB>>()) {
            carried = *order;
            carried.keyFromTablePage = true;
        }
    }
    // Runs for any result, so coming back without an order also replaces the one that was just
    // placed.
    setCarriedOrder(std::move(carried));
    // The visit may have changed which tables are busy, so the areas are read again, from the
    // first page size.
    co_await onRefresh();
}

QCoro::Task<> TableCtrlImp::viewOrderDetail(qint64 billId)
{
    // The bill is read before anything opens, so on a failure the user stays on the table page. A
    // refusal, or an answer without a bill, shows its message.
    const QPointer<TableCtrlImp> self(this);
    const auto answer = co_await m_tableRepository.getBillDetail(billId);
    if (!self || !answer)
        co_return;
    if (!answer->status || !answer->data) {
        qCWarning(lcTable) << "bill" << billId << "could not be read:" << answer->firstMessage();
        showSnackBar(answerText(*answer), 2000, std::nullopt);
        co_return;
    }
    // The whole bill, as the bill detail continues it: nothing of its lines is lost or resent.
    co_await gotoCreateOrderPage(continuationOf(*answer->data));
}

QVariantMap TableCtrlImp::tableTile(qint64 tableId) const
{
    // A table that went with a reload gets the same answer as a free one.
    const std::optional<TableResponse> table = tableById(tableId);
    if (!table || !table->isBusy())
        return {{QStringLiteral("busy"), false}};
    // The age is taken from the first bill in the list, and first() needs a list that is not
    // empty, so the early return for tables that are not busy has to stay ahead of it.
    const int count = int(table->usingBills.size());
    return {
        {QStringLiteral("busy"), true},
        {QStringLiteral("billCount"),
            m_tr.t(QStringLiteral("table_quantity"),
                {{QStringLiteral("amount"), CurrencyUtils::formatCurrency(double(count))}})},
        {QStringLiteral("age"), TableUtils::countTimeUpToNow(table->usingBills.first().createTime, m_clock.now())},
        {QStringLiteral("sum"), CurrencyUtils::formatCurrency(TableUtils::billsSum(table->usingBills))},
    };
}

// The stored id is set to 0 as it is handed over, so a second call does not try to close the same
// dialog again.
void TableCtrlImp::pickBill(int row)
{
    // The dialog goes first, so a bill that cannot be read shows its message over the page.
    if (m_billsDialog != 0)
        m_ui.closeDialog(std::exchange(m_billsDialog, 0));
    continueBill(row);
}

QUrl TableCtrlImp::billsDialogBody()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Area/qml/table/TableBillsDialog.qml"));
}

QUrl TableCtrlImp::areaPickerPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Area/qml/table/TableFilter.qml"));
}

QUrl TableCtrlImp::areaEditListPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Area/qml/table/TableAreaEditList.qml"));
}

void TableCtrlImp::openAreaEditList()
{
    SheetRequest request;
    request.component = areaEditListPage();
    request.controller = this;
    request.title = QStringLiteral("table_edit");
    m_ui.showSheet(std::move(request));
}

void TableCtrlImp::addArea()
{
    const QPointer<TableCtrlImp> self(this);
    guarded(kCodeCreateRename, [self] {
        if (self)
            self->openAreaForm(0);
    });
}

bool TableCtrlImp::canManage() const
{
    // A missing entry counts as inactive, so the management actions stay hidden.
    const auto entry = m_appInfor.displayConfig(QStringLiteral("KV"));
    return entry && entry->active;
}

void TableCtrlImp::openAreaMenu()
{
    showAreaMenu();
}

// Waits for the sheet to close. With area 5 shown and 9 highlighted, dismissing the sheet returns
// the highlight to 5; after an apply both are already 9 and nothing is signalled.
QCoro::Task<> TableCtrlImp::showAreaMenu()
{
    const QPointer<TableCtrlImp> self(this);
    SheetRequest request;
    request.component = areaPickerPage();
    request.controller = this;
    request.properties = {{QStringLiteral("isFromTableForm"), false}};
    co_await m_ui.showSheet(std::move(request));
    if (!self)
        co_return;
    // Whatever the picker ended with, it opens next time on the area shown.
    setFilterAreaId(selectedAreaId());
}

// ---- edit mode, areas and tables ----

bool TableCtrlImp::guarded(const QString &code, const std::function<void()> &action) const
{
    // True only when the action ran. The submit and delete coroutines pass the code alone and use
    // the result as a yes or no before they send anything.
    return BasicFunction::basicComponentFunction(action, m_permissions.value(code)) == BasicFunction::Outcome::Ran;
}

void TableCtrlImp::toggleEditMode()
{
    const QPointer<TableCtrlImp> self(this);
    guarded(kCodeEdit, [self] {
        if (self)
            self->setEditMode(!self->isEditMode());
    });
}

// A creation leaves the id unset, and a deletion leaves the name unset.
AreaBaseRequest TableCtrlImp::areaBody(std::optional<qint64> areaId, std::optional<QString> name) const
{
    AreaBaseRequest body;
    body.id = areaId;
    body.comId = currentComId();
    body.name = std::move(name);
    return body;
}

AreaBaseRequest TableCtrlImp::tableBody(std::optional<qint64> tableId, std::optional<QString> name) const
{
    AreaBaseRequest body;
    body.id = tableId;
    body.comId = currentComId();
    // The area comes from the form's state, not from the table, so formAreaId has to be set before
    // this is called.
    body.areaId = formAreaId();
    body.name = std::move(name);
    return body;
}

QCoro::Task<> TableCtrlImp::funcCreateUpdateArea(qint64 areaId, QString name)
{
    const QPointer<TableCtrlImp> self(this);
    // A copy of the area, taken before the wait, so a reload cannot invalidate it.
    const std::optional<AreaResponse> area = areaId != 0 ? areaById(areaId) : std::nullopt;
    if (areaId != 0 && !area)
        co_return; // the area went with the last reload
    // An existing area is sent only when its name changed; a blank name never.
    const bool changed = !area || name != area->name;
    // Trimming serves the blank test only; the name is sent as typed, so "VIP " counts as a change
    // from "VIP". The permission comes after this, so an unchanged form ends without reaching that
    // check.
    if (!changed || name.trimmed().isEmpty())
        co_return;
    if (!guarded(kCodeCreateRename))
        co_return;
    const AreaBaseRequest body = areaBody(area ? std::optional<qint64>(area->id) : std::nullopt, name);
    std::optional<BaseResponsePos<>> answer;
    if (area)
        answer = co_await m_tableRepository.updateArea(body);
    else
        answer = co_await m_tableRepository.createArea(body);
    if (self && answer)
        popupResponse(*answer);
}

// Confirms first; the permission is checked in deleteAreaConfirmed, after the user accepts. The
// gas business has its own wording for the same action.
void TableCtrlImp::deleteArea(qint64 areaId)
{
    const QPointer<TableCtrlImp> self(this);
    const QString warning
        = m_isGasBusiness ? QStringLiteral("table_deleteShaftWarning") : QStringLiteral("table_deleteAreaWarning");
    ShowPopup::showDialogConfirm(m_ui, m_tr.t(warning), m_tr.t(QStringLiteral("table_accept")), [self, areaId] {
        if (self)
            self->deleteAreaConfirmed(areaId);
    });
}

QCoro::Task<> TableCtrlImp::deleteAreaConfirmed(qint64 areaId)
{
    const QPointer<TableCtrlImp> self(this);
    if (areaId == 0)
        co_return; // the "all" entry is no area of the back-end
    if (!guarded(kCodeEdit))
        co_return;
    // The task is created, and its request started, before the sheet closes; it is awaited
    // afterwards. As the sheet is already gone, popupResponse is told not to close one, or it
    // could take away the sheet beneath.
    auto pending = m_tableRepository.deleteArea(areaBody(areaId, std::nullopt));
    // The area's form closes at once, without waiting for the answer.
    m_ui.closeTopSheet();
    const auto answer = co_await std::move(pending);
    if (self && answer)
        popupResponse(*answer, false);
}

QCoro::Task<> TableCtrlImp::createUpdateTable(qint64 tableId, QString name)
{
    const QPointer<TableCtrlImp> self(this);
    // Id 0 means a new table; any other id must still be in the loaded areas, or the submit ends
    // here.
    const std::optional<TableResponse> table = tableId != 0 ? tableById(tableId) : std::nullopt;
    if (tableId != 0 && !table)
        co_return;
    // A table without a name compares as an empty one, so giving it its first name counts as a
    // change.
    const bool changed = !table || name != table->name.value_or(QString());
    if (!changed || name.trimmed().isEmpty())
        co_return;
    // A new table needs a real area: the "all" entry (id 0) is none.
    if (!table && (formAreaId() == 0 || !areaById(formAreaId())))
        co_return;
    if (!guarded(kCodeCreateRename))
        co_return;
    const AreaBaseRequest body = tableBody(table ? table->id : std::nullopt, name);
    std::optional<BaseResponsePos<>> answer;
    if (table)
        answer = co_await m_tableRepository.updateTable(body);
    else
        answer = co_await m_tableRepository.createTable(body);
    if (self && answer)
        popupResponse(*answer);
}

// Works as deleteArea does: the id is captured for the callback, and deleteTableConfirmed checks
// the permission.
void TableCtrlImp::deleteTable(qint64 tableId)
{
    const QPointer<TableCtrlImp> self(this);
    const QString warning
        = m_isGasBusiness ? QStringLiteral("table_deleteHoseWarning") : QStringLiteral("table_deleteTableWarning");
    ShowPopup::showDialogConfirm(m_ui, m_tr.t(warning), m_tr.t(QStringLiteral("table_accept")), [self, tableId] {
        if (self)
            self->deleteTableConfirmed(tableId);
    });
}

QCoro::Task<> TableCtrlImp::deleteTableConfirmed(qint64 tableId)
{
    const QPointer<TableCtrlImp> self(this);
    if (!guarded(kCodeEdit))
        co_return;
    // The body is built before the form's area is cleared, because tableBody reads that area;
    // swapped, the request would carry area 0.
    const AreaBaseRequest body = tableBody(tableId, std::nullopt);
    setFormAreaId(0);
    const auto answer = co_await m_tableRepository.deleteTable(body);
    if (self && answer)
        popupResponse(*answer);
}

// Ends the changes of areas and tables alike. A success starts a reload without waiting for it; a
// refusal leaves an open form in place, so the user can correct the entry and submit again.
void TableCtrlImp::popupResponse(const BaseResponsePos<> &answer, bool autoBack)
{
    if (answer.status) {
        onRefresh();
        if (autoBack)
            m_ui.closeTopSheet();
    } else {
        qCWarning(lcTable) << "the back-end refused a change of areas or tables:" << answer.firstMessage();
    }
    // Shown for both outcomes, with the status passed along so that the bar can tell them apart.
    showSnackBar(answerText(answer), 2000, answer.status);
}

} // namespace qorv
