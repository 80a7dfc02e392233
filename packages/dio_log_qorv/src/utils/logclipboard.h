#pragma once

#include <QString>
#include <QVariant>

namespace qorv {

class UiBus;

/// Copy to the clipboard with its feedback: a snack bar of the text, two line breaks and
/// " copy success to clipboard"; the clipboard gets the text, or "null" when there is none. The
/// snack bar shows on `bus`.
class LogClipboard
{
public:
    static void copyClipboard(UiBus &bus, const QVariant &text);
    /// The snack bar's text for a copied text.
    [[nodiscard]] static QString feedback(const QString &copied);
    [[nodiscard]] static QString textOf(const QVariant &text);
};

} // namespace qorv
