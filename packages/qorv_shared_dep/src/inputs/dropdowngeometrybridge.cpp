/*
 * Converts between QML's loosely typed values and DropdownGeometry, which does all the arithmetic.
 * Incoming lists pass through heights() or valueOf() first, and results go back as maps whose keys
 * are the names QML reads. Nothing is stored, so calls may come in any order.
 */
#include "dropdowngeometrybridge.h"

#include "dropdowngeometry.h"

#include <QJSValue>

namespace qorv {

namespace {

QList<double> heights(const QVariantList &list)
{
    QList<double> out;
    out.reserve(list.size());
    for (const QVariant &v : list) {
        bool ok = false;
        const double h = v.toDouble(&ok);
        // An entry that is not a number counts as one default row of 48. Skipping it would shift
        // the later rows against their indexes.
        out << (ok ? h : DropdownGeometry::kItemHeight);
    }
    return out;
}

QVariant plain(const QVariant &v)
{
    // A script value can arrive wrapped in a QJSValue; it is unwrapped so that later type checks
    // and comparisons see the plain value.
    return v.typeId() == qMetaTypeId<QJSValue>() ? v.value<QJSValue>().toVariant() : v;
}

// The value an item stands for: its `value` when it is an object or a map that has one.
QVariant valueOf(const QVariant &given)
{
    const QVariant item = plain(given);
    // A map without the key gives an invalid variant, not the map itself, so such an item does not
    // match a real value.
    if (item.typeId() == QMetaType::QVariantMap)
        return plain(item.toMap().value(QStringLiteral("value")));
    // A null object pointer fails this test and the item is then compared as it is.
    if (auto *object = item.value<QObject *>())
        return plain(object->property("value"));
    return item;
}

} // namespace

QVariantMap DropdownGeometryBridge::place(const QRectF &button, double windowWidth, double windowHeight,
    const QVariantList &itemHeights, int selectedIndex, bool rightToLeft)
{
    const auto p
        = DropdownGeometry::place(button, windowWidth, windowHeight, heights(itemHeights), selectedIndex, rightToLeft);
    return {{QStringLiteral("x"), p.menu.x()}, {QStringLiteral("y"), p.menu.y()},
        {QStringLiteral("width"), p.menu.width()}, {QStringLiteral("height"), p.menu.height()},
        {QStringLiteral("scrollOffset"), p.scrollOffset}};
}

QVariantMap DropdownGeometryBridge::limits(
    const QRectF &button, double windowHeight, const QVariantList &itemHeights, int index)
{
    // Direction is left at its default because only top and bottom are used, and inflate() changes
    // neither.
    const QRectF inflated = DropdownGeometry::inflate(button);
    const auto l
        = DropdownGeometry::menuLimits(inflated.top(), inflated.bottom(), windowHeight, heights(itemHeights), index);
    // The height comes straight from menuLimits(), without the further bound that place() puts on
    // it.
    return {{QStringLiteral("menuTop"), l.menuTop}, {QStringLiteral("menuHeight"), l.menuHeight},
        {QStringLiteral("scrollOffset"), l.scrollOffset}};
}

double DropdownGeometryBridge::itemOffset(const QVariantList &itemHeights, int index)
{
    return DropdownGeometry::itemOffset(heights(itemHeights), index);
}

QVariantMap DropdownGeometryBridge::backgroundStartBand(double selectedOffset, double menuHeight)
{
    const auto [top, bottom] = DropdownGeometry::backgroundStartBand(selectedOffset, menuHeight);
    return {{QStringLiteral("top"), top}, {QStringLiteral("bottom"), bottom}};
}

QVariantMap DropdownGeometryBridge::rowFadeInterval(int index, int count)
{
    const auto [start, end] = DropdownGeometry::rowFadeInterval(index, count);
    return {{QStringLiteral("start"), start}, {QStringLiteral("end"), end}};
}

int DropdownGeometryBridge::selectedIndex(const QVariantList &items, const QVariant &value)
{
    // Items and the sought value go through the same unwrapping, so the variants are compared by
    // content. The new list keeps the order and length of `items`, so the index found is also the
    // item's index; with duplicates the first one wins.
    QVariantList values;
    values.reserve(items.size());
    for (const QVariant &item : items)
        values << valueOf(item);
    return DropdownGeometry::selectedIndex(values, plain(value));
}

double DropdownGeometryBridge::itemHeight()
{
    return DropdownGeometry::kItemHeight;
}

double DropdownGeometryBridge::listPadding()
{
    return DropdownGeometry::kListPadding;
}

double DropdownGeometryBridge::menuRadius()
{
    return DropdownGeometry::kMenuRadius;
}

} // namespace qorv
