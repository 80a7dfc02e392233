#include "toppinggroupsheet.h"

#include "producttoppingdetailctrlimp.h"

#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"

#include <QPointer>
#include <QTimer>

namespace qorv::product {

QUrl ToppingGroupSheet::page()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Product/qml/product/toppinggroup/ToppingGroupSheet.qml"));
}

QCoro::Task<> ToppingGroupSheet::quickAdd(Services services)
{
    // Everything the sheet needs is kept in this frame: the opener may go while it is open.
    UiBus &ui = *services.ui;
    Registry &registry = *services.registry;
    ProductToppingDetailCtrl *form = registry.put<ProductToppingDetailCtrl>(
        makeShared<ProductToppingDetailCtrlImp>(QVariant(), services), kTag); // starts it
    const QPointer<QObject> opened(form);

    SheetRequest request;
    request.component = page();
    request.controller = form;
    request.title = QStringLiteral("productTopping_createToppingGroup");
    QCoro::Task<QVariant> shown = ui.showSheet(std::move(request));
    const QVariantList sheets = ui.sheets();
    form->setSheetId(sheets.isEmpty() ? 0 : sheets.last().toMap().value(QStringLiteral("id")).toULongLong());
    co_await std::move(shown);

    // The form goes on the next turn: it may have closed its sheet from inside one of its calls.
    QTimer::singleShot(0, [&registry, opened] {
        if (opened && registry.find<ProductToppingDetailCtrl>(kTag) == opened.data())
            registry.remove<ProductToppingDetailCtrl>(kTag);
    });
}

} // namespace qorv::product
