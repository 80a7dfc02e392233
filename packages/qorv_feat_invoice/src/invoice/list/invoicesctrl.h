#pragma once

#include "invoicesectionmodel.h"
#include "model/invoiceparams.h"
#include "model/invoicerequestpublish.h"
#include "model/invoiceresponse.h"

#include "controller/basesearchappbarcontroller.h"

#include <QCoroTask>
#include <QUrl>
#include <QVariantList>

#include <optional>

namespace qorv::invoice {

/// The store's electronic invoices, ten a page, under five tabs by the tax authority's check,
/// searched by buyer or number and limited to a period by the filter sheet, grouped by invoice
/// date into sections with pinned headers. Invoices that have neither a number nor a tax check
/// can be selected and published together; those dated before today are first moved to today,
/// after a confirmation. On a phone a tap opens the invoice's detail page; on a tablet or desktop
/// the detail shows in a pane beside the list.
class InvoicesCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the invoice list's route makes its controller")
    /// The rows, grouped by date.
    Q_PROPERTY(qorv::invoice::InvoiceSectionModel *invoices READ invoicesModel CONSTANT)
    /// The tabs in order: [{status, text, icon}]; status 2 is the all tab.
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY tabChanged)
    Q_PROPERTY(int tabStatus READ tabStatus NOTIFY tabChanged)
    Q_PROPERTY(bool canLoadMore READ canLoadMore NOTIFY canLoadMoreChanged)
    Q_PROPERTY(bool dateFilterActive READ dateFilterActive NOTIFY dateFilterActiveChanged)
    /// null: browsing; false: selecting; true: select-all was used.
    Q_PROPERTY(QVariant selectionState READ selectionStateValue NOTIFY selectionChanged)
    Q_PROPERTY(bool selectionMode READ selectionMode NOTIFY selectionChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    /// The text of the select-all button, with the count: "Chọn tất cả (2)" / "Bỏ chọn tất cả (2)".
    Q_PROPERTY(QString selectAllText READ selectAllText NOTIFY selectionChanged)
    /// The text over an empty list.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY dateFilterActiveChanged)
    /// Tablet and desktop: the invoice in the detail pane (0: none).
    Q_PROPERTY(qint64 detailInvoiceId READ detailInvoiceId NOTIFY detailChanged)
    /// The detail pane's controller and page (none until an invoice is opened, or where the pane
    /// has no page).
    Q_PROPERTY(QObject *detailController READ detailController NOTIFY detailChanged)
    Q_PROPERTY(QUrl detailPage READ detailPage CONSTANT)
    /// Publishing runs (the publish button does nothing meanwhile).
    Q_PROPERTY(bool isPublishing READ isPublishing NOTIFY isPublishingChanged)

public:
    explicit InvoicesCtrl(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The status value of the all tab (sent as null).
    static constexpr int kAllStatus = 2;

    [[nodiscard]] InvoiceSectionModel *invoicesModel() { return &m_invoices; }
    [[nodiscard]] static QVariantList tabs();
    /// The status values of the tabs, in order.
    [[nodiscard]] static QList<int> tabStatuses();
    [[nodiscard]] int tabIndex() const { return m_tabIndex; }
    [[nodiscard]] int tabStatus() const { return m_tabStatus; }
    [[nodiscard]] bool canLoadMore() const { return m_canLoadMore; }
    [[nodiscard]] bool dateFilterActive() const { return m_dateFilterActive; }
    [[nodiscard]] std::optional<bool> selectionState() const { return m_selectionState; }
    [[nodiscard]] QVariant selectionStateValue() const;
    [[nodiscard]] bool selectionMode() const { return m_selectionState.has_value(); }
    [[nodiscard]] int selectedCount() const { return int(m_selectedInvoices.size()); }
    [[nodiscard]] QString selectAllText() const;
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] const QList<InvoiceResponse> &selectedInvoices() const { return m_selectedInvoices; }
    [[nodiscard]] const QList<InvoiceRequestPublish> &publishRequests() const { return m_publishRequests; }
    /// The list's current query (its page, search text and "dd/MM/yyyy" period).
    [[nodiscard]] const InvoiceParams &filter() const { return m_filter; }
    [[nodiscard]] qint64 detailInvoiceId() const { return m_detailInvoiceId; }
    [[nodiscard]] virtual QObject *detailController() const { return nullptr; }
    [[nodiscard]] virtual QUrl detailPage() const { return {}; }
    [[nodiscard]] bool isPublishing() const { return m_isPublishing; }
    /// Whether `invoice` (by id) is in the selection.
    [[nodiscard]] bool isSelected(const InvoiceResponse &invoice) const;

    // The list's operations.
    virtual QCoro::Task<> getListBillWithFilter(bool isLoadMore, bool isRefresh, bool isShowLoading) = 0;
    virtual QCoro::Task<> onRefresh() = 0;
    virtual QCoro::Task<> onLoadMore() = 0;
    virtual QCoro::Task<> functionSearch(QString text) = 0;
    virtual QCoro::Task<> onTabChanged(int index) = 0;
    virtual QCoro::Task<> showFilterPage() = 0;
    virtual void clearData(bool force = false) = 0;
    virtual void selectInvoice(const InvoiceResponse &invoice) = 0;
    virtual void addAll() = 0;
    virtual void publishInvoice() = 0;
    virtual QCoro::Task<> goToInvoiceDetail(qint64 id) = 0;
    /// The wide window's pane back to its hint (the detail after publishing).
    virtual void closeDetailPane() = 0;

    // What the views call.
    Q_INVOKABLE void onTapTab(int index) { onTabChanged(index); }
    /// The search field's (debounced) text or its clear button.
    Q_INVOKABLE void onSearch(const QString &text) { functionSearch(text); }
    Q_INVOKABLE void refreshList() { onRefresh(); }
    Q_INVOKABLE void loadMoreList() { onLoadMore(); }
    Q_INVOKABLE void onFilter() { showFilterPage(); }
    /// A tap on the card of `row`: its detail while browsing, its tick while selecting.
    Q_INVOKABLE void onTapInvoice(int row);
    /// A long press on the card of `row`, or its checkbox: its tick.
    Q_INVOKABLE void onToggleInvoice(int row);
    Q_INVOKABLE void onSelectAll() { addAll(); }
    Q_INVOKABLE void onPublish() { publishInvoice(); }

Q_SIGNALS:
    void tabChanged();
    void canLoadMoreChanged();
    void dateFilterActiveChanged();
    void selectionChanged();
    void detailChanged();
    void isPublishingChanged();

protected:
    void setTab(int index);
    void setCanLoadMore(bool on);
    void setDateFilterActive(bool on);
    void setSelection(std::optional<bool> state, QList<InvoiceResponse> selected);
    void setDetailInvoiceId(qint64 id);
    void setPublishing(bool on);

    InvoiceSectionModel m_invoices;
    InvoiceParams m_filter;
    QList<InvoiceRequestPublish> m_publishRequests;

private:
    int m_tabIndex = 0;
    int m_tabStatus = kAllStatus;
    bool m_canLoadMore = true;
    bool m_dateFilterActive = false;
    std::optional<bool> m_selectionState;
    QList<InvoiceResponse> m_selectedInvoices;
    qint64 m_detailInvoiceId = 0;
    bool m_isPublishing = false;
};

} // namespace qorv::invoice
