/*
 * Pads numbers to a fixed width and hashes texts; for example, 42 at width 9 becomes "000000042".
 */
#include "formatutils.h"

#include <QCryptographicHash>

namespace qorv {

QString FormatUtils::formatNumber(std::optional<qint64> number, int width)
{
    return QString::number(number.value_or(0)).rightJustified(width, QLatin1Char('0'));
}

QString FormatUtils::converMd5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace qorv
