#include "filterviewsbridge.h"

#include "filterviews.h"
#include "utils/tapguard.h"

#include <QPointF>
#include <QVariantMap>

#include <functional>

namespace qorv {

QString FilterViewsBridge::initDateTime(const QString &text)
{
    return FilterViews::initDateTime(text);
}

double FilterViewsBridge::chipBoxWidth(double windowWidth, bool tablet)
{
    return FilterViews::chipBoxWidth(windowWidth, tablet);
}

QVariantList FilterViewsBridge::chipPositions(int count, double chipWidth, double chipHeight, double availableWidth,
                                              double runSpacing)
{
    QVariantList out;
    for (const QPointF &p : FilterViews::chipPositions(count, chipWidth, chipHeight, availableWidth, runSpacing))
        out << QVariantMap{{QStringLiteral("x"), p.x()}, {QStringLiteral("y"), p.y()}};
    return out;
}

bool FilterViewsBridge::acceptTap(QObject *source)
{
    // The view that runs the action stands for it: one view, one action. 0 is the absent action.
    const TapGuard::ActionKey key = source ? std::hash<const void *>()(source) | 1 : 0;
    return TapGuard::shared().accept(key);
}

} // namespace qorv
