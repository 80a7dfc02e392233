/*
 * Supplies the placeholder for missing filter dates and lays equal chips out in rows, working only
 * from the arguments given.
 */
#include "filterviews.h"

#include <algorithm>
#include <cmath>

namespace qorv {

QString FilterViews::initDateTime(const QString &text)
{
    if (text.isEmpty() || text == QLatin1String("null"))
        return kNoDate;
    return text;
}

double FilterViews::chipBoxWidth(double windowWidth, bool tablet)
{
    return windowWidth / (tablet ? 10.0 : 5.0);
}

QList<QPointF> FilterViews::chipPositions(
    int count, double chipWidth, double chipHeight, double availableWidth, double runSpacing)
{
    QList<QPointF> out;
    if (count <= 0)
        return out;
    // The tiny addition stops rounding from losing a chip that fits exactly, such as five chips of
    // a fifth each. A width of 0 or less puts all chips in one run and avoids the division.
    const int perRun = chipWidth > 0 ? std::max(1, int(std::floor(availableWidth / chipWidth + 1e-9))) : count;
    for (int i = 0; i < count; ++i) {
        const int run = i / perRun;
        const int column = i % perRun;
        // The last run may be shorter and gets its own gap. Five chips of 100 in 320 stand at 0,
        // 110, 220 and then at 0, 220.
        const int inRun = std::min(perRun, count - run * perRun);
        const double free = std::max(0.0, availableWidth - inRun * chipWidth);
        const double gap = inRun > 1 ? free / (inRun - 1) : 0;
        out << QPointF(column * (chipWidth + gap), run * (chipHeight + runSpacing));
    }
    return out;
}

} // namespace qorv
