#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

namespace qorv {

/// QML's door to CurrencyUtils (`Currency.foreign(value, scale)`), so views format money and
/// quantities by the one rule and never round by themselves. A scale of -1 means "not given".
class CurrencyFormat : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Currency)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString whole(const QVariant &value, bool isDot = false);
    Q_INVOKABLE static QString foreign(const QVariant &value, int lastDecimal = -1, double customMaxValue = -1);
    Q_INVOKABLE static double parse(const QString &text, bool isDot = false);
    Q_INVOKABLE static double round(double value, int scale);
    Q_INVOKABLE static QString barChart(double value);
    Q_INVOKABLE static QString smart(double value);
};

} // namespace qorv
