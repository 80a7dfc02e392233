#pragma once

#include "models/areatablemodel.h"
#include "models/orderproductmb.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <memory>

namespace qorv {

class CreateOrderCtrlImp;

/// Fuel selling for a gas store: the pump's hoses, the chosen hose's fuel line sold by money or by
/// litre, and the bill's single line and totals rebuilt from the entered value.
class SellGasController
{
public:
    static constexpr int SellByMoney = 0;
    static constexpr int SellByLiter = 1;

    explicit SellGasController(CreateOrderCtrlImp &createOrderCtrl);

    /// The start: loads the pump (or the single hose) unless the store waits for a product tap.
    QCoro::Task<> onInit();
    /// The hose id when opened from the table page with one, else the session's reference id (0).
    [[nodiscard]] qint64 getAreaId() const;
    /// Loads the hoses (or the one hose); a failed request changes nothing.
    QCoro::Task<> getAreaDetail();
    /// Marks the hoses with the hose's id as chosen.
    void chooseArea(const AreaTableModel &hose);
    /// Makes the hose current and rebuilds the line from its product.
    void getDataTable(const AreaTableModel &hose);
    /// The chosen hose: the cart is emptied first.
    void switchFaucet(const AreaTableModel &hose);
    /// A fuel tapped on the grid: the cart is emptied and the fuel becomes the hose's product.
    void getDataNoArea(const std::shared_ptr<OrderProductMB> &line);
    /// After a save: a gas store gets a new payment and sells 50,000 by money on the same hose
    /// any other store forgets its table.
    void resetWithTypeGas();

    /// Mode and its default (the second suggestion: 50,000 or 5 litres).
    void switchSellType(int type);
    /// A tapped suggestion or a typed value.
    void selectMoney(double value);
    [[nodiscard]] const QList<double> &listRecommend() const;
    /// Whether the suggestion is the current value (with no value, the typed text decides).
    [[nodiscard]] bool checkSelected(double value) const;

    [[nodiscard]] int sellType() const { return m_sellType; }
    [[nodiscard]] double sellValue() const { return m_sellValue; }
    [[nodiscard]] const QString &valueText() const { return m_valueText; }
    void setValueText(const QString &text) { m_valueText = text; }
    [[nodiscard]] const QString &nameArea() const { return m_nameArea; }
    [[nodiscard]] const OrderProductMB &productGas() const { return *m_productGas; }
    [[nodiscard]] bool isSingleFaucet() const { return m_isSingleFaucet; }

    static const QList<double> &listLiter();
    static const QList<double> &listMoney();

private:
    void initData();
    void getOrderProduct(const std::shared_ptr<OrderProductMB> &line);
    void updateSelectedProd(const OrderProductMB &line);
    void updateProd();
    void updateItemProd(double x, double price);
    void updateOrderModel(double x);
    void getNameArea();
    void showValue();

    CreateOrderCtrlImp &m_createOrderCtrl;
    int m_sellType = SellByMoney;
    double m_sellValue = 0;
    QString m_valueText;
    QString m_nameArea;
    std::shared_ptr<OrderProductMB> m_productGas = std::make_shared<OrderProductMB>();
    bool m_isSingleFaucet = false;
};

} // namespace qorv
