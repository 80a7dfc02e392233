#pragma once

#include "profitrow.h"
#include "profitsort.h"

#include "chart/basechartcontroller.h"
#include "chart/reportperiod.h"
#include "model/reportproductprofitstats.h"

#include "models/recordlistmodel.h"

#include <QColor>
#include <QVariantList>

namespace qorv::report {

/// The product profit report of the shared period: the products with their quantity, revenue and
/// profit as the back-end computes them, closed by a totals line. A phone sorts by one number
/// column at a time (each column none → desc → asc → desc, the product title clearing it); a
/// tablet or desktop sorts by any column, first tap ascending. A reload keeps the sort.
class ProductProfitStatsController : public BaseChartController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the profit route")
    /// The phone headers: {title, sort, flex, alignment} each.
    Q_PROPERTY(QVariantList headers READ headers NOTIFY headersChanged)
    /// The phone lines in the current sort.
    Q_PROPERTY(qorv::RecordListModelBase *rows READ rowsModel CONSTANT)
    /// The phone totals line (empty until an answer arrives).
    Q_PROPERTY(QVariantMap total READ total NOTIFY statsChanged)
    Q_PROPERTY(bool hasTotal READ hasTotal NOTIFY statsChanged)
    /// The tablet lines in `sortType`.
    Q_PROPERTY(qorv::RecordListModelBase *wideRows READ wideRowsModel CONSTANT)
    /// The same lines as table rows: {cells: [{value}, …]} for position, product, quantity,
    /// revenue and profit.
    Q_PROPERTY(QVariantList wideTableRows READ wideTableRows NOTIFY dataChanged)
    Q_PROPERTY(QVariantMap wideTotal READ wideTotal NOTIFY statsChanged)
    Q_PROPERTY(bool hasWideTotal READ hasWideTotal NOTIFY statsChanged)
    /// The tablet's sort (a ProfitSort.Type).
    Q_PROPERTY(int sortType READ sortTypeValue NOTIFY sortTypeChanged)
    /// The layout the controller was made for.
    Q_PROPERTY(bool wide READ wide CONSTANT)
    Q_PROPERTY(QColor sortActiveColor READ sortActiveColor CONSTANT)

public:
    static inline const QString kRoute = QStringLiteral("/reportProfit");

    ProductProfitStatsController(
        bool wide, ReportPeriod &period, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The route's controller for the layout of the moment, registered for the page's life.
    static ProductProfitStatsController *obtain(const Services &services = Services::process());
    static QUrl page();

    /// Loads the first answer at once.
    void onInit() override;

    /// A tap on phone header `index` (0 product, 1 quantity, 2 revenue, 3 profit).
    Q_INVOKABLE void tapHeader(int index);
    /// A tap on a tablet header: the column (a ProfitSort.Column) sorts ascending first.
    Q_INVOKABLE void tapWideColumn(int column);
    /// The tablet's sort becomes `type` and its lines are ordered again.
    void sortWindow(ProfitSort::Type type);

    [[nodiscard]] bool wide() const { return m_wide; }
    [[nodiscard]] const std::optional<ReportProductProfitStats> &stats() const { return m_stats; }
    [[nodiscard]] const PhoneProfitSort<ReportProductProfitStatsDetail> &phoneSort() const { return m_phone; }
    [[nodiscard]] const QList<ReportProductProfitStatsDetail> &tabletDisplayed() const { return m_tabletDisplayed; }
    [[nodiscard]] const std::optional<ReportProductProfitStatsDetail> &phoneTotal() const { return m_phoneTotal; }
    [[nodiscard]] const std::optional<ReportProductProfitStatsDetail> &tabletTotal() const { return m_tabletTotal; }
    [[nodiscard]] ProfitSort::Type sortType() const { return m_sortType; }
    [[nodiscard]] int sortTypeValue() const { return int(m_sortType); }

    [[nodiscard]] QVariantList headers() const;
    [[nodiscard]] RecordListModelBase *rowsModel() { return &m_rows; }
    [[nodiscard]] RecordListModelBase *wideRowsModel() { return &m_wideRows; }
    [[nodiscard]] QVariantMap total() const;
    [[nodiscard]] bool hasTotal() const { return m_phoneTotal.has_value(); }
    [[nodiscard]] QVariantMap wideTotal() const;
    [[nodiscard]] QVariantList wideTableRows() const;
    [[nodiscard]] bool hasWideTotal() const { return m_tabletTotal.has_value(); }
    [[nodiscard]] static QColor sortActiveColor() { return QColor::fromRgba(0xFF008080); }

    /// A line as the phone shows it: the quantity in its plain decimal form, the money figures
    /// grouped without a currency word ("--" for 0).
    [[nodiscard]] static ProfitRow phoneRow(const ReportProductProfitStatsDetail &line);
    /// A line as the tablet shows it: position, quantity without decimals (grouped), money in the
    /// full form.
    [[nodiscard]] static ProfitRow wideRow(const ReportProductProfitStatsDetail &line, int position);

Q_SIGNALS:
    void headersChanged();
    void statsChanged();
    void sortTypeChanged();
    /// The tables redraw (update id 1).
    void dataChanged();

protected:
    /// The profit report has no grouping: the shared query's type is cleared before it is sent.
    void beforeLoad() override;
    QCoro::Task<Outcome> load(ReportParamsRequest params, quint64 generation) override;
    /// Nothing shown (the sorts stay).
    void clearContent() override;

private:
    void handleResponse(const ReportProductProfitStats &stats);
    [[nodiscard]] ReportProductProfitStatsDetail totalsLine(const ReportProductProfitStats &stats) const;
    void showPhoneRows();
    void showWideRows();

    const bool m_wide;
    std::optional<ReportProductProfitStats> m_stats;
    PhoneProfitSort<ReportProductProfitStatsDetail> m_phone;
    QList<ReportProductProfitStatsDetail> m_tabletSource;
    QList<ReportProductProfitStatsDetail> m_tabletDisplayed;
    std::optional<ReportProductProfitStatsDetail> m_phoneTotal;
    std::optional<ReportProductProfitStatsDetail> m_tabletTotal;
    ProfitSort::Type m_sortType = ProfitSort::Type::None;
    RecordListModel<ProfitRow> m_rows;
    RecordListModel<ProfitRow> m_wideRows;
};

} // namespace qorv::report
