#pragma once

#include <QMarginsF>
#include <QVariant>
#include <QVariantMap>

namespace qorv {

/// Insets given from QML: a number for every side, or a map with any of "left", "top", "right",
/// "bottom", "horizontal" and "vertical" (the sides named last win). Nothing given: the fallback.
class Insets
{
public:
    [[nodiscard]] static QMarginsF from(const QVariant &value, const QMarginsF &fallback);
    /// {left, top, right, bottom}, as QML reads insets.
    [[nodiscard]] static QVariantMap toMap(const QMarginsF &m);
};

} // namespace qorv
