/*
 * Ranks the products of a period by four figures and offers each ranking under its own key.
 * handleResponse copies the answer's lines, handleDetails sorts them once per figure and keeps a
 * copy of each result, and the redraws follow. Views read the rankings through chipsVariant, which
 * turns every line into a map for QML.
 */
#include "productchartcontroller.h"

#include <QPointer>

#include <algorithm>

namespace qorv::report {

void ProductChartController::onInit()
{
    BaseChartController::onInit();
    clearContent();
}

void ProductChartController::clearContent()
{
    m_response.reset();
    m_data = {
        {std::nullopt, std::nullopt, QStringLiteral("home_productChartSumRevenue"), std::nullopt,
            QColor::fromRgba(0xFF0074BD)},
        {std::nullopt, std::nullopt, QStringLiteral("home_productChartSumProfit"), std::nullopt,
            QColor::fromRgba(0xFFF36F21)},
        {std::nullopt, std::nullopt, QStringLiteral("home_productChartSumQuantity"), std::nullopt,
            QColor::fromRgba(0xFF09B409)},
        {std::nullopt, std::nullopt, QStringLiteral("home_productChartSumDiscount"), std::nullopt,
            QColor::fromRgba(0xCCEF4444)},
    };
    // The working list and all four rankings go together, so no chip keeps products of a period
    // that is no longer shown.
    m_details.clear();
    m_byRevenue.clear();
    m_byQuantity.clear();
    m_byProfit.clear();
    m_byDiscount.clear();
}

const QList<RevenueByProductDetailResponse> &ProductChartController::chip(const QString &key) const
{
    // The method returns a reference, so an unknown key needs an empty list that outlives the
    // call. The other references point at members, whose content changes with the next answer or
    // clear.
    static const QList<RevenueByProductDetailResponse> none;
    if (key == kByRevenue)
        return m_byRevenue;
    if (key == kByQuantity)
        return m_byQuantity;
    if (key == kByProfit)
        return m_byProfit;
    if (key == kByDiscount)
        return m_byDiscount;
    return none;
}

QVariantMap ProductChartController::lineVariant(const RevenueByProductDetailResponse &line)
{
    // An absent text becomes an invalid QVariant, which QML sees as undefined, so it stays
    // distinct from an empty text.
    const auto text = [](const std::optional<QString> &t) { return t ? QVariant(*t) : QVariant(); };
    return {{QStringLiteral("productCode"), line.productCode}, {QStringLiteral("productName"), text(line.productName)},
        {QStringLiteral("unitName"), text(line.unitName)}, {QStringLiteral("quantity"), text(line.quantity)},
        {QStringLiteral("revenue"), text(line.revenue)}, {QStringLiteral("discountAmount"), text(line.discountAmount)},
        {QStringLiteral("sumProfit"), text(line.sumProfit)}, {QStringLiteral("inPrice"), text(line.inPrice)},
        {QStringLiteral("inPriceInt"), line.inPriceInt()}, {QStringLiteral("revenueInt"), line.revenueInt()},
        {QStringLiteral("profitInt"), line.profitInt()}, {QStringLiteral("discountInt"), line.discountInt()},
        {QStringLiteral("quantityInt"), line.quantityInt()}};
}

QVariantMap ProductChartController::chipsVariant() const
{
    QVariantMap out;
    // QVariantMap sorts by key, so the order of this list does not reach the views.
    for (const QString &key : {kByRevenue, kByQuantity, kByProfit, kByDiscount}) {
        QVariantList lines;
        for (const RevenueByProductDetailResponse &line : chip(key))
            lines.append(lineVariant(line));
        out.insert(key, lines);
    }
    return out;
}

void ProductChartController::handleDetails()
{
    // Each call sorts m_details in place and returns a copy, so every ranking starts from the
    // order the one before it left. Since the sort is stable, that order decides ties: products
    // with revenue 100 and 300 and quantity 5 each stand 300, 100 by revenue, and keep that order
    // by quantity. Reordering the four calls below would change how ties are listed.
    const auto ranked = [this](qint64 (RevenueByProductDetailResponse::*figure)() const) {
        std::stable_sort(m_details.begin(), m_details.end(),
            [figure](const RevenueByProductDetailResponse &a, const RevenueByProductDetailResponse &b) {
                // Largest first. The comparison has to stay strict: with >=, equal figures would
                // break the ordering that std::stable_sort requires.
                return (a.*figure)() > (b.*figure)();
            });
        return m_details;
    };
    // Being the first sort, this one leaves products of equal revenue in the order of the answer.
    m_byRevenue = ranked(&RevenueByProductDetailResponse::revenueInt);
    m_byQuantity = ranked(&RevenueByProductDetailResponse::quantityInt);
    m_byProfit = ranked(&RevenueByProductDetailResponse::profitInt);
    m_byDiscount = ranked(&RevenueByProductDetailResponse::discountInt);
}

void ProductChartController::handleResponse(const RevenueByProductResponse &response)
{
    m_response = response;
    // Sorting works on this copy, so m_response keeps the lines in the order they arrived.
    m_details = response.details;
    handleDetails();
    // The redraws come after handleDetails, because a view that reads the chips on the signal must
    // find the new rankings.
    update(kFiguresId);
    update(kProductsId);
}

QCoro::Task<BaseChartController::Outcome> ProductChartController::load(ReportParamsRequest params, quint64 generation)
{
    const QPointer<ProductChartController> self(this);
    const auto answer = co_await repository().getReportRevenueCostPriceByProduct(std::move(params));
    if (!self || !isCurrent(generation))
        co_return Outcome::Superseded;
    // Leaving here changes nothing that is shown; handleResponse needs an answer with a true
    // status and a record.
    if (!answer || !answer->status || !answer->data)
        co_return Outcome::Failed;
    handleResponse(*answer->data);
    co_return Outcome::Loaded;
}

} // namespace qorv::report
