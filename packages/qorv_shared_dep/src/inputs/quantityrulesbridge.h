#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace qorv {

/// QML's door to QuantityRules (`QuantityRules.plus(...)`), and the store's quantity decimals that
/// quantity boxes use when their caller gives none. Outcomes travel as {text, report}; a decimals
/// value of -1 means "not given" (up to 6).
class QuantityRulesBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(QuantityRules)
    QML_SINGLETON
    Q_PROPERTY(int storeScale READ storeScale NOTIFY storeScaleChanged)
    Q_PROPERTY(double noMax READ noMax CONSTANT)

public:
    using QObject::QObject;

    static QuantityRulesBridge &instance();
    static QuantityRulesBridge *create(QQmlEngine *, QJSEngine *);

    /// The quantity decimals of the logged-in store (its rounding scale of quantities); -1 until
    /// the session sets it.
    [[nodiscard]] int storeScale() const { return m_storeScale; }
    void setStoreScale(std::optional<int> scale);

    Q_INVOKABLE static QVariantMap minus(const QString &text, int lastDecimal);
    Q_INVOKABLE static QVariantMap plus(const QString &text, double maxValue, int lastDecimal);
    Q_INVOKABLE static QVariantMap typed(const QString &text, double maxValue, int lastDecimal);
    /// `width` and `fullWidth` below 0: not given.
    Q_INVOKABLE static double boxWidth(int textLength, bool showMaxValue, double width, double fullWidth);
    Q_INVOKABLE static QString maxValueText(double maxValue);

    [[nodiscard]] static double noMax();

Q_SIGNALS:
    void storeScaleChanged();

private:
    int m_storeScale = -1;
};

} // namespace qorv
