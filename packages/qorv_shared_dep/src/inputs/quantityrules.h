#pragma once

#include <QString>

#include <limits>
#include <optional>

namespace qorv {

/// The rules of the compact quantity box (minus, value, plus): a step of 1, 0 as the lowest value
/// minus gives, an upper bound, and the store's quantity decimals. Texts are money texts.
class QuantityRules
{
public:
    /// The bound when the caller gives none: the largest finite double.
    static constexpr double kNoMax = std::numeric_limits<double>::max();

    /// What a change leaves in the box and whether the caller hears of it.
    struct Outcome
    {
        QString text;
        bool report = true;
        friend bool operator==(const Outcome &, const Outcome &) = default;
    };

    /// Minus: a value of 1 or more is lowered by 1, anything smaller becomes 0. Always reported.
    [[nodiscard]] static Outcome minus(const QString &text, std::optional<int> lastDecimal);
    /// Plus: below the bound the value is raised by 1, at or above it the bound is written. An empty
    /// text gives 1 (or the bound when that is smaller). Always reported.
    [[nodiscard]] static Outcome plus(const QString &text, double maxValue, std::optional<int> lastDecimal);
    /// Typing: a non-empty text is regrouped (no bound); a value above the bound shows the bound;
    /// a value of 0 is not reported, an emptied box is reported once and stays empty.
    [[nodiscard]] static Outcome typed(const QString &text, double maxValue, std::optional<int> lastDecimal);

    /// The width of the box: the given width when there is one; otherwise 100 + 4 per character
    /// of the text, plus 24 when the bound is shown. `fullWidth` (the screen width) wins over both
    /// when the box takes the whole width.
    [[nodiscard]] static double boxWidth(
        int textLength, bool showMaxValue, std::optional<double> width, std::optional<double> fullWidth);
    /// "/" and the bound as money text, shown after the value.
    [[nodiscard]] static QString maxValueText(double maxValue);

private:
    static QString write(double value, std::optional<int> lastDecimal);
};

} // namespace qorv
