#pragma once

#include "models/areatablemodel.h"
#include "models/orderproductmb.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace qorv {

class CreateOrderCtrlImp;

/// Fuel selling for a gas store: the pump's hoses, the chosen hose's fuel line sold by money or by
/// litre, and the bill's single line and totals rebuilt from the entered value. The fuel panel
/// (SellTypeGas), the hose picker (SwitchFaucet) and the fuel payment block bind to it.
class SellGasController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the create-order controller owns its fuel selling")
    /// 0 by money, 1 by litre.
    Q_PROPERTY(int sellType READ sellType NOTIFY changed)
    Q_PROPERTY(double sellValue READ sellValue NOTIFY changed)
    /// The value field's text, grouped (litres at the store's quantity decimals).
    Q_PROPERTY(QString valueText READ valueText NOTIFY changed)
    /// The suggestions of the mode: litres or money.
    Q_PROPERTY(QVariantList recommendations READ recommendations NOTIFY changed)
    /// The pump line: the pump, the hose, the fuel and by litre its price.
    Q_PROPERTY(QString nameArea READ nameArea NOTIFY changed)
    /// The fuel payment: 0 cash, 1 transfer, and the debt switch.
    Q_PROPERTY(int paymentMethodIndex READ paymentMethodIndex NOTIFY paymentChanged)
    Q_PROPERTY(bool isDebt READ isDebt NOTIFY paymentChanged)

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
    void switchFaucet(const AreaTableModel &picked);
    /// A fuel tapped on the grid: the cart is emptied and the fuel becomes the hose's product.
    void getDataNoArea(const std::shared_ptr<OrderProductMB> &line);
    /// After a save: a gas store gets a new payment and sells 50,000 by money on the same hose
    /// any other store forgets its table.
    void resetWithTypeGas();

    /// Before a save: an empty cart sells the shown value of the chosen fuel. False when no fuel
    /// is chosen (nothing to sell).
    [[nodiscard]] bool sellShownValue();

    /// Mode and its default (the second suggestion: 50,000 or 5 litres).
    Q_INVOKABLE void switchSellType(int type);
    /// A tapped suggestion or a typed value.
    Q_INVOKABLE void selectMoney(double value);
    /// A typed text: sold as typed, and written back grouped (litres cut at the store's quantity
    /// decimals, money whole); the text the field shows is returned.
    Q_INVOKABLE QString typeValue(const QString &text);
    /// The hose picker over the pump's hoses; a chosen hose is switched to.
    Q_INVOKABLE void openFaucetPicker();
    /// The hose at the row of the pump's hoses (a row out of range changes nothing).
    Q_INVOKABLE void switchFaucetAt(int row);
    /// The fuel payment: a method (0 cash, 1 transfer) and the debt switch.
    Q_INVOKABLE void selectPaymentMethod(int index);
    Q_INVOKABLE void setDebt(bool on);
    [[nodiscard]] const QList<double> &listRecommend() const;
    /// Whether the suggestion is the current value (with no value, the typed text decides).
    Q_INVOKABLE bool checkSelected(double value) const;
    [[nodiscard]] QVariantList recommendations() const;
    [[nodiscard]] int paymentMethodIndex() const;
    [[nodiscard]] bool isDebt() const;

    [[nodiscard]] int sellType() const { return m_sellType; }
    [[nodiscard]] double sellValue() const { return m_sellValue; }
    [[nodiscard]] const QString &valueText() const { return m_valueText; }
    void setValueText(const QString &text) { m_valueText = text; }
    [[nodiscard]] const QString &nameArea() const { return m_nameArea; }
    [[nodiscard]] const OrderProductMB &productGas() const { return *m_productGas; }
    [[nodiscard]] bool isSingleFaucet() const { return m_isSingleFaucet; }

    static const QList<double> &listLiter();
    static const QList<double> &listMoney();
    /// The hose picker's page.
    [[nodiscard]] static QUrl switchFaucetSheet();

Q_SIGNALS:
    void changed();
    void paymentChanged();

private:
    QCoro::Task<> openFaucetPickerAsync();
    void initData();
    void getOrderProduct(const std::shared_ptr<OrderProductMB> &line);
    /// The sold line becomes a copy of the fuel (marked on the grid); the cart is not touched.
    void takeProduct(const std::shared_ptr<OrderProductMB> &line);
    /// The pump's hoses as listed.
    [[nodiscard]] const QList<AreaTableModel> &hoses() const;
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
