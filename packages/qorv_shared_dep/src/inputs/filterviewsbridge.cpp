/*
 * Passes QML calls straight to FilterViews and keeps no state; just the chip positions need
 * converting on the way back.
 */
#include "filterviewsbridge.h"

#include "filterviews.h"

#include <QPointF>
#include <QVariantMap>

namespace qorv {

QString FilterViewsBridge::initDateTime(const QString &text)
{
    return FilterViews::initDateTime(text);
}

double FilterViewsBridge::chipBoxWidth(double windowWidth, bool tablet)
{
    return FilterViews::chipBoxWidth(windowWidth, tablet);
}

QVariantList FilterViewsBridge::chipPositions(
    int count, double chipWidth, double chipHeight, double availableWidth, double runSpacing)
{
    QVariantList out;
    // Points become maps in chip order, so the list index is the chip index. A count of 0 or less
    // gives an empty list.
    for (const QPointF &p : FilterViews::chipPositions(count, chipWidth, chipHeight, availableWidth, runSpacing))
        out << QVariantMap{{QStringLiteral("x"), p.x()}, {QStringLiteral("y"), p.y()}};
    return out;
}

} // namespace qorv
