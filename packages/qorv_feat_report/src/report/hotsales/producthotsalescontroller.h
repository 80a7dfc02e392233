#pragma once

#include "hotsalesrow.h"

#include "chart/basechartcontroller.h"
#include "model/producthotsalesstats.h"

#include "models/recordlistmodel.h"

#include <QColor>

namespace qorv {
class Router;
}

namespace qorv::report {

/// The hot-selling products of the shared period, ranked by revenue or by quantity as the
/// back-end computes it. Each view that shows it makes its own (ranking by revenue first); it
/// loads when it starts and again when the period or the ranking changes. Only the newest load's
/// answer is shown.
class ProductHotSalesController : public BaseChartController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the view that shows it")
    /// The ranking asked for: 0 by revenue, 1 by quantity.
    Q_PROPERTY(int order READ orderValue NOTIFY orderChanged)
    /// The rankings' names, in order ("Doanh thu giảm dần", "Số lượng giảm dần").
    Q_PROPERTY(QStringList orderNames READ orderNames CONSTANT)
    Q_PROPERTY(qorv::RecordListModelBase *rows READ rowsModel CONSTANT)
    Q_PROPERTY(bool hasData READ hasData NOTIFY dataChanged)
    Q_PROPERTY(QColor amountColor READ amountColor CONSTANT)
    /// The store sells gas (the placeholder picture is the cylinder).
    Q_PROPERTY(bool isGas READ isGas CONSTANT)

public:
    explicit ProductHotSalesController(
        ReportPeriod &period, const Services &services = Services::process(), QObject *parent = nullptr);

    /// Loads the first ranking.
    void onInit() override;

    /// Another ranking (0 by revenue, 1 by quantity) and a new load; the selected one does nothing.
    Q_INVOKABLE void setOrder(int order);
    /// The header's "Tất cả": the profit page.
    Q_INVOKABLE void openAll();

    [[nodiscard]] ProductHotSalesStatsOrder order() const { return m_order; }
    [[nodiscard]] int orderValue() const { return int(m_order); }
    [[nodiscard]] QStringList orderNames() const;
    [[nodiscard]] const std::optional<QList<ProductHotSalesStats>> &data() const { return m_data; }
    [[nodiscard]] bool hasData() const { return m_data && !m_data->isEmpty(); }
    [[nodiscard]] RecordListModelBase *rowsModel() { return &m_rows; }
    [[nodiscard]] static QColor amountColor() { return QColor::fromRgba(0xFF008080); }
    [[nodiscard]] bool isGas() const { return m_isGas; }

    [[nodiscard]] static HotSalesRow row(const ProductHotSalesStats &product, int position);

Q_SIGNALS:
    void orderChanged();
    /// The list redraws (update id 1).
    void dataChanged();

protected:
    QCoro::Task<Outcome> load(ReportParamsRequest params, quint64 generation) override;
    void clearContent() override;

private:
    void handleResponse(QList<ProductHotSalesStats> list);

    Router &m_router;
    const bool m_isGas;
    ProductHotSalesStatsOrder m_order = ProductHotSalesStatsOrder::revenueDesc;
    std::optional<QList<ProductHotSalesStats>> m_data;
    RecordListModel<HotSalesRow> m_rows;
};

} // namespace qorv::report
