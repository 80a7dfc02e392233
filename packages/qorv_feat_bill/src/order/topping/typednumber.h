#pragma once

#include <QString>

#include <optional>

namespace qorv {

/// A quantity typed in a line page's field, as money text (thousands grouped by ","): the number,
/// or nothing while the text is not one yet. Nothing for an empty text, a text that does not end
/// with a digit ("1,", "-", "2."), letters and a negative number; a number above the money cap
/// gives the cap. The caller cuts it to the store's quantity scale.
[[nodiscard]] std::optional<double> readTypedQuantity(const QString &text);

} // namespace qorv
