#pragma once

#include <QObject>
#include <QRectF>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace qorv {

/// QML's door to DropdownGeometry (`DropdownGeometry.place(...)`): where the drop-down's menu
/// opens, how far it starts scrolled, and which row is selected.
class DropdownGeometryBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DropdownGeometry)
    QML_SINGLETON
    Q_PROPERTY(double itemHeight READ itemHeight CONSTANT)
    Q_PROPERTY(double listPadding READ listPadding CONSTANT)
    Q_PROPERTY(double menuRadius READ menuRadius CONSTANT)

public:
    using QObject::QObject;

    /// {x, y, width, height, scrollOffset} of the menu in window coordinates, for the button's
    /// rectangle in window coordinates and the rows' heights (numbers).
    Q_INVOKABLE static QVariantMap place(const QRectF &button, double windowWidth, double windowHeight,
        const QVariantList &itemHeights, int selectedIndex, bool rightToLeft = false);
    /// {menuTop, menuHeight, scrollOffset} for row `index` (the keyboard's scroll target).
    Q_INVOKABLE static QVariantMap limits(
        const QRectF &button, double windowHeight, const QVariantList &itemHeights, int index);
    /// 8 plus the heights of the rows before `index`.
    Q_INVOKABLE static double itemOffset(const QVariantList &itemHeights, int index);
    /// {top, bottom} of the band the background grows from.
    Q_INVOKABLE static QVariantMap backgroundStartBand(double selectedOffset, double menuHeight);
    /// {start, end}: the part of the opening animation during which row `index` fades in.
    Q_INVOKABLE static QVariantMap rowFadeInterval(int index, int count);
    /// Index of the first item whose `value` equals `value` (items are objects with a `value`, or
    /// plain values); -1 when none.
    Q_INVOKABLE static int selectedIndex(const QVariantList &items, const QVariant &value);

    [[nodiscard]] static double itemHeight();
    [[nodiscard]] static double listPadding();
    [[nodiscard]] static double menuRadius();
};

} // namespace qorv
