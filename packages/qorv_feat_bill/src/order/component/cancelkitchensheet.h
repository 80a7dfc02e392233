#pragma once

#include "controller/cancelkitchenctrl.h"
#include "controller/services.h"
#include "models/orderproductmb.h"
#include "sheetholder.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <optional>

namespace qorv {

/// How an opener shows the kitchen-cancel sheet and reads what it closes with. The sheet is
/// opened by its address with the properties "line" and "quantity"; it makes its own controller.
class CancelKitchenSheet
{
public:
    [[nodiscard]] static QUrl sheetPage();

    /// The sheet's properties: "line" (the line's JSON keys) and "quantity" (proposed to cancel).
    [[nodiscard]] static QVariantMap properties(const OrderProductMB &line, double quantity);
    /// The changed line in what the sheet closed with, or nothing.
    [[nodiscard]] static std::optional<OrderProductMB> resultOf(const QVariant &closedWith);

    /// Opens the sheet titled "Xác nhận huỷ", half the window high; completes with the line with
    /// its quantity and cancelled quantity set, or nothing.
    static QCoro::Task<std::optional<OrderProductMB>> show(
        OrderProductMB line, double quantity, Services services = Services::process());
};

/// The kitchen-cancel sheet's controller, made from the sheet's "line" and "quantity" when the
/// page is built and registered while the page lives.
class CancelKitchenHolder : public SheetHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant line READ line WRITE setLine NOTIFY lineChanged)
    Q_PROPERTY(double quantity READ quantity WRITE setQuantity NOTIFY quantityChanged)
    Q_PROPERTY(qorv::CancelKitchenCtrl *controller READ controller NOTIFY controllerChanged)

public:
    explicit CancelKitchenHolder(QObject *parent = nullptr);

    [[nodiscard]] QVariant line() const { return m_line; }
    void setLine(const QVariant &line);
    [[nodiscard]] double quantity() const { return m_quantity; }
    void setQuantity(double quantity);
    [[nodiscard]] CancelKitchenCtrl *controller() const { return m_controller; }

Q_SIGNALS:
    void lineChanged();
    void quantityChanged();

protected:
    void build() override;

private:
    QVariant m_line;
    double m_quantity = 0;
    CancelKitchenCtrl *m_controller = nullptr;
};

} // namespace qorv
