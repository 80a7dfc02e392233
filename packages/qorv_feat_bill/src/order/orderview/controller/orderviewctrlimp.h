#pragma once

#include "orderviewctrl.h"
#include "orderviewofflinectrl.h"

#include "orderview/model/argumenttoorderdetail.h"
#include "orderview/model/cancelupdateorderrequest.h"
#include "orderview/model/handlingorderrequest.h"
#include "orderview/model/statusbill.h"
#include "orderview/repository/orderrepository.h"

#include "models/paymentmb.h"
#include "session/appinfor/displayconfigmodel.h"

#include <QColor>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

namespace qorv {

class AppConfig;
class AppInfor;
class Box;
class Clock;
class GetDataCtrl;
class PrintEntry;
class Registry;
class Router;

/// The bills list: status tabs from the store's display configuration, paging, search and the
/// period filter over the back-end's list (the local store's offline bills while offline), and
/// the actions on a processing bill (complete and pay, cancel) with the cancel ticket.
class OrderViewCtrlImp : public OrderViewCtrl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the bills list is registered by the frame and its route")
    /// The status tabs in display order: {status (null for all), name, position}.
    Q_PROPERTY(QVariantList tabs READ tabsVariant NOTIFY tabsChanged)
    /// The selected tab's status; null for every status.
    Q_PROPERTY(QVariant selectedStatus READ selectedStatusVariant NOTIFY selectionChanged)
    /// The index of the selected tab in `tabs` (the phone tab bar follows it).
    Q_PROPERTY(int selectedTabIndex READ selectedTabIndex NOTIFY selectionChanged)
    /// The bill the wide layout's detail pane shows: {billId (0: none), isOffline}.
    Q_PROPERTY(QVariantMap detailArgument READ detailArgumentVariant NOTIFY detailArgumentChanged)
    Q_PROPERTY(bool isShowListOffline READ isShowListOffline NOTIFY isShowListOfflineChanged)
    /// The store runs the kitchen flow: a cancelled bill prints its cancel ticket.
    Q_PROPERTY(bool isKitchen READ isKitchen NOTIFY isKitchenChanged)
    /// A search text or a period is in force (the filter button's icon).
    Q_PROPERTY(bool isFilterActive READ isFilterActive NOTIFY isFilterActiveChanged)
    /// Loaded rows of one bill day, for the day headers.
    Q_PROPERTY(int dayCount READ dayCount NOTIFY dayCountChanged)
    Q_PROPERTY(qorv::RecordListModelBase *rows READ rowsModel CONSTANT)
    Q_PROPERTY(qorv::OrderViewOfflineCtrl *offline READ offlineCtrl NOTIFY offlineCtrlChanged)

public:
    explicit OrderViewCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);
    ~OrderViewCtrlImp() override;

    /// The registered bills list, registering a new one (as OrderViewCtrl, in the current page's
    /// scope) when none is.
    static OrderViewCtrl *findOrRegister(const Services &services = Services::process());

    /// The filter sheet's page.
    [[nodiscard]] static QUrl filterPage();
    /// The offline-bills sheet's page and the bill detail's view.
    [[nodiscard]] static QUrl offlineBillsPage();
    [[nodiscard]] static QUrl detailPage();

    /// The start: config, tabs, the offline controller and its count, the first page, then the
    /// display configuration's subscription.
    void onInit() override;
    void onClose() override;

    // ---- the contract ----
    [[nodiscard]] RecordListModel<OrderResponse> &items() override { return m_items; }
    [[nodiscard]] bool isShowListOffline() const override { return m_isShowListOffline; }
    [[nodiscard]] const OrderRequest &request() const override { return m_request; }
    [[nodiscard]] std::optional<int> selectedStatus() const override { return m_selectedStatus; }
    [[nodiscard]] OrderViewOfflineCtrl *offlineCtrl() const override { return m_offlineCtrl.get(); }
    QCoro::Task<> onRefresh() override;
    QCoro::Task<> checkUpdateOrder(qint64 billId, Continuation then, bool isDoneOrder = false) override;
    QCoro::Task<QList<VoucherErrorModel>> checkValidOrder(OrderResponse row) override;
    QCoro::Task<> printOrder(qint64 billId) override;
    QCoro::Task<> changePageAndChangeTab(int status) override;

    // ---- the steps ----
    /// The kitchen flag from the first "KITCHEN" entry, when the store has a display configuration.
    void getConfig();
    /// The tabs rebuilt from the display configuration; a selected status without its tab goes.
    void updateUiWithDisplayConfig();
    [[nodiscard]] std::optional<DisplayConfigModel> processingConfig() const;
    [[nodiscard]] std::optional<DisplayConfigModel> completeConfig() const;
    [[nodiscard]] std::optional<DisplayConfigModel> cancelConfig() const;
    /// Makes the offline-bills controller (once) and registers it by type.
    void initController();
    /// Follows the display configuration: a new non-empty one rebuilds the tabs and refreshes.
    void listenDisplayConfig();
    /// One page: the back-end's (an answer for another tab than the selected one is dropped), or
    /// offline the local store's.
    QCoro::Task<> getListOrderFromBE(bool isLoadmore = false);
    QCoro::Task<> onLoadMore();
    /// The search field's text, trimmed, as the keyword; from the first page.
    QCoro::Task<> functionSearch();
    /// The period filter sheet; a request it closes with replaces the list's.
    QCoro::Task<> showFilterPage();
    /// The tab of `status` selected (none: every status) and its rows loaded.
    QCoro::Task<> onChangePage(std::optional<int> status);
    /// Completes a processing bill: the update check, the payment sheet, the voucher check, then
    /// the completion.
    QCoro::Task<> handlingOrder(OrderResponse row);
    /// The payment sheet of `row`, then the completion with what it closes with.
    QCoro::Task<> actionButtonDoneOrder(OrderResponse row);
    /// The voucher check, then the completion body sent.
    QCoro::Task<> doneOrder(OrderResponse row, PaymentMB payment);
    QCoro::Task<> actionDoneOrder(HandlingOrderRequest request);
    /// Asks to cancel `row`; on confirmation sends the cancel.
    void cancelOrder(OrderResponse row);
    QCoro::Task<> actionCancelOrder(OrderResponse row);
    /// A successful envelope reloads the list; a failed one shows its reason.
    QCoro::Task<> getResponse(BaseResponsePos<> envelope);
    /// The detail of bill `id` (0: none): the route on a phone, the pane on a wide layout.
    QCoro::Task<> goToOrderDetail(
        qint64 id, bool isOrderOnline = false, std::optional<OrderResponse> item = std::nullopt);
    /// The unread-notification count of the session from the back-end.
    QCoro::Task<> notificationCount();
    /// Counts the loaded rows of `row`'s bill day into the day count and returns it.
    int getQuantity(const OrderResponse &row);
    /// Shows (or leaves) the offline bills and reloads.
    QCoro::Task<> showListOffline(bool isShowOffline = true);
    /// A new sale.
    void addNewOrder();

    /// The completion body of `row` paid with `payment`, at `paidAt`.
    [[nodiscard]] static HandlingOrderRequest completionOf(
        const OrderResponse &row, const PaymentMB &payment, const QDateTime &paidAt);
    /// The tabs of a display configuration (by code), in display order; `names` gives the
    /// default names of the all, processing, completed and cancelled tabs.
    [[nodiscard]] static QList<StatusBill> tabsOf(
        const std::function<std::optional<DisplayConfigModel>(const QString &)> &entryOf, const QStringList &names);

    // ---- what the views call ----
    Q_INVOKABLE void refreshList() { onRefresh(); }
    Q_INVOKABLE void loadMore() { onLoadMore(); }
    Q_INVOKABLE void search() { functionSearch(); }
    Q_INVOKABLE void openFilter() { showFilterPage(); }
    /// `status`: the tab's status, null for every status.
    Q_INVOKABLE void selectTab(const QVariant &status);
    Q_INVOKABLE void completeAt(int row);
    Q_INVOKABLE void cancelAt(int row);
    Q_INVOKABLE void openDetailAt(int row);
    Q_INVOKABLE int quantityAt(int row);
    Q_INVOKABLE void newOrder() { addNewOrder(); }
    /// Which list the rows show, as the connection goes and comes back.
    Q_INVOKABLE void showOffline(bool isShowOffline) { showListOffline(isShowOffline); }
    /// The offline-bills sheet, over this list.
    Q_INVOKABLE void openOfflineBills();
    /// The detail of offline bill `billId` in a sheet (a row of the offline-bills sheet).
    Q_INVOKABLE void openOfflineDetail(qint64 billId);
    /// The delete button of an offline bill among the list's own rows.
    Q_INVOKABLE void deleteOfflineAt(int row);

    // ---- state ----
    [[nodiscard]] const QList<StatusBill> &tabs() const { return m_tabs; }
    [[nodiscard]] QVariantList tabsVariant() const;
    [[nodiscard]] QVariant selectedStatusVariant() const;
    [[nodiscard]] int selectedTabIndex() const;
    [[nodiscard]] const ArgumentToOrderDetail &detailArgument() const { return m_detailArgument; }
    [[nodiscard]] QVariantMap detailArgumentVariant() const;
    [[nodiscard]] bool isKitchen() const { return m_isKitchen; }
    [[nodiscard]] bool isFilterActive() const { return m_isFilterActive; }
    [[nodiscard]] int dayCount() const { return m_dayCount; }
    [[nodiscard]] RecordListModelBase *rowsModel() { return &m_items; }
    [[nodiscard]] GetDataCtrl &offlineDataCtrl() const { return *m_getDataCtrl; }
    [[nodiscard]] OrderRepository &orderRepository() { return m_orderRepository; }

    /// Test hook: which sheet pages and routes count as built (by default, the pages compiled
    /// into the resources and the routes registered).
    void setPageCheck(std::function<bool(const QUrl &)> exists) { m_pageExists = std::move(exists); }

Q_SIGNALS:
    void tabsChanged();
    void selectionChanged();
    void detailArgumentChanged();
    void isShowListOfflineChanged();
    void isKitchenChanged();
    void isFilterActiveChanged();
    void dayCountChanged();
    void offlineCtrlChanged();
    /// The list goes back to its top (a tab change).
    void scrollToTopRequested();

private:
    void setTabs(QList<StatusBill> tabs);
    void setSelected(std::optional<int> status);
    void setDetailArgument(ArgumentToOrderDetail argument);
    void setShowListOffline(bool on);
    void setKitchen(bool on);
    void setFilterActive(bool on);
    void setDayCount(int count);
    [[nodiscard]] qint64 comId() const;
    [[nodiscard]] std::optional<OrderResponse> rowAt(int row) const;
    /// The voucher check of `row` (refusals shown); none when it got no answer.
    QCoro::Task<std::optional<QList<VoucherErrorModel>>> voucherCheck(OrderResponse row);
    /// Opens a sheet and awaits what it closes with; a page not built opens nothing.
    QCoro::Task<QVariant> openSheet(
        QUrl view, QVariantMap properties, QString title, std::optional<QColor> background = std::nullopt);
    /// The list refreshed and, on a wide layout, the completed bill shown.
    QCoro::Task<> afterDone(qint64 billId);

    // What this controller depends on, resolved once.
    const Services m_services;
    Registry &m_registry;
    Router &m_router;
    AppConfig &m_appConfig;
    AppInfor &m_appInfor;
    Clock &m_clock;
    std::shared_ptr<Box> m_box;
    std::shared_ptr<PrintEntry> m_printEntry;

    OrderRepository m_orderRepository{this};
    RecordListModel<OrderResponse> m_items;
    std::unique_ptr<GetDataCtrl> m_getDataCtrl;
    std::shared_ptr<OrderViewOfflineCtrl> m_offlineCtrl;
    std::function<bool(const QUrl &)> m_pageExists;

    QList<StatusBill> m_tabs;
    ArgumentToOrderDetail m_detailArgument;
    std::optional<int> m_selectedStatus;
    bool m_isShowListOffline = false;
    bool m_isKitchen = false;
    bool m_isFilterActive = false;
    int m_dayCount = 0;
    bool m_listening = false;
    OrderRequest m_request;
};

} // namespace qorv
