/*
 * Replaces credentials with "***" while what surrounds them stays readable. maskHeader, maskJson,
 * maskText and maskUrl decide by the same isSecretName test, and the first two hand other strings
 * on to maskText, so a pair buried in a JSON string is still found. maskText does the parsing,
 * with valueEnd and maskedValue for the extent and the quotes of a value. Inputs are left
 * unchanged and no state passes between calls, so their order is free.
 */
#include "secretmask.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace qorv {

bool SecretMask::isSecretName(const QString &name)
{
    static const char *const parts[] = {"password", "token", "apikey", "api-key", "api_key"};
    for (const char *p : parts) {
        if (name.contains(QLatin1String(p), Qt::CaseInsensitive))
            return true;
    }
    // These must match whole: as mere parts they would hit harmless names too, as "otp" does in
    // "footprint".
    static const char *const exact[]
        = {"Authorization", "otp", "hash", "hashCode", "jwt", "secret", "billexaPass", "id_token"};
    for (const char *e : exact) {
        if (name.compare(QLatin1String(e), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString SecretMask::maskAuthorization(const QString &value)
{
    // The scheme is a token (RFC 7235) followed by blanks or tabs and the credentials; whatever
    // does not read so is masked whole.
    static const QRegularExpression schemeRe(QStringLiteral("^[ \\t]*([!#$%&'*+.^_`|~0-9A-Za-z-]+)[ \\t]+\\S"));
    // Only the scheme is taken from the match, so "  Basic   x y" gives "Basic ***" without its
    // leading blanks.
    const QRegularExpressionMatch m = schemeRe.match(value);
    if (!m.hasMatch())
        return Mask;
    return m.captured(1) + QLatin1Char(' ') + Mask;
}

QString SecretMask::maskCookie(const QString &value, bool setCookie)
{
    QStringList pairs = value.split(QLatin1Char(';'));
    // A Set-Cookie carries one cookie, then its attributes (Path, Expires, ...), which stay.
    const qsizetype count = setCookie ? qMin<qsizetype>(1, pairs.size()) : pairs.size();
    for (qsizetype i = 0; i < count; ++i) {
        // The first "=" ends the name, so "a=b=c" becomes "a=***". An item without "=" may be all
        // value and is replaced whole. The blank after a ";" stays in front of the next name.
        const qsizetype eq = pairs[i].indexOf(QLatin1Char('='));
        pairs[i] = eq < 0 ? Mask : pairs[i].left(eq + 1) + Mask;
    }
    return pairs.join(QLatin1Char(';'));
}

QString SecretMask::maskHeader(const QString &name, const QString &value)
{
    // Must come before the isSecretName test, which also accepts "Authorization" and would drop
    // the scheme.
    if (name.compare(QLatin1String("Authorization"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("Proxy-Authorization"), Qt::CaseInsensitive) == 0)
        return maskAuthorization(value);
    if (name.compare(QLatin1String("Cookie"), Qt::CaseInsensitive) == 0)
        return maskCookie(value, false);
    if (name.compare(QLatin1String("Set-Cookie"), Qt::CaseInsensitive) == 0)
        return maskCookie(value, true);
    return isSecretName(name) ? Mask : maskText(value);
}

namespace {

/// Where the value that starts at `from` ends: a quoted value at its closing quote (an escaped
/// \"value\" inside a JSON string at its \"), a bare one at a delimiter; after ":" a bare value
/// runs to the end of the line ("token: abc def").
qsizetype valueEnd(QStringView text, qsizetype from, QChar separator)
{
    const qsizetype n = text.size();
    if (from >= n)
        return from;
    if (text.mid(from).startsWith(QLatin1String("\\\""))) {
        const qsizetype close = text.indexOf(QLatin1String("\\\""), from + 2);
        return close < 0 ? n : close + 2;
    }
    const QChar quote = text[from];
    if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
        for (qsizetype i = from + 1; i < n; ++i) {
            // Skips the escaped character, so the inner quote in "a\"b" does not end the value.
            if (text[i] == QLatin1Char('\\'))
                ++i;
            else if (text[i] == quote)
                return i + 1;
        }
        return n;
    }
    static const QString delimiters = QStringLiteral("&;,\"'<>{}[]\\");
    qsizetype i = from;
    // After "=" a blank ends the value: "password=abc next" yields "abc". A value that begins with
    // a delimiter comes back empty.
    while (i < n && !delimiters.contains(text[i]) && text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n')
        && (separator == QLatin1Char(':') || !text[i].isSpace()))
        ++i;
    while (i > from && text[i - 1].isSpace())
        --i;
    return i;
}

/// The masked form of a value, keeping its quotes.
QString maskedValue(QStringView value)
{
    // The closing quote is written even if the value ran to the end of the text without one.
    if (value.startsWith(QLatin1String("\\\"")))
        return QLatin1String("\\\"") + SecretMask::Mask + QLatin1String("\\\"");
    if (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\'')))
        return value.front() + SecretMask::Mask + value.front();
    return SecretMask::Mask;
}

} // namespace

// Works in three passes, each on the result of the one before: key/value pairs, then elements,
// then bearer tokens that stand without a secret key.
QString SecretMask::maskText(const QString &text)
{
    // Most texts (names, numbers, messages) hold nothing to mask: skip them cheaply.
    if (!text.contains(QLatin1Char('=')) && !text.contains(QLatin1Char(':')) && !text.contains(QLatin1Char('<'))
        && !text.contains(QLatin1String("bearer"), Qt::CaseInsensitive))
        return text;

    // A key, bare or quoted (also \"key\" inside a JSON string), then "=" or ":".
    static const QRegularExpression keyRe(
        QStringLiteral("(?<![\\w.-])(\\\\?[\"']?)([A-Za-z_][\\w.-]*)\\1[ \\t]*([:=])[ \\t]*"));
    static const QRegularExpression elementRe(QStringLiteral("<([A-Za-z_][\\w.-]*)>([^<]*)</\\1>"));
    static const QRegularExpression bearerRe(
        QStringLiteral("\\b(bearer)[ \\t]+[A-Za-z0-9._~+/-]+=*"), QRegularExpression::CaseInsensitiveOption);

    QString out;
    // Text before last is already in out; from is where the search goes on. In
    // "user=bob&password=abc" the key user moves only from, to 4; then password has its value at
    // 18 to 21, so out receives the first 18 characters and "***".
    qsizetype last = 0;
    qsizetype from = 0;
    for (;;) {
        const QRegularExpressionMatch m = keyRe.match(text, from);
        if (!m.hasMatch())
            break;
        const qsizetype start = m.capturedEnd(0);
        const qsizetype end = valueEnd(text, start, m.capturedView(3).front());
        if (end > start && isSecretName(m.captured(2))) {
            out += QStringView(text).mid(last, start - last);
            out += maskedValue(QStringView(text).mid(start, end - start));
            last = end;
            from = end;
        } else {
            // Goes on right after the key, not after its value, because the value may hold a pair
            // itself: in "note: token=abc" the search resumes after "note" and finds token.
            from = qMax(m.capturedEnd(2), m.capturedStart(0) + 1);
        }
    }
    out += QStringView(text).mid(last);

    QString elements;
    last = 0;
    for (auto it = elementRe.globalMatch(out); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!isSecretName(m.captured(1)) || m.capturedLength(2) == 0)
            continue;
        // Copies up to and including the opening tag; the closing tag follows with the next piece,
        // since last stops in front of it.
        elements += QStringView(out).mid(last, m.capturedStart(2) - last);
        elements += Mask;
        last = m.capturedEnd(2);
    }
    elements += QStringView(out).mid(last);

    // Keeps "bearer" in the letter case it was written in. A value already shown as "***" does not
    // match, as "*" is no token character here.
    return elements.replace(bearerRe, QStringLiteral("\\1 ***"));
}

QJsonValue SecretMask::maskJson(const QJsonValue &value)
{
    if (value.isObject()) {
        QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            // A secret key hides a value of whatever type: a number, null or a whole object
            // becomes the string "***". Assigning through the iterator changes no key, so the loop
            // stays valid.
            if (isSecretName(it.key()))
                it.value() = Mask;
            else if (it.value().isObject() || it.value().isArray() || it.value().isString())
                it.value() = maskJson(it.value());
        }
        return o;
    }
    if (value.isArray()) {
        QJsonArray a = value.toArray();
        for (qsizetype i = 0; i < a.size(); ++i) {
            const QJsonValue e = a.at(i);
            if (e.isObject() || e.isArray() || e.isString())
                a.replace(i, maskJson(e));
        }
        return a;
    }
    if (value.isString()) {
        const QString text = value.toString();
        const QString masked = maskText(text);
        return masked == text ? value : QJsonValue(masked);
    }
    return value;
}

QUrl SecretMask::maskUrl(const QUrl &url)
{
    QUrl out = url;
    if (!out.password().isEmpty())
        out.setPassword(Mask);
    if (!out.hasQuery())
        return out;
    // Split while still encoded: a "%26" inside a value would otherwise become "&" and cut the
    // item in two.
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    QByteArrayList items = query.split('&');
    bool changed = false;
    for (QByteArray &item : items) {
        const qsizetype eq = item.indexOf('=');
        const QByteArray key = eq < 0 ? item : item.left(eq);
        // The key is decoded for the test only; the item keeps its encoded spelling. Without "="
        // it gains one: "token" becomes "token=***".
        if (isSecretName(QString::fromUtf8(QByteArray::fromPercentEncoding(key)))) {
            item = key + "=***";
            changed = true;
        }
    }
    // The items are still percent-encoded, so they must not be set in DecodedMode, which would
    // encode each "%" again.
    if (changed)
        out.setQuery(QString::fromLatin1(items.join('&')), QUrl::StrictMode);
    return out;
}

} // namespace qorv
