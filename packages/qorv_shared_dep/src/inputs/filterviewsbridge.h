#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace qorv {

/// QML's door to the quick-filter helpers (`FilterViews.initDateTime(text)`) and to the process's
/// guard against a second tap on the same action.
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
    Q_INVOKABLE static QVariantList chipPositions(int count, double chipWidth, double chipHeight, double availableWidth,
                                                  double runSpacing = 0);
    /// The tap guard: true when a tap on the action `source` stands for is accepted (not a second
    /// tap on the same action within 2 seconds).
    Q_INVOKABLE static bool acceptTap(QObject *source);
};

} // namespace qorv
