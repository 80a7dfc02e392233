#pragma once

#include "basechartcontroller.h"
#include "model/chartdata.h"

namespace qorv::report {

/// The products of the period ranked four ways: by revenue, quantity, profit and discount.
class ProductChartController : public BaseChartController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("chart controllers come from ReportCharts")
    /// Four legend entries {xValue: an untranslated key, color}.
    Q_PROPERTY(QVariantList data READ dataVariant NOTIFY contentChanged)
    /// The chip keys ("home_productChartFilterByRevenue" ...) to their ranked product lines.
    Q_PROPERTY(QVariantMap chips READ chipsVariant NOTIFY contentChanged)

public:
    static inline const QString kByRevenue = QStringLiteral("home_productChartFilterByRevenue");
    static inline const QString kByQuantity = QStringLiteral("home_productChartFilterByQuantity");
    static inline const QString kByProfit = QStringLiteral("home_productChartFilterByProfit");
    static inline const QString kByDiscount = QStringLiteral("home_productChartFilterByDiscount");

    using BaseChartController::BaseChartController;

    void onInit() override;

    [[nodiscard]] const QList<ChartData> &data() const { return m_data; }
    [[nodiscard]] const QList<RevenueByProductDetailResponse> &details() const { return m_details; }
    [[nodiscard]] const QList<RevenueByProductDetailResponse> &byRevenue() const { return m_byRevenue; }
    [[nodiscard]] const QList<RevenueByProductDetailResponse> &byQuantity() const { return m_byQuantity; }
    [[nodiscard]] const QList<RevenueByProductDetailResponse> &byProfit() const { return m_byProfit; }
    [[nodiscard]] const QList<RevenueByProductDetailResponse> &byDiscount() const { return m_byDiscount; }
    /// The ranked list of a chip key; empty for another key.
    [[nodiscard]] const QList<RevenueByProductDetailResponse> &chip(const QString &key) const;
    [[nodiscard]] const std::optional<RevenueByProductResponse> &response() const { return m_response; }
    [[nodiscard]] QVariantList dataVariant() const { return toVariantList(m_data); }
    [[nodiscard]] QVariantMap chipsVariant() const;
    /// A product line for QML: its texts and the five whole numbers.
    [[nodiscard]] static QVariantMap lineVariant(const RevenueByProductDetailResponse &line);

    void handleResponse(const RevenueByProductResponse &response);
    /// Fills the four rankings from `details`, each sorted by its whole number, largest first.
    void handleDetails();

protected:
    QCoro::Task<Outcome> load(ReportParamsRequest params, quint64 generation) override;
    void clearContent() override;

private:
    std::optional<RevenueByProductResponse> m_response;
    QList<ChartData> m_data;
    QList<RevenueByProductDetailResponse> m_details;
    QList<RevenueByProductDetailResponse> m_byRevenue;
    QList<RevenueByProductDetailResponse> m_byQuantity;
    QList<RevenueByProductDetailResponse> m_byProfit;
    QList<RevenueByProductDetailResponse> m_byDiscount;
};

} // namespace qorv::report
