#pragma once

#include "inventoryrow.h"

#include "chart/basechartcontroller.h"
#include "chart/reportperiod.h"
#include "model/reportinventorycommonstats.h"

#include "models/recordlistmodel.h"

#include <QColor>

#include <functional>

namespace qorv::report {

/// The stock of the shared period: its value and quantity on hand, and the products page by page
/// (10 a page on a phone, 20 on a tablet or desktop). A first page (a new period, a reload, a
/// pull-down) replaces the list; a pull-up appends the next page. An answer that a newer first
/// page has superseded is dropped, and a page that failed is asked again by the next pull-up.
class InventoryCommonStatsController : public BaseChartController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the view that shows it")
    Q_PROPERTY(qorv::RecordListModelBase *items READ itemsModel CONSTANT)
    /// The same lines as table rows: {cells: [{value}, …]} for position, code, name, quantity on
    /// hand and value.
    Q_PROPERTY(QVariantList tableRows READ tableRows NOTIFY dataChanged)
    /// An answer has arrived (the list shows from then on).
    Q_PROPERTY(bool hasData READ hasData NOTIFY dataChanged)
    /// The totals: short ("1.5Tr", "--" for 0) and full ("1,500,000  ₫").
    Q_PROPERTY(QString valueShort READ valueShort NOTIFY dataChanged)
    Q_PROPERTY(QString valueFull READ valueFull NOTIFY dataChanged)
    Q_PROPERTY(QString onHandShort READ onHandShort NOTIFY dataChanged)
    Q_PROPERTY(QString onHandFull READ onHandFull NOTIFY dataChanged)
    /// A pull-down or a pull-up is on its way.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshStateChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY refreshStateChanged)
    Q_PROPERTY(QColor valueColor READ valueColor CONSTANT)
    Q_PROPERTY(QColor onHandColor READ onHandColor CONSTANT)
    Q_PROPERTY(QColor rowValueColor READ rowValueColor CONSTANT)

public:
    InventoryCommonStatsController(
        bool wide, ReportPeriod &period, const Services &services = Services::process(), QObject *parent = nullptr);

    /// Loads the first page (fetchData: the first page again, for a new period or a tap on the
    /// title).
    void onInit() override;
    /// Pull-down: the first page again, replacing the list.
    Q_INVOKABLE void onRefresh();
    /// Pull-up: the next page, appended. One at a time.
    Q_INVOKABLE void onLoadMore();

    [[nodiscard]] int pageSize() const { return m_wide ? 20 : 10; }
    [[nodiscard]] int page() const { return m_page; }
    [[nodiscard]] const std::optional<ReportInventoryCommonStats> &data() const { return m_data; }
    [[nodiscard]] const QList<ReportInventoryCommonStatsDetail> &items() const { return m_items; }
    [[nodiscard]] RecordListModelBase *itemsModel() { return &m_rows; }
    [[nodiscard]] bool hasData() const { return m_data.has_value(); }
    [[nodiscard]] QVariantList tableRows() const;
    [[nodiscard]] QString valueShort() const;
    [[nodiscard]] QString valueFull() const;
    [[nodiscard]] QString onHandShort() const;
    [[nodiscard]] QString onHandFull() const;
    [[nodiscard]] bool refreshing() const { return m_refreshing; }
    [[nodiscard]] bool loadingMore() const { return m_loadingMore; }
    [[nodiscard]] static QColor valueColor() { return QColor::fromRgba(0xFF09B409); }
    [[nodiscard]] static QColor onHandColor() { return QColor::fromRgba(0xFFF36F21); }
    [[nodiscard]] static QColor rowValueColor() { return QColor::fromRgba(0xFFEB5624); }

    [[nodiscard]] static InventoryRow row(const ReportInventoryCommonStatsDetail &product, int position);

Q_SIGNALS:
    /// The totals and the list redraw (update id 1).
    void dataChanged();
    void refreshStateChanged();

protected:
    /// The first page (fetchData).
    QCoro::Task<Outcome> load(ReportParamsRequest params, quint64 generation) override;
    void clearContent() override;

private:
    enum class Kind { FirstPage, NextPage };
    /// Asks for `m_page` of `params`; the answer is applied while `stillWanted` holds.
    QCoro::Task<Outcome> getInventoryCommonStats(
        ReportParamsRequest params, Kind kind, std::function<bool()> stillWanted);
    void apply(const ReportInventoryCommonStats &answer, Kind kind);
    QCoro::Task<> refresh();
    QCoro::Task<> loadMore();
    void setRefreshing(bool on);
    void setLoadingMore(bool on);

    const bool m_wide;
    std::optional<ReportInventoryCommonStats> m_data;
    QList<ReportInventoryCommonStatsDetail> m_items;
    RecordListModel<InventoryRow> m_rows;
    int m_page = 0;
    bool m_refreshing = false;
    bool m_loadingMore = false;
    /// The newest load of the base (a new period or a reload); a pull's answer is dropped when
    /// one started after it.
    quint64 m_loadGeneration = 0;
    /// Bumped by each pull-down: an older pull's answer is dropped.
    quint64 m_refreshSerial = 0;
};

} // namespace qorv::report
