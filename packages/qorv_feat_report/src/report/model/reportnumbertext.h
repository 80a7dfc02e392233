#pragma once

#include <QString>

#include <optional>

namespace qorv::report {

/// The back-end writes many report figures as texts with grouping marks ("1,250,000",
/// "1.200.000", "(500)"). These are the two ways the report records read them back.
namespace ReportNumberText {

/// The text with every ".", ",", "(" and ")" removed. Parentheses do not make a figure negative,
/// and a dot is taken for a grouping mark, never for a decimal point ("12.5" gives "125").
[[nodiscard]] QString removeSpecialChar(const QString &text);

/// The whole number a text holds: absent or empty counts as 0; after removeSpecialChar what is
/// left must be a whole number, otherwise nothing (the caller fails the read).
[[nodiscard]] std::optional<qint64> toWhole(const std::optional<QString> &text);

/// The real number a text holds: absent or empty counts as 0; after removeSpecialChar a text that
/// is no number gives 0 (never a failure).
[[nodiscard]] double toReal(const std::optional<QString> &text);

/// A text of the answer where "" stands for no value.
[[nodiscard]] inline std::optional<QString> noneWhenEmpty(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

} // namespace ReportNumberText

} // namespace qorv::report
