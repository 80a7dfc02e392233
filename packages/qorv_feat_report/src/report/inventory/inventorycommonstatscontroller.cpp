/*
 * Loads stock in numbered pages, counted from 0, and keeps the totals, the raw products and the
 * display rows in step. A base load and a pull-down both ask for page 0 and replace the list; a
 * pull-up asks for the next page and appends. Each request carries a check that is run after the
 * wait, so an answer is applied only while its load is still the current one. The page counter is
 * shared by all three paths, so it has to be set before the request starts.
 */
#include "inventorycommonstatscontroller.h"

#include "model/moneyformat.h"
#include "reportlog.h"

#include "utils/appconfig.h"

#include <QPointer>

#include <cmath>

namespace qorv::report {

InventoryCommonStatsController::InventoryCommonStatsController(
    bool wide, ReportPeriod &period, const Services &services, QObject *parent)
    : BaseChartController(period, services, parent)
    , m_wide(wide)
{
}

void InventoryCommonStatsController::onInit()
{
    BaseChartController::onInit();
    fetchData();
}

QCoro::Task<BaseChartController::Outcome> InventoryCommonStatsController::load(
    ReportParamsRequest params, quint64 generation)
{
    // Pulls started later copy this number, which ties their answers to this load: once a newer
    // load begins, isCurrent fails for them.
    m_loadGeneration = generation;
    m_page = 0;
    const QPointer<InventoryCommonStatsController> self(this);
    // Named, not a temporary in the call: GCC 12 copies a coroutine argument's temporary
    // without its reference counts.
    std::function<bool()> wanted = [self, generation] { return self && self->isCurrent(generation); };
    co_return co_await getInventoryCommonStats(std::move(params), Kind::FirstPage, std::move(wanted));
}

void InventoryCommonStatsController::clearContent()
{
    m_data.reset();
    m_items.clear();
    m_rows.clear();
    m_page = 0;
    Q_EMIT dataChanged();
}

// A QCoro task starts at once and runs on after its handle is dropped, so views can call this as a
// plain void method.
void InventoryCommonStatsController::onRefresh()
{
    refresh();
}

void InventoryCommonStatsController::onLoadMore()
{
    loadMore();
}

QCoro::Task<> InventoryCommonStatsController::refresh()
{
    const QPointer<InventoryCommonStatsController> self(this);
    setRefreshing(true);
    // Offline, nothing is asked and the list stays; the flag goes on and straight off again, so a
    // view bound to it still sees the pull end.
    if (!m_appConfig.isOffline()) {
        m_page = 0;
        // Raising the serial also drops a pull-up still on its way, whose page would otherwise be
        // appended to the renewed list.
        const quint64 serial = ++m_refreshSerial;
        const quint64 generation = m_loadGeneration;
        std::function<bool()> wanted = [self, serial, generation] {
            return self && self->m_refreshSerial == serial && self->isCurrent(generation);
        };
        co_await getInventoryCommonStats(m_params, Kind::FirstPage, std::move(wanted));
    }
    if (self)
        setRefreshing(false);
}

QCoro::Task<> InventoryCommonStatsController::loadMore()
{
    // One page at a time: two pages asked together could arrive in either order.
    if (m_loadingMore || m_appConfig.isOffline())
        co_return;
    const QPointer<InventoryCommonStatsController> self(this);
    // The flag is set before the first wait, so a second pull-up in the meantime returns at the
    // test above.
    setLoadingMore(true);
    ++m_page;
    // The serial is only copied here, not raised: a pull-up never cancels a pull-down.
    const quint64 serial = m_refreshSerial;
    const quint64 generation = m_loadGeneration;
    const auto wanted
        = [self, serial, generation] { return self && self->m_refreshSerial == serial && self->isCurrent(generation); };
    const Outcome outcome = co_await getInventoryCommonStats(m_params, Kind::NextPage, wanted);
    if (!self)
        co_return;
    // A page that did not arrive is asked again by the next pull-up, so no page is skipped.
    if (outcome == Outcome::Failed && m_page > 0)
        --m_page;
    setLoadingMore(false);
}

QCoro::Task<BaseChartController::Outcome> InventoryCommonStatsController::getInventoryCommonStats(
    ReportParamsRequest params, Kind kind, std::function<bool()> stillWanted)
{
    // The page is copied before the wait, as m_page may change while the request runs.
    const int page = m_page;
    const auto answer
        = co_await repository().getInventoryCommonStats(params.comId, params.fromDate, params.toDate, page, pageSize());
    // This test comes before any member is touched: the check lives in the coroutine's own frame
    // and answers false once the controller is gone.
    if (!stillWanted())
        co_return Outcome::Superseded;
    if (!answer || !answer->status || !answer->data) {
        if (answer && !answer->status)
            qCWarning(lcReport) << "the stock page was refused:" << answer->firstMessage();
        co_return Outcome::Failed;
    }
    apply(*answer->data, kind);
    co_return Outcome::Loaded;
}

void InventoryCommonStatsController::apply(const ReportInventoryCommonStats &answer, Kind kind)
{
    // The totals come from the newest answer, whichever page it was. The detail list in m_data is
    // that one page, while m_items gathers them all.
    m_data = answer;
    const QList<ReportInventoryCommonStatsDetail> &page = answer.detail;
    QList<InventoryRow> rows;
    // Numbering continues from the products already held, so it is read before the append: with 20
    // items the next page starts at 21.
    int position = kind == Kind::FirstPage ? 1 : int(m_items.size()) + 1;
    for (const auto &product : page)
        rows.append(row(product, position++));
    if (kind == Kind::FirstPage) {
        m_items = page;
        m_rows.setItems(std::move(rows));
    } else {
        m_items.append(page);
        m_rows.append(rows);
    }
    Q_EMIT dataChanged();
}

void InventoryCommonStatsController::setRefreshing(bool on)
{
    if (m_refreshing == on)
        return;
    m_refreshing = on;
    Q_EMIT refreshStateChanged();
}

void InventoryCommonStatsController::setLoadingMore(bool on)
{
    if (m_loadingMore == on)
        return;
    m_loadingMore = on;
    Q_EMIT refreshStateChanged();
}

// Before the first answer, and after clearContent, the totals are formatted as 0.
QString InventoryCommonStatsController::valueShort() const
{
    return MoneyFormat::toMoneyFormat(m_data ? m_data->toValue : 0.0);
}

QString InventoryCommonStatsController::valueFull() const
{
    return MoneyFormat::toFullMoneyFormat(m_data ? m_data->toValue : 0.0);
}

QString InventoryCommonStatsController::onHandShort() const
{
    return MoneyFormat::toMoneyFormat(m_data ? m_data->toOnHand : 0.0);
}

QString InventoryCommonStatsController::onHandFull() const
{
    return MoneyFormat::toFullMoneyFormat(m_data ? m_data->toOnHand : 0.0);
}

QVariantList InventoryCommonStatsController::tableRows() const
{
    QVariantList rows;
    // The table is rebuilt from all the loaded rows on each read, with the cells in the fixed
    // order of the list below.
    for (const InventoryRow &r : m_rows.items()) {
        QVariantList cells;
        for (const QString &value : {r.no, r.code2, r.name, r.onHand, r.value})
            cells.append(QVariantMap{{QStringLiteral("value"), value}});
        rows.append(QVariantMap{{QStringLiteral("cells"), cells}});
    }
    return rows;
}

InventoryRow InventoryCommonStatsController::row(const ReportInventoryCommonStatsDetail &product, int position)
{
    InventoryRow r;
    r.no = QString::number(position);
    r.code2 = product.code2;
    r.name = product.name;
    // Cut towards zero: 12.75 gives 12, -0.5 gives 0 (never "-0").
    const double whole = std::trunc(product.toOnHand);
    r.onHand = QString::number(qint64(whole));
    r.value = MoneyFormat::toFullMoneyFormat(product.toValue);
    return r;
}

} // namespace qorv::report
