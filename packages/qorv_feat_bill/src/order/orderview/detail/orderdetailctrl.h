#pragma once

#include "models/ordermodelbe.h"
#include "models/productbe.h"
#include "orderview/model/argumenttoorderdetail.h"

#include "controller/basegetxcontroller.h"
#include "models/recordlistmodel.h"

#include <QVariantMap>

namespace qorv {

/// The bill detail's controller, registered by this type (tagged with the bill id for an offline
/// bill opened on its own): the bill shown, its prepared lines and the actions still open on it
/// (complete and pay, pay off a debt, cancel or refund, print again, edit, a new bill).
class OrderDetailCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("controllers come from their route")

    /// The bill shown, by its JSON keys (its lines, carriers included, under "products"), and what
    /// the screen shows of it: "billDateText" ("dd/MM/yyyy HH:mm:ss", "" without a date),
    /// "tableText" (area - table), "paymentMethodText", "paidAmount", "debt", "refund" (0 without a
    /// payment), "amountIsZero" (the payment's amount is 0; false without a payment) and
    /// "shownLineCount".
    Q_PROPERTY(QVariantMap order READ orderMap NOTIFY orderChanged)
    /// 0 processing, 1 completed, 2 cancelled, 3 returned, 4 return.
    Q_PROPERTY(int status READ status NOTIFY orderChanged)
    /// The bill may be returned: completed or returned, and not a gas store's.
    Q_PROPERTY(bool canReturnOrder READ canReturnOrder NOTIFY orderChanged)
    /// The last sending error of an offline bill; "" for none.
    Q_PROPERTY(QString syncErrorMessage READ syncErrorMessage NOTIFY orderChanged)
    /// The lines shown, prepared for display, without the discount carriers and notes (role
    /// "record" and the line's keys).
    Q_PROPERTY(qorv::RecordListModelBase *listProductOrder READ listProductOrderModel CONSTANT)
    /// The bill was read from the local store (taken offline, not sent yet).
    Q_PROPERTY(bool isOfflineBill READ isOfflineBill NOTIFY isOfflineBillChanged)
    /// The name of the bill's voucher-discount line ("SP1"); "" for none.
    Q_PROPERTY(QString productDiscountName READ productDiscountName NOTIFY productDiscountNameChanged)
    Q_PROPERTY(bool isGas READ isGas NOTIFY isGasChanged)
    /// An action that changes the bill is running: the action bar is disabled until it ends, so a
    /// second tap cannot send it twice.
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
    /// The action bar of the bill shown: {outlined ({text, action}, null when hidden), main
    /// ({text, action}), showsMenu}; texts are translation keys.
    Q_PROPERTY(QVariantMap actionBar READ actionBarMap NOTIFY actionsChanged)
    /// The menu rows, in their order: {text (a key), icon, action, danger}; empty when the bar
    /// has no menu button.
    Q_PROPERTY(QVariantList menuItems READ menuItemsList NOTIFY actionsChanged)
    /// The money card's rows under its title: {id, label, value, bold}, translated.
    Q_PROPERTY(QVariantList moneyRows READ moneyRowsList NOTIFY orderChanged)

public:
    explicit OrderDetailCtrl(const Services &services = Services::process(), QObject *parent = nullptr);

    [[nodiscard]] const OrderModelBE &order() const { return m_order; }
    [[nodiscard]] QVariantMap orderMap() const;
    [[nodiscard]] int status() const { return m_order.status; }
    [[nodiscard]] bool canReturnOrder() const { return (status() == 1 || status() == 3) && !m_isGas; }
    [[nodiscard]] QString syncErrorMessage() const { return m_order.errorMessage.value_or(QString()); }
    [[nodiscard]] RecordListModel<ProductBE> &listProductOrder() { return m_listProductOrder; }
    [[nodiscard]] RecordListModelBase *listProductOrderModel() { return &m_listProductOrder; }
    [[nodiscard]] bool isOfflineBill() const { return m_isOfflineBill; }
    [[nodiscard]] QString productDiscountName() const { return m_productDiscountName; }
    [[nodiscard]] bool isGas() const { return m_isGas; }
    [[nodiscard]] bool isBusy() const { return m_isBusy; }
    /// The bill the view was built with (the desktop pane, an offline bill's sheet).
    [[nodiscard]] const std::optional<ArgumentToOrderDetail> &argument() const { return m_argument; }
    void setArgument(std::optional<ArgumentToOrderDetail> argument) { m_argument = argument; }
    [[nodiscard]] QVariantMap actionBarMap() const;
    [[nodiscard]] QVariantList menuItemsList() const;
    [[nodiscard]] QVariantList moneyRowsList() const;

    /// What a line card shows of `line` (a line's map, as the list gives it): {priceText,
    /// amountText, discountText, totalText} and "cartLine", the line as the shared order views
    /// read it (its gift lines under "voucherProducts").
    Q_INVOKABLE QVariantMap lineTexts(const QVariant &line) const;
    /// Runs the action a button or a menu row names (its "action"); an unknown one runs nothing.
    Q_INVOKABLE void runAction(int action);

    /// Shows another bill: the list's pane calls this each time another bill is chosen.
    Q_INVOKABLE virtual void showBill(qint64 billId, bool isOffline) = 0;
    /// Pays the bill: completes a processing bill, pays off the debt of another.
    Q_INVOKABLE virtual void handlingOrder() = 0;
    /// Cancels the bill, asking how the money goes back first when it was completed.
    Q_INVOKABLE virtual void cancelOrder() = 0;
    /// Opens the print preview of the bill.
    Q_INVOKABLE virtual void rePrint() = 0;
    /// Opens the create-order screen for a new sale.
    Q_INVOKABLE virtual void addNewBill() = 0;
    /// Asks the back-end whether the bill may still change, then opens it in the create-order
    /// screen for editing.
    Q_INVOKABLE virtual void editOrder() = 0;

Q_SIGNALS:
    void orderChanged();
    void isOfflineBillChanged();
    void productDiscountNameChanged();
    void isGasChanged();
    void isBusyChanged();
    /// The action bar or the menu may have changed (the bill or the offline flag did).
    void actionsChanged();

protected:
    /// The bill shown and its lines as listed; notifies only on a real change.
    void setOrder(OrderModelBE order);
    void setListedLines(QList<ProductBE> lines) { m_listProductOrder.setItems(std::move(lines)); }
    void setIsOfflineBill(bool on);
    void setProductDiscountName(const QString &name);
    void setIsGas(bool on);
    void setBusy(bool on);

    OrderModelBE m_order;

private:
    std::optional<ArgumentToOrderDetail> m_argument;
    RecordListModel<ProductBE> m_listProductOrder;
    bool m_isOfflineBill = false;
    QString m_productDiscountName;
    bool m_isGas = false;
    bool m_isBusy = false;
};

} // namespace qorv
