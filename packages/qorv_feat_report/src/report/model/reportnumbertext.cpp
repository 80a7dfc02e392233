/*
 * Strips grouping marks from figures written as text and parses what is left; empty text counts as
 * 0 for both readers, while unreadable text gives none from toWhole and 0 from toReal.
 */
#include "reportnumbertext.h"

namespace qorv::report::ReportNumberText {

QString removeSpecialChar(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c != QLatin1Char('.') && c != QLatin1Char(',') && c != QLatin1Char('(') && c != QLatin1Char(')'))
            out.append(c);
    }
    return out;
}

std::optional<qint64> toWhole(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return 0;
    bool ok = false;
    // "1,250,000" gives 1250000; a number beyond the qint64 range also clears ok and gives none.
    const qint64 value = removeSpecialChar(*text).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

double toReal(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return 0;
    bool ok = false;
    const double value = removeSpecialChar(*text).toDouble(&ok);
    return ok ? value : 0;
}

} // namespace qorv::report::ReportNumberText
