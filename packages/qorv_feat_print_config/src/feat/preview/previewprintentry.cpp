#include "previewprintentry.h"

#include "controller/previewctrlimp.h"

#include "platform/registry/registry.h"

#include <QJSEngine>

namespace qorv {

PreviewPrintEntry::PreviewPrintEntry(const Services &services, PreviewDeps deps)
    : m_services(services)
    , m_deps(std::move(deps))
{
}

QUrl PreviewPrintEntry::sheetPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/PrintConfig/qml/feat/preview/PreviewSheet.qml"));
}

QUrl PreviewPrintEntry::routePage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/PrintConfig/qml/feat/preview/PreviewPage.qml"));
}

QCoro::Task<> PreviewPrintEntry::preview(UiBus &ui, SheetRequest sheet, OrderModelMB bill, bool isSample, int type)
{
    Registry &registry = *m_services.registry;
    Services services = m_services;
    services.ui = &ui;
    const auto ctrl
        = makeShared<PreviewCtrlImp>(std::optional<OrderModelMB>(std::move(bill)), isSample, type, services, m_deps);
    QJSEngine::setObjectOwnership(ctrl.get(), QJSEngine::CppOwnership);
    sheet.component = sheetPage();
    sheet.controller = ctrl.get();
    QCoro::Task<QVariant> open = ui.showSheet(std::move(sheet));
    // The sheet is listed from here on (showSheet runs up to its wait at once).
    const QVariantList sheets = ui.sheets();
    const quint64 sheetId = sheets.isEmpty() ? 0 : sheets.last().toMap().value(QStringLiteral("id")).toULongLong();
    UiBus *bus = &ui;
    ctrl->setCloser([bus, sheetId] { bus->closeSheet(sheetId); });
    // One controller per opening; its start runs now that it can close its sheet.
    registry.put<PreviewCtrl>(ctrl);
    co_await open;
    if (registry.find<PreviewCtrl>() == ctrl.get())
        registry.remove<PreviewCtrl>();
}

} // namespace qorv
