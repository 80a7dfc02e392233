/*
 * Turns a loosely typed QML value into four margins and back into a map. from() tries a number
 * first, then a map, and uses the fallback when neither gives anything.
 */
#include "insets.h"

#include <QJSValue>

namespace qorv {

QMarginsF Insets::from(const QVariant &given, const QMarginsF &fallback)
{
    QVariant value = given;
    if (value.canConvert<QJSValue>() && value.typeId() == qMetaTypeId<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    if (!value.isValid() || value.isNull())
        return fallback;
    bool ok = false;
    const double all = value.toDouble(&ok);
    if (ok && value.typeId() != QMetaType::QVariantMap)
        return {all, all, all, all};
    const QVariantMap map = value.toMap();
    // Text that is not a number also ends here, since it converts to an empty map.
    if (map.isEmpty())
        return fallback;
    // Sides the map does not name stay 0; they do not take the fallback's value.
    QMarginsF out;
    auto read = [&](const char *key, auto apply) {
        const auto it = map.constFind(QLatin1String(key));
        if (it != map.constEnd())
            apply(it->toDouble());
    };
    // The pairs must be read before the single sides, which overwrite them: horizontal 8 with left
    // 4 gives left 4 and right 8.
    read("horizontal", [&](double v) { out.setLeft(v), out.setRight(v); });
    read("vertical", [&](double v) { out.setTop(v), out.setBottom(v); });
    read("left", [&](double v) { out.setLeft(v); });
    read("top", [&](double v) { out.setTop(v); });
    read("right", [&](double v) { out.setRight(v); });
    read("bottom", [&](double v) { out.setBottom(v); });
    return out;
}

QVariantMap Insets::toMap(const QMarginsF &m)
{
    return {{QStringLiteral("left"), m.left()}, {QStringLiteral("top"), m.top()}, {QStringLiteral("right"), m.right()},
        {QStringLiteral("bottom"), m.bottom()}};
}

} // namespace qorv
