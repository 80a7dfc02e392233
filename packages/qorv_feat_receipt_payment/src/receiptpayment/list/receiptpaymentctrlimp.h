#pragma once

#include "receiptpaymentctrl.h"

#include "form/createreceiptpaymentctrl.h"
#include "model/receiptpaymentbyidrequest.h"
#include "repository/receiptpaymentrepository.h"

#include "controller/pagedload.h"
#include "controller/services.h"
#include "response/baseresponsepos.h"

#include <QPointer>

namespace qorv {
class AppInfor;
class Clock;
class DateFilterManager;
class Registry;
class Router;
} // namespace qorv

namespace qorv::receiptpayment {

/// The cash book's controller. Only the answer of the latest tab, search, period or refresh is
/// applied, and a load-more's answer only while no newer load has replaced the list. Paging goes
/// on page after page until a page comes back shorter than a full one; a load-more asked while a
/// load runs does nothing. One date-filter sheet and, on a phone, one form page at a time.
class ReceiptPaymentCtrlImp : public ReceiptPaymentCtrl
{
    Q_OBJECT

public:
    using Answer = BaseResponsePos<ReceiptPaymentModel>;

    /// `dates`: the date filter's presets and sheet (the run's when none is given).
    explicit ReceiptPaymentCtrlImp(
        const Services &services = Services::process(), DateFilterManager *dates = nullptr, QObject *parent = nullptr);

    /// The registered ReceiptPaymentCtrl, else a new one registered for the route's life.
    static ReceiptPaymentCtrl *obtain(const Services &services = Services::process());
    /// The cash book's page (the phone's list, or the list beside the form).
    [[nodiscard]] static QUrl routePage();
    /// The form's own page on a phone; its argument is a ReceiptPaymentByIdRequest.
    static inline const QString kFormRoute = QStringLiteral("/create_receipt_payment");

    /// The tabs, then the first page.
    void onInit() override;

    [[nodiscard]] QString title() const override;
    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    [[nodiscard]] QObject *formController() const override { return createReceiptPaymentCtrl(); }
    /// The form beside the list (tablet or desktop) when it is registered, else none.
    [[nodiscard]] CreateReceiptPaymentCtrl *createReceiptPaymentCtrl() const;
    /// The form beside the list: its saves and deletions reload the list.
    void attachForm(CreateReceiptPaymentCtrl *form);

    QCoro::Task<> getAllTransactions() override;
    QCoro::Task<> refresh() override;
    QCoro::Task<> loadMore() override;
    QCoro::Task<> getFilter(std::optional<int> type) override;
    QCoro::Task<> functionSearch(QString text) override;
    void showFilterPage() override;
    void applyFilterResult(const QVariant &result) override;
    QCoro::Task<> getDataWithDateTime(DateFilterModel period) override;
    QCoro::Task<> createReceiptPayment(int type) override;
    QCoro::Task<> navToEditReceiptPayment(ReceiptPaymentItem item) override;

    /// Builds the tabs from the display configuration (once, at start).
    void initFilter();
    /// The query of the page counter: the store, the period, the tab's type, the search, 40 a page.
    [[nodiscard]] ReceiptPaymentRequest currentRequest() const;
    /// The preset "Tháng này" of the date filter.
    [[nodiscard]] DateFilterModel thisMonth() const;
    /// A page is asked for after the last one (the last answer brought a full page).
    [[nodiscard]] bool hasMore() const { return m_hasMore; }
    /// The date-filter sheet is open.
    [[nodiscard]] bool isFilterSheetOpen() const { return m_sheetOpen; }

private:
    /// Puts an answered page into the list; the rows it brought (0 for a refusal, which changes
    /// nothing).
    qsizetype readPage(const Answer &answer, bool append);
    /// One load through the paged loader: a reload of page 0 or the next page appended.
    QCoro::Task<> runLoad(bool append, bool pulled = false);
    /// The tablet's form: a new entry (no id) or the entry of `request`, read and filled in.
    QCoro::Task<> openInForm(ReceiptPaymentByIdRequest request);
    /// The phone's form page for `request`; back on the list, page 0 again.
    QCoro::Task<> openFormPage(ReceiptPaymentByIdRequest request);
    [[nodiscard]] std::optional<qint64> comId() const;

    // Services, resolved once.
    Registry &m_registry;
    Router &m_router;
    AppInfor &m_appInfor;
    Clock &m_clock;
    DateFilterManager &m_dates;

    const bool m_isTablet;
    ReceiptPaymentRepository m_repository{this};
    PagedLoad<Answer> m_paged;
    /// The last page answered was a full one: a further page may follow.
    bool m_hasMore = true;
    /// Loads sent and not yet answered.
    int m_loadsRunning = 0;
    bool m_sheetOpen = false;
    /// The phone's form page is open (a second tap opens no second one).
    bool m_formPageOpen = false;
};

} // namespace qorv::receiptpayment
