/*
 * Splits accented letters into base letter and marks, drops the marks and lower-cases the rest:
 * "Trà" becomes T, r, a, U+0300 and folds to "tra".
 */
#include "textfold.h"

namespace qorv::backend {

QString TextFold::fold(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c == QChar(0x0111) || c == QChar(0x0110)) // đ, Đ do not decompose
            c = QLatin1Char('d');
        out.append(c.toLower());
    }
    return out;
}

} // namespace qorv::backend
