#include "discountpage.h"

#include "discountctrlimp.h"

#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"

namespace qorv::warehouse {

QUrl DiscountPage::sheetPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/RsInoutward/qml/warehouse/discount/DiscountPage.qml"));
}

QCoro::Task<std::optional<DiscountModel>> DiscountPage::open(DiscountModel argument, Services services)
{
    // Everything the sheet needs is kept in this frame: the opener may go while it is open.
    Registry &registry = *services.registry;
    UiBus &ui = *services.ui;
    const std::shared_ptr<DiscountCtrlImp> controller = makeShared<DiscountCtrlImp>(std::move(argument), services);
    registry.put<DiscountCtrl>(controller);
    QQmlEngine::setObjectOwnership(controller.get(), QQmlEngine::CppOwnership);
    SheetRequest request;
    request.component = sheetPage();
    request.title = QStringLiteral("rsInoutward_discount");
    request.controller = controller.get();
    QCoro::Task<QVariant> shown = ui.showSheet(std::move(request));
    // The sheet is listed from here on (showSheet runs up to its wait at once).
    const QVariantList sheets = ui.sheets();
    if (!sheets.isEmpty())
        controller->setSheetId(sheets.last().toMap().value(QStringLiteral("id")).toULongLong());
    const QVariant closedWith = co_await std::move(shown);
    if (registry.find<DiscountCtrl>() == controller.get())
        registry.remove<DiscountCtrl>();
    co_return fromVariant(closedWith);
}

std::optional<DiscountModel> DiscountPage::fromVariant(const QVariant &closedWith)
{
    if (closedWith.metaType() != QMetaType::fromType<DiscountModel>())
        return std::nullopt;
    return closedWith.value<DiscountModel>();
}

} // namespace qorv::warehouse
