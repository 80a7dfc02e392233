#include "ordershapes.h"

#include <algorithm>
#include <cmath>

namespace qorv {

namespace {

// A half-round bite of radius r centred on an edge point, from its start angle, into the shape.
void bite(QPainterPath &p, double cx, double cy, double r, double startAngle)
{
    p.arcTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), startAngle, 180);
}

bool usable(double v)
{
    return std::isfinite(v) && v > 0;
}

} // namespace

QPainterPath CuponClipper::path(double width, double height, double gap, std::optional<double> position)
{
    QPainterPath p;
    if (!usable(width) || !usable(height))
        return p;
    const double w = width;
    const double h = height;
    const double g = std::isfinite(gap) ? std::clamp(gap, 0.0, w) : 0.0;
    const double pos = position && std::isfinite(*position) ? *position : w / 2;
    // The cut runs from x1 to x2 = w - pos, kept inside the width.
    const double x2 = std::clamp(w - pos, g, w);
    const double x1 = x2 - g;
    const double cx = (x1 + x2) / 2;
    const double r = g / 2;
    const double hole = h / 20; // a tenth of the height across

    p.moveTo(0, 0);
    if (r > 0) {
        p.lineTo(x1, 0);
        bite(p, cx, 0, r, 180); // down into the card, to (x2, 0)
    }
    p.lineTo(w, 0);
    for (int k = 1; k <= 4; ++k) {
        const double cy = h * k / 5;
        p.lineTo(w, cy - hole);
        bite(p, w, cy, hole, 90); // leftwards, to (w, cy + hole)
    }
    p.lineTo(w, h);
    if (r > 0) {
        p.lineTo(x2, h);
        bite(p, cx, h, r, 0); // up into the card, to (x1, h)
    }
    p.lineTo(0, h);
    for (int k = 4; k >= 1; --k) {
        const double cy = h * k / 5;
        p.lineTo(0, cy + hole);
        bite(p, 0, cy, hole, 270); // rightwards, to (0, cy - hole)
    }
    p.closeSubpath();
    return p;
}

QPainterPath ClipPathList::path(double width, double height)
{
    QPainterPath p;
    if (!usable(width) || !usable(height))
        return p;
    const double u = width / 31;
    const double top = std::min(10.0, height);
    p.moveTo(0, height);
    for (int k = 1; k <= 10; ++k) {
        const double x1 = (3 * k - 2) * u;
        const double x2 = 3 * k * u;
        p.lineTo(x1, height);
        p.lineTo(x1, top);
        p.quadTo((3 * k - 1) * u, 0, x2, top);
        p.lineTo(x2, height);
    }
    p.lineTo(width, height);
    p.closeSubpath();
    return p;
}

QString svgPathText(const QPainterPath &path)
{
    QString out;
    const auto n = [](double v) { return QString::number(v, 'f', 3); };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (!out.isEmpty())
                out += QStringLiteral("Z ");
            out += QStringLiteral("M%1 %2 ").arg(n(e.x), n(e.y));
            break;
        case QPainterPath::LineToElement: out += QStringLiteral("L%1 %2 ").arg(n(e.x), n(e.y)); break;
        case QPainterPath::CurveToElement:
            if (i + 2 < path.elementCount()) {
                const QPainterPath::Element c2 = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                out += QStringLiteral("C%1 %2 %3 %4 %5 %6 ").arg(n(e.x), n(e.y), n(c2.x), n(c2.y), n(end.x), n(end.y));
                i += 2;
            }
            break;
        case QPainterPath::CurveToDataElement: break; // read with its curve
        }
    }
    if (!out.isEmpty())
        out += QLatin1Char('Z');
    return out;
}

} // namespace qorv
