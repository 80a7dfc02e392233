#pragma once

#include "warehousedaymodel.h"

#include "model/warehousefiltermodel.h"
#include "model/warehousemodel.h"

#include "controller/basesearchappbarcontroller.h"

#include <QCoroTask>
#include <QSet>
#include <QVariantList>

namespace qorv::warehouse {

/// The warehouse's document list: the receipts or the issues of a period (the current month
/// until one is chosen), one tab per type as the display configuration and the permissions allow,
/// grouped by day with each day's sum and count, days expanded and collapsed by a tap, searched
/// on the back-end, with pull-to-refresh and paging. The header shows the period's total of the
/// shown type. A document opens its detail: a page on a phone, the pane beside the list on a
/// wider window. The two buttons start a new receipt or issue.
class WarehouseCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the warehouse route makes its controller")
    /// The day headers and documents as drawn.
    Q_PROPERTY(qorv::warehouse::WarehouseDayModel *rows READ rowsModel CONSTANT)
    /// The tabs in display order, each {type, title, position}.
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)
    /// Either display entry is active: false, the page shows nothing but its app bar.
    Q_PROPERTY(bool showBody READ showBody CONSTANT)
    /// The type the list shows (1 receipts, 2 issues).
    Q_PROPERTY(int documentType READ documentType NOTIFY documentTypeChanged)
    /// The selected tab's index in `tabs`, -1 without tabs.
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY documentTypeChanged)
    /// The period button's text ("Tháng này" until one is chosen).
    Q_PROPERTY(QString periodTitle READ periodTitle NOTIFY periodChanged)
    /// The header: the shown type's title in capitals and its period total with " ₫".
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY headerChanged)
    Q_PROPERTY(QString headerAmount READ headerAmount NOTIFY headerChanged)
    Q_PROPERTY(bool searchActive READ searchActive NOTIFY searchActiveChanged)
    Q_PROPERTY(qint64 highlightedId READ highlightedId NOTIFY highlightChanged)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// The detail pane's controller beside the list on a wide window; null on a phone.
    Q_PROPERTY(QObject *detailController READ detailController CONSTANT)

public:
    explicit WarehouseCtrl(const Services &services = Services::process(), QObject *parent = nullptr);

    [[nodiscard]] WarehouseDayModel *rowsModel() { return &m_rows; }
    [[nodiscard]] const QList<InOutWardList> &items() const { return m_items; }
    [[nodiscard]] const QList<WarehouseFilterModel> &listFilter() const { return m_listFilter; }
    [[nodiscard]] QVariantList tabs() const;
    [[nodiscard]] bool showBody() const { return m_showBody; }
    [[nodiscard]] int documentType() const { return m_documentType; }
    [[nodiscard]] int tabIndex() const;
    [[nodiscard]] QString periodTitle() const { return m_periodTitle; }
    [[nodiscard]] QString periodStart() const { return m_periodStart; }
    [[nodiscard]] QString periodEnd() const { return m_periodEnd; }
    [[nodiscard]] virtual QString headerTitle() const = 0;
    [[nodiscard]] QString headerAmount() const;
    [[nodiscard]] const WarehouseModel &headerAnswer() const { return m_header; }
    [[nodiscard]] bool searchActive() const { return m_searchActive; }
    [[nodiscard]] const QSet<QString> &expandedDays() const { return m_expandedDays; }
    [[nodiscard]] qint64 highlightedId() const { return m_highlightedId; }
    [[nodiscard]] qint64 chosenId() const { return m_chosenId; }
    [[nodiscard]] QString chosenCode() const { return m_chosenCode; }
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] virtual QObject *detailController() const { return nullptr; }

    /// The first page of the shown type and period.
    virtual QCoro::Task<> getWarehouseWithFilter() = 0;
    /// Pull-to-refresh: page 0 again. Also what the detail and the form call after a change.
    virtual QCoro::Task<> refresh() = 0;
    virtual QCoro::Task<> loadMore() = 0;
    /// The search field's (debounced) text or its clear button.
    virtual QCoro::Task<> functionSearch(QString text) = 0;
    /// A chosen period ("dd/MM/yyyy" days and the name shown), page 0 again.
    virtual QCoro::Task<> getDataWithDateTime(QString name, QString fromDate, QString toDate) = 0;
    /// The tab at `index`: its type, page 0 again.
    virtual QCoro::Task<> onTabChange(int index) = 0;
    /// A new receipt (true) or issue (false), behind that type's permission.
    virtual void goToSelectWareHouse(bool isImportGoods) = 0;

    // What the views call.
    Q_INVOKABLE void onSearch(const QString &text) { functionSearch(text); }
    Q_INVOKABLE void onRefresh() { refresh(); }
    Q_INVOKABLE void onLoadMore() { loadMore(); }
    Q_INVOKABLE void onTapTab(int index) { onTabChange(index); }
    /// A tap on a day header (row of `rows`): expands or collapses it.
    Q_INVOKABLE virtual void tapDay(int row) = 0;
    /// A tap on a document card (row of `rows`): opens it.
    Q_INVOKABLE virtual void tapDocument(int row) = 0;
    /// The period button: the date-filter sheet.
    Q_INVOKABLE virtual void showFilterPage() = 0;
    Q_INVOKABLE void onImport() { goToSelectWareHouse(true); }
    Q_INVOKABLE void onExport() { goToSelectWareHouse(false); }

Q_SIGNALS:
    void documentTypeChanged();
    void periodChanged();
    void headerChanged();
    void searchActiveChanged();
    void highlightChanged();

protected:
    void setDocumentType(int type);
    void setPeriod(const QString &title, const QString &start, const QString &end);
    void setSearchActive(bool on);
    void setHighlightedId(qint64 id);

    WarehouseDayModel m_rows;
    QList<InOutWardList> m_items;
    QList<WarehouseFilterModel> m_listFilter;
    bool m_showBody = false;
    WarehouseModel m_header;
    QSet<QString> m_expandedDays;
    qint64 m_chosenId = 0;
    QString m_chosenCode;

private:
    int m_documentType = 1;
    QString m_periodTitle;
    QString m_periodStart;
    QString m_periodEnd;
    bool m_searchActive = false;
    qint64 m_highlightedId = 0;
};

} // namespace qorv::warehouse
