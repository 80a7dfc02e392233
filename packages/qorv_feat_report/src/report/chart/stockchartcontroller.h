#pragma once

#include "basechartcontroller.h"

#include <QProperty>

namespace qorv::report {

/// One tab of the stock chart: 0 goods received, 1 goods issued, 2 closing stock, 3 products out
/// of stock.
struct StockReportModel
{
    int id = 0;
    friend bool operator==(const StockReportModel &, const StockReportModel &) = default;
};

/// One bar of the stock chart.
struct StockDetail
{
    double amount = 0;
    friend bool operator==(const StockDetail &, const StockDetail &) = default;
};

/// The stock movements of the period: goods received and issued, closing stock, products out of
/// stock, each list largest amount first.
class StockChartController : public BaseChartController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("chart controllers come from ReportCharts")
    Q_PROPERTY(int selectId READ selectId WRITE setSelectId NOTIFY selectIdChanged BINDABLE bindableSelectId)
    /// The amounts of the four lists, in the order of the tabs.
    Q_PROPERTY(QVariantList chipLists READ chipListsVariant NOTIFY contentChanged)

public:
    using BaseChartController::BaseChartController;

    void onInit() override;

    [[nodiscard]] int selectId() const { return m_selectId; }
    void setSelectId(int id) { m_selectId = id; }
    [[nodiscard]] QBindable<int> bindableSelectId() { return &m_selectId; }

    [[nodiscard]] const QList<StockReportModel> &data() const { return m_data; }
    [[nodiscard]] const QList<StockDetailResponse> &details() const { return m_details; }
    [[nodiscard]] const QList<StockDetail> &importItems() const { return m_importItems; }
    [[nodiscard]] const QList<StockDetail> &exportItems() const { return m_exportItems; }
    [[nodiscard]] const QList<StockDetail> &closingItems() const { return m_closingItems; }
    [[nodiscard]] const QList<StockDetail> &outOfStockItems() const { return m_outOfStockItems; }
    /// importItems, exportItems, closingItems, outOfStockItems.
    [[nodiscard]] QList<QList<StockDetail>> chipLists() const;
    [[nodiscard]] QVariantList chipListsVariant() const;
    [[nodiscard]] const std::optional<StockResponse> &response() const { return m_response; }

    void handleResponse(const StockResponse &response);
    void handleDetails();

Q_SIGNALS:
    void selectIdChanged();

protected:
    QCoro::Task<Outcome> load(ReportParamsRequest params, quint64 generation) override;
    void clearContent() override;

private:
    std::optional<StockResponse> m_response;
    QList<StockReportModel> m_data;
    QList<StockDetailResponse> m_details;
    QList<StockDetail> m_importItems;
    QList<StockDetail> m_exportItems;
    QList<StockDetail> m_closingItems;
    QList<StockDetail> m_outOfStockItems;
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(
        StockChartController, int, m_selectId, 0, &StockChartController::selectIdChanged)
};

} // namespace qorv::report
