#pragma once

#include "invoicesctrl.h"

#include "filter/filterctrl.h"
#include "repository/invoicerepository.h"

#include "controller/services.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace qorv {
class AppConfig;
class DateFilterManager;
class Registry;
} // namespace qorv

namespace qorv::invoice {

/// The detail pane of a wide window: its page, and the controller of one invoice (a fresh one
/// after `forget`, which drops the one kept for that invoice). Empty entries leave the pane on
/// its hint.
struct InvoiceDetailPane
{
    QUrl page;
    std::function<QObject *(qint64 id)> obtain;
    std::function<void(qint64 id)> forget;
};

/// The invoice list's controller. Only the answer of the latest tab, search, period or refresh
/// is applied (a load-more's answer only while no newer load replaced the list). Publishing runs
/// once at a time, and a re-date that is refused stops it with the refusal's reason.
class InvoicesCtrlImp : public InvoicesCtrl
{
    Q_OBJECT

public:
    InvoicesCtrlImp(DateFilterManager &dates, const Services &services = Services::process(),
        InvoiceDetailPane pane = {}, QObject *parent = nullptr);

    /// The list's controller, registered under InvoicesCtrl: the one there, or a new one.
    static InvoicesCtrl *obtain(
        DateFilterManager &dates, const Services &services = Services::process(), InvoiceDetailPane pane = {});
    /// The list's page.
    [[nodiscard]] static QUrl page();
    /// The phone's detail page; its argument is the invoice id.
    static inline const QString kDetailRoute = QStringLiteral("/invoice_detail");

    /// The first page, with the loading indicator.
    void onInit() override;

    [[nodiscard]] QObject *detailController() const override { return m_detailController; }
    [[nodiscard]] QUrl detailPage() const override { return m_pane.page; }
    /// The filter sheet while it is open (tests drive it).
    [[nodiscard]] FilterCtrl *openFilter() const { return m_openFilter.get(); }

    QCoro::Task<> getListBillWithFilter(bool isLoadMore, bool isRefresh, bool isShowLoading) override;
    QCoro::Task<> onRefresh() override;
    QCoro::Task<> onLoadMore() override;
    QCoro::Task<> functionSearch(QString text) override;
    QCoro::Task<> onTabChanged(int index) override;
    QCoro::Task<> showFilterPage() override;
    void clearData(bool force = false) override;
    void selectInvoice(const InvoiceResponse &invoice) override;
    void addAll() override;
    void publishInvoice() override;
    QCoro::Task<> goToInvoiceDetail(qint64 id) override;
    void closeDetailPane() override;

    /// Asks to move the older invoices to today; confirmed, re-dates them, then asks to publish.
    void updateListInvoice();
    /// The publish requests from the selection, in selection order.
    void convertListSelectedInvoicePublish();
    /// Asks to publish the selection; confirmed, publishes.
    void getData();

private:
    /// Re-dates each selected invoice dated before today, one after the other; true when all
    /// were re-dated.
    QCoro::Task<bool> redateOlder();
    QCoro::Task<> redateThenConfirm();
    QCoro::Task<> sendPublish();
    /// Today at the store's clock.
    [[nodiscard]] QDate today() const;
    /// Whether `invoice` must be moved to today before it is published: dated before today, or
    /// with no readable date.
    [[nodiscard]] bool needsRedate(const InvoiceResponse &invoice, const QDate &today) const;

    // Services, resolved once.
    const Services m_services; ///< handed to the filter sheet's controller
    Router &m_router;
    AppConfig &m_appConfig;
    Clock &m_clock;
    DateFilterManager &m_dates;

    const InvoiceDetailPane m_pane;
    const bool m_isTablet;
    InvoiceRepository m_repository{this};
    std::shared_ptr<FilterCtrl> m_openFilter;
    QPointer<QObject> m_detailController;
    /// Raised by each load that replaces the list; an older answer is dropped.
    quint64 m_generation = 0;
    /// Loads running that raised the loading indicator.
    int m_loadingLoads = 0;
};

} // namespace qorv::invoice
