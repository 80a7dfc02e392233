/*
 * Adapts QuantityRules to types QML can pass: negative numbers become absent optionals, and
 * outcomes become maps. The only state is the store scale, held by one shared instance, set from
 * C++ and read by QML through a notifying property. The rule calls do not look at that scale, so a
 * caller who wants it must pass it as lastDecimal.
 */
#include "quantityrulesbridge.h"

#include "quantityrules.h"

#include <QJSEngine>

namespace qorv {

namespace {

std::optional<int> decimals(int lastDecimal)
{
    return lastDecimal < 0 ? std::nullopt : std::optional<int>(lastDecimal);
}

QVariantMap toMap(const QuantityRules::Outcome &o)
{
    return {{QStringLiteral("text"), o.text}, {QStringLiteral("report"), o.report}};
}

} // namespace

QuantityRulesBridge &QuantityRulesBridge::instance()
{
    static QuantityRulesBridge bridge;
    return bridge;
}

QuantityRulesBridge *QuantityRulesBridge::create(QQmlEngine *, QJSEngine *)
{
    // The instance is a function-local static, so the engine must never take ownership and delete
    // it.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void QuantityRulesBridge::setStoreScale(std::optional<int> scale)
{
    // Absent and negative scales both become -1, so a change from absent to -3 emits no signal.
    const int v = scale && *scale >= 0 ? *scale : -1;
    if (v == m_storeScale)
        return;
    m_storeScale = v;
    Q_EMIT storeScaleChanged();
}

QVariantMap QuantityRulesBridge::minus(const QString &text, int lastDecimal)
{
    return toMap(QuantityRules::minus(text, decimals(lastDecimal)));
}

QVariantMap QuantityRulesBridge::plus(const QString &text, double maxValue, int lastDecimal)
{
    return toMap(QuantityRules::plus(text, maxValue, decimals(lastDecimal)));
}

QVariantMap QuantityRulesBridge::typed(const QString &text, double maxValue, int lastDecimal)
{
    return toMap(QuantityRules::typed(text, maxValue, decimals(lastDecimal)));
}

double QuantityRulesBridge::boxWidth(int textLength, bool showMaxValue, double width, double fullWidth)
{
    // Only negative widths count as not given; a width of 0 is used as it is.
    return QuantityRules::boxWidth(textLength, showMaxValue, width < 0 ? std::nullopt : std::optional<double>(width),
        fullWidth < 0 ? std::nullopt : std::optional<double>(fullWidth));
}

QString QuantityRulesBridge::maxValueText(double maxValue)
{
    return QuantityRules::maxValueText(maxValue);
}

double QuantityRulesBridge::noMax()
{
    return QuantityRules::kNoMax;
}

} // namespace qorv
