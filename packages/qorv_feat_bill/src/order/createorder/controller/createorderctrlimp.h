#pragma once

#include "createorder/repository/createorderrepository.h"
#include "createorderctrl.h"
#include "orderview/repository/orderrepository.h"

#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"

#include <functional>
#include <memory>

namespace qorv {

class Box;
class PrintEntry;
class Router;
struct LastCompany;

class CancelDishHanlingCtrl;
class CreateOrderOffCtrImp;
class CustomerAndCategoryHanlingCtrl;
class ExchangePoint;
class OrderHandlingCtrlImp;
class ProductHandlingCtrlImp;
class PromotionHanlingCtrl;
class RemoveVoucherCtrl;
class ReturnHandlingCtrl;
class SellGasController;

/// The selling screen's controller. It starts the sub-controllers, runs the online start, reads
/// the store settings and turns the views' calls into the cart and bill operations. Every change of
/// the bill ends in the totals chain (recompute), after which the views redraw.
class CreateOrderCtrlImp : public CreateOrderCtrl
{
    Q_OBJECT

public:
    /// `routeArgument`: the route's argument (an ArgumentModel, or none for a new sale).
    explicit CreateOrderCtrlImp(
        const QVariant &routeArgument = {}, const Services &services = Services::process(), QObject *parent = nullptr);
    ~CreateOrderCtrlImp() override;

    /// A new controller for the route, registered under CreateOrderCtrl in the registry's current
    /// scope (the route's page).
    static CreateOrderCtrl *obtain(const QVariant &routeArgument, const Services &services = Services::process());

    /// The sub-controllers, then (online) the online start under the page's loading state.
    void onInit() override;
    /// Forgets the pending reservation of the session.
    void onClose() override;

    void initControllers() override;
    QCoro::Task<> initFunctionOnline() override;
    void getConfig() override;
    QCoro::Task<> functionSearchAsync() override;
    QCoro::Task<> onRefreshAsync() override;
    QCoro::Task<> onLoadMoreAsync() override;
    QCoro::Task<> selectFilterAsync(int index) override;
    QCoro::Task<> visibleSearchAsync() override;
    void checkUpdate() override;
    QCoro::Task<> resetOrder() override;
    QCoro::Task<> selectDateOrderAsync() override;
    QCoro::Task<> changeDiscountVatOrderAsync() override;
    QCoro::Task<> getCustomerItemAsync() override;
    QCoro::Task<> getCustomer(CustomerResponse customer) override;
    QCoro::Task<> getCustomerDefaultAsync() override;
    QCoro::Task<> createOrderWithBarcodeAsync() override;
    void checkBackButton() override;

    void selectGroupById(const QVariant &id) override;
    void openCategoryPage() override;
    void selectProduct(int row) override;
    void setQuantity(int row, const QString &text) override;
    void setLineQuantity(int row, const QString &text) override;
    void removeLine(int row) override;
    void productDetail(int row) override;
    void addTopping(int row) override;
    void gotoVoucherPage(int row) override;
    void openVouchers() override;
    void getProductToCreateOrder() override;
    void setBuyerName(const QString &name) override;
    void setDescription(const QString &text) override;
    void setDeliveryType(int type) override;
    void gotoTablePage() override;
    void changeVatAmountOrder() override;
    void selectVatRate(int rate) override;
    void openVatRatePicker() override;
    void changeDiscountOrder() override;
    void save() override;
    void pay() override;
    void cancelOrder() override;
    void handlingOrder() override;
    /// The customer's points on the order panel: the point-exchange sheet for the bill's customer
    /// (offered while it holds points).
    Q_INVOKABLE void exchangePoint();

    /// The totals chain over the whole bill (with the warning of a tiered discount that stopped
    /// applying), then the views redraw.
    void recompute(bool isReCalulation = true);
    /// A VAT rate typed for the bill or a line: refused with a message unless it is a whole number
    /// from 0 to 100.
    [[nodiscard]] std::optional<int> acceptTypedVatRate(const QString &text);
    /// Awaits the one-field sheet of a typed VAT rate (`label` names what it is for) and gives the
    /// text typed; nothing when it was closed otherwise.
    QCoro::Task<std::optional<QString>> askText(QString label);

    // ---- what the sub-controllers use ----
    [[nodiscard]] ProductHandlingCtrlImp &productHandlingCtrl() const { return *m_productHandlingCtrl; }
    [[nodiscard]] OrderHandlingCtrlImp &orderHandlingCtrl() const { return *m_orderHandlingCtrl; }
    [[nodiscard]] CreateOrderOffCtrImp &createOrderOffCtrl() const { return *m_createOrderOffCtrl; }
    [[nodiscard]] SellGasController &sellGasController() const { return *m_sellGasController; }
    [[nodiscard]] SellGasController *gas() const override { return m_sellGasController.get(); }
    [[nodiscard]] CustomerAndCategoryHanlingCtrl &customerAndCategoryHanlingCtrl() const
    {
        return *m_customerAndCategoryHanlingCtrl;
    }
    [[nodiscard]] CancelDishHanlingCtrl &cancelDishHanlingCtrl() const { return *m_cancelDishHanlingCtrl; }
    [[nodiscard]] PromotionHanlingCtrl &promotionHanlingCtrl() const { return *m_promotionHanlingCtrl; }
    [[nodiscard]] RemoveVoucherCtrl &removeVoucherCtrl() const { return *m_removeVoucherCtrl; }
    [[nodiscard]] ReturnHandlingCtrl &returnHandlingCtrl() const { return *m_returnHandlingCtrl; }
    /// The exchange of the customer's card points, made when first used.
    [[nodiscard]] ExchangePoint &exchangePointFlow();
    [[nodiscard]] CreateOrderRepository &createOrderRepository() { return m_createOrderRepository; }
    /// The bill endpoints of a stored bill: completing and cancelling it.
    [[nodiscard]] OrderRepository &orderRepository() { return m_orderRepository; }
    [[nodiscard]] UiBus &ui() const { return m_ui; }
    [[nodiscard]] Tr &tr() const { return m_tr; }
    [[nodiscard]] Router &router() const { return m_router; }
    [[nodiscard]] AppConfig &appConfig() const { return m_appConfig; }
    [[nodiscard]] AppInfor &appInfor() const { return m_appInfor; }
    /// The services this screen was made with (the pages it opens use the same).
    [[nodiscard]] const Services &services() const { return m_services; }
    /// The session's store record; none before a login.
    [[nodiscard]] const LastCompany *company() const;
    /// The store's over-stock rule ("overStock").
    [[nodiscard]] std::optional<int> overStock() const;
    /// Whether the store's display configuration has an active entry of `code`.
    [[nodiscard]] bool isDisplayActive(const QString &code) const;
    /// The route's argument as given.
    [[nodiscard]] const QVariant &routeArgument() const { return m_routeArgument; }
    void setRouteModes(bool hasArgument) { m_hasRouteArgument = hasArgument; }
    void setGasWithoutRef(bool on) { m_isGasWithoutRef = on; }
    /// The session box (none before the splash opened it).
    [[nodiscard]] const std::shared_ptr<Box> &box() const { return m_box; }
    /// The time of the controller's clock.
    [[nodiscard]] QDateTime currentTime() const { return now(); }

    /// Opens a sheet on the controller's bus and awaits what it closes with. A page not built into
    /// the application (a feature still to come) opens nothing and gives nothing, as a sheet
    /// closed without a result.
    QCoro::Task<QVariant> openSheet(SheetRequest request);
    /// Opens a route and awaits its result; a route not registered (a feature still to come)
    /// opens nothing and gives nothing.
    QCoro::Task<QVariant> openRoute(QString name, QVariant argument = {});
    /// Whether a sheet page is built into the application (the test hook's answer when set).
    [[nodiscard]] bool isPageBuilt(const QUrl &view) const;
    /// Test hook: which sheet pages count as built (by default, those compiled into the resources).
    void setPageCheck(std::function<bool(const QUrl &)> exists) { m_pageExists = std::move(exists); }
    /// After a bill was stored: the tickets it needs, one print sheet after the other, then the
    /// screen made ready for the next sale (or closed).
    QCoro::Task<> actionPrintOrder(
        OrderModelMB bill, bool save, bool isCancelDish = false, std::shared_ptr<OrderProductMB> product = {});
    /// Opens the print entry for `bill` and print `type` (0 provisional bill, 1 payment receipt,
    /// 2 kitchen ticket, 3 cancel ticket) and waits until its sheet closes.
    QCoro::Task<> showPreviewPage(OrderModelMB bill, int type);
    /// The tickets the next print selection prints, in the order they were queued (the
    /// kitchen-cancel flow queues its own before it saves).
    [[nodiscard]] QList<int> &listTypePrint() { return m_listTypePrint; }
    /// Queues ticket `type` unless it is queued already (the queue is a set).
    void addTypePrint(int type);
    /// An update with the kitchen on: a kitchen ticket when a dish was added or raised, a cancel
    /// ticket when one was lowered or left the bill, by the kitchen quantities as loaded.
    void findTypePrints(const OrderModelMB &bill);
    /// With a cancel ticket queued the tickets go in ascending order (the kitchen ticket first);
    /// otherwise in the order they were queued.
    void sortListTypePrints();
    /// The screen made ready for the next sale after the tickets printed (closed when it was
    /// opened from the table page).
    QCoro::Task<> afterPrinterCreateOrder(bool save);
    /// The print entry the tickets go through.
    [[nodiscard]] PrintEntry &printEntry() const { return *m_printEntry; }
    /// Asks to leave the screen (the unsaved-bill question of a new sale).
    void confirmLeave();

private:
    QCoro::Task<> start();
    /// The first product page of the search text and group tab, into the grid.
    QCoro::Task<> reloadFirstPage();
    /// Offline: the copy's products of the search text and group tab (0 for all), into the grid.
    void searchOffline(const QString &key, qint64 groupId);

    const Services m_services;
    Router &m_router;
    std::shared_ptr<Box> m_box;
    QVariant m_routeArgument;
    std::function<bool(const QUrl &)> m_pageExists;
    QList<int> m_listTypePrint;
    std::shared_ptr<PrintEntry> m_printEntry;

    CreateOrderRepository m_createOrderRepository{this};
    OrderRepository m_orderRepository{this};

    // Shared: the topping pages hold the cart weakly.
    std::shared_ptr<ProductHandlingCtrlImp> m_productHandlingCtrl;
    std::unique_ptr<OrderHandlingCtrlImp> m_orderHandlingCtrl;
    std::unique_ptr<CreateOrderOffCtrImp> m_createOrderOffCtrl;
    std::unique_ptr<SellGasController> m_sellGasController;
    std::unique_ptr<CustomerAndCategoryHanlingCtrl> m_customerAndCategoryHanlingCtrl;
    std::unique_ptr<CancelDishHanlingCtrl> m_cancelDishHanlingCtrl;
    std::unique_ptr<PromotionHanlingCtrl> m_promotionHanlingCtrl;
    std::unique_ptr<RemoveVoucherCtrl> m_removeVoucherCtrl;
    std::unique_ptr<ReturnHandlingCtrl> m_returnHandlingCtrl;
    std::unique_ptr<ExchangePoint> m_exchangePoint;
};

} // namespace qorv
