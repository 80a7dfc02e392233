#pragma once

#include "receiptpaymentdaymodel.h"

#include "model/receiptfiltermode.h"
#include "model/receiptpaymentmodel.h"
#include "model/receiptpaymentrequest.h"

#include "controller/basesearchappbarcontroller.h"
#include "datefilter/datefiltermodel.h"

#include <QCoroTask>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace qorv::receiptpayment {

/// The cash book: the receipts and payments of a period (this month until one is chosen), the
/// period's balance and its two totals as the back-end counts them, one tab per entry type as the
/// display configuration allows, a search, the entries grouped by day with each day's totals and
/// count (days closed until tapped; a search shows every entry), pull-to-refresh and paging. The
/// two buttons start a new receipt or payment and a tap opens an entry: in the form's own page on
/// a phone, in the form beside the list on a tablet or desktop. The route makes it and registers
/// it under this type.
class ReceiptPaymentCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the cash book's route makes its controller")
    /// The day headers and entries as drawn.
    Q_PROPERTY(qorv::receiptpayment::ReceiptPaymentDayModel *rows READ rowsModel CONSTANT)
    /// The app bar's title: the display name of "RECEIPT_PAYMENT", else the key "Thu chi".
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    /// The tabs in order, each {type (null: all), name, position}.
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY tabsChanged)
    /// The selected tab's index in `tabs`.
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY typeChanged)
    /// The period button's text.
    Q_PROPERTY(QString dateFilterName READ dateFilterName NOTIFY periodChanged)
    /// The balance and the two totals of the last answer, as money with "₫".
    Q_PROPERTY(QString balance READ balance NOTIFY totalsChanged)
    Q_PROPERTY(QString totalReceive READ totalReceive NOTIFY totalsChanged)
    Q_PROPERTY(QString totalPayment READ totalPayment NOTIFY totalsChanged)
    /// Entries are loaded (the desktop's "Xem thêm" pill shows).
    Q_PROPERTY(bool hasEntries READ hasEntries NOTIFY entriesChanged)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// The form beside the list on a tablet or desktop; null on a phone.
    Q_PROPERTY(QObject *formController READ formController CONSTANT)

public:
    explicit ReceiptPaymentCtrl(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The display-configuration entry of the title.
    static inline const QString kConfigCode = QStringLiteral("RECEIPT_PAYMENT");
    /// Entries asked for at a time.
    static constexpr int kPageSize = 40;

    [[nodiscard]] ReceiptPaymentDayModel *rowsModel() { return &m_rows; }
    [[nodiscard]] virtual QString title() const = 0;
    [[nodiscard]] QVariantList tabs() const;
    [[nodiscard]] const QList<ReceiptFilterMode> &listFilterMode() const { return m_listFilterMode; }
    [[nodiscard]] int tabIndex() const;
    /// The type the query asks for: none for every type.
    [[nodiscard]] std::optional<int> currentType() const { return m_request.type; }
    [[nodiscard]] QString dateFilterName() const { return m_dateFilterName; }
    [[nodiscard]] const DateFilterModel &dateFilterModel() const { return m_dateFilterModel; }
    /// The chosen period as "dd/MM/yyyy" texts; both empty: this month.
    [[nodiscard]] QString fromDateFilter() const { return m_fromDateFilter; }
    [[nodiscard]] QString toDateFilter() const { return m_toDateFilter; }
    [[nodiscard]] QString balance() const;
    [[nodiscard]] QString totalReceive() const;
    [[nodiscard]] QString totalPayment() const;
    [[nodiscard]] bool hasEntries() const { return !m_listReceiptPayment.isEmpty(); }
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] virtual QObject *formController() const { return nullptr; }

    /// The last successful answer (none before the first), every entry loaded since the last
    /// reload in the order received, the open days ("dd/MM/yyyy") and the query last sent.
    [[nodiscard]] const std::optional<ReceiptPaymentModel> &receiptPaymentModel() const { return m_model; }
    [[nodiscard]] const QList<ReceiptPaymentItem> &listReceiptPayment() const { return m_listReceiptPayment; }
    [[nodiscard]] const QStringList &listExpandedDate() const { return m_listExpandedDate; }
    [[nodiscard]] const ReceiptPaymentRequest &receiptPaymentRequest() const { return m_request; }

    /// The loaded entries of the day of `date` (a text that begins "yyyy-MM-dd"), both types.
    [[nodiscard]] int getTotalGroup(const QString &date) const;
    /// The sum of the loaded payments (`isPayment`) or receipts of the day of `item`.
    [[nodiscard]] double getTotalAmountHeader(const ReceiptPaymentItem &item, bool isPayment = false) const;

    /// Page 0 of the current tab, search and period, replacing the list.
    virtual QCoro::Task<> getAllTransactions() = 0;
    /// Pull-to-refresh (and the form's save or delete): page 0 again.
    virtual QCoro::Task<> refresh() = 0;
    /// The next page, appended; nothing while a load runs or once a page came back short.
    virtual QCoro::Task<> loadMore() = 0;
    /// A tab's type (none: all), page 0 again.
    virtual QCoro::Task<> getFilter(std::optional<int> type) = 0;
    /// The search field's (debounced) text or its clear button, page 0 again.
    virtual QCoro::Task<> functionSearch(QString text) = 0;
    /// The period button: the date-filter sheet, one at a time.
    virtual void showFilterPage() = 0;
    /// What the date-filter sheet closed with.
    virtual void applyFilterResult(const QVariant &result) = 0;
    /// A chosen period, page 0 again.
    virtual QCoro::Task<> getDataWithDateTime(DateFilterModel period) = 0;
    /// A new receipt (0) or payment (1).
    virtual QCoro::Task<> createReceiptPayment(int type) = 0;
    /// Opens an entry.
    virtual QCoro::Task<> navToEditReceiptPayment(ReceiptPaymentItem item) = 0;

    // What the views call.
    Q_INVOKABLE void onTapTab(int index);
    Q_INVOKABLE void onSearch(const QString &text) { functionSearch(text); }
    Q_INVOKABLE void onRefresh() { refresh(); }
    Q_INVOKABLE void onLoadMore() { loadMore(); }
    Q_INVOKABLE void onFilter() { showFilterPage(); }
    /// A tap on a day header (row of `rows`): opens or closes the day.
    Q_INVOKABLE void tapDay(int row);
    /// A tap on an entry card (row of `rows`): opens the entry.
    Q_INVOKABLE void tapEntry(int row);
    Q_INVOKABLE void onCreateReceipt() { createReceiptPayment(0); }
    Q_INVOKABLE void onCreatePayment() { createReceiptPayment(1); }

Q_SIGNALS:
    void titleChanged();
    void tabsChanged();
    void typeChanged();
    void periodChanged();
    void totalsChanged();
    void entriesChanged();

protected:
    void setListFilterMode(QList<ReceiptFilterMode> tabs);
    void setType(std::optional<int> type);
    /// A chosen period: its days, its name on the button, and what the sheet opens with next.
    void setPeriod(DateFilterModel model);
    /// What the sheet opens with, the period itself unchanged.
    void setSheetModel(DateFilterModel model) { m_dateFilterModel = std::move(model); }
    /// A successful answer's totals, and its entries replacing (`append` false) or after the list.
    void takeAnswer(const ReceiptPaymentModel &answer, bool append);
    /// Draws the rows again from the entries, the open days and the search.
    void redraw();

    ReceiptPaymentDayModel m_rows;
    ReceiptPaymentRequest m_request;

private:
    QList<ReceiptFilterMode> m_listFilterMode;
    std::optional<ReceiptPaymentModel> m_model;
    QList<ReceiptPaymentItem> m_listReceiptPayment;
    QStringList m_listExpandedDate;
    DateFilterModel m_dateFilterModel;
    QString m_dateFilterName;
    QString m_fromDateFilter;
    QString m_toDateFilter;
};

} // namespace qorv::receiptpayment
