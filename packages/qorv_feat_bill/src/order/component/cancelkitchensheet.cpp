/*
 * Opens the kitchen-cancel sheet and converts the order line on both ways: to a map of JSON keys
 * going in, and back to a record when the sheet closes. The holder is the sheet's side of this: it
 * receives the map and the quantity as properties, builds the controller from them and passes on
 * its close request.
 */
#include "cancelkitchensheet.h"

#include "componentlog.h"
#include "controller/cancelkitchenctrlimp.h"
#include "ordercomponent.h"
#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "utils/appconfig.h"

#include <QJsonObject>

namespace qorv {

QUrl CancelKitchenSheet::sheetPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/component/CancelKitchen.qml"));
}

QVariantMap CancelKitchenSheet::properties(const OrderProductMB &line, double quantity)
{
    // Through JSON, so the map holds the keys as they travel (an unset date is null).
    return {{QStringLiteral("line"), rec::toJsonObject(line).toVariantMap()}, {QStringLiteral("quantity"), quantity}};
}

std::optional<OrderProductMB> CancelKitchenSheet::resultOf(const QVariant &closedWith)
{
    // Going back, or a refused cancel, closes the sheet with an empty value. That is no map, so it
    // ends here as nothing, without a warning; only a map that cannot be read is logged.
    if (closedWith.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    QString error;
    auto line = rec::fromJson<OrderProductMB>(QJsonObject::fromVariantMap(closedWith.toMap()), &error);
    if (!line)
        qCWarning(lcOrderComponent) << "kitchen-cancel result unreadable:" << error;
    return line;
}

QCoro::Task<std::optional<OrderProductMB>> CancelKitchenSheet::show(
    OrderProductMB line, double quantity, Services services)
{
    OrderSheetOptions options;
    options.miniSizeHeight = services.appConfig->viewSize().height() / 2;
    const QString title = QStringLiteral("order_confirmCancel");
    const QVariant closedWith = co_await OrderComponent::openbottomSheet(
        *services.ui, *services.appConfig, sheetPage(), properties(line, quantity), title, options);
    co_return resultOf(closedWith);
}

CancelKitchenHolder::CancelKitchenHolder(QObject *parent)
    : SheetHolder(parent)
{
}

void CancelKitchenHolder::setLine(const QVariant &line)
{
    if (m_line == line)
        return;
    m_line = line;
    Q_EMIT lineChanged();
}

void CancelKitchenHolder::setQuantity(double quantity)
{
    if (m_quantity == quantity)
        return;
    m_quantity = quantity;
    Q_EMIT quantityChanged();
}

void CancelKitchenHolder::build()
{
    // Line and quantity are handed over once, so they must be set before this runs. A line that is
    // not a map becomes an empty one, which leaves a sent quantity of 0.
    m_controller = keep<CancelKitchenCtrl>(makeShared<CancelKitchenCtrlImp>(m_line.toMap(), m_quantity, m_services));
    connect(m_controller, &CancelKitchenCtrl::closeRequested, this, &CancelKitchenHolder::close);
}

} // namespace qorv
