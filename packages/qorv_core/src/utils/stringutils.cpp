/*
 * Strips accents in one pass over decomposed text: marks are skipped, listed letters are replaced,
 * and the rest is copied.
 */
#include "stringutils.h"

namespace qorv {

QString StringUtils::removeDiacritics(const QString &text)
{
    // Form D splits é into e and U+0301, which lets the category test below drop the accent alone.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    // A starting capacity only: dropped marks shorten the text, while æ, œ and ß each become two
    // letters.
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        switch (c.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        // This continue belongs to the for loop, so a mark never reaches the second switch.
        case QChar::Mark_Enclosing: continue;
        default: break;
        }
        switch (c.unicode()) {
        case 0x0111: out += QLatin1Char('d'); break;    // đ
        case 0x0110: out += QLatin1Char('D'); break;    // Đ
        case 0x00F8: out += QLatin1Char('o'); break;    // ø
        case 0x00D8: out += QLatin1Char('O'); break;    // Ø
        case 0x0142: out += QLatin1Char('l'); break;    // ł
        case 0x0141: out += QLatin1Char('L'); break;    // Ł
        case 0x00E6: out += QLatin1String("ae"); break; // æ
        case 0x00C6: out += QLatin1String("AE"); break; // Æ
        case 0x0153: out += QLatin1String("oe"); break; // œ
        case 0x0152: out += QLatin1String("OE"); break; // Œ
        case 0x00DF: out += QLatin1String("ss"); break; // ß
        default: out += c; break;
        }
    }
    return out;
}

} // namespace qorv
