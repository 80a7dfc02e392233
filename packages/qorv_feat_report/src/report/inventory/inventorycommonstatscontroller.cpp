#include "inventorycommonstatscontroller.h"

#include "model/moneyformat.h"
#include "reportlog.h"

#include "utils/appconfig.h"

#include <QPointer>

#include <cmath>

namespace qorv::report {

InventoryCommonStatsController::InventoryCommonStatsController(bool wide, const Services &services, QObject *parent)
    : BaseChartController(services, parent)
    , m_appConfig(*services.appConfig)
    , m_wide(wide)
{
}

void InventoryCommonStatsController::onInit()
{
    BaseChartController::onInit();
    fetchData();
}

void InventoryCommonStatsController::reload()
{
    fetchData();
}

QCoro::Task<> InventoryCommonStatsController::fetchData(std::optional<ReportParamsRequest> params)
{
    const QPointer<InventoryCommonStatsController> self(this);
    if (params)
        setParams(*params);
    cancelAllRequests();
    showLoading();
    m_page = 0;
    const quint64 serial = ++m_fetchSerial;
    co_await getInventoryCommonStats(Kind::FirstPage);
    if (!self)
        co_return;
    // A newer load clears the flag when it ends.
    if (serial == m_fetchSerial)
        hideLoading();
}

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
    m_page = 0;
    co_await getInventoryCommonStats(Kind::FirstPage);
    if (self)
        setRefreshing(false);
}

QCoro::Task<> InventoryCommonStatsController::loadMore()
{
    // One page at a time: a second pull-up while one is on its way would ask the same list
    // for two pages whose answers may cross.
    if (m_loadingMore)
        co_return;
    const QPointer<InventoryCommonStatsController> self(this);
    setLoadingMore(true);
    ++m_page;
    const quint64 generation = m_generation;
    const bool applied = co_await getInventoryCommonStats(Kind::NextPage);
    if (!self)
        co_return;
    // A page that did not arrive is asked again by the next pull-up, so no page is skipped.
    if (!applied && generation == m_generation && m_page > 0)
        --m_page;
    setLoadingMore(false);
}

QCoro::Task<bool> InventoryCommonStatsController::getInventoryCommonStats(Kind kind)
{
    if (m_appConfig.isOffline())
        co_return false;
    const QPointer<InventoryCommonStatsController> self(this);
    if (kind == Kind::FirstPage)
        ++m_generation;
    const quint64 generation = m_generation;
    const ReportParamsRequest query = currentParams();
    const auto answer
        = co_await repository().getInventoryCommonStats(query.comId, query.fromDate, query.toDate, m_page, pageSize());
    if (!self || generation != m_generation)
        co_return false;
    if (!answer || !answer->status || !answer->data) {
        if (answer && !answer->status)
            qCWarning(lcReport) << "the stock page was refused:" << answer->firstMessage();
        co_return false;
    }
    m_data = *answer->data;
    const QList<ReportInventoryCommonStatsDetail> &page = m_data->detail;
    if (kind == Kind::FirstPage) {
        m_items = page;
        QList<InventoryRow> rows;
        int position = 1;
        for (const auto &product : page)
            rows.append(row(product, position++));
        m_rows.setItems(std::move(rows));
    } else {
        int position = int(m_items.size()) + 1;
        m_items.append(page);
        QList<InventoryRow> rows;
        for (const auto &product : page)
            rows.append(row(product, position++));
        m_rows.append(rows);
    }
    Q_EMIT dataChanged();
    co_return true;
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
