#pragma once

#include <QString>

namespace qorv {

/// Makes outside text fit to show in a notification.
class NotificationText
{
public:
    /// Longest title a notification gets: enough for a sentence, never a wall of text.
    static constexpr int MaxTitleLength = 200;

    /// One line of plain text: line breaks and other control characters become spaces, runs of
    /// spaces one space, the ends trimmed; a longer text is cut to `maxChars` characters, the last
    /// of which is "…" (a surrogate pair is never split).
    [[nodiscard]] static QString plainLine(const QString &text, int maxChars = MaxTitleLength);
    /// "&", "<" and ">" as entities, for notification servers that read a subset of HTML.
    [[nodiscard]] static QString escapeMarkup(const QString &text);
};

} // namespace qorv
