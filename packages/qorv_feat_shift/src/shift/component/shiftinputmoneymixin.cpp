#include "shiftinputmoneymixin.h"

#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "shiftinputmoneyctrl.h"
#include "utils/appconfig.h"

namespace qorv {

QCoro::Task<std::optional<ShiftInputModel>> ShiftInputMoneyMixin::showMoneyInput(ShiftActionEnum action)
{
    // Kept in the frame: the controller that mixes this in may go while the sheet is open.
    const Services services = m_sheetServices;
    auto &registry = *services.registry;
    UiBus &ui = *services.ui;
    const std::shared_ptr<ShiftInputMoneyCtrl> controller = makeShared<ShiftInputMoneyCtrl>(action, services);
    registry.put<ShiftInputMoneyCtrl>(controller);
    QQmlEngine::setObjectOwnership(controller.get(), QQmlEngine::CppOwnership);

    SheetRequest request;
    request.component = sheetPage();
    request.controller = controller.get();
    request.title = controller->title();
    request.maxWidthFraction = AppConfig::isDesktopPlatform() ? 1.0 / 3.0 : 0.0;
    QCoro::Task<QVariant> shown = ui.showSheet(std::move(request));
    // The sheet is listed from here on; its id tells the controller which sheet to close.
    const QVariantList sheets = ui.sheets();
    controller->setSheetId(sheets.isEmpty() ? 0 : sheets.last().toMap().value(QStringLiteral("id")).toULongLong());
    const QVariant closedWith = co_await shown;

    // The sheet is gone: so is its controller (unless another sheet replaced it meanwhile).
    if (registry.find<ShiftInputMoneyCtrl>() == controller.get())
        registry.remove<ShiftInputMoneyCtrl>();
    const std::optional<ShiftInputModel> model = ShiftInputMoneyCtrl::fromVariant(closedWith);
    co_return model;
}

} // namespace qorv
