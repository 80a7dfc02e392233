/*
 * Runs two order sheets and turns the untyped value they close with into a typed result or
 * nothing. The money editor gets a controller made per opening, which is registered before the
 * sheet opens and unregistered after the await, and its model travels back as a map of JSON keys.
 * The text sheet needs no controller: its label and text go in as properties and a string comes
 * back.
 */
#include "updatemoney.h"

#include "componentlog.h"
#include "controller/updatemoneytctrlimp.h"
#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "utils/appconfig.h"

#include <QJsonObject>

namespace qorv {

QUrl UpdateMoney::sheetPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/component/UpdateMoney.qml"));
}

QCoro::Task<std::optional<UpdateMoneyOrderModel>> UpdateMoney::show(
    UpdateMoneyOrderModel model, QString title, OrderSheetOptions options, Services services)
{
    // Everything the sheet needs is kept in this frame: the opener may go while it is open.
    Registry &registry = *services.registry;
    const std::shared_ptr<UpdateMoneytCtrlImp> controller = makeShared<UpdateMoneytCtrlImp>(std::move(model), services);
    // The entry is keyed by UpdateMoneytCtrl, not by the Imp class, so the find and remove below
    // must name the same type.
    registry.put<UpdateMoneytCtrl>(controller);
    // The shared_ptr owns the controller; without this the QML engine could claim the parentless
    // object and delete it as well.
    QQmlEngine::setObjectOwnership(controller.get(), QQmlEngine::CppOwnership);
    // Capturing the local by reference works because the coroutine frame keeps it alive until the
    // sheet has closed.
    const QVariant closedWith = co_await OrderComponent::openbottomSheet(*services.ui, *services.appConfig, sheetPage(),
        {}, title, options, controller.get(), [&controller](quint64 id) { controller->setSheetId(id); });
    // Another opening may have replaced the entry during the await; its controller then stays
    // registered.
    if (registry.find<UpdateMoneytCtrl>() == controller.get())
        registry.remove<UpdateMoneytCtrl>();
    co_return fromVariant(closedWith);
}

QVariant UpdateMoney::toVariant(const UpdateMoneyOrderModel &model)
{
    return rec::toVariantMap(model);
}

std::optional<UpdateMoneyOrderModel> UpdateMoney::fromVariant(const QVariant &closedWith)
{
    // A value that is not a map counts as closed without confirming and is not logged; a map that
    // fails to read is logged and also gives nothing.
    if (closedWith.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    QString error;
    auto model = rec::fromJson<UpdateMoneyOrderModel>(QJsonObject::fromVariantMap(closedWith.toMap()), &error);
    if (!model)
        qCWarning(lcOrderComponent) << "money editor result unreadable:" << error;
    return model;
}

QUrl UpdateText::sheetPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/component/UpdateText.qml"));
}

SheetRequest UpdateText::buildUpdate(const QString &label, const QString &text, bool isWinDevice)
{
    OrderSheetOptions options;
    options.isMiniSize = true;
    return OrderComponent::sheetRequest(sheetPage(), {{QStringLiteral("label"), label}, {QStringLiteral("text"), text}},
        QStringLiteral("order_inputVAT"), options, isWinDevice);
}

QCoro::Task<std::optional<QString>> UpdateText::show(UiBus &ui, const AppConfig &appConfig, QString label, QString text)
{
    const QVariant typed = co_await ui.showSheet(buildUpdate(label, text, appConfig.isWinDevice()));
    // The type decides, not the content: a confirmed empty text is still a QString and comes back
    // as an empty string, not as nothing.
    if (typed.typeId() != QMetaType::QString)
        co_return std::nullopt;
    co_return typed.toString();
}

} // namespace qorv
