/*
 * Builds two print previews from sample data and shows each in a sheet through the UI bus. Both
 * openers make a controller over the template store of printSetting() and end in show(), which
 * keeps that controller alive while the sheet holds only a raw pointer to it. The areas page also
 * swaps the session's display configuration for a moment and puts it back.
 */
#include "previewgallery.h"

#include "controller/previewctrlimp.h"
#include "feat/config_print/printsettingimp.h"
#include "previewprintentry.h"

#include "platform/registry/registry.h"
#include "platform/store/localstore.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"
#include "utils/appconfig.h"

#include <QCoroTask>
#include <QDir>

using namespace qorv;

namespace {

/// The template box of the gallery: the defaults, in a store of its own.
PrintSettingImp &printSetting()
{
    // Declared before `print` so that it is destroyed after it: the settings reach the store
    // through the raw pointer their lambda returns.
    static std::unique_ptr<LocalStore> store;
    static std::unique_ptr<PrintSettingImp> print;
    if (!print) {
        const QString folder = QDir::tempPath() + QStringLiteral("/tillora-gallery-preview");
        // The folder has a fixed name, so whatever an earlier run stored would still be there; it
        // has to go before the store opens.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        store = std::make_unique<LocalStore>();
        store->open(folder);
        print = std::make_unique<PrintSettingImp>([] { return store.get(); });
        // Blocks until the coroutine ends, so callers get settings that are ready to use.
        QCoro::waitFor(print->initPrint());
        const auto owner = AppInfor::instance().lastCompany();
        // With no last company, or one without an id, the templates are set up under company 0.
        const qint64 company = owner ? owner->id.value_or(0) : 0;
        QCoro::waitFor(print->local().initSettingPrint(company));
    }
    return *print;
}

std::shared_ptr<OrderProductMB> line(const QString &name, const QString &unit, double quantity, double price)
{
    auto l = std::make_shared<OrderProductMB>();
    l->productName = name;
    l->unit = unit;
    l->quantity = quantity;
    l->salePrice = price;
    // No tax or discount is applied, so all three amounts are the same: 2 at 25,000 give 50,000 in
    // each.
    l->amount = quantity * price;
    l->totalPreTax = l->amount;
    l->totalAmount = l->amount;
    return l;
}

void show(const std::shared_ptr<PreviewCtrlImp> &ctrl)
{
    static std::shared_ptr<PreviewCtrlImp> kept; // the gallery's page lives until the next one
    kept = ctrl;
    // Keeps the QML engine from deleting an object that `kept` still owns.
    QJSEngine::setObjectOwnership(ctrl.get(), QJSEngine::CppOwnership);
    SheetRequest sheet;
    sheet.component = PreviewPrintEntry::sheetPage();
    sheet.controller = ctrl.get();
    sheet.title = QStringLiteral("order_invoiceDetailTitle");
    sheet.maxWidthFraction = AppConfig::instance().isWinDevice() ? 1.0 / 3.0 : 0.0;
    UiBus::instance().showSheet(std::move(sheet));
}

PreviewDeps galleryDeps()
{
    PreviewDeps deps;
    // The pointer stays good after this function returns, because the settings are held by a
    // function static and made once.
    deps.local = &printSetting().local();
    return deps;
}

} // namespace

void PreviewGallery::openPaidBill()
{
    OrderModelMB bill = OrderModelMB::withId(123);
    bill.code = QStringLiteral("HD000123");
    bill.status = 1;
    bill.billDate = QStringLiteral("2024-03-05 14:07:00");
    bill.customerName = QStringLiteral("Khách lẻ");
    bill.areaName = QStringLiteral("Khu vực 1");
    bill.areaUnitName = QStringLiteral("Bàn 2");
    bill.products = {line(QStringLiteral("Cà phê sữa đá"), QStringLiteral("Ly"), 2, 25000),
        line(QStringLiteral("Trà đào cam sả"), QStringLiteral("Ly"), 1, 35000),
        line(QStringLiteral("Bánh mì thịt"), QStringLiteral("Ổ"), 3, 20000)};
    // Typed by hand, not summed: 2 x 25,000 + 1 x 35,000 + 3 x 20,000 = 145,000. Keep it in step
    // with the lines above.
    bill.amount = 145000;
    bill.totalPreTax = 145000;
    bill.totalAmount = 145000;
    auto ctrl
        = makeShared<PreviewCtrlImp>(std::optional<OrderModelMB>(bill), false, 1, Services::process(), galleryDeps());
    ctrl->onInit();
    show(ctrl);
}

void PreviewGallery::openAreas()
{
    auto ctrl = makeShared<PreviewCtrlImp>(
        std::optional<OrderModelMB>(OrderModelMB::withId(88)), false, 2, Services::process(), galleryDeps());
    // The store uses the kitchen for this page only; the areas are the ones the back-end would send.
    const QList<DisplayConfigModel> before = AppInfor::instance().listDisplayConfig();
    DisplayConfigModel kitchen;
    kitchen.code = QStringLiteral("KITCHEN");
    kitchen.active = true;
    // The kitchen entry has to be in the session while loadConfigs() runs; the saved list goes
    // back right after, so later pages see the session as it was.
    AppInfor::instance().updateDisplayConfig({kitchen});
    ctrl->loadConfigs();
    AppInfor::instance().updateDisplayConfig(before);
    PrintInfoModel kitchenArea;
    kitchenArea.processingAreaName = QStringLiteral("Bếp");
    kitchenArea.isPrinted = true;
    PrintInfoModel bar;
    bar.processingAreaName = QStringLiteral("Quầy bar");
    ctrl->areas()->setAreas({kitchenArea, bar});
    show(ctrl);
}
