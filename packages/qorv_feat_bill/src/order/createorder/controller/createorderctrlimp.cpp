/*
 * Runs the order entry screen: fills the product grid, keeps the cart and its bill, asks for
 * choices in sheets and prints tickets once a bill is stored. The work is shared out to
 * subcontrollers that get a reference to this object, and m_state is the common record the steps
 * read and change. A view's call either goes straight to a subcontroller or starts a coroutine
 * that waits for a sheet and then edits m_state. After an edit, checkUpdate compares the bill with
 * its earlier snapshot, and orderChanged or syncLists passes the result on. initControllers has to
 * run first, because the subcontroller pointers are null until then.
 */
#include "createorderctrlimp.h"

#include "createorder/controller/getdatactrl.h"
#include "createorder/subcontroller/canceldishhanlingctrl.h"
#include "createorder/subcontroller/createorderoffctrimp.h"
#include "createorder/subcontroller/customerandcategoryhanlingctrl.h"
#include "createorder/subcontroller/orderhandlingctrlimp.h"
#include "createorder/subcontroller/producthandlingctrlimp.h"
#include "createorder/subcontroller/promotionhanlingctrl.h"
#include "createorder/subcontroller/removevoucherctrl.h"
#include "createorder/subcontroller/returnhandlingctrl.h"
#include "createorder/subcontroller/sellgascontroller.h"
#include "createorder/utils/lineutils.h"
#include "createorder/utils/ordertotals.h"
#include "createorder/utils/rounding.h"
#include "daterangepicker.h"
#include "exchangepoint/exchangepoint.h"
#include "models/listorderproductmb.h"
#include "ordercomponent.h"
#include "orderfooterlines.h"
#include "updatemoney.h"
#include "utils/orderutils.h"
#include "utils/routepageorder.h"

#include "print/printentry.h"

#include "platform/clock/clock.h"
#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/store/box.h"
#include "popup/showpopup.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "utils/appconfig.h"
#include "utils/currencyutils.h"

#include <QFile>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QSet>

namespace qorv {

namespace {
Q_LOGGING_CATEGORY(lcCreateOrder, "qorv.bill.createorder")

const QString kReservationIdKey = QStringLiteral("key_reservation_id");
/// The longest description the footer's sheet accepts.
constexpr qsizetype kMaxDescription = 512;
/// The pause after each print sheet, before the next ticket.
constexpr int kPrintGapMs = 500;

// Accepts both forms a sheet may close with: the record type itself, or a map that is read through
// JSON. Anything else, including the invalid QVariant of a closed sheet, gives nullopt, so a
// caller needs just one test.
template<class T> std::optional<T> recordFromResult(const QVariant &result)
{
    if (result.metaType() == QMetaType::fromType<T>())
        return result.value<T>();
    if (result.metaType() != QMetaType::fromType<QVariantMap>())
        return std::nullopt;
    return rec::fromJson<T>(QJsonObject::fromVariantMap(result.toMap()));
}

// A number a sheet closed with: the number itself, or the map's `key`.
std::optional<double> numberFromResult(const QVariant &result, const QString &key)
{
    const QVariant v = result.metaType() == QMetaType::fromType<QVariantMap>() ? result.toMap().value(key) : result;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}
} // namespace

// The router, registry and clock pointers in services are dereferenced here, so they must be
// non-null, and the router must outlive this object because m_router keeps a reference to it. No
// loading happens yet: that starts in onInit.
CreateOrderCtrlImp::CreateOrderCtrlImp(const QVariant &routeArgument, const Services &services, QObject *parent)
    : CreateOrderCtrl(services, parent)
    , m_services(services)
    , m_router(*services.router)
    , m_box(AppBox::box())
    , m_routeArgument(routeArgument)
    , m_printEntry(PrintEntry::resolve(*services.registry, *services.clock))
{
    // The store's rounding serves every figure, online or not.
    if (const LastCompany *c = company()) {
        // Copied before any line is shown or totalled. Without a stored company the scales keep
        // the defaults of m_state.
        m_state.scales.roundScaleAmount = c->roundScaleAmount;
        m_state.scales.roundScaleQuantity = c->roundScaleQuantity;
    }
    // A QVariant can be valid and still hold null, so both are tested: a null argument counts as
    // none.
    m_hasRouteArgument = routeArgument.isValid() && !routeArgument.isNull();
    updateLineView();
}

// Defined here, where the subcontroller headers are included, because unique_ptr needs the
// complete type of what it deletes.
CreateOrderCtrlImp::~CreateOrderCtrlImp() = default;

// Registers the object under its base type, so a lookup in the registry has to ask for
// CreateOrderCtrl and not for this class.
CreateOrderCtrl *CreateOrderCtrlImp::obtain(const QVariant &routeArgument, const Services &services)
{
    return services.registry->put<CreateOrderCtrl>(makeShared<CreateOrderCtrlImp>(routeArgument, services));
}

// A borrowed pointer that may be null when no company is stored; callers test it before use and do
// not keep it across a wait.
const LastCompany *CreateOrderCtrlImp::company() const
{
    return m_appInfor.lastCompany().get();
}

// nullopt covers two cases the caller cannot tell apart: no company, or a company whose setting is
// unset.
std::optional<int> CreateOrderCtrlImp::overStock() const
{
    const LastCompany *c = company();
    return c ? c->overStock : std::nullopt;
}

// A code without a configuration entry counts as switched off.
bool CreateOrderCtrlImp::isDisplayActive(const QString &code) const
{
    const auto entry = m_appInfor.displayConfig(code);
    return entry && entry->active;
}

// ---- life cycle ----

void CreateOrderCtrlImp::onInit()
{
    CreateOrderCtrl::onInit();
    // Must come before start, which uses m_createOrderOffCtrl in its first step. The task that
    // start returns is dropped: a QCoro task begins at once and runs on without its handle, so
    // onInit returns while loading may still be going on.
    initControllers();
    start();
}

QCoro::Task<> CreateOrderCtrlImp::start()
{
    // The screen can be closed during any co_await, and the coroutine then resumes with a dangling
    // this. The QPointer turns null when the object is destroyed, so it is tested after a wait and
    // before the next use of a member. The other coroutines here follow the same pattern.
    const QPointer<CreateOrderCtrlImp> self(this);
    // Online it refreshes the offline copy, offline it fills the screen from it.
    m_createOrderOffCtrl->createDataCtrl();
    // Offline, the loading flag is not raised and the online sequence is skipped. Both paths still
    // end with getConfig, initVatRateOrder and orderChanged in that order, since the VAT set-up
    // works on the state that getConfig has filled.
    if (isOffline()) {
        co_await m_createOrderOffCtrl->start();
        if (!self)
            co_return;
        // The store's settings come from its stored record, so VAT, discounts, gas and the
        // kitchen behave offline as online.
        getConfig();
        initVatRateOrder(m_state);
        orderChanged();
        co_return;
    }
    setLoading(true);
    co_await initFunctionOnline();
    // If the screen was closed meanwhile there is no flag left to lower, so the test guards the
    // call itself.
    if (self)
        setLoading(false);
}

void CreateOrderCtrlImp::onClose()
{
    // The box outlives this screen, so a reservation id left in it would still be there for the
    // next order.
    if (m_box)
        m_box->remove(kReservationIdKey);
    CreateOrderCtrl::onClose();
}

void CreateOrderCtrlImp::initControllers()
{
    // m_productHandlingCtrl stands for the whole set: it is assigned first, and the others follow
    // in the same call. A second call therefore keeps the existing subcontrollers and whatever
    // state they hold.
    if (m_productHandlingCtrl)
        return; // each is made once
    m_productHandlingCtrl = std::make_shared<ProductHandlingCtrlImp>(*this);
    m_orderHandlingCtrl = std::make_unique<OrderHandlingCtrlImp>(*this);
    m_createOrderOffCtrl = std::make_unique<CreateOrderOffCtrImp>(*this);
    m_sellGasController = std::make_unique<SellGasController>(*this);
    m_customerAndCategoryHanlingCtrl = std::make_unique<CustomerAndCategoryHanlingCtrl>(*this);
    m_cancelDishHanlingCtrl = std::make_unique<CancelDishHanlingCtrl>(*this);
    m_promotionHanlingCtrl = std::make_unique<PromotionHanlingCtrl>(*this);
    m_removeVoucherCtrl = std::make_unique<RemoveVoucherCtrl>(*this);
    m_returnHandlingCtrl = std::make_unique<ReturnHandlingCtrl>(*this);
}

// The requests run one after another, not in parallel, so each step can rely on what the earlier
// ones stored in this object and in m_state. A screen closed during one of them stops the chain
// there.
QCoro::Task<> CreateOrderCtrlImp::initFunctionOnline()
{
    const QPointer<CreateOrderCtrlImp> self(this);
    co_await m_customerAndCategoryHanlingCtrl->getDataInit();
    if (!self)
        co_return;
    co_await m_promotionHanlingCtrl->getDataInit();
    if (!self)
        co_return;
    co_await m_productHandlingCtrl->getDataInit();
    if (!self)
        co_return;
    // Placed before the gas step, because m_state.isGas gets its value here and is tested further
    // down.
    getConfig();
    // The type is compared exactly: an argument of some other type is treated like a missing one
    // and takes the default customer's branch.
    if (m_routeArgument.metaType() == QMetaType::fromType<ArgumentModel>()) {
        const ArgumentModel argument = m_routeArgument.value<ArgumentModel>();
        co_await m_orderHandlingCtrl->getDataArgument(argument);
        if (!self)
            co_return;
        // An argument without an item names no customer, so no vouchers are fetched for it on this
        // path.
        if (argument.item) {
            co_await m_promotionHanlingCtrl->getVoucherPromotion(argument.item->customerId);
            if (!self)
                co_return;
        }
    } else {
        co_await m_promotionHanlingCtrl->getVoucherPromotion(m_customerDefault.id);
        if (!self)
            co_return;
    }
    if (m_state.isGas) {
        // The pump's hoses (or the one hose) and the fuel line the panel starts from.
        co_await m_sellGasController->onInit();
        if (!self)
            co_return;
    }
    initVatRateOrder(m_state);
    orderChanged();
}

// Turns the company's settings into the flags the rest of the screen tests. Without a company it
// returns early and the flags keep their earlier values. Both the online and the offline start
// call it, after their data is loaded.
void CreateOrderCtrlImp::getConfig()
{
    const LastCompany *c = company();
    if (!c)
        return;
    const auto discountType = c->discountType;
    // An unset type allows both kinds of discount, 0 the order discount alone, 1 the product
    // discount alone and 2 both. A type of 1 therefore gives isDiscountOrder false and
    // isDiscountProduct true.
    m_state.isDiscountOrder = !discountType || *discountType == 0 || *discountType == 2;
    m_state.isDiscountProduct = !discountType || *discountType == 1 || *discountType == 2;
    m_state.typeInv = c->invoiceType.value_or(0);
    // Both tax reduction flags hang on this value, so isTaxReductionProduct is never true while
    // isTaxReduction is false. It reads m_state.typeInv, which is why the invoice type is set
    // first.
    const bool discountVat = c->discountVat == 1 && m_state.typeInv == 0;
    m_state.isTaxReductionProduct = discountVat && c->taxReductionType == 1;
    m_state.isTaxReduction = discountVat;
    m_state.isGas = c->businessType == 4;
    m_state.combineVoucherApply = c->combineVoucherApply.value_or(0);
    // The box is asked only for a gas store. If there is no box at all, the reference counts as
    // absent, and a gas store then gets true.
    m_isGasWithoutRef = m_state.isGas && !(m_box && m_box->containsKey(SessionKeys::refId));
    // Other stores start on the product picker. A gas store does so only without a reference id;
    // with one, the screen opens on the bill.
    setSelectProduct(m_state.isGas ? m_isGasWithoutRef : true);
    // m_isKitchen is changed only if the company has a display configuration and it holds a
    // KITCHEN entry. Otherwise the flag keeps the value it had.
    if (!c->displayConfig.value_or(QString()).isEmpty()) {
        if (const auto kitchen = m_appInfor.displayConfig(QStringLiteral("KITCHEN")))
            m_isKitchen = kitchen->active;
    }
    m_isBuyer = c->isBuyer == 1;
    m_voucherApply = c->voucherApply == 1;
    Q_EMIT configChanged();
    updateLineView();
}

// ---- the product grid ----

QCoro::Task<> CreateOrderCtrlImp::functionSearchAsync()
{
    const QString text = searchText().trimmed();
    // Tests the untrimmed text: typing only blanks also empties the grid, and the search then runs
    // with an empty keyword. With no text at all, the shown products stay in place until the
    // answer is there.
    if (!searchText().isEmpty()) {
        m_state.listProduct.clear();
        syncLists();
    }
    if (isOffline()) {
        searchOffline(text, m_groupId.value_or(0));
        co_return;
    }
    m_productRequest.keyword = text;
    co_await reloadFirstPage();
}

// Fetches the first page again with the keyword and group already in m_productRequest. The cleared
// list is not synced at once, so the grid's models are brought up to date in one go after the new
// page has been merged with the cart.
QCoro::Task<> CreateOrderCtrlImp::onRefreshAsync()
{
    const QPointer<CreateOrderCtrlImp> self(this);
    if (isOffline()) {
        m_state.listProduct.clear();
        searchOffline(searchText().trimmed(), m_groupId.value_or(0));
        refreshCompleted();
        co_return;
    }
    setRefreshing(true);
    m_state.listProduct.clear();
    page = 0;
    co_await m_productHandlingCtrl->getListProduct();
    if (!self)
        co_return;
    // The fetched products know nothing of the bill, so the cart is put back into the list before
    // the filter runs and the views are synced.
    m_productHandlingCtrl->addCart();
    setRefreshing(false);
    getListAfterApplyFilter(m_state);
    syncLists();
}

QCoro::Task<> CreateOrderCtrlImp::onLoadMoreAsync()
{
    const QPointer<CreateOrderCtrlImp> self(this);
    if (isOffline()) {
        loadMoreCompleted(false);
        co_return;
    }
    if (isLoadingMore())
        co_return; // one page at a time, so pages arrive in their order
    setLoadingMore(true);
    // Raised before the request because getListProduct takes no argument and works from this
    // member. If no page arrives it is lowered again: from 2 it goes to 3, and after a failure
    // back to 2, so that no page is skipped.
    page = page + 1;
    co_await m_productHandlingCtrl->getListProduct();
    if (!self)
        co_return;
    const auto received = m_productHandlingCtrl->lastPageSize();
    if (!received)
        page = page - 1; // asked for again next time
    getListAfterApplyFilter(m_state);
    syncLists();
    // The flag is true only if a page arrived and was short. With a size of 20, 12 received
    // products give true, while 20 products or a failed request give false.
    loadMoreCompleted(received && *received < m_productRequest.size);
}

QCoro::Task<> CreateOrderCtrlImp::selectFilterAsync(int index)
{
    const auto &groups = m_listCategory.items();
    // The index comes from a view or from selectGroupById, and the tab list may have changed
    // since, so an index out of range leaves the current tab and grid as they are.
    if (index < 0 || index >= groups.size()) {
        qCInfo(lcCreateOrder) << "no product-group tab at" << index;
        co_return;
    }
    // Set before the reload, because reloadFirstPage copies m_groupId into the request.
    setGroupId(groups.at(index).id);
    m_productHandlingCtrl->scrollerToItem(index);
    m_state.listProduct.clear();
    syncLists();
    if (isOffline()) {
        searchOffline(searchText().trimmed(), groups.at(index).id.value_or(0));
        co_return;
    }
    co_await reloadFirstPage();
}

// Serves search, refresh and tab changes from the local copy. A groupId of 0 stands for no chosen
// group, since the callers turn an unset id into 0. Without a data controller it returns before
// any sync.
void CreateOrderCtrlImp::searchOffline(const QString &key, qint64 groupId)
{
    GetDataCtrl *data = m_createOrderOffCtrl->dataCtrl();
    if (!data)
        return;
    // Both fields are written on every call, so neither a keyword nor a group from an earlier
    // search lingers in the request.
    data->requestOffline().key = key;
    data->requestOffline().groupId = groupId;
    data->getListProductFromHive();
    getListAfterApplyFilter(m_state);
    syncLists();
}

// Shared by search and tab change. The caller sets the keyword or m_groupId beforehand; the page
// number goes back to 0 here, otherwise the new search would start at the page the old one had
// reached.
QCoro::Task<> CreateOrderCtrlImp::reloadFirstPage()
{
    const QPointer<CreateOrderCtrlImp> self(this);
    page = 0;
    m_productRequest.groupId = m_groupId;
    co_await m_productHandlingCtrl->getListProduct();
    if (!self)
        co_return;
    getListAfterApplyFilter(m_state);
    syncLists();
}

void CreateOrderCtrlImp::selectGroupById(const QVariant &id)
{
    // Stays empty for a null id, and an empty optional equals only another empty one. A null
    // choice thus finds the tab whose own id is unset, while an id of 0 looks for a tab with id 0.
    std::optional<qint64> wanted;
    if (id.isValid() && !id.isNull()) {
        bool ok = false;
        const qint64 v = id.toLongLong(&ok);
        if (!ok) {
            qCInfo(lcCreateOrder) << "the group page gave an id that is not a number";
            return;
        }
        wanted = v;
    }
    const auto &groups = m_listCategory.items();
    for (int i = 0; i < groups.size(); ++i) {
        if (groups.at(i).id == wanted) {
            // Goes by the tab's position, so a choice on the group page takes the same path as a
            // tap on the tab. The task is not awaited, and the first match ends the search.
            selectFilterAsync(i);
            return;
        }
    }
    // A group the strip does not hold (gone meanwhile): the current tab stays.
    qCInfo(lcCreateOrder) << "the group page gave a group the tabs do not hold";
}

void CreateOrderCtrlImp::openCategoryPage()
{
    // The object is passed as a parameter instead of being captured. The lambda is a temporary
    // that is gone once the call returns, so a capture would dangle after the first wait, whereas
    // parameters are copied into the coroutine's frame. The other inline coroutines here do the
    // same for this reason.
    [](CreateOrderCtrlImp *self) -> QCoro::Task<> {
        const QPointer<CreateOrderCtrlImp> alive(self);
        SheetRequest request;
        request.component = OrderSheets::category();
        request.title = QStringLiteral("order_productGroup");
        request.properties = {{QStringLiteral("groupId"), self->groupIdValue()}};
        const QVariant result = co_await self->openSheet(std::move(request));
        // Closed without a choice: nothing. "Tất cả" comes back as null.
        if (alive && result.isValid())
            self->selectGroupById(result);
    }(this);
}

// Opening the search field changes nothing else. Closing it clears both the shown text and the
// keyword of the request; if the keyword stayed, the refresh that follows would still fetch the
// filtered products.
QCoro::Task<> CreateOrderCtrlImp::visibleSearchAsync()
{
    setVisibleSearch(!m_isVisibleSearch);
    if (m_isVisibleSearch)
        co_return;
    setSearchText(QString());
    m_productRequest.keyword.clear();
    co_await onRefreshAsync();
}

// ---- the bill ----

void CreateOrderCtrlImp::recompute(bool isReCalulation)
{
    const QList<Voucher> before = m_state.listVoucher;
    const QString namesBefore = m_state.voucherNames;
    // Holds a value only when a promotion could not be kept, and the value is the amount shown in
    // the warning.
    const auto dropped = updateMutipleItemOrder(m_state, isReCalulation);
    if (dropped) {
        showSnackBar(m_tr.t(QStringLiteral("order_warningNotApplyPromotion"),
            {{QStringLiteral("amount"), CurrencyUtils::formatCurrencyForeign(*dropped)}}));
    }
    const auto ids = [](const QList<Voucher> &list) {
        QList<qint64> out;
        for (const Voucher &v : list)
            out.append(v.id);
        return out;
    };
    // The ids are compared in order together with the names, so vouchersChanged stays quiet when
    // the same vouchers are applied again. A list of 4, 7 that becomes 7, 4 counts as a change.
    if (ids(before) != ids(m_state.listVoucher) || namesBefore != m_state.voucherNames)
        vouchersChanged();
    orderChanged();
}

void CreateOrderCtrlImp::checkUpdate()
{
    // The bill's lines are the cart.
    m_state.orderModel.products = m_state.listProductOrder;
    // Compares the whole bill as JSON text with the snapshot, so undoing an edit by hand makes the
    // bill count as unchanged again. Without a snapshot the changed flag is left alone.
    if (m_orderJsonOld)
        setChanged(QString::fromUtf8(rec::toJsonText(m_state.orderModel)) != *m_orderJsonOld);
    // An empty map means there are no earlier kitchen quantities to compare with, and the flag
    // keeps its value.
    if (!m_kitchenQuantityOld.isEmpty())
        m_isChangedKitchenQuantity
            = !(ListOrderProductMB::toMapQuantity(m_state.listProductOrder) == m_kitchenQuantityOld);
}

// Brings the screen back to an empty bill without closing it. The one wait comes before anything
// is cleared, so the clearing itself runs without a break and no other code sees a half-empty
// bill.
QCoro::Task<> CreateOrderCtrlImp::resetOrder()
{
    const QPointer<CreateOrderCtrlImp> self(this);
    // Offline the default products come from the offline copy (read again after each save): the
    // back-end is not asked.
    if (!isOffline()) {
        co_await m_productHandlingCtrl->getProductNote();
        if (!self)
            co_return;
    }
    m_state.listProduct.clear();
    m_state.listProductOrder.clear();
    m_state.orderModel = OrderModelMB();
    setCustomer(CustomerResponse::empty());
    // Follows the replacement of orderModel, so the new bill does not show the date of the
    // previous one.
    setBillDate(now().toString(kBillDatePattern));
    m_state.amountSum = 0;
    m_state.amountVoucher100Old = 0;
    m_state.listVoucher.clear();
    vouchersChanged();
    m_sellGasController->resetWithTypeGas();
    // Both product lists are empty by now, and the gas state has been reset just before, so the
    // cart is merged again from this clean state.
    m_productHandlingCtrl->addCart();
    orderChanged();
}

QCoro::Task<> CreateOrderCtrlImp::selectDateOrderAsync()
{
    const QPointer<CreateOrderCtrlImp> self(this);
    // The clock is read once, before the calendar opens. The last selectable day, the fallback day
    // and the time stored in the bill all come from this one reading.
    const QDateTime current = now();
    // An empty bill date, or one that cannot be read, makes the calendar open on today.
    const auto shown = formatDateTime(m_billDate.isEmpty() ? std::nullopt : std::optional<QString>(m_billDate));
    // The range runs from 1 January of the previous year up to today, so a future date cannot be
    // picked.
    const auto picked = co_await DateRangePicker::show(
        m_ui, m_appConfig, (shown ? *shown : current).date(), QDate(current.date().year() - 1, 1, 1), current.date());
    if (!self || !picked)
        co_return; // closed without a date
    // The calendar gives a day; the bill keeps the time it is chosen at.
    const QString text = QDateTime(*picked, current.time()).toString(kBillDatePattern);
    setBillDate(text);
    m_state.orderModel.billDate = text;
    checkUpdate();
    Q_EMIT orderModelChanged();
}

QCoro::Task<> CreateOrderCtrlImp::changeDiscountVatOrderAsync()
{
    const QPointer<CreateOrderCtrlImp> self(this);
    // A reference into m_state, used only to fill the request. After the wait the bill is reached
    // through m_state again.
    const OrderModelMB &bill = m_state.orderModel;
    SheetRequest request;
    request.component = OrderSheets::discountVat();
    request.title = QStringLiteral("order_discountVatTitile");
    request.properties = {{QStringLiteral("model"),
        QVariantMap{
            {QStringLiteral("totalPreTax"), bill.totalPreTax},
            {QStringLiteral("discountVatAmount"), std::fabs(bill.discountVatAmount.value_or(0))},
            {QStringLiteral("discountVatRate"), bill.discountVatRate ? QVariant(*bill.discountVatRate) : QVariant()},
            {QStringLiteral("haveDiscountVat"),
                bill.haveDiscountVat.value_or(false) ? true : m_state.isTaxReductionProduct},
        }}};
    const QVariant result = co_await openSheet(std::move(request));
    if (!self || result.metaType() != QMetaType::fromType<QVariantMap>())
        co_return; // closed without a choice
    const QVariantMap model = result.toMap();
    const bool have = model.value(QStringLiteral("haveDiscountVat")).toBool();
    // Left empty when the sheet gives no rate, so getTaxReductionVatRate can tell a missing rate
    // from a rate of 0. The amount is handled in the same way.
    std::optional<int> rate;
    if (const QVariant r = model.value(QStringLiteral("discountVatRate")); r.isValid() && !r.isNull())
        rate = r.toInt();
    const auto amount = numberFromResult(model, QStringLiteral("discountVatAmount"));
    getTaxReductionVatRate(m_state, have, rate, amount);
    checkUpdate();
    orderChanged();
}

// ---- printing after a save ----

QCoro::Task<> CreateOrderCtrlImp::actionPrintOrder(
    OrderModelMB bill, bool save, bool isCancelDish, std::shared_ptr<OrderProductMB> product)
{
    const QPointer<CreateOrderCtrlImp> self(this);
    // What the selection is for is fixed when it starts: the cancel step reloads the bill.
    const bool isUpdate = m_state.isUpdate;
    // Only a dish cancellation queues its tickets before it saves; whatever else is queued was
    // left by one whose save did not go through, and would print a stale ticket.
    if (!isCancelDish)
        m_listTypePrint.clear();
    // For a new bill one ticket is enough: a payment gives the receipt, a save gives the kitchen
    // ticket in a store with a kitchen and the provisional bill elsewhere. For a changed bill,
    // findTypePrints compares quantities instead.
    if (!isUpdate)
        addTypePrint(!save ? PrintEntry::PaymentReceipt
                           : (m_isKitchen ? PrintEntry::KitchenTicket : PrintEntry::ProvisionalBill));
    else if (!isCancelDish)
        findTypePrints(bill);
    // else: the kitchen-cancel flow queued its tickets before it saved
    sortListTypePrints();
    // A copy, because the queue is a member that can change during the waits, and changing a list
    // while iterating over it would invalidate the loop. The later test for a kitchen ticket needs
    // the same unchanged list.
    const QList<int> types = m_listTypePrint;
    for (const int type : types) {
        co_await showPreviewPage(bill, type);
        if (!self)
            co_return;
        co_await m_clock.sleep(kPrintGapMs);
        if (!self)
            co_return;
        // The cancellation is carried out after its ticket has been shown and the pause is over,
        // and before the next ticket starts.
        if (type == PrintEntry::CancelTicket) {
            co_await m_cancelDishHanlingCtrl->cancelDish(product, bill);
            if (!self)
                co_return;
        }
    }
    // Without a kitchen the screen is reset in every case. With one, a changed bill that printed a
    // kitchen ticket goes back to the previous page with its id, and a new bill resets the screen.
    if (!m_isKitchen) {
        co_await afterPrinterCreateOrder(save);
    } else if (types.contains(PrintEntry::KitchenTicket)) {
        if (isUpdate) {
            m_router.back(bill.id ? QVariant(*bill.id) : QVariant());
            showSnackBar(QStringLiteral("bills_notifyKitchenSuccess"), 2000, true);
        } else {
            co_await afterPrinterCreateOrder(save);
        }
    } else if (!isUpdate) {
        co_await afterPrinterCreateOrder(save);
    }
    // else: the cancel step has reset the screen
    if (self)
        m_listTypePrint.clear();
}

// Keeps each type once, however many dishes ask for it: three raised quantities still give one
// kitchen ticket.
void CreateOrderCtrlImp::addTypePrint(int type)
{
    if (!m_listTypePrint.contains(type))
        m_listTypePrint.append(type);
}

// Works out from the quantities which tickets a changed bill needs. It adds to the queue and
// clears nothing, so the caller empties the queue beforehand. Without a kitchen or without lines
// it adds nothing.
void CreateOrderCtrlImp::findTypePrints(const OrderModelMB &bill)
{
    if (!m_isKitchen || bill.products.isEmpty())
        return;
    const QuantityMap now = ListOrderProductMB::toMapQuantity(bill.products);
    QSet<qint64> notSeen(m_kitchenQuantityOld.keys().cbegin(), m_kitchenQuantityOld.keys().cend());
    const auto both = [this] {
        return m_listTypePrint.contains(PrintEntry::KitchenTicket)
            && m_listTypePrint.contains(PrintEntry::CancelTicket);
    };
    for (const qint64 id : now.keys()) {
        const double quantity = now.value(id);
        // A dish that is new or has gone up needs a kitchen ticket, one that has gone down a
        // cancel ticket, and an equal quantity needs neither. From 2 to 3 queues the first, from 2
        // to 1 the second.
        if (!m_kitchenQuantityOld.contains(id) || m_kitchenQuantityOld.value(id) < quantity)
            addTypePrint(PrintEntry::KitchenTicket);
        else if (m_kitchenQuantityOld.value(id) > quantity)
            addTypePrint(PrintEntry::CancelTicket);
        notSeen.remove(id);
        // With both types queued, further dishes cannot add anything, so the loop ends early.
        if (both())
            break;
    }
    // Dishes that left the bill.
    if (!m_listTypePrint.contains(PrintEntry::CancelTicket) && !notSeen.isEmpty())
        addTypePrint(PrintEntry::CancelTicket);
}

// Puts the queue in ascending order of the type values when a cancel ticket is in it, so the print
// order does not depend on which dish was compared first. Otherwise the order of adding stays.
void CreateOrderCtrlImp::sortListTypePrints()
{
    if (m_listTypePrint.contains(PrintEntry::CancelTicket))
        std::sort(m_listTypePrint.begin(), m_listTypePrint.end());
}

QCoro::Task<> CreateOrderCtrlImp::showPreviewPage(OrderModelMB bill, int type)
{
    // The print entry fills in its page; the sheet is the order sheet with its title bar.
    // Built before the wait: GCC 12 cannot keep a string literal's array in a coroutine's await.
    const QString title = QStringLiteral("order_invoiceDetailTitle");
    SheetRequest sheet = OrderComponent::sheetRequest({}, {}, title, {}, m_appConfig.isWinDevice());
    sheet.controller = this;
    // A local copy of the shared pointer lives in the coroutine's frame and keeps the entry alive
    // during the preview, even if this object and its own pointer are destroyed.
    const std::shared_ptr<PrintEntry> entry = m_printEntry; // the entry outlives a closed screen
    co_await entry->preview(m_ui, std::move(sheet), std::move(bill), false, type);
}

// Ends a finished sale: clears the bill, reports success and loads the products again, so the grid
// shows the figures after the sale. A screen opened from a table goes back instead and skips the
// reload.
QCoro::Task<> CreateOrderCtrlImp::afterPrinterCreateOrder(bool save)
{
    const QPointer<CreateOrderCtrlImp> self(this);
    co_await resetOrder();
    if (!self)
        co_return;
    if (m_isFromTable)
        m_router.back();
    // These two texts are shown as written.
    showSnackBar(
        save ? QStringLiteral("Lưu đơn hàng thành công") : QStringLiteral("Tạo đơn hàng thành công"), 2000, true);
    if (m_isFromTable)
        co_return; // the screen is closing: nothing to reload
    if (isOffline()) {
        co_await m_createOrderOffCtrl->getAllFromHive();
    } else {
        page = 0;
        co_await m_productHandlingCtrl->getListProduct();
    }
    if (!self)
        co_return;
    // The reloaded products carry no cart data, so the cart is merged in before the picker is
    // shown again.
    m_productHandlingCtrl->addCart();
    setSelectProduct(true);
}

// ---- the customer ----

QCoro::Task<> CreateOrderCtrlImp::getCustomerItemAsync()
{
    const QPointer<CreateOrderCtrlImp> self(this);
    SheetRequest request;
    request.component = OrderSheets::selectCustomer();
    request.title = QStringLiteral("order_selectCustommer");
    const QVariant result = co_await openSheet(std::move(request));
    if (!self)
        co_return;
    // A closed sheet, or a result that is not a customer, leaves the present customer and the
    // vouchers as they are.
    if (const auto customer = recordFromResult<CustomerResponse>(result))
        co_await getCustomer(*customer);
}

// Changes the customer and works the promotions out again. The lines that came from vouchers go
// first, then the new customer's vouchers are fetched, and recompute applies what is left. Running
// recompute before the fetch would calculate with the previous customer's promotions.
QCoro::Task<> CreateOrderCtrlImp::getCustomer(CustomerResponse customer)
{
    const QPointer<CreateOrderCtrlImp> self(this);
    setCustomer(customer);
    m_state.orderModel.customerId = customer.id;
    m_state.orderModel.customerName = customer.name;
    m_removeVoucherCtrl->removeListProdVoucher();
    co_await m_promotionHanlingCtrl->getVoucherPromotion(customer.id);
    if (!self)
        co_return;
    // Vouchers of this one type are dropped, the others stay in the list and are applied again by
    // recompute.
    m_state.listVoucher.removeIf([](const Voucher &v) { return v.type == Voucher::GiftForBillAmount; });
    vouchersChanged();
    recompute(); // the vouchers applied again to the bill
    checkUpdate();
}

QCoro::Task<> CreateOrderCtrlImp::getCustomerDefaultAsync()
{
    const QPointer<CreateOrderCtrlImp> self(this);
    setCustomer(m_customerDefault);
    m_state.orderModel.customerId = m_customerDefault.id;
    m_state.orderModel.customerName = m_customerDefault.name;
    // Unlike getCustomer, going back to the default customer drops every voucher. It happens
    // before the wait, so none of them is still in the list while the new ones are fetched.
    m_state.listVoucher.clear();
    m_removeVoucherCtrl->removeListProdVoucher();
    co_await m_promotionHanlingCtrl->getVoucherPromotion(m_state.orderModel.customerId);
    if (!self)
        co_return;
    vouchersChanged();
    recompute();
    checkUpdate();
}

// Made on first use and kept from then on, so repeated exchanges share one object. It holds a
// reference to this controller, which owns it.
ExchangePoint &CreateOrderCtrlImp::exchangePointFlow()
{
    if (!m_exchangePoint)
        m_exchangePoint = std::make_unique<ExchangePoint>(*this, m_services);
    return *m_exchangePoint;
}

void CreateOrderCtrlImp::exchangePoint()
{
    if (m_customer.pointBalance == 0)
        return; // nothing to exchange
    exchangePointFlow().exchangePoint(m_customer);
}

QCoro::Task<> CreateOrderCtrlImp::createOrderWithBarcodeAsync()
{
    const QPointer<CreateOrderCtrlImp> self(this);
    // The sold lines go to the sheet; gift lines follow the promotions, not the scanner.
    QList<Line> handed;
    QVariantList cart;
    for (const Line &l : std::as_const(m_state.listProductOrder)) {
        if (l->isPromotion)
            continue;
        handed.append(l);
        cart.append(rec::toVariantMap(*l));
    }
    SheetRequest request;
    request.component = OrderSheets::barcode();
    request.title = QStringLiteral("order_sell");
    request.properties = {{QStringLiteral("lines"), cart}};
    request.dismissible = false; // a stray tap beside the sheet would drop every scan
    const QVariant result = co_await openSheet(std::move(request));
    // A closed sheet gives no list and leaves the cart untouched. An empty list is a real answer:
    // it skips the merge and goes on to the removal below.
    if (!self || result.metaType() != QMetaType::fromType<QVariantList>())
        co_return;
    QList<Line> lines;
    for (const QVariant &v : result.toList()) {
        if (const Line l = ProductHandlingCtrlImp::lineFromResult(v))
            lines.append(l);
    }
    if (!lines.isEmpty()) {
        // The selection flag is set before the lines are merged, because the cart is then built
        // from the selected lines.
        for (const Line &l : lines)
            l->isSelected = true;
        m_productHandlingCtrl->updateListSelected(lines, true);
        m_productHandlingCtrl->updateListProductCreateOrder();
        setSelectProduct(false);
        getListAfterApplyFilter(m_state);
        // The amounts are calculated after the merge and before orderChanged, so the views are not
        // told of the change with old amounts.
        for (const Line &l : lines)
            m_productHandlingCtrl->updateAmountProduct(l);
        orderChanged();
    }
    // A cart line set to 0 on the sheet comes back no more: it leaves the cart as its remove
    // icon would take it (a dish the kitchen knows of goes to dish cancellation).
    for (const Line &l : std::as_const(handed)) {
        // Skips a line that came back from the sheet and one that has already left the cart. If A
        // and B were handed over and only B returns, A alone goes on to actionRemove. The cart is
        // checked again on each pass because a removal waits and can change it.
        if (getIndex(lines, *l, !l->toppings.isEmpty()) >= 0 || !m_state.listProductOrder.contains(l))
            continue;
        // Awaited one by one, so two removals do not run at the same time and a question to the
        // user is settled before the next line.
        co_await m_productHandlingCtrl->actionRemove(l);
        if (!self)
            co_return;
    }
}

// ---- back ----

void CreateOrderCtrlImp::confirmLeave()
{
    const QPointer<CreateOrderCtrlImp> self(this);
    ShowPopup::showDialogConfirm(
        m_ui, QStringLiteral("order_messageCreateOrder"), QStringLiteral("order_confirmOrder"),
        [this, self] {
            // The dialog can outlive the screen, so the guard is tested when the button is pressed
            // and not when the dialog opens.
            if (self)
                m_router.back();
        },
        {}, QStringLiteral("order_refuseOrder"), QStringLiteral("order_notificationCreateOrder"));
}

// Decides between showing the other half of the screen, asking and leaving; the order of the tests
// matters. On a phone in a store without gas, with a product picked and the cart shown, the first
// press opens the picker and the second asks for confirmation.
void CreateOrderCtrlImp::checkBackButton()
{
    // Leaving while a bill is being stored would drop its kitchen tickets and its printing.
    if (isSaving())
        return;
    // These bills exist elsewhere or belong to a table, so leaving needs no question. The bill's
    // id goes back to the previous page, or an invalid value if it has none yet.
    if (m_state.isUpdate || m_state.isReturn || (m_isFromTable && m_isGasWithoutRef)) {
        if (m_isSelectProduct) {
            setSelectProduct(false); // the phone returns to the cart
            return;
        }
        const auto id = m_state.orderModel.id;
        m_router.back(id ? QVariant(*id) : QVariant());
        return;
    }
    if (!m_isSelectProduct && m_appConfig.isTabletDevice()) {
        m_router.back();
        return;
    }
    // A line counts as picked only when it is selected and has a quantity, so one set back to 0
    // does not bring up the question. A gas store goes on to the tests below even with nothing
    // picked.
    const bool picked = std::any_of(m_state.listProduct.cbegin(), m_state.listProduct.cend(),
        [](const Line &l) { return l->isSelected && l->quantity != 0; });
    if (!picked && !m_state.isGas) {
        m_router.back();
        return;
    }
    if (m_isSelectProduct) {
        confirmLeave();
        return;
    }
    // Only a gas store with a reference id gets the question here, since its screen did not start
    // from the picker.
    if (!m_state.isGas || m_isGasWithoutRef)
        setSelectProduct(true); // back to the picker
    else
        confirmLeave();
}

// ---- the views' calls ----

void CreateOrderCtrlImp::selectProduct(int row)
{
    const Line line = m_listProductModel.lineAt(row);
    if (!line)
        return;
    // The text is taken from the model, so the subcontroller receives the quantity exactly as the
    // row shows it.
    const QString text
        = m_listProductModel.data(m_listProductModel.index(row), OrderLineListModel::QuantityTextRole).toString();
    m_productHandlingCtrl->selectProductCreateOrder(row, line, text);
}

void CreateOrderCtrlImp::setQuantity(int row, const QString &text)
{
    // An isAddProduct row is not a product to be sold, so a typed quantity is ignored for it.
    if (const Line line = m_listProductModel.lineAt(row); line && !line->isAddProduct)
        m_productHandlingCtrl->setQuantity(text, line);
}

void CreateOrderCtrlImp::setLineQuantity(int row, const QString &text)
{
    const Line line = m_listProductOrderModel.lineAt(row);
    if (!line || line->isPromotion)
        return;
    // The line and the text are passed by value, so they stay valid after the view's call has
    // returned. The topping step reads the line's new quantity and therefore waits until
    // setQuantity is done.
    [](CreateOrderCtrlImp *self, Line l, QString t) -> QCoro::Task<> {
        const QPointer<CreateOrderCtrlImp> alive(self);
        co_await self->m_productHandlingCtrl->setQuantity(t, l);
        if (alive && l->haveTopping) {
            setQuantityProdHaveTopping(self->m_state, *l);
            self->syncLists();
        }
    }(this, line, text);
}

void CreateOrderCtrlImp::removeLine(int row)
{
    // Gift lines are not filtered out here, unlike in the quantity, detail and topping calls;
    // actionRemove gets whichever line the row holds.
    if (const Line line = m_listProductOrderModel.lineAt(row))
        m_productHandlingCtrl->actionRemove(line);
}

void CreateOrderCtrlImp::productDetail(int row)
{
    if (const Line line = m_listProductOrderModel.lineAt(row); line && !line->isPromotion)
        m_productHandlingCtrl->productDetail(line);
}

void CreateOrderCtrlImp::addTopping(int row)
{
    if (const Line line = m_listProductOrderModel.lineAt(row); line && !line->isPromotion) {
        ToppingFlags flags;
        flags.isUpdateFromCreateOrder = true;
        m_productHandlingCtrl->addTopping(line, flags);
    }
}

void CreateOrderCtrlImp::gotoVoucherPage(int row)
{
    if (const Line line = m_listProductOrderModel.lineAt(row))
        m_promotionHanlingCtrl->gotoVoucherPage(line);
}

void CreateOrderCtrlImp::openVouchers()
{
    m_promotionHanlingCtrl->gotoVoucherPage();
}

void CreateOrderCtrlImp::getProductToCreateOrder()
{
    m_productHandlingCtrl->getProductToCreateOrder();
}

void CreateOrderCtrlImp::setBuyerName(const QString &name)
{
    // An unchanged name ends the call, so a field that reports its text again causes neither a
    // comparison of the whole bill nor a signal.
    if (m_state.orderModel.buyerName == name)
        return;
    m_state.orderModel.buyerName = name;
    checkUpdate();
    Q_EMIT orderModelChanged();
}

void CreateOrderCtrlImp::setDescription(const QString &text)
{
    // Trimmed first and cut afterwards, so blanks at the start do not use up the length: 10 blanks
    // and 600 characters become the first 512 of the 600. The comparison below uses this result,
    // so an added blank at the end changes nothing.
    const QString description = text.trimmed().left(kMaxDescription);
    if (m_state.orderModel.description == description)
        return;
    m_state.orderModel.description = description;
    checkUpdate();
    Q_EMIT orderModelChanged();
}

void CreateOrderCtrlImp::setDeliveryType(int type)
{
    // Values outside 1 to 3 are dropped without a message, and both the shown value and the bill
    // keep the previous type.
    if (type < 1 || type > 3)
        return;
    setDeliveryTypeValue(type);
    m_state.orderModel.deliveryType = type;
    checkUpdate();
    Q_EMIT orderModelChanged();
}

void CreateOrderCtrlImp::gotoTablePage()
{
    m_orderHandlingCtrl->gotoTablePage();
}

void CreateOrderCtrlImp::changeVatAmountOrder()
{
    [](CreateOrderCtrlImp *self) -> QCoro::Task<> {
        const QPointer<CreateOrderCtrlImp> alive(self);
        UpdateMoneyOrderModel model;
        model.value = self->m_state.orderModel.vatAmount;
        model.showVat = true;
        OrderSheetOptions options;
        options.isSecondDisplay = true;
        const auto answer = co_await UpdateMoney::show(
            std::move(model), QStringLiteral("order_totalVatOrder"), options, self->m_services);
        if (!alive || !answer)
            co_return;
        // The qorv:: prefix is needed: inside the class the plain name finds the member of the
        // same name, which hides the free function that does the calculation.
        qorv::changeVatAmountOrder(self->m_state, answer->value);
        self->checkUpdate();
        self->orderChanged();
    }(this);
}

// Applies a rate from the picker or one typed by hand. The value -3 is no rate but asks for the
// text sheet first; any other value goes straight to apply. If the sheet is closed or the text
// refused, the bill keeps its rate.
void CreateOrderCtrlImp::selectVatRate(int rate)
{
    [](CreateOrderCtrlImp *self, int chosen) -> QCoro::Task<> {
        const QPointer<CreateOrderCtrlImp> alive(self);
        int applied = chosen;
        if (chosen == -3) {
            const auto typed = co_await self->askText(QStringLiteral("order_inputVAT"));
            if (!alive || !typed)
                co_return;
            const auto typedRate = self->acceptTypedVatRate(*typed);
            if (!typedRate)
                co_return;
            applied = *typedRate;
        }
        // A false result means nothing was applied, so neither the signal nor the comparison is
        // needed.
        if (!SelectVatCompoment::apply(self->m_state, applied))
            co_return;
        self->orderChanged();
        self->checkUpdate();
    }(this, rate);
}

void CreateOrderCtrlImp::openVatRatePicker()
{
    [](CreateOrderCtrlImp *self) -> QCoro::Task<> {
        const QPointer<CreateOrderCtrlImp> alive(self);
        // The present rate goes along so the picker can start from it. The choice runs through
        // selectVatRate, which also handles -3.
        const auto rate = co_await OrderComponent::pickVatRate(self->m_ui, self->m_appConfig, self->vatRate());
        if (alive && rate)
            self->selectVatRate(*rate);
    }(this);
}

void CreateOrderCtrlImp::changeDiscountOrder()
{
    // The store's discount type decides this flag in getConfig, so the call has no effect where
    // order discounts are not allowed.
    if (!m_state.isDiscountOrder)
        return;
    [](CreateOrderCtrlImp *self) -> QCoro::Task<> {
        const QPointer<CreateOrderCtrlImp> alive(self);
        const auto answer = co_await UpdateMoney::show(UpdateDiscountOrder::editorModel(self->m_state),
            QStringLiteral("order_saleOrder"), UpdateDiscountOrder::sheetOptions(self->m_appConfig.viewSize().height()),
            self->m_services);
        if (!alive || !answer)
            co_return;
        const QList<Voucher> before = self->m_state.listVoucher;
        const auto dropped = UpdateDiscountOrder::apply(self->m_state, *answer);
        if (dropped)
            self->showSnackBar(self->m_tr.t(QStringLiteral("order_warningNotApplyPromotion"),
                {{QStringLiteral("amount"), CurrencyUtils::formatCurrencyForeign(*dropped)}}));
        // Sent without a comparison, unlike in recompute, so the voucher display is refreshed
        // after every accepted discount.
        self->vouchersChanged();
        self->orderChanged();
        self->checkUpdate();
    }(this);
}

void CreateOrderCtrlImp::save()
{
    // A return is never kept as a bill of its own.
    if (m_state.isReturn) {
        qCWarning(lcCreateOrder) << "a return is not saved";
        return;
    }
    // The argument is the difference between the two buttons: true keeps the bill, false in pay
    // settles it. The checks themselves are shared.
    m_orderHandlingCtrl->checkOrder(true);
}

void CreateOrderCtrlImp::pay()
{
    // In return mode the main button gives the goods back: it never makes a new bill of them.
    if (m_state.isReturn) {
        m_returnHandlingCtrl->confirmReturnOrder();
        return;
    }
    m_orderHandlingCtrl->checkOrder(false);
}

void CreateOrderCtrlImp::cancelOrder()
{
    m_orderHandlingCtrl->cancelOrder();
}

void CreateOrderCtrlImp::handlingOrder()
{
    m_orderHandlingCtrl->handlingOrder();
}

// ---- sheets and typed values ----

bool CreateOrderCtrlImp::isPageBuilt(const QUrl &view) const
{
    // Turns the view's URL into a Qt resource path: qrc:/order/Page.qml has the path
    // /order/Page.qml, and the colon in front gives :/order/Page.qml. If m_pageExists is set, it
    // answers instead and the resources are not looked at.
    return m_pageExists ? m_pageExists(view) : QFile::exists(QLatin1Char(':') + view.path());
}

// The common way to open a sheet from this screen. A page that does not exist gives an invalid
// QVariant, which callers already treat as closed without a choice, so they need no case of their
// own.
QCoro::Task<QVariant> CreateOrderCtrlImp::openSheet(SheetRequest request)
{
    if (!isPageBuilt(request.component)) {
        qCInfo(lcCreateOrder) << "not opened, the page is not built yet:" << request.component.fileName();
        co_return QVariant();
    }
    request.controller = this;
    co_return co_await m_ui.showSheet(std::move(request));
}

// Works like openSheet, but for named routes: an unregistered name gives an invalid QVariant and
// the router is not asked to open it.
QCoro::Task<QVariant> CreateOrderCtrlImp::openRoute(QString name, QVariant argument)
{
    if (!m_router.hasRoute(name)) {
        qCInfo(lcCreateOrder) << "not opened, the route is not registered yet:" << name;
        co_return QVariant();
    }
    co_return co_await m_router.toNamed(name, argument);
}

// An empty optional means the sheet was closed, which differs from an entered empty text.
QCoro::Task<std::optional<QString>> CreateOrderCtrlImp::askText(QString label)
{
    co_return co_await UpdateText::show(m_ui, m_appConfig, std::move(label));
}

// Tells the user about a refused text here, so the caller can stop on nullopt without a message of
// its own.
std::optional<int> CreateOrderCtrlImp::acceptTypedVatRate(const QString &text)
{
    const auto rate = parseVatRate(text);
    if (!rate) {
        qCInfo(lcCreateOrder) << "a typed VAT rate that is not a whole number from 0 to 100 was refused";
        showSnackBar(QStringLiteral("order_vatRateInvalid"), 2000, false);
    }
    return rate;
}

} // namespace qorv
