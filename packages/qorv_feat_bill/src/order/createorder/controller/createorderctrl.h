#pragma once

#include "createorder/subcontroller/sellgascontroller.h"
#include "createorder/utils/createorderstate.h"
#include "models/customerresponse.h"
#include "models/orderlinelistmodel.h"
#include "models/productrequestlist.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/areatablemodel.h"
#include "models/paymentbe.h"
#include "models/paymentmb.h"
#include "models/productgroups.h"
#include "models/quantitymap.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>
#include <QHash>
#include <QVariant>

#include <optional>

namespace qorv {

/// The selling screen's controller ("/createorder"), registered by this type: the bill being built
/// or edited, the product grid, the cart, the product-group tabs, the customer and the store
/// settings that shape the arithmetic. The views bind to these properties and models and call the
/// invokables; every rule lives behind them. Its sub-controllers (cart lines, saving, fuel
/// selling, groups and customers, kitchen cancellation, promotions, voucher removal) are plain
/// objects it owns; they work on its state.
class CreateOrderCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("controllers come from their route")

    // ---- the bill ----
    /// The bill being built or edited, by its JSON keys (lines under "products").
    Q_PROPERTY(QVariantMap orderModel READ orderModelMap NOTIFY orderModelChanged)
    /// Its totals, each redrawn with every recompute.
    Q_PROPERTY(double quantity READ orderQuantity NOTIFY orderModelChanged)
    /// Gross amount: the lines' amounts with their toppings, before any discount.
    Q_PROPERTY(double amount READ orderAmount NOTIFY orderModelChanged)
    /// Goods amount of the cart: lines, toppings and gift lines, before the order's discounts.
    Q_PROPERTY(double amountSum READ amountSum NOTIFY orderModelChanged)
    Q_PROPERTY(double productDiscountAmount READ productDiscountAmount NOTIFY orderModelChanged)
    /// What vouchers and promotions take off.
    Q_PROPERTY(double discountAmount READ discountAmount NOTIFY orderModelChanged)
    /// The order discount: money (0 when none) and its whole percent (null when typed as money).
    Q_PROPERTY(double discountAmountOrder READ discountAmountOrder NOTIFY orderModelChanged)
    Q_PROPERTY(QVariant discountPercentOrder READ discountPercentOrder NOTIFY orderModelChanged)
    Q_PROPERTY(double totalPreTax READ totalPreTax NOTIFY orderModelChanged)
    /// The bill's VAT rate (one rate for the bill): 0, 5, 8, 10, or -1 .. -4 (see the rate codes).
    Q_PROPERTY(int vatRate READ vatRate NOTIFY orderModelChanged)
    Q_PROPERTY(double vatAmount READ vatAmount NOTIFY orderModelChanged)
    /// The tax reduction: on or off, its rate (null when none) and the magnitude of its amount.
    Q_PROPERTY(bool haveDiscountVat READ haveDiscountVat NOTIFY orderModelChanged)
    Q_PROPERTY(QVariant discountVatRate READ discountVatRate NOTIFY orderModelChanged)
    Q_PROPERTY(double discountVatAmount READ discountVatAmount NOTIFY orderModelChanged)
    /// What the customer pays.
    Q_PROPERTY(double totalAmount READ totalAmount NOTIFY orderModelChanged)
    Q_PROPERTY(QString description READ description NOTIFY orderModelChanged)
    Q_PROPERTY(QString buyerName READ buyerName NOTIFY orderModelChanged)
    /// "yyyy-MM-dd HH:mm:ss", and as the footer writes it ("dd/MM/yyyy").
    Q_PROPERTY(QString billDate READ billDate NOTIFY billDateChanged)
    Q_PROPERTY(QString billDateText READ billDateText NOTIFY billDateChanged)
    /// How the bill is served: 1 at a table, 2 take away, 3 delivery.
    Q_PROPERTY(int deliveryType READ deliveryType NOTIFY deliveryTypeChanged)
    /// The chosen table (gas: the chosen pump) by its JSON keys; `hasTable` while it has an id.
    Q_PROPERTY(QVariantMap table READ tableMap NOTIFY tableChanged)
    Q_PROPERTY(bool hasTable READ hasTable NOTIFY tableChanged)
    /// The table line's text: the table's name, " - " and its area's name.
    Q_PROPERTY(QString tableText READ tableText NOTIFY tableChanged)
    /// Gas: the pumps of the chosen area (role "record").
    Q_PROPERTY(qorv::RecordListModelBase *listFaucet READ listTableModel CONSTANT)
    /// Gas: the payment the gas payment block edits, by its JSON keys.
    Q_PROPERTY(QVariantMap payment READ paymentMap NOTIFY paymentChanged)
    /// Gas: the fuel selling the fuel panel, the hose picker and the fuel payment bind to.
    Q_PROPERTY(qorv::SellGasController *gas READ gas NOTIFY configChanged)
    /// The footer's order-discount and VAT-rate lines as their shared views draw them:
    /// {shown, detail, value}.
    Q_PROPERTY(QVariantMap discountOrderLine READ discountOrderLine NOTIFY orderModelChanged)
    Q_PROPERTY(QVariantMap vatRateLine READ vatRateLine NOTIFY orderModelChanged)
    /// The bill differs from the one loaded for editing (enables the update button).
    Q_PROPERTY(bool isChanged READ isChanged NOTIFY isChangedChanged)
    /// The payment details of the footer are expanded.
    Q_PROPERTY(bool isShowPaymentDetail READ isExpandPayment NOTIFY isExpandPaymentChanged)
    /// A save, payment, completion or cancel of the bill is in flight: the actions that store the
    /// bill are disabled until it ends, so a second tap cannot send it twice.
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)

    // ---- the customer ----
    /// The bill's customer and the store's walk-in customer ("KH1"), by their JSON keys.
    Q_PROPERTY(QVariantMap customer READ customerMap NOTIFY customerChanged)
    Q_PROPERTY(QVariantMap defaultCustomer READ customerDefaultMap NOTIFY customerChanged)
    /// A customer was chosen: not the walk-in one and with a name (shows the clear icon).
    Q_PROPERTY(bool isChosenCustomer READ isCustomerChosen NOTIFY customerChanged)
    /// The name the header shows: the bill's customer, or the walk-in one while it has id 0.
    Q_PROPERTY(QString customerShownName READ customerShownName NOTIFY customerChanged)
    /// The customer has member-card information (shows the card block).
    Q_PROPERTY(bool hasCard READ hasCard NOTIFY customerChanged)

    // ---- the default products ----
    /// "SP1" (its name is the voucher caption), "SPCK" (its name is the order discount's) and
    /// "SPGC" (the tax-reduction note), by their JSON keys.
    Q_PROPERTY(QVariantMap productVoucher READ productVoucherMap NOTIFY defaultProductsChanged)
    Q_PROPERTY(QVariantMap productDiscountOrder READ productDiscountOrderMap NOTIFY defaultProductsChanged)
    Q_PROPERTY(QVariantMap productTaxReduction READ productTaxReductionMap NOTIFY defaultProductsChanged)

    // ---- the grid, the cart and the groups ----
    /// The product grid as it shows: online the "Thêm sản phẩm" entry (isAddProduct) first, then
    /// the loaded products. Rows are the shared line objects (see OrderLineListModel's roles).
    Q_PROPERTY(qorv::OrderLineListModel *listProduct READ listProductModel CONSTANT)
    /// The cart rows the order panel lists: every line but the carriers (kinds 3 and 4); in return
    /// mode only those with a return quantity.
    Q_PROPERTY(qorv::OrderLineListModel *listProductOrder READ listProductOrderModel CONSTANT)
    /// The product-group tabs (role "record"): "Tất cả" without id first, then the store's groups.
    Q_PROPERTY(qorv::RecordListModelBase *listCategory READ listCategoryModel CONSTANT)
    /// The chosen group's id (null: all groups) and its position in listCategory.
    Q_PROPERTY(QVariant selectedGroupId READ groupIdValue NOTIFY groupIdChanged)
    Q_PROPERTY(int selectedGroupIndex READ selectedGroupIndex NOTIFY groupIdChanged)
    /// The strip's group-picker icon: some group of the list has an id.
    Q_PROPERTY(bool hasGroupWithId READ hasGroupWithId NOTIFY groupIdChanged)
    /// The phone's search field is shown.
    Q_PROPERTY(bool isShowSearch READ isVisibleSearch NOTIFY isVisibleSearchChanged)
    /// Phone layout: the product picker (true) or the order panel (false) is shown.
    Q_PROPERTY(bool isSelectProduct READ isSelectProduct NOTIFY isSelectProductChanged)
    /// The phone's cart bar: picked lines with a quantity, their money (whole units) and the
    /// badge text ("99+" from 100 up).
    Q_PROPERTY(int cartCount READ countProductSelected NOTIFY cartCounterChanged)
    Q_PROPERTY(double cartMoney READ totalProductSelected NOTIFY cartCounterChanged)
    Q_PROPERTY(QString cartCountText READ countProductSelectedText NOTIFY cartCounterChanged)
    /// How many rows the order panel lists.
    Q_PROPERTY(int listedLineCount READ listedLineCount NOTIFY listedLineCountChanged)

    // ---- vouchers ----
    /// Promotions and vouchers applied to the bill (role "record").
    Q_PROPERTY(qorv::RecordListModelBase *listVoucher READ listVoucherModel CONSTANT)
    /// The caption of the voucher discount: the applied promotions' tiers, joined.
    Q_PROPERTY(QString voucherNames READ voucherNames NOTIFY listVoucherChanged)

    // ---- store settings (read once when the screen opens online) ----
    Q_PROPERTY(bool isDiscountOrder READ isDiscountOrder NOTIFY configChanged)
    Q_PROPERTY(bool isDiscountProduct READ isDiscountProduct NOTIFY configChanged)
    /// VAT mode: 0 sales invoice without VAT, 1 one rate for the bill, 2 a rate per line.
    Q_PROPERTY(int typeInv READ typeInv NOTIFY configChanged)
    Q_PROPERTY(bool isLineTaxReduction READ isTaxReductionProduct NOTIFY configChanged)
    Q_PROPERTY(bool isTaxReduction READ isTaxReduction NOTIFY configChanged)
    Q_PROPERTY(bool isKitchen READ isKitchen NOTIFY configChanged)
    Q_PROPERTY(bool isGas READ isGas NOTIFY configChanged)
    /// Gas store whose user has no linked pump.
    Q_PROPERTY(bool isFreeFaucet READ isGasWithoutRef NOTIFY configChanged)
    /// The store records a buyer name ("isBuyer" 1), applies promotions ("voucherApply" 1).
    Q_PROPERTY(bool isBuyer READ isBuyer NOTIFY configChanged)
    Q_PROPERTY(bool voucherApply READ voucherApply NOTIFY configChanged)
    /// The store's decimals of quantities and of money.
    Q_PROPERTY(int roundScaleQuantity READ roundScaleQuantity NOTIFY configChanged)
    Q_PROPERTY(int roundScaleAmount READ roundScaleAmount NOTIFY configChanged)
    /// The display configuration by code: {active, displayName, ...}; a region is drawn while its
    /// entry exists and is active.
    Q_PROPERTY(QVariantMap regions READ regions NOTIFY regionsChanged)

    // ---- modes ----
    Q_PROPERTY(bool isUpdate READ isUpdate NOTIFY modeChanged)
    Q_PROPERTY(bool isReturn READ isReturn NOTIFY modeChanged)
    Q_PROPERTY(bool fromTable READ isFromTable NOTIFY modeChanged)
    /// The screen was opened with a route argument (the desktop's "Quay lại" instead of "Trang chủ").
    Q_PROPERTY(bool hasRouteArgument READ hasRouteArgument NOTIFY modeChanged)
    /// The application is offline: the grid has no add-product entry.
    Q_PROPERTY(bool isOffline READ isOffline NOTIFY modeChanged)

public:
    using Line = CreateOrderState::Line;

    explicit CreateOrderCtrl(const Services &services = Services::process(), QObject *parent = nullptr);
    ~CreateOrderCtrl() override;

    // ---- state, for the sub-controllers and tests ----
    [[nodiscard]] CreateOrderState &state() { return m_state; }
    [[nodiscard]] const CreateOrderState &state() const { return m_state; }
    [[nodiscard]] const CustomerResponse &customer() const { return m_customer; }
    [[nodiscard]] const CustomerResponse &customerDefault() const { return m_customerDefault; }
    [[nodiscard]] const AreaTableModel &table() const { return m_table; }
    [[nodiscard]] const QList<ProductGroups> &listCategory() const { return m_listCategory.items(); }
    [[nodiscard]] std::optional<qint64> groupId() const { return m_groupId; }
    [[nodiscard]] const ProductRequestList &productRequest() const { return m_productRequest; }
    [[nodiscard]] ProductRequestList &productRequest() { return m_productRequest; }
    [[nodiscard]] const OrderProductMB &productTaxReduction() const { return m_productTaxReduction; }
    [[nodiscard]] std::optional<QString> orderJsonOld() const { return m_orderJsonOld; }
    [[nodiscard]] const QuantityMap &kitchenQuantityOld() const { return m_kitchenQuantityOld; }
    [[nodiscard]] bool isChangedKitchenQuantity() const { return m_isChangedKitchenQuantity; }
    /// The payment the bill request carries for a fuel sale (the gas panel edits it), and a
    /// loaded bill's payment.
    [[nodiscard]] const PaymentBE &paymentRecord() const { return m_payment; }

    // ---- property getters ----
    [[nodiscard]] QVariantMap orderModelMap() const;
    [[nodiscard]] double orderQuantity() const { return m_state.orderModel.quantity; }
    [[nodiscard]] double orderAmount() const { return m_state.orderModel.amount; }
    [[nodiscard]] double amountSum() const { return m_state.amountSum; }
    [[nodiscard]] double productDiscountAmount() const { return m_state.orderModel.productDiscountAmount; }
    [[nodiscard]] double discountAmount() const { return m_state.orderModel.discountAmount; }
    [[nodiscard]] double discountAmountOrder() const { return m_state.orderModel.discountAmountOrder.value_or(0); }
    [[nodiscard]] QVariant discountPercentOrder() const;
    [[nodiscard]] double totalPreTax() const { return m_state.orderModel.totalPreTax; }
    [[nodiscard]] int vatRate() const { return m_state.orderModel.vatRate; }
    [[nodiscard]] double vatAmount() const { return m_state.orderModel.vatAmount; }
    [[nodiscard]] bool haveDiscountVat() const { return m_state.orderModel.haveDiscountVat.value_or(false); }
    [[nodiscard]] QVariant discountVatRate() const;
    [[nodiscard]] double discountVatAmount() const;
    [[nodiscard]] double totalAmount() const { return m_state.orderModel.totalAmount; }
    [[nodiscard]] QString description() const { return m_state.orderModel.description; }
    [[nodiscard]] QString buyerName() const { return m_state.orderModel.buyerName; }
    [[nodiscard]] QString billDate() const { return m_billDate; }
    [[nodiscard]] QString billDateText() const;
    [[nodiscard]] int deliveryType() const { return m_deliveryType; }
    [[nodiscard]] QVariantMap tableMap() const;
    [[nodiscard]] bool hasTable() const { return m_table.areaUnitId.has_value(); }
    [[nodiscard]] QString tableText() const;
    [[nodiscard]] RecordListModelBase *listTableModel() { return &m_listTable; }
    [[nodiscard]] virtual SellGasController *gas() const { return nullptr; }
    [[nodiscard]] QVariantMap paymentMap() const;
    [[nodiscard]] QVariantMap discountOrderLine() const;
    [[nodiscard]] QVariantMap vatRateLine() const;
    [[nodiscard]] bool isChanged() const { return m_isChanged; }
    [[nodiscard]] bool isExpandPayment() const { return m_isExpandPayment; }
    [[nodiscard]] bool isSaving() const { return m_isSaving; }
    [[nodiscard]] QVariantMap customerMap() const;
    [[nodiscard]] QVariantMap customerDefaultMap() const;
    [[nodiscard]] bool isCustomerChosen() const;
    [[nodiscard]] QString customerShownName() const;
    [[nodiscard]] bool hasCard() const { return m_customer.cardInformation.has_value(); }
    [[nodiscard]] QVariantMap productVoucherMap() const;
    [[nodiscard]] QVariantMap productDiscountOrderMap() const;
    [[nodiscard]] QVariantMap productTaxReductionMap() const;
    [[nodiscard]] OrderLineListModel *listProductModel() { return &m_listProductModel; }
    [[nodiscard]] OrderLineListModel *listProductOrderModel() { return &m_listProductOrderModel; }
    [[nodiscard]] RecordListModelBase *listCategoryModel() { return &m_listCategory; }
    [[nodiscard]] QVariant groupIdValue() const;
    [[nodiscard]] int selectedGroupIndex() const;
    [[nodiscard]] bool hasGroupWithId() const;
    [[nodiscard]] bool isVisibleSearch() const { return m_isVisibleSearch; }
    [[nodiscard]] bool isSelectProduct() const { return m_isSelectProduct; }
    [[nodiscard]] int countProductSelected() const { return m_countProductSelected; }
    [[nodiscard]] double totalProductSelected() const { return double(m_totalProductSelected); }
    [[nodiscard]] int listedLineCount() const { return m_listProductOrderModel.count(); }
    [[nodiscard]] QVariantMap regions() const;
    [[nodiscard]] QString countProductSelectedText() const;
    [[nodiscard]] RecordListModelBase *listVoucherModel() { return &m_listVoucher; }
    [[nodiscard]] QString voucherNames() const { return m_state.voucherNames; }
    [[nodiscard]] bool isDiscountOrder() const { return m_state.isDiscountOrder; }
    [[nodiscard]] bool isDiscountProduct() const { return m_state.isDiscountProduct; }
    [[nodiscard]] int typeInv() const { return m_state.typeInv; }
    [[nodiscard]] bool isTaxReductionProduct() const { return m_state.isTaxReductionProduct; }
    [[nodiscard]] bool isTaxReduction() const { return m_state.isTaxReduction; }
    [[nodiscard]] bool isKitchen() const { return m_isKitchen; }
    [[nodiscard]] bool isGas() const { return m_state.isGas; }
    [[nodiscard]] bool isGasWithoutRef() const { return m_isGasWithoutRef; }
    [[nodiscard]] bool isBuyer() const { return m_isBuyer; }
    [[nodiscard]] bool voucherApply() const { return m_voucherApply; }
    [[nodiscard]] int roundScaleQuantity() const { return m_state.scales.roundScaleQuantity.value_or(6); }
    [[nodiscard]] int roundScaleAmount() const { return m_state.scales.roundScaleAmount.value_or(6); }
    [[nodiscard]] bool isUpdate() const { return m_state.isUpdate; }
    [[nodiscard]] bool isReturn() const { return m_state.isReturn; }
    [[nodiscard]] bool isFromTable() const { return m_isFromTable; }
    [[nodiscard]] bool hasRouteArgument() const { return m_hasRouteArgument; }
    [[nodiscard]] bool isOffline() const;

    // ---- operations ----
    // What a view starts is a void invokable; where the work is asynchronous its awaitable body has
    // the same name with "Async" (tests and the sub-controllers await those).

    /// The sub-controllers, each made once, in their order.
    virtual void initControllers() = 0;
    /// The online start: groups and walk-in customer, promotions, products and default products,
    /// the store settings, then the route argument and the bill's starting VAT rate.
    virtual QCoro::Task<> initFunctionOnline() = 0;
    /// The store settings from the session's store record.
    virtual void getConfig() = 0;
    /// Searches the products by the search text.
    virtual QCoro::Task<> functionSearchAsync() = 0;
    virtual QCoro::Task<> onRefreshAsync() = 0;
    virtual QCoro::Task<> onLoadMoreAsync() = 0;
    /// Chooses the group tab at `index` of listCategory and loads its products.
    virtual QCoro::Task<> selectFilterAsync(int index) = 0;
    /// Shows or hides the search field; hiding clears the search and reloads.
    virtual QCoro::Task<> visibleSearchAsync() = 0;
    /// Recomputes isChanged and the kitchen-quantity change against the bill as loaded.
    virtual void checkUpdate() = 0;
    /// Empties the bill for the next sale.
    virtual QCoro::Task<> resetOrder() = 0;
    virtual QCoro::Task<> selectDateOrderAsync() = 0;
    virtual QCoro::Task<> changeDiscountVatOrderAsync() = 0;
    /// Opens the customer picker and applies the chosen customer.
    virtual QCoro::Task<> getCustomerItemAsync() = 0;
    virtual QCoro::Task<> getCustomer(CustomerResponse customer) = 0;
    /// Back to the walk-in customer.
    virtual QCoro::Task<> getCustomerDefaultAsync() = 0;
    virtual QCoro::Task<> createOrderWithBarcodeAsync() = 0;

    /// Sorts named records by their names in lower case, Z before A; returns the same list.
    template<class T> static QList<T> &sortListCreate(QList<T> &list);
    /// The grid as it shows: online the "Thêm sản phẩm" entry first, then `products`.
    [[nodiscard]] QList<Line> listOrderProduct(const QList<Line> &products) const;
    /// The cart rows the order panel lists.
    [[nodiscard]] QList<Line> filteredListProduct() const;

    // ---- what the views call ----
    /// A search field's text, once its debounce ran out (or it was cleared).
    Q_INVOKABLE void functionSearch(const QString &text);
    /// Pull to refresh / the end of the grid.
    Q_INVOKABLE void onRefresh() { onRefreshAsync(); }
    Q_INVOKABLE void onLoadMore() { onLoadMoreAsync(); }
    /// A tab of the group strip or list, by position in listCategory.
    Q_INVOKABLE void selectFilter(int index) { selectFilterAsync(index); }
    /// The group page's result: the group of that id (null: all groups); an id the strip does not
    /// hold is ignored.
    Q_INVOKABLE virtual void selectGroupById(const QVariant &id) = 0;
    /// The phone strip's group-picker icon: the group page, then the group it gives back.
    Q_INVOKABLE virtual void openCategoryPage() = 0;
    /// The app bar's search toggle.
    Q_INVOKABLE void visibleSearch() { visibleSearchAsync(); }
    /// A tap on a grid tile (row of listProduct, the add-product entry included).
    Q_INVOKABLE virtual void selectProduct(int row) = 0;
    /// A tile's quantity stepper: the text it now holds.
    Q_INVOKABLE virtual void setQuantity(int row, const QString &text) = 0;
    /// A cart row's quantity stepper (row of listProductOrder): the text it now holds.
    Q_INVOKABLE virtual void setLineQuantity(int row, const QString &text) = 0;
    /// A cart row's remove icon.
    Q_INVOKABLE virtual void removeLine(int row) = 0;
    /// A tap on a cart row: the line editor (promotion lines do not open).
    Q_INVOKABLE virtual void productDetail(int row) = 0;
    /// A cart row's topping icon: the topping picker for that line.
    Q_INVOKABLE virtual void addTopping(int row) = 0;
    /// A cart row's gift icon: the voucher page for that line.
    Q_INVOKABLE virtual void gotoVoucherPage(int row) = 0;
    /// The voucher section: the voucher page for the bill.
    Q_INVOKABLE virtual void openVouchers() = 0;
    /// The phone's cart bar: the picked products into the cart, then the order panel.
    Q_INVOKABLE virtual void getProductToCreateOrder() = 0;
    /// A title's suffix such as " (Đã bao gồm thuế)": the translated key in brackets, or "" when
    /// `condition` does not hold.
    Q_INVOKABLE QString buildTitleDetail(const QString &key, bool condition = true) const;
    /// The "Thêm sản phẩm" link and the empty-cart placeholder (true).
    Q_INVOKABLE void setIsSelectProduct(bool on) { setSelectProduct(on); }
    /// The back action of the screen (app bar, desktop button, action bar).
    Q_INVOKABLE virtual void checkBackButton() = 0;
    Q_INVOKABLE void createOrderWithBarcode() { createOrderWithBarcodeAsync(); }
    Q_INVOKABLE void getCustomerItem() { getCustomerItemAsync(); }
    /// The clear icon of a chosen customer.
    Q_INVOKABLE void getCustomerDefault() { getCustomerDefaultAsync(); }
    /// The buyer sheet's and the description sheet's results (the description is trimmed).
    Q_INVOKABLE virtual void setBuyerName(const QString &name) = 0;
    Q_INVOKABLE virtual void setDescription(const QString &text) = 0;
    /// A delivery-type radio button: 1, 2 or 3.
    Q_INVOKABLE virtual void setDeliveryType(int type) = 0;
    /// The table line: the table page.
    Q_INVOKABLE virtual void gotoTablePage() = 0;
    Q_INVOKABLE void togglePaymentDetail() { setExpandPayment(!m_isExpandPayment); }
    /// The total VAT line: the money editor on the bill's VAT amount.
    Q_INVOKABLE virtual void changeVatAmountOrder() = 0;
    /// The VAT-rate line (one rate for the bill): a rate of the list, or -3 to type one.
    Q_INVOKABLE virtual void selectVatRate(int rate) = 0;
    /// A tap on the VAT-rate line: the VAT-rate picker, then selectVatRate with its rate.
    Q_INVOKABLE virtual void openVatRatePicker() = 0;
    /// The order-discount line: the money editor on the order discount.
    Q_INVOKABLE virtual void changeDiscountOrder() = 0;
    /// The tax-reduction line: the tax-reduction sheet.
    Q_INVOKABLE void changeDiscountVatOrder() { changeDiscountVatOrderAsync(); }
    /// The bill-date line: the date picker.
    Q_INVOKABLE void selectDateOrder() { selectDateOrderAsync(); }
    /// "Lưu đơn", "Cập nhật", "Thông báo": the bill is stored.
    Q_INVOKABLE virtual void save() = 0;
    /// "Thanh toán": the payment sheet, then the bill is stored paid.
    Q_INVOKABLE virtual void pay() = 0;
    /// The "more" menu of a saved bill opened from a table: cancel it, or complete and pay it.
    Q_INVOKABLE virtual void cancelOrder() = 0;
    Q_INVOKABLE virtual void handlingOrder() = 0;

    // ---- setters of the observable state (the sub-controllers change it through these) ----
    /// The bill's totals or lines changed: redraws the totals and the two lists.
    void orderChanged();
    /// The grid or the cart changed: the two lists follow the state's lists.
    void syncLists();
    void setCustomer(const CustomerResponse &customer);
    void setCustomerDefault(const CustomerResponse &customer);
    void setTable(const AreaTableModel &table);
    void setListTable(const QList<AreaTableModel> &tables);
    void setListCategory(const QList<ProductGroups> &groups);
    void setGroupId(std::optional<qint64> id);
    void setBillDate(const QString &date);
    void setDeliveryTypeValue(int type);
    void setChanged(bool changed);
    void setExpandPayment(bool on);
    void setSaving(bool on);
    void setVisibleSearch(bool on);
    void setSelectProduct(bool on);
    void setCartCounters(int count, qint64 total);
    void setDefaultProducts(
        const OrderProductMB &voucher, const OrderProductMB &discountOrder, const OrderProductMB &taxReduction);
    void setPayment(const PaymentBE &payment);
    void setModes(bool isUpdate, bool isReturn, bool isFromTable);
    void setOrderJsonOld(std::optional<QString> json, QuantityMap kitchenQuantity);
    /// The voucher list changed (the chips and the caption follow).
    void vouchersChanged();

Q_SIGNALS:
    void orderModelChanged();
    void billDateChanged();
    void deliveryTypeChanged();
    void tableChanged();
    void paymentChanged();
    void isChangedChanged();
    void isExpandPaymentChanged();
    void isSavingChanged();
    void customerChanged();
    void defaultProductsChanged();
    void groupIdChanged();
    void isVisibleSearchChanged();
    void isSelectProductChanged();
    void cartCounterChanged();
    void listVoucherChanged();
    void configChanged();
    void modeChanged();
    void regionsChanged();
    /// Phone layout: the group strip scrolls so that `position` is at its left.
    void scrollGroupsTo(int position);
    void listedLineCountChanged();

protected:
    /// The row settings of the two lists follow the store settings and the customer.
    void updateLineView();
    /// The time of the controller's clock.
    [[nodiscard]] QDateTime now() const;

    AppConfig &m_appConfig;
    AppInfor &m_appInfor;
    Clock &m_clock;

    CreateOrderState m_state;
    std::optional<QString> m_orderJsonOld;
    QuantityMap m_kitchenQuantityOld;
    bool m_isChangedKitchenQuantity = false;
    CustomerResponse m_customer = CustomerResponse::empty();
    CustomerResponse m_customerDefault = CustomerResponse::empty();
    OrderProductMB m_productTaxReduction;
    int m_deliveryType = 2;
    AreaTableModel m_table;
    RecordListModel<AreaTableModel> m_listTable;
    RecordListModel<ProductGroups> m_listCategory;
    bool m_isVisibleSearch = false;
    bool m_isFromTable = false;
    bool m_hasRouteArgument = false;
    bool m_isKitchen = false;
    bool m_isGasWithoutRef = false;
    bool m_isBuyer = false;
    bool m_voucherApply = false;
    PaymentBE m_payment;
    bool m_isExpandPayment = false;
    bool m_isSaving = false;
    int m_countProductSelected = 0;
    qint64 m_totalProductSelected = 0;
    bool m_isSelectProduct = true;
    bool m_isChanged = false;
    std::optional<qint64> m_groupId;
    QString m_billDate;
    RecordListModel<Voucher> m_listVoucher;
    ProductRequestList m_productRequest;

    OrderLineListModel m_listProductModel;
    OrderLineListModel m_listProductOrderModel;
    /// The grid's "Thêm sản phẩm" entry: one object for the life of the screen.
    Line m_addProductEntry;
};

template<class T> QList<T> &CreateOrderCtrl::sortListCreate(QList<T> &list)
{
    std::stable_sort(list.begin(), list.end(), [](const T &a, const T &b) {
        return QString::compare(a.name.toLower(), b.name.toLower(), Qt::CaseSensitive) > 0;
    });
    return list;
}

} // namespace qorv
