#pragma once

#include "component/shiftinputmoneymixin.h"
#include "component/shiftview.h"

#include "controller/basesearchappbarcontroller.h"
#include "datefilter/datefiltermodel.h"
#include "models/closeshiftrequest.h"
#include "models/listshiftrequest.h"
#include "models/openshiftrequest.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>

namespace qorv::shift {

class ShiftDetailCtrl;

/// The store's cash shifts by period, in the back-end's order: the three preset chips and the
/// filter sheet, paging, opening a shift from the banner and closing a running one from its row;
/// a tap opens a shift (the detail pane on a tablet or desktop, "/shiftDetail" on a phone). Works
/// online only: offline, loads, opens and closes return at once without a request or a message.
class ShiftManagementCtrl : public BaseSearchAppbarController, public ShiftInputMoneyMixin
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the shift management route makes its controller")
    /// The rows shown; each row's record is a ShiftView's keys.
    Q_PROPERTY(qorv::RecordListModelBase *shifts READ shiftsModel CONSTANT)
    /// The open-shift banner: a shift can be opened and the store works with shifts.
    Q_PROPERTY(bool showOpenShiftBanner READ showOpenShiftBanner NOTIFY bannerChanged)
    /// The three chips [{name, selected}]: "Hôm nay", "Hôm qua", "7 ngày trước".
    Q_PROPERTY(QVariantList presets READ presets NOTIFY filterChanged)
    /// The chosen period's display name ("" for all shifts).
    Q_PROPERTY(QString periodName READ periodName NOTIFY filterChanged)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// The detail pane's controller on a tablet or desktop; none on a phone.
    Q_PROPERTY(qorv::shift::ShiftDetailCtrl *detailCtrl READ shiftDetailCtrl CONSTANT)

public:
    ShiftManagementCtrl(const Services &services, QObject *parent = nullptr)
        : BaseSearchAppbarController(services, parent)
        , ShiftInputMoneyMixin(services)
    {
    }

    static inline const QString kRoute = QStringLiteral("/shiftManagement");
    static inline const QString kDetailRoute = QStringLiteral("/shiftDetail");

    [[nodiscard]] RecordListModelBase *shiftsModel() { return &m_rows; }
    /// The shifts as the back-end sent them, in its order.
    [[nodiscard]] const QList<ShiftDetailModel> &items() const { return m_items; }
    [[nodiscard]] const std::optional<DateFilterModel> &dateFilter() const { return m_dateFilter; }
    [[nodiscard]] virtual bool showOpenShiftBanner() const = 0;
    [[nodiscard]] virtual QVariantList presets() const = 0;
    [[nodiscard]] QString periodName() const { return m_dateFilter ? m_dateFilter->displayName() : QString(); }
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    /// The registered detail controller, or none.
    [[nodiscard]] virtual ShiftDetailCtrl *shiftDetailCtrl() const = 0;

    /// The request of the next page: the page counter, 20 rows on a tablet or desktop and 10 on a
    /// phone, the period's days as "yyyy-MM-dd" (both empty without one), no start flag.
    [[nodiscard]] virtual ListShiftRequest listShiftRequest() const = 0;
    /// Loads one page: the first replaces the list, a load-more appends. An answer that a newer
    /// first-page load overtook (another period, a refresh) is dropped.
    virtual QCoro::Task<> getListShift(bool isLoadmore = false) = 0;
    /// Page 0 again, then the refresh indicator ends.
    virtual QCoro::Task<> refresh() = 0;
    /// The next page, then the load-more indicator ends.
    virtual QCoro::Task<> loadMore() = 0;
    /// Sets (or clears) the period and reloads page 0.
    virtual QCoro::Task<> filterDate(DateFilterModel period) = 0;
    virtual QCoro::Task<> clearFilter() = 0;
    /// The filter sheet with the current period; what it gives back applies ("reset" clears).
    virtual void showFilterPage() = 0;
    /// What the filter sheet gave back (its result map, or nothing when it was dismissed).
    virtual void applyFilterResult(const QVariant &result) = 0;
    [[nodiscard]] virtual OpenShiftRequest getOpenShiftRequest(const QString &description, qint64 amount) const = 0;
    [[nodiscard]] virtual CloseShiftRequest getCloseShiftRequest(
        const QString &description, double expectedCash, qint64 amount, qint64 shiftId) const = 0;
    virtual QCoro::Task<> openShift(QString description, qint64 amount) = 0;
    virtual QCoro::Task<> closeShift(QString description, double expectedCash, qint64 amount, qint64 shiftId) = 0;
    /// Asks whether a shift can be opened; the banners follow the answer.
    virtual QCoro::Task<> checkShiftStatus() = 0;
    /// The detail pane shows the shift (tablet or desktop), or "/shiftDetail" opens with its id
    /// (phone) and the first page reloads when it closes.
    virtual QCoro::Task<> goToDetail(qint64 shiftId) = 0;
    /// The banner's flow: the money sheet in open mode, then openShift. Once at a time.
    virtual QCoro::Task<> openShiftFromBanner() = 0;
    /// A row's close: the money sheet in close mode, then closeShift with the row's expected
    /// cash (0 without one). Once at a time.
    virtual QCoro::Task<> closeShiftOfRow(int row) = 0;

    // What the page calls.
    Q_INVOKABLE void onRefresh() { refresh(); }
    Q_INVOKABLE void onLoadMore() { loadMore(); }
    /// A tap on the chip at `index`: the same period again clears it, another one sets it.
    Q_INVOKABLE virtual void tapPreset(int index) = 0;
    Q_INVOKABLE void tapFilter() { showFilterPage(); }
    Q_INVOKABLE void tapOpenShift() { openShiftFromBanner(); }
    Q_INVOKABLE void tapCloseShift(int row) { closeShiftOfRow(row); }
    Q_INVOKABLE void openRow(int row);

Q_SIGNALS:
    void bannerChanged();
    void filterChanged();

protected:
    /// The list's shifts and their rows, replaced or extended together.
    void setItems(QList<ShiftDetailModel> shifts, const QDateTime &now, std::optional<qint64> ownerId);
    void appendItems(const QList<ShiftDetailModel> &shifts, const QDateTime &now, std::optional<qint64> ownerId);
    void setDateFilter(std::optional<DateFilterModel> period);

    RecordListModel<ShiftView> m_rows;
    QList<ShiftDetailModel> m_items;

private:
    std::optional<DateFilterModel> m_dateFilter;
};

} // namespace qorv::shift
