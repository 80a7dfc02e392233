#pragma once

#include "utils/inputformatters.h"

#include <optional>

namespace qorv {

/// The regrouping of number and money fields on every change: the typed text is rewritten as
/// money text (whole part grouped by "," and held to a bound, fraction cut to the allowed
/// decimals, or rounded away at 0 decimals).
class NumberText
{
public:
    /// The typed value regrouped. The caret keeps its place among the significant characters
    /// (digits, "." and "-"): a caret after the third digit stays after the third digit whatever
    /// separators were added or removed; a caret at the end stays at the end. When the bound or
    /// the decimal cut shortened the text, the caret goes no further than its end.
    [[nodiscard]] static EditValue regroup(const EditValue &typed, std::optional<int> lastDecimal = std::nullopt,
        std::optional<double> customMaxValue = std::nullopt);
    /// Number of significant characters (digits, ".", "-") before `index`.
    [[nodiscard]] static int significantBefore(const QString &text, int index);
};

} // namespace qorv
