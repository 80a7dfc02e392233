#pragma once

#include "controller/cancelkitchenctrl.h"
#include "controller/services.h"
#include "models/orderproductmb.h"
#include "sheetcontrollerlease.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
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
class CancelKitchenHolder : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariant line READ line WRITE setLine NOTIFY lineChanged)
    Q_PROPERTY(double quantity READ quantity WRITE setQuantity NOTIFY quantityChanged)
    Q_PROPERTY(qorv::CancelKitchenCtrl *controller READ controller NOTIFY controllerChanged)
    /// The sheet's id in the overlay (0 for a page shown otherwise).
    Q_PROPERTY(int sheetId READ sheetId WRITE setSheetId NOTIFY sheetIdChanged)

public:
    explicit CancelKitchenHolder(QObject *parent = nullptr);

    [[nodiscard]] QVariant line() const { return m_line; }
    void setLine(const QVariant &line);
    [[nodiscard]] double quantity() const { return m_quantity; }
    void setQuantity(double quantity);
    [[nodiscard]] CancelKitchenCtrl *controller() const { return m_lease.get(); }

    [[nodiscard]] int sheetId() const { return int(m_sheetId); }
    void setSheetId(int sheetId);

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void lineChanged();
    void quantityChanged();
    void controllerChanged();
    void sheetIdChanged();
    /// The controller is done with a page that is not the overlay's: its page closes with
    /// `result`.
    void closeRequested(const QVariant &result);

private:
    /// The controller's result goes to the overlay as it is (a map, or nothing), not through
    /// the page's script values.
    void close(const QVariant &result);

    const Services &m_services;
    quint64 m_sheetId = 0;
    QVariant m_line;
    double m_quantity = 0;
    SheetControllerLease<CancelKitchenCtrl> m_lease;
};

} // namespace qorv
