#include "selectunitsheet.h"

#include "platform/record/recordio.h"
#include "platform/uibus/uibus.h"

namespace qorv::product {

QUrl SelectUnitSheet::page()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Product/qml/product/productunit/BottomSheetSelectUnit.qml"));
}

QCoro::Task<> SelectUnitSheet::show(QList<ConversionUnit> units, UiBus &ui)
{
    QVariantList rows;
    rows.reserve(units.size());
    for (const ConversionUnit &u : units)
        rows.append(rec::toVariantMap(u));
    SheetRequest request;
    request.component = page();
    request.properties = {{QStringLiteral("units"), rows}};
    request.title = kTitle;
    // A short list floats at a third of a desktop's width, as the other small sheets do.
    request.maxWidthFraction = 1.0 / 3.0;
    co_await ui.showSheet(std::move(request));
}

} // namespace qorv::product
