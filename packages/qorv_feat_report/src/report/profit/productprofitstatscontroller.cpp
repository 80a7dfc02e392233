/*
 * Loads the product profit report and turns it into ready-to-show rows for one layout, phone or
 * wide, fixed at construction. onInit() starts the fetch, load() passes a good answer to
 * handleResponse(), and that fills only the source, total and row model of the layout in use.
 * Header taps reorder the lines already held, without a new request. The totals line is kept apart
 * from the product lines, so no sort can move it.
 */
#include "productprofitstatscontroller.h"

#include "model/moneyformat.h"
#include "reportlog.h"

#include "chart/reportcharts.h"

#include "platform/registry/registry.h"
#include "platform/tr/tr.h"
#include "utils/appconfig.h"
#include "utils/currencyutils.h"

#include <QPointer>

namespace qorv::report {

ProductProfitStatsController::ProductProfitStatsController(
    bool wide, ReportPeriod &period, const Services &services, QObject *parent)
    : BaseChartController(period, services, parent)
    , m_wide(wide)
{
}

ProductProfitStatsController *ProductProfitStatsController::obtain(const Services &services)
{
    // The layout of the moment the route is built; a later resize keeps this page.
    const bool wide = services.appConfig->isTabletDevice();
    return services.registry->put<ProductProfitStatsController>(
        makeShared<ProductProfitStatsController>(wide, ReportControllers::period(services), services));
}

QUrl ProductProfitStatsController::page()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Report/qml/report/profit/ReportProfitRoute.qml"));
}

void ProductProfitStatsController::onInit()
{
    BaseChartController::onInit();
    fetchData();
}

void ProductProfitStatsController::beforeLoad()
{
    // The type is cleared both in the period and in this controller's own parameters; resetting
    // only one would leave a grouping in the other.
    m_period.setType(std::nullopt);
    m_params.type.reset();
}

QCoro::Task<BaseChartController::Outcome> ProductProfitStatsController::load(
    ReportParamsRequest params, quint64 generation)
{
    // The controller may be destroyed while the request is pending, so no member may be touched
    // after the wait until this pointer has been checked.
    const QPointer<ProductProfitStatsController> self(this);
    const auto answer = co_await repository().getProductProfitStats(std::move(params));
    // `self` is tested first because isCurrent() is itself a member call. An answer overtaken by a
    // newer load is dropped without touching what is shown.
    if (!self || !isCurrent(generation))
        co_return Outcome::Superseded;
    // A missing answer, a refused status and an answer without data all fail; only the refusal is
    // logged here, with its message.
    if (!answer || !answer->status || !answer->data) {
        if (answer && !answer->status)
            qCWarning(lcReport) << "the profit report was refused:" << answer->firstMessage();
        co_return Outcome::Failed;
    }
    handleResponse(*answer->data);
    co_return Outcome::Loaded;
}

void ProductProfitStatsController::clearContent()
{
    m_stats.reset();
    m_phoneTotal.reset();
    m_tabletTotal.reset();
    m_tabletSource.clear();
    m_tabletDisplayed.clear();
    // The row models hold their own finished rows, so emptying the sources alone would leave the
    // old lines on screen.
    m_phone.setSource({});
    m_rows.clear();
    m_wideRows.clear();
    Q_EMIT statsChanged();
    Q_EMIT dataChanged();
}

void ProductProfitStatsController::handleResponse(const ReportProductProfitStats &stats)
{
    m_stats = stats;
    const ReportProductProfitStatsDetail total = totalsLine(stats);
    if (m_wide) {
        m_tabletTotal = total;
        m_tabletSource = stats.detail;
        // Passing the present sort orders the new lines by it and emits no sortTypeChanged().
        sortWindow(m_sortType);
    } else {
        m_phoneTotal = total;
        m_phone.setSource(stats.detail);
        showPhoneRows();
    }
    Q_EMIT statsChanged();
    Q_EMIT dataChanged();
}

ReportProductProfitStatsDetail ProductProfitStatsController::totalsLine(const ReportProductProfitStats &stats) const
{
    // The figures are the report's own totals, not a sum over the lines.
    ReportProductProfitStatsDetail total;
    total.id = -1;
    total.name = m_tr.t(QStringLiteral("report_product_profit_stats_total"));
    total.quantity = stats.totalQuantity;
    total.revenue = stats.totalRevenue;
    total.profit = stats.totalProfit;
    return total;
}

void ProductProfitStatsController::tapHeader(int index)
{
    m_phone.tap(index);
    showPhoneRows();
    Q_EMIT headersChanged();
    Q_EMIT dataChanged();
}

void ProductProfitStatsController::tapWideColumn(int column)
{
    // The number comes from QML, so it is checked before the cast. The test relies on Product and
    // Profit being the lowest and highest columns.
    if (column < int(ProfitSort::Column::Product) || column > int(ProfitSort::Column::Profit))
        return;
    // From no sort, a first tap on revenue gives RevenueAsc and a second gives RevenueDesc.
    sortWindow(ProfitSort::nextWideSort(m_sortType, ProfitSort::Column(column)));
    Q_EMIT dataChanged();
}

void ProductProfitStatsController::sortWindow(ProfitSort::Type type)
{
    // Compared before the member is overwritten, since afterwards the two would always be equal.
    const bool changed = type != m_sortType;
    m_sortType = type;
    // Sorting starts from the lines as received, not from the previous display order, so earlier
    // taps leave no trace in the result.
    m_tabletDisplayed = sortedForWide(m_tabletSource, type);
    showWideRows();
    if (changed)
        Q_EMIT sortTypeChanged();
}

void ProductProfitStatsController::showPhoneRows()
{
    QList<ProfitRow> rows;
    for (const auto &line : m_phone.displayed())
        rows.append(phoneRow(line));
    m_rows.setItems(std::move(rows));
}

void ProductProfitStatsController::showWideRows()
{
    QList<ProfitRow> rows;
    // Positions number the displayed order, not the products: after any sort the top row is 1
    // again.
    int position = 1;
    for (const auto &line : std::as_const(m_tabletDisplayed))
        rows.append(wideRow(line, position++));
    m_wideRows.setItems(std::move(rows));
}

QVariantList ProductProfitStatsController::headers() const
{
    QVariantList out;
    // The enums go out as plain integers, and titles are translated on each read.
    for (const ProfitHeader &h : m_phone.headers()) {
        out.append(QVariantMap{{QStringLiteral("title"), m_tr.t(h.titleKey)}, {QStringLiteral("sort"), int(h.sort)},
            {QStringLiteral("flex"), h.flex}, {QStringLiteral("alignment"), int(h.alignment)}});
    }
    return out;
}

QVariantMap ProductProfitStatsController::total() const
{
    return m_phoneTotal ? rec::toVariantMap(phoneRow(*m_phoneTotal)) : QVariantMap();
}

QVariantMap ProductProfitStatsController::wideTotal() const
{
    if (!m_tabletTotal)
        return {};
    // Position 0 leaves `no` empty, which frees that column for the label.
    ProfitRow row = wideRow(*m_tabletTotal, 0);
    // The footer: "Tổng cộng" under the position column, nothing under the product's.
    row.no = m_tabletTotal->name;
    row.name.clear();
    return rec::toVariantMap(row);
}

QVariantList ProductProfitStatsController::wideTableRows() const
{
    QVariantList rows;
    for (const ProfitRow &r : m_wideRows.items()) {
        QVariantList cells;
        // The cells are positional, so this order must match the table's columns. The unit name
        // gets no cell.
        for (const QString &value : {r.no, r.name, r.quantity, r.revenue, r.profit})
            cells.append(QVariantMap{{QStringLiteral("value"), value}});
        rows.append(QVariantMap{{QStringLiteral("cells"), cells}});
    }
    return rows;
}

ProfitRow ProductProfitStatsController::phoneRow(const ReportProductProfitStatsDetail &line)
{
    ProfitRow row;
    row.name = line.name;
    row.unitName = line.unitName.value_or(QString());
    // Fifteen significant digits drop trailing zeros and binary rounding noise: 3.0 gives "3", and
    // 0.1 + 0.2 gives "0.3".
    row.quantity = QString::number(line.quantity, 'g', 15);
    row.revenue = MoneyFormat::toFullMoneyFormat(line.revenue, QString());
    row.profit = MoneyFormat::toFullMoneyFormat(line.profit, QString());
    return row;
}

ProfitRow ProductProfitStatsController::wideRow(const ReportProductProfitStatsDetail &line, int position)
{
    ProfitRow row;
    // Any position below 1 means an unnumbered line.
    row.no = position > 0 ? QString::number(position) : QString();
    row.name = line.name;
    row.unitName = line.unitName.value_or(QString());
    row.quantity = CurrencyUtils::formatCurrencyForeign(line.quantity, 0);
    row.revenue = MoneyFormat::toFullMoneyFormat(line.revenue);
    row.profit = MoneyFormat::toFullMoneyFormat(line.profit);
    return row;
}

} // namespace qorv::report
