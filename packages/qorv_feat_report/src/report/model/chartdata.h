#pragma once

#include <QColor>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace qorv::report {

/// One point or legend entry of a dashboard chart, made by the chart controllers. A pie slice
/// uses x, y and color; bars, lines and summary figures use xValue, yValue and color.
struct ChartData
{
    /// The label of a pie slice.
    std::optional<QString> x;
    /// The size of a pie slice.
    std::optional<qint64> y;
    /// The label of a bar, point or figure: a translated text or a translation key.
    QString xValue;
    /// The figure shown; none before a load.
    std::optional<double> yValue;
    QColor color;

    friend bool operator==(const ChartData &, const ChartData &) = default;

    /// {"x", "y", "xValue", "yValue", "color"}; an absent value is an invalid QVariant.
    [[nodiscard]] QVariantMap toVariantMap() const
    {
        return {{QStringLiteral("x"), x ? QVariant(*x) : QVariant()},
            {QStringLiteral("y"), y ? QVariant::fromValue(*y) : QVariant()}, {QStringLiteral("xValue"), xValue},
            {QStringLiteral("yValue"), yValue ? QVariant(*yValue) : QVariant()}, {QStringLiteral("color"), color}};
    }
};

/// Chart entries as QML reads them.
[[nodiscard]] inline QVariantList toVariantList(const QList<ChartData> &data)
{
    QVariantList out;
    out.reserve(data.size());
    for (const ChartData &d : data)
        out.append(d.toVariantMap());
    return out;
}

} // namespace qorv::report
