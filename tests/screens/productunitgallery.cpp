#include "productunitgallery.h"

#include "productunit/selectunitsheet.h"

using namespace qorv;
using namespace qorv::product;

namespace {
ConversionUnit unit(const QString &name, double onHand, double salePrice, bool isPrimary)
{
    ConversionUnit u;
    u.unitName = name;
    u.onHand = onHand;
    u.salePrice = salePrice;
    u.isPrimary = isPrimary;
    return u;
}
} // namespace

void ProductUnitGallery::openUnitsSheet()
{
    // Not awaited: the sheet stays open for the picture.
    SelectUnitSheet::show({
        unit(QStringLiteral("Lon"), 48, 12000, true),
        unit(QStringLiteral("Lốc 6 lon"), 8, 69000, false),
        unit(QStringLiteral("Thùng 24 lon"), 2, 265000, false),
    });
}
