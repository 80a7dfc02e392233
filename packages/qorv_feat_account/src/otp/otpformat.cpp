#include "otpformat.h"

namespace qorv {

QString OtpFormat::hideInfor(const QString &text)
{
    if (text.size() >= 4)
        return text.left(1) + QStringLiteral("***") + text.mid(4);
    if (text.size() >= 2)
        return text.left(1) + QLatin1Char('*') + text.mid(2);
    // One character would stay readable with any of the rules above: hide it.
    return text.isEmpty() ? QString() : QStringLiteral("*");
}

QString OtpFormat::formatByMinutes(int seconds)
{
    const int minutes = (seconds / 60) % 60;
    const int rest = seconds % 60;
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
}

} // namespace qorv
