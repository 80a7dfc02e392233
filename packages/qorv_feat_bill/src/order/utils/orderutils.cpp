/*
 * Holds stateless helpers for the order screens: they join back-end messages, compose the
 * tax-authority code, read dates and typed VAT rates, and word notes and titles. Each works from
 * its arguments alone, and the clock, the translator and the app configuration are passed in.
 * Input that cannot be read gives an empty optional or a default instead of an error.
 */
#include "orderutils.h"

#include "platform/tr/tr.h"
#include "session/model/lastcompany.h"
#include "utils/appconfig.h"
#include "utils/currencyutils.h"
#include "utils/dateutils.h"

#include <QStringList>

#include <cmath>

namespace qorv {

QString messageNotification(const QList<Message> &messages)
{
    QStringList texts;
    texts.reserve(messages.size());
    for (const Message &m : messages)
        texts.append(m.message);
    return texts.join(QLatin1Char(','));
}

QString messageVoucherError(const QList<VoucherErrorModel> &errors, const Tr &tr)
{
    const QString expired = tr.t(QStringLiteral("order_voucherExpired"));
    QStringList texts;
    bool anyExpired = false;
    for (const VoucherErrorModel &e : errors) {
        QString text = e.errorMessage;
        // The emptiness test matters because every string contains the empty string, so a blank
        // phrase would mark each error as expired.
        if (!expired.isEmpty() && text.contains(expired)) {
            anyExpired = true;
            text.remove(expired);
            text = text.trimmed();
        }
        texts.append(text);
    }
    QString joined = texts.join(QLatin1Char(','));
    // With the phrase "expired", the texts "A expired" and "B expired" end up as "A,B expired".
    if (anyExpired)
        joined += (joined.isEmpty() ? QString() : QStringLiteral(" ")) + expired;
    return joined;
}

QString getPattern(const QString &text)
{
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    // "AB | CD" gives "AB"; a text without a bar comes back untrimmed.
    return bar < 0 ? text : text.left(bar).trimmed();
}

QString generateTaxAuthorityCode(const LastCompany *company, const QDateTime &now)
{
    // The null test comes first because the others read through the pointer, and a device code of
    // "000" counts as missing. Past this point the prefix, the device code and the pattern can be
    // dereferenced.
    if (!company || !company->taxAuthCodePrefix || !company->deviceCode || *company->deviceCode == QStringLiteral("000")
        || company->invoicePattern.value_or(QString()).isEmpty())
        return kDefaultTaxAuthorityCode;
    const QString pattern = getPattern(*company->invoicePattern);
    const QString millis = QString::number(now.toMSecsSinceEpoch());
    // The pattern gives its first character and the year its offset from 2000, so 2025 becomes 25.
    // From the milliseconds the first digit is dropped and the next nine are kept: 1700000000123
    // gives 700000000, which leaves out the last three digits, so this part changes once a second.
    return QStringLiteral("M") + pattern.left(1) + QLatin1Char('-') + QString::number(now.date().year() % 2000)
        + QLatin1Char('-') + *company->taxAuthCodePrefix + QLatin1Char('-') + *company->deviceCode + millis.mid(1, 9);
}

std::optional<QDateTime> formatDateTime(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const QDateTime d = convertStringToDate(*text, kBillDatePattern);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

bool isMobile(const AppConfig &appConfig)
{
    return !appConfig.isTabletDevice();
}

bool isOffline(const AppConfig &appConfig)
{
    return appConfig.isOffline();
}

QString convertTaxReduction(std::optional<double> amount, const Tr &tr)
{
    // An absent, NaN or infinite amount counts as 0, and the sign is dropped, so -5000 is shown as
    // 5000 would be.
    const double a = amount && std::isfinite(*amount) ? std::fabs(*amount) : 0.0;
    return tr.t(QStringLiteral("order_taxReductionNote"),
        {{QStringLiteral("discountAmount"), CurrencyUtils::formatCurrencyForeign(a)}});
}

QString buildTitleDetail(const QString &key, const Tr &tr, bool condition)
{
    return condition ? QStringLiteral(" (") + tr.t(key) + QLatin1Char(')') : QString();
}

std::optional<int> parseVatRate(const QString &text)
{
    const QString t = text.trimmed();
    // The length limit keeps toInt far from overflow; it also turns away "0100", although its
    // value would be in range.
    if (t.isEmpty() || t.size() > 3)
        return std::nullopt;
    for (const QChar c : t) {
        // Only ASCII digits pass, so signs, decimal points and the digits of other scripts are
        // refused.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    const int rate = t.toInt();
    if (rate > 100)
        return std::nullopt;
    return rate;
}

} // namespace qorv
