#include "printgallery.h"

#include "feat/config_print/controller/adjustmodelctrlimp.h"
#include "feat/config_print/printsettingimp.h"
#include "gallerysettingssession.h"

#include "platform/registry/registry.h"
#include "platform/store/localstore.h"

#include <QCoroTask>
#include <QDir>

using namespace qorv;

namespace {

/// The print settings of the gallery, started once: the defaults, then a kitchen ticket.
PrintSettingImp *printSettings()
{
    static LocalStore *store = nullptr;
    static std::shared_ptr<PrintSettingImp> print;
    if (print)
        return print.get();
    const QString folder = QDir::tempPath() + QStringLiteral("/tillora-gallery-print");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    store = new LocalStore;
    if (!store->open(folder))
        return nullptr;
    print = std::make_shared<PrintSettingImp>([] { return store; });
    if (!QCoro::waitFor(print->initPrint()))
        return nullptr;
    QCoro::waitFor(print->initPrintConfig()); // the stand-in has none: the defaults
    // The kitchen ticket: the bill's rows it prints, under ids of their own, and the area.
    const QStringList kitchen{"Title", "InvTime", "CustomerName", "Description", "ProductName", "ProductUnit"};
    QList<PrintConfigResponse> rows;
    for (const auto &row : print->local().getSettingPrint(1).data.value_or(QList<std::shared_ptr<LastPrintConfig>>{})) {
        if (!row->lastPrintConfigDetail || !kitchen.contains(row->lastPrintConfigDetail->code))
            continue;
        PrintConfigResponse r = PrintConfigResponse::from(*row);
        r.id += 1000;
        r.type = 2;
        if (r.value.code == QLatin1String("Title"))
            r.value.content = QStringLiteral("PHIẾU CHẾ BIẾN");
        rows << r;
    }
    PrintConfigResponse area;
    area.id = 2000;
    area.comId = rows.isEmpty() ? 0 : rows.first().comId;
    area.title = QStringLiteral("Khu vực");
    area.type = 2;
    area.value.code = QStringLiteral("Area");
    area.value.fontSize = 16;
    area.value.isPrint = 1;
    area.value.isHeader = 1;
    area.value.position = 3;
    rows << area;
    QCoro::waitFor(print->local().importSettingPrintLocal(rows));
    Registry::instance().put<PrintSetting>(print, {}, true);
    return print.get();
}

} // namespace

QObject *PrintGallery::editorController(int type)
{
    GallerySettingsSession::instance().use();
    if (!printSettings())
        return nullptr;
    // A page of its own each time: the previous page's editor goes.
    Registry::instance().remove<AdjustModelCtrl>({}, true);
    AdjustModelCtrl *c = AdjustModelCtrlImp::obtain(type);
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}
