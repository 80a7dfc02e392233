/*
 * Holds the observable state of the bill on screen and converts it into what QML can bind to:
 * maps, nullable values, texts and two list models. The scalar, mode and customer setters compare
 * first and signal a real change, while those for the table, the payment, the default products and
 * the lists store without comparing. Writes made straight into m_state are silent, so whoever
 * makes them must follow with orderChanged() for totals and rows, syncLists() for rows alone, or
 * vouchersChanged() for the voucher list. Row settings take their own path through
 * updateLineView(), which pushes them into both list models.
 */
#include "createorderctrl.h"

#include "orderfooterlines.h"
#include "platform/clock/clock.h"
#include "utils/orderutils.h"

#include "platform/record/recordio.h"
#include "platform/tr/tr.h"
#include "session/appinfor/appinfor.h"
#include "utils/appconfig.h"

#include <QDateTime>

namespace qorv {

namespace {
// Shared by the constructor, which writes the bill date, and billDateText(), which parses it back;
// the two must keep using one pattern.
const QString kDateTimePattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");
} // namespace

CreateOrderCtrl::CreateOrderCtrl(const Services &services, QObject *parent)
    : BaseSearchAppbarController(services, parent)
    , m_appConfig(*services.appConfig)
    , m_appInfor(*services.appInfor)
    , m_clock(*services.clock)
    , m_listProductModel(OrderLineListModel::Kind::Grid)
    , m_listProductOrderModel(OrderLineListModel::Kind::Cart)
    , m_addProductEntry(std::make_shared<OrderProductMB>())
{
    m_addProductEntry->productName = m_tr.t(QStringLiteral("order_addProd"));
    m_addProductEntry->isAddProduct = true;
    m_addProductEntry->quantity = 0;
    m_billDate = now().toString(kDateTimePattern);
    connect(&m_appInfor, &AppInfor::displayConfigMapChanged, this, &CreateOrderCtrl::regionsChanged);
    // Going offline or online removes or adds the grid's add-product entry, so the rows are synced
    // in addition to the mode signal.
    connect(&m_appConfig, &AppConfig::isOfflineChanged, this, [this] {
        Q_EMIT modeChanged();
        syncLists();
    });
    // listedLineCount reads the cart model's own count, so its notification is that model's signal
    // passed on.
    connect(
        &m_listProductOrderModel, &OrderLineListModel::countChanged, this, &CreateOrderCtrl::listedLineCountChanged);
}

CreateOrderCtrl::~CreateOrderCtrl() = default;

QDateTime CreateOrderCtrl::now() const
{
    return m_clock.now();
}

QVariantMap CreateOrderCtrl::orderModelMap() const
{
    return rec::toVariantMap(m_state.orderModel);
}

QVariant CreateOrderCtrl::discountPercentOrder() const
{
    const auto &p = m_state.orderModel.discountPercentOrder;
    // An explicit null reaches QML as null, whereas an empty QVariant would arrive as undefined. A
    // percent of 0 stays 0 and remains distinct from having none.
    return p ? QVariant(*p) : QVariant::fromValue(nullptr);
}

QVariant CreateOrderCtrl::discountVatRate() const
{
    const auto &r = m_state.orderModel.discountVatRate;
    return r ? QVariant(*r) : QVariant::fromValue(nullptr);
}

double CreateOrderCtrl::discountVatAmount() const
{
    // Gives the magnitude whatever the stored sign: -1500 becomes 1500, and a missing amount
    // becomes 0.
    return std::fabs(m_state.orderModel.discountVatAmount.value_or(0));
}

QString CreateOrderCtrl::billDateText() const
{
    const QDateTime d = QDateTime::fromString(m_billDate, kDateTimePattern);
    // A bill date that does not match the pattern gives an empty text.
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QVariantMap CreateOrderCtrl::tableMap() const
{
    return rec::toVariantMap(m_table);
}

QString CreateOrderCtrl::tableText() const
{
    // Missing names count as empty, so a table "B1" in area "Hall" gives "B1 - Hall" and no table
    // at all gives just " - ". Views can check hasTable first.
    return m_table.areaUnitName.value_or(QString()) + QStringLiteral(" - ") + m_table.areaName.value_or(QString());
}

QVariantMap CreateOrderCtrl::paymentMap() const
{
    return rec::toVariantMap(m_payment);
}

QVariantMap CreateOrderCtrl::discountOrderLine() const
{
    return rec::toVariantMap(UpdateDiscountOrder::line(m_state));
}

QVariantMap CreateOrderCtrl::vatRateLine() const
{
    return rec::toVariantMap(SelectVatCompoment::line(m_state));
}

QVariantMap CreateOrderCtrl::customerMap() const
{
    return rec::toVariantMap(m_customer);
}

QVariantMap CreateOrderCtrl::customerDefaultMap() const
{
    return rec::toVariantMap(m_customerDefault);
}

bool CreateOrderCtrl::isCustomerChosen() const
{
    // Both conditions count: a customer with another code but an empty name is still not a chosen
    // one.
    return m_customer.code != CustomerResponse::walkInCode && !m_customer.name.isEmpty();
}

QString CreateOrderCtrl::customerShownName() const
{
    // Id 0 means no customer of its own on the bill; updateLineView() picks the customer id for
    // the rows by the same test.
    return m_customer.id != 0 ? m_customer.name : m_customerDefault.name;
}

QVariantMap CreateOrderCtrl::productVoucherMap() const
{
    return rec::toVariantMap(m_state.productVoucher);
}

QVariantMap CreateOrderCtrl::productDiscountOrderMap() const
{
    return rec::toVariantMap(m_state.productDiscountOrder);
}

QVariantMap CreateOrderCtrl::productTaxReductionMap() const
{
    return rec::toVariantMap(m_productTaxReduction);
}

QVariant CreateOrderCtrl::groupIdValue() const
{
    return m_groupId ? QVariant(*m_groupId) : QVariant::fromValue(nullptr);
}

int CreateOrderCtrl::selectedGroupIndex() const
{
    const auto &groups = m_listCategory.items();
    for (int i = 0; i < groups.size(); ++i) {
        // Both sides are optional, so with no group chosen this matches the first entry without an
        // id. The result is -1 when the list does not hold the chosen group.
        if (groups.at(i).id == m_groupId)
            return i;
    }
    return -1;
}

bool CreateOrderCtrl::hasGroupWithId() const
{
    const auto &groups = m_listCategory.items();
    return std::any_of(groups.cbegin(), groups.cend(), [](const ProductGroups &g) { return g.id.has_value(); });
}

QString CreateOrderCtrl::countProductSelectedText() const
{
    // 99 shows as "99", 100 and above as "99+".
    return m_countProductSelected >= 100 ? QStringLiteral("99+") : QString::number(m_countProductSelected);
}

QVariantMap CreateOrderCtrl::regions() const
{
    // The selling screen's regions are always there to bind to: an absent entry is an inactive
    // one without a name.
    static const QStringList codes = {QStringLiteral("DM/BH"), QStringLiteral("KG/BH"), QStringLiteral("ND/BH"),
        QStringLiteral("TT/BH"), QStringLiteral("NT/BH"), QStringLiteral("GC/BH"), QStringLiteral("KM/BH"),
        QStringLiteral("BILL_ORDER"), QStringLiteral("KITCHEN"), QStringLiteral("PRODUCT_GROUP")};
    // Works on a copy of the session's map: entries already there are kept as they are, and absent
    // codes are filled in so that a binding such as regions.KITCHEN.active finds an object.
    QVariantMap out = m_appInfor.displayConfigMap();
    for (const QString &code : codes) {
        if (!out.contains(code))
            out.insert(code,
                QVariantMap{{QStringLiteral("code"), code}, {QStringLiteral("active"), false},
                    {QStringLiteral("displayName"), QString()}});
    }
    return out;
}

bool CreateOrderCtrl::isOffline() const
{
    return m_appConfig.isOffline();
}

// Online, the add-product entry takes row 0 and the product at index i sits at row i + 1; offline,
// row and index are equal. Code that turns a grid row into a product has to allow for this shift.
QList<CreateOrderCtrl::Line> CreateOrderCtrl::listOrderProduct(const QList<Line> &products) const
{
    if (isOffline())
        return products;
    QList<Line> grid;
    grid.reserve(products.size() + 1);
    grid.append(m_addProductEntry);
    grid.append(products);
    return grid;
}

// Skipped lines make a cart row differ from the index in m_state.listProductOrder: if the line at
// index 0 is hidden, row 0 is the line at index 1. Row numbers coming from the cart view therefore
// refer to this filtered list.
QList<CreateOrderCtrl::Line> CreateOrderCtrl::filteredListProduct() const
{
    QList<Line> shown;
    shown.reserve(m_state.listProductOrder.size());
    for (const Line &l : m_state.listProductOrder) {
        if (!l->isShownInCart())
            continue;
        // A missing return quantity counts as 0, so in return mode such a line is left out too.
        if (m_state.isReturn && l->returnQuantity.value_or(0) == 0)
            continue;
        shown.append(l);
    }
    return shown;
}

QString CreateOrderCtrl::buildTitleDetail(const QString &key, bool condition) const
{
    return qorv::buildTitleDetail(key, m_tr, condition);
}

void CreateOrderCtrl::functionSearch(const QString &text)
{
    // The text is stored before the search starts, since the search works from the stored text.
    // The task is not awaited, so this can return before the results arrive.
    setSearchText(text);
    functionSearchAsync();
}

void CreateOrderCtrl::orderChanged()
{
    // The signal refreshes the bound totals but not the rows: the two list models are constant
    // properties and change through their own sync.
    Q_EMIT orderModelChanged();
    syncLists();
}

void CreateOrderCtrl::syncLists()
{
    m_listProductModel.sync(listOrderProduct(m_state.listProduct));
    m_listProductOrderModel.sync(filteredListProduct());
}

void CreateOrderCtrl::updateLineView()
{
    OrderLineView view;
    view.scales = m_state.scales;
    view.typeInv = m_state.typeInv;
    view.isTaxReductionProduct = m_state.isTaxReductionProduct;
    view.voucherApply = m_voucherApply;
    // Falls back to the walk-in customer's id, which is why both customer setters call this
    // method.
    view.customerId = m_customer.id != 0 ? m_customer.id : m_customerDefault.id;
    const OrderLineView &was = m_listProductModel.view();
    // Compares field by field to spare both lists a needless reset of their settings. A field
    // newly set on the view above must be added here as well, or a change in it alone would be
    // dropped. Comparing with the grid's view is enough, because both models receive the same view
    // together below.
    const bool same = was.scales.roundScaleAmount == view.scales.roundScaleAmount
        && was.scales.roundScaleQuantity == view.scales.roundScaleQuantity && was.typeInv == view.typeInv
        && was.isTaxReductionProduct == view.isTaxReductionProduct && was.voucherApply == view.voucherApply
        && was.customerId == view.customerId;
    if (same)
        return;
    m_listProductModel.setView(view);
    m_listProductOrderModel.setView(view);
}

void CreateOrderCtrl::setCustomer(const CustomerResponse &customer)
{
    if (m_customer == customer)
        return;
    m_customer = customer;
    Q_EMIT customerChanged();
    updateLineView();
}

void CreateOrderCtrl::setCustomerDefault(const CustomerResponse &customer)
{
    if (m_customerDefault == customer)
        return;
    m_customerDefault = customer;
    // The same signal as for the bill's customer, because customerShownName may fall back to this
    // record.
    Q_EMIT customerChanged();
    updateLineView();
}

void CreateOrderCtrl::setTable(const AreaTableModel &table)
{
    m_table = table;
    Q_EMIT tableChanged();
}

void CreateOrderCtrl::setListTable(const QList<AreaTableModel> &tables)
{
    m_listTable.setItems(tables);
}

void CreateOrderCtrl::setListCategory(const QList<ProductGroups> &groups)
{
    m_listCategory.setItems(groups);
    // The chosen id has not changed, but selectedGroupIndex and hasGroupWithId are computed from
    // this list and notify through this signal.
    Q_EMIT groupIdChanged();
}

void CreateOrderCtrl::setGroupId(std::optional<qint64> id)
{
    if (m_groupId == id)
        return;
    m_groupId = id;
    Q_EMIT groupIdChanged();
}

void CreateOrderCtrl::setBillDate(const QString &date)
{
    if (m_billDate == date)
        return;
    m_billDate = date;
    Q_EMIT billDateChanged();
}

void CreateOrderCtrl::setDeliveryTypeValue(int type)
{
    if (m_deliveryType == type)
        return;
    m_deliveryType = type;
    Q_EMIT deliveryTypeChanged();
}

void CreateOrderCtrl::setChanged(bool changed)
{
    if (m_isChanged == changed)
        return;
    m_isChanged = changed;
    Q_EMIT isChangedChanged();
}

void CreateOrderCtrl::setExpandPayment(bool on)
{
    if (m_isExpandPayment == on)
        return;
    m_isExpandPayment = on;
    Q_EMIT isExpandPaymentChanged();
}

void CreateOrderCtrl::setSaving(bool on)
{
    if (m_isSaving == on)
        return;
    m_isSaving = on;
    Q_EMIT isSavingChanged();
}

void CreateOrderCtrl::setVisibleSearch(bool on)
{
    if (m_isVisibleSearch == on)
        return;
    m_isVisibleSearch = on;
    Q_EMIT isVisibleSearchChanged();
}

void CreateOrderCtrl::setSelectProduct(bool on)
{
    if (m_isSelectProduct == on)
        return;
    m_isSelectProduct = on;
    Q_EMIT isSelectProductChanged();
}

void CreateOrderCtrl::setCartCounters(int count, qint64 total)
{
    // The count and the money share one signal, so the update is skipped when neither has changed.
    if (m_countProductSelected == count && m_totalProductSelected == total)
        return;
    m_countProductSelected = count;
    m_totalProductSelected = total;
    Q_EMIT cartCounterChanged();
}

void CreateOrderCtrl::setDefaultProducts(
    const OrderProductMB &voucher, const OrderProductMB &discountOrder, const OrderProductMB &taxReduction)
{
    m_state.productVoucher = voucher;
    m_state.productDiscountOrder = discountOrder;
    m_productTaxReduction = taxReduction;
    Q_EMIT defaultProductsChanged();
}

void CreateOrderCtrl::setPayment(const PaymentBE &payment)
{
    m_payment = payment;
    Q_EMIT paymentChanged();
}

// The three flags change together under one signal, so a view does not see a half-switched mode.
// The cart filter reads isReturn, and its rows follow at the next sync.
void CreateOrderCtrl::setModes(bool isUpdate, bool isReturn, bool isFromTable)
{
    if (m_state.isUpdate == isUpdate && m_state.isReturn == isReturn && m_isFromTable == isFromTable)
        return;
    m_state.isUpdate = isUpdate;
    m_state.isReturn = isReturn;
    m_isFromTable = isFromTable;
    Q_EMIT modeChanged();
}

// Stores the loaded bill and its kitchen quantities as the baseline for later comparison. No
// property exposes them, hence no signal.
void CreateOrderCtrl::setOrderJsonOld(std::optional<QString> json, QuantityMap kitchenQuantity)
{
    m_orderJsonOld = std::move(json);
    m_kitchenQuantityOld = std::move(kitchenQuantity);
}

void CreateOrderCtrl::vouchersChanged()
{
    // The model holds its own list, so a change to m_state.listVoucher shows after this call. The
    // caption notifies through the signal below, so m_state.voucherNames should be set beforehand.
    m_listVoucher.setItems(m_state.listVoucher);
    Q_EMIT listVoucherChanged();
}

} // namespace qorv
