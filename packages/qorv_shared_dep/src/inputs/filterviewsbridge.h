#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace qorv {

/// QML's door to the quick-filter helpers (`FilterViews.initDateTime(text)`). Their buttons guard
/// a second tap through the process's one `TapGuard`.
class FilterViewsBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FilterViews)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString initDateTime(const QString &text);
    Q_INVOKABLE static double chipBoxWidth(double windowWidth, bool tablet);
    /// [{x, y}] of each chip.
    Q_INVOKABLE static QVariantList chipPositions(
        int count, double chipWidth, double chipHeight, double availableWidth, double runSpacing = 0);
};

} // namespace qorv
