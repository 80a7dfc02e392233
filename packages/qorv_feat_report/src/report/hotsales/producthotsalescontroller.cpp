#include "producthotsalescontroller.h"

#include "model/moneyformat.h"
#include "reportlog.h"

#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

#include <QPointer>

namespace qorv::report {

ProductHotSalesController::ProductHotSalesController(const Services &services, QObject *parent)
    : BaseChartController(services, parent)
    , m_router(*services.router)
{
}

void ProductHotSalesController::onInit()
{
    BaseChartController::onInit();
    fetchData();
}

QStringList ProductHotSalesController::orderNames() const
{
    return {m_tr.t(displayNameKey(ProductHotSalesStatsOrder::revenueDesc)),
        m_tr.t(displayNameKey(ProductHotSalesStatsOrder::quantityDesc))};
}

void ProductHotSalesController::setOrder(int order)
{
    if (order != int(ProductHotSalesStatsOrder::revenueDesc) && order != int(ProductHotSalesStatsOrder::quantityDesc))
        return;
    const auto chosen = ProductHotSalesStatsOrder(order);
    if (chosen == m_order)
        return;
    m_order = chosen;
    Q_EMIT orderChanged();
    fetchData();
}

void ProductHotSalesController::openAll()
{
    m_router.push(QStringLiteral("/reportProfit"));
}

QCoro::Task<> ProductHotSalesController::fetchData(std::optional<ReportParamsRequest> params)
{
    const QPointer<ProductHotSalesController> self(this);
    if (params)
        setParams(*params);
    cancelAllRequests();
    const quint64 generation = ++m_generation;
    showLoading();
    const auto answer = co_await repository().getProductHotSalesStats({currentParams(), m_order});
    if (!self)
        co_return;
    // A newer load (another ranking or period) owns the list now.
    if (generation != m_generation)
        co_return;
    hideLoading();
    if (!answer || !answer->status || !answer->data) {
        if (answer && !answer->status)
            qCWarning(lcReport) << "the hot-selling products were refused:" << answer->firstMessage();
        co_return;
    }
    handleResponse(*answer->data);
}

void ProductHotSalesController::handleResponse(QList<ProductHotSalesStats> list)
{
    QList<HotSalesRow> rows;
    int position = 1;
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
