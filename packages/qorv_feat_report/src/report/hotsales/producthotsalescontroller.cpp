/*
 * Loads the product ranking and turns each answer into display rows. Starting or choosing another
 * ranking calls fetchData, and load then sends the period with the current ranking. An accepted
 * answer replaces both the raw list and the row model before the views are told; a superseded or
 * failed one leaves them alone here.
 */
#include "producthotsalescontroller.h"

#include "model/moneyformat.h"
#include "reportlog.h"

#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "utils/currencyutils.h"

#include <QPointer>

namespace qorv::report {

namespace {
// Without a last company the answer is false. The constructor reads this once, so a later change
// of company does not alter an existing controller.
bool gasBusiness(const AppInfor &appInfor)
{
    const auto company = appInfor.lastCompany();
    return company && company->businessType == 4;
}
} // namespace

ProductHotSalesController::ProductHotSalesController(ReportPeriod &period, const Services &services, QObject *parent)
    : BaseChartController(period, services, parent)
    , m_router(*services.router)
    , m_isGas(gasBusiness(*services.appInfor))
{
}

void ProductHotSalesController::onInit()
{
    BaseChartController::onInit();
    fetchData();
}

// The names stand in the order of the values setOrder accepts, so a position in this list can
// serve as its argument.
QStringList ProductHotSalesController::orderNames() const
{
    return {m_tr.t(displayNameKey(ProductHotSalesStatsOrder::revenueDesc)),
        m_tr.t(displayNameKey(ProductHotSalesStatsOrder::quantityDesc))};
}

void ProductHotSalesController::setOrder(int order)
{
    // The range is tested before the cast, so a number from a view outside the two rankings
    // changes nothing and starts no load.
    if (order != int(ProductHotSalesStatsOrder::revenueDesc) && order != int(ProductHotSalesStatsOrder::quantityDesc))
        return;
    const auto chosen = ProductHotSalesStatsOrder(order);
    if (chosen == m_order)
        return;
    // The ranking must be set before fetchData, because load copies m_order into its query.
    m_order = chosen;
    Q_EMIT orderChanged();
    fetchData();
}

void ProductHotSalesController::openAll()
{
    m_router.push(QStringLiteral("/reportProfit"));
}

QCoro::Task<BaseChartController::Outcome> ProductHotSalesController::load(
    ReportParamsRequest params, quint64 generation)
{
    const QPointer<ProductHotSalesController> self(this);
    // A named query: GCC 12 copies a braced temporary into a coroutine's parameter without its
    // strings' reference counts (they were freed twice).
    ProductHotSalesStatsRequestParams query;
    query.params = std::move(params);
    query.order = m_order;
    const auto answer = co_await repository().getProductHotSalesStats(std::move(query));
    // A newer load (another ranking or period) owns the list now.
    if (!self || !isCurrent(generation))
        co_return Outcome::Superseded;
    // No answer, a refusal and an answer without data all count as failed, but only a refusal is
    // logged, since it carries a message.
    if (!answer || !answer->status || !answer->data) {
        if (answer && !answer->status)
            qCWarning(lcReport) << "the hot-selling products were refused:" << answer->firstMessage();
        co_return Outcome::Failed;
    }
    handleResponse(*answer->data);
    co_return Outcome::Loaded;
}

// Resetting the optional makes hasData false, just as an empty answer does.
void ProductHotSalesController::clearContent()
{
    m_data.reset();
    m_rows.clear();
    Q_EMIT dataChanged();
}

void ProductHotSalesController::handleResponse(QList<ProductHotSalesStats> list)
{
    QList<HotSalesRow> rows;
    int position = 1;
    // Rows are built before the list is moved into m_data, since the move takes its contents.
    // Positions start at 1 on each answer.
    for (const auto &product : std::as_const(list))
        rows.append(row(product, position++));
    m_data = std::move(list);
    m_rows.setItems(std::move(rows));
    Q_EMIT dataChanged();
}

HotSalesRow ProductHotSalesController::row(const ProductHotSalesStats &product, int position)
{
    HotSalesRow r;
    r.no = QString::number(position);
    r.name = product.name;
    r.unitName = product.unitName.value_or(QString());
    r.nameHtml = r.name.toHtmlEscaped();
    r.unitNameHtml = r.unitName.toHtmlEscaped();
    r.amount = CurrencyUtils::formatCurrencyForeign(product.totalAmount);
    r.amountShort = MoneyFormat::toMoneyFormat(product.totalAmount);
    r.quantity = CurrencyUtils::formatCurrencyForeign(product.totalQuantity);
    r.image = product.image.value_or(QString());
    r.amountValue = product.totalAmount;
    r.quantityValue = product.totalQuantity;
    return r;
}

} // namespace qorv::report
