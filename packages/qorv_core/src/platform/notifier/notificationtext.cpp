/*
 * Prepares outside text for a notification, either flattened to one line and cut to length, or
 * with its markup characters escaped.
 */
#include "notificationtext.h"

namespace qorv {

QString NotificationText::plainLine(const QString &text, int maxChars)
{
    QString out;
    out.reserve(qMin(text.size(), qsizetype(maxChars) + 1));
    bool space = false;
    for (const QChar c : text) {
        const bool blank = c.isSpace() || c.category() == QChar::Other_Control;
        if (blank) {
            // A blank is only remembered and is written before the next visible character, so
            // leading and trailing blanks vanish: " a\n\nb " becomes "a b".
            space = !out.isEmpty();
            continue;
        }
        if (space)
            out.append(QLatin1Char(' '));
        space = false;
        out.append(c);
    }
    if (maxChars <= 0)
        return {};
    if (out.size() <= maxChars)
        return out;
    // One place is kept for the ellipsis: "abcdef" with a limit of 4 becomes "abc…".
    qsizetype keep = maxChars - 1;
    if (keep > 0 && out.at(keep - 1).isHighSurrogate())
        --keep;
    return out.left(keep).trimmed() + QChar(0x2026);
}

QString NotificationText::escapeMarkup(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        default: out += c; break;
        }
    }
    return out;
}

} // namespace qorv
