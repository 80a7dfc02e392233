#pragma once

#include <QObject>
#include <QQmlEngine>

namespace qorv::voucher {

/// The outline of the simple-voucher coupon cards, as SVG path text for a QML Shape.
class VoucherComponent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The coupon of `width` by `height`: a half-circle notch of diameter `notch` bending into the
    /// card in the top and in the bottom edge, ending `position` from the right edge (the middle
    /// when negative), facing each other across the card; and four half-circle bites of diameter
    /// height / 10 in each side edge, centred at 1/5, 2/5, 3/5 and 4/5 of the height. One closed
    /// outline, clockwise from the top-left corner; empty for an empty size.
    Q_INVOKABLE static QString cuponPath(double width, double height, double notch, double position = -1);
};

} // namespace qorv::voucher
