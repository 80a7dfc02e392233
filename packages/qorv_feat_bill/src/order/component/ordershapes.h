#pragma once

#include <QPainterPath>
#include <QString>

#include <optional>

namespace qorv {

/// The outline of a coupon ticket: the view's rectangle with a vertical cut of the gap's width
/// (a half-round bite in the top and in the bottom edge) ending at the position counted from the
/// right edge (the middle of the width when none), and four round holes cut from each side edge,
/// centred at 20, 40, 60 and 80 % of the height, each a tenth of the height across.
class CuponClipper
{
public:
    [[nodiscard]] static QPainterPath path(
        double width, double height, double gap, std::optional<double> position = std::nullopt);
};

/// The receipt-edge strip: with u a 31st of the width, ten tabs rise from the bottom, tab k
/// (1 to 10) from (3k - 2)u to 3k·u up to 10 below the top, its top a quadratic curve through
/// ((3k - 1)u, 0).
class ClipPathList
{
public:
    [[nodiscard]] static QPainterPath path(double width, double height);
};

/// A path as the "d" text of an SVG path (what QML's PathSvg draws).
[[nodiscard]] QString svgPathText(const QPainterPath &path);

} // namespace qorv
