/*
 * Builds the coupon outline as one string, appending path commands edge by edge; each command
 * starts where the previous one ended, so the order of the steps matters.
 */
#include "vouchercomponent.h"

namespace qorv::voucher {

namespace {

// Fixed notation keeps exponents out of the path, and QString::number writes a point as the
// decimal separator in every locale.
QString n(double v)
{
    return QString::number(v, 'f', 2);
}

} // namespace

QString VoucherComponent::cuponPath(double width, double height, double notch, double position)
{
    const double w = width;
    const double h = height;
    if (w <= 0 || h <= 0)
        return {};
    const double r = std::clamp(notch, 0.0, w);
    // An explicit position stops at w - r so that left cannot fall below 0: with width 200 and
    // notch 20, position 190 becomes 180, giving left 0 and right 20.
    const double p = position < 0 ? w / 2 : std::clamp(position, 0.0, w - r);
    const double bite = h / 20; // radius: the bites are h / 10 across
    const double left = w - p - r;
    const double right = w - p;
    QString d = QStringLiteral("M 0 0 L %1 0 ").arg(n(left));
    // Into the card from above.
    d += QStringLiteral("A %1 %1 0 0 0 %2 0 ").arg(n(r / 2), n(right));
    d += QStringLiteral("L %1 0 ").arg(n(w));
    for (int i = 1; i <= 4; ++i) {
        const double y = h * i / 5;
        d += QStringLiteral("L %1 %2 A %3 %3 0 0 0 %1 %4 ").arg(n(w), n(y - bite), n(bite), n(y + bite));
    }
    d += QStringLiteral("L %1 %2 L %3 %2 ").arg(n(w), n(h), n(right));
    // Into the card from below.
    d += QStringLiteral("A %1 %1 0 0 1 %2 %3 ").arg(n(r / 2), n(left), n(h));
    d += QStringLiteral("L 0 %1 ").arg(n(h));
    // Counts down because this edge is drawn upwards, entering each bite at y + bite.
    for (int i = 4; i >= 1; --i) {
        const double y = h * i / 5;
        d += QStringLiteral("L 0 %1 A %2 %2 0 0 0 0 %3 ").arg(n(y + bite), n(bite), n(y - bite));
    }
    d += QStringLiteral("Z");
    return d;
}

} // namespace qorv::voucher
