#include "unitdetailsheet.h"

#include "productlog.h"
#include "unitdetailctrlimp.h"

#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"

#include <QJsonObject>

namespace qorv::product {

QUrl UnitDetailSheet::page()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Product/qml/product/unit/UnitDetailPage.qml"));
}

std::optional<UnitResponse> UnitDetailSheet::createdUnit(const QVariant &closedWith)
{
    if (closedWith.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    QString error;
    std::optional<UnitResponse> unit
        = rec::fromJson<UnitResponse>(QJsonObject::fromVariantMap(closedWith.toMap()), &error);
    if (!unit || unit->id == 0) {
        if (!unit)
            qCWarning(lcProduct) << "the unit sheet closed with something unreadable:" << error;
        return std::nullopt;
    }
    return unit;
}

QCoro::Task<std::optional<UnitResponse>> UnitDetailSheet::quickAdd(Services services)
{
    // Everything the sheet needs is kept in this frame: the opener may go while it is open.
    UiBus &ui = *services.ui;
    Registry &registry = *services.registry;
    const std::shared_ptr<UnitDetailCtrlImp> controller = makeShared<UnitDetailCtrlImp>(services);
    QQmlEngine::setObjectOwnership(controller.get(), QQmlEngine::CppOwnership);
    registry.put<UnitDetailCtrl>(controller); // starts it

    SheetRequest request;
    request.component = page();
    request.controller = controller.get();
    request.title = QStringLiteral("productDetail_addUnit");
    // A one-field form floats at a third of a desktop's width, as the other small sheets do.
    request.maxWidthFraction = 1.0 / 3.0;
    QCoro::Task<QVariant> shown = ui.showSheet(std::move(request));
    const QVariantList sheets = ui.sheets();
    controller->setSheetId(sheets.isEmpty() ? 0 : sheets.last().toMap().value(QStringLiteral("id")).toULongLong());
    const QVariant closedWith = co_await std::move(shown);

    if (registry.find<UnitDetailCtrl>() == controller.get())
        registry.remove<UnitDetailCtrl>();
    co_return createdUnit(closedWith);
}

} // namespace qorv::product
