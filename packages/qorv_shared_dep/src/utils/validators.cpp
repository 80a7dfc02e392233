#include "validators.h"

#include "utils/stringutils.h"

#include <QRegularExpression>

#include <algorithm>

namespace qorv {

namespace {

// The local part of an e-mail address: dot-separated runs of letters, digits, the characters
// !#$%&'*+-/=?^_`{|}~ and the code-point ranges U+00A0-U+D7FF, U+F900-U+FDCF, U+FDF0-U+FFEF (U
// below), or a quoted string.
QString localPartPattern()
{
    const QString u = QStringLiteral(R"(\x{00A0}-\x{D7FF}\x{F900}-\x{FDCF}\x{FDF0}-\x{FFEF})");
    const QString atom = QStringLiteral(R"(([a-z]|\d|[!#\$%&'\*\+\-\/=\?\^_`{\|}~]|[%1]))").arg(u);
    const QString local = QStringLiteral(R"((%1+(\.%1+)*))").arg(atom);
    const QString quoted = QStringLiteral(
        R"(((\x22)((((\x20|\x09)*(\x0d\x0a))?(\x20|\x09)+)?(([\x01-\x08\x0b\x0c\x0e-\x1f\x7f]|\x21|[\x23-\x5b]|[\x5d-\x7e]|[%1])|(\\([\x01-\x09\x0b\x0c\x0d-\x7f]|[%1]))))*(((\x20|\x09)*(\x0d\x0a))?(\x20|\x09)+)?(\x22)))")
                               .arg(u);
    return QStringLiteral("%1|%2").arg(local, quoted);
}

bool isWide(uint c)
{
    return (c >= 0x00A0 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFEF);
}
bool isAlpha(uint c)
{
    return (c >= 'a' && c <= 'z') || isWide(c);
}
bool isAlnum(uint c)
{
    return isAlpha(c) || (c >= '0' && c <= '9');
}
bool isInner(uint c)
{
    return isAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// The domain of an e-mail address: one or more labels each followed by "." (a label starts and
// ends with a letter, digit or U character and may hold "-", ".", "_" and "~" between), then a
// last label that starts and ends with a letter or U character. Since a label may itself hold
// dots, that is: every character is a label character, and some "." has a letter or digit just
// before it and a letter just after it, with a letter or digit first and a letter last. Checked
// in one pass: the pattern form of this rule backtracks for a time that grows with every dot.
bool isEmailDomain(const QList<uint> &d)
{
    if (d.size() < 3 || !isAlnum(d.first()) || !isAlpha(d.last()))
        return false;
    if (!std::all_of(d.begin(), d.end(), isInner))
        return false;
    for (qsizetype k = 1; k + 1 < d.size(); ++k) {
        if (d[k] == '.' && isAlnum(d[k - 1]) && isAlpha(d[k + 1]))
            return true;
    }
    return false;
}

bool matchesWhole(const QRegularExpression &re, const QString &text)
{
    return re.match(text).hasMatch();
}

} // namespace

bool Validators::isPhoneValidate(const QString &text)
{
    static const QRegularExpression re(QStringLiteral(R"(\d{10,14})"));
    return StringUtils::isStringNotEmpty(text) && re.match(text).hasMatch();
}

bool Validators::isIdentityCard(const QString &text)
{
    static const QRegularExpression re(QStringLiteral(R"(\d{9,12})"));
    return StringUtils::isStringNotEmpty(text) && re.match(text).hasMatch();
}

bool Validators::isPasswordValidate(const QString &text)
{
    return StringUtils::isStringNotEmpty(text) && text.size() >= 6 && text.size() <= 50;
}

bool Validators::isEmail(const QString &text)
{
    static const QRegularExpression local(QRegularExpression::anchoredPattern(localPartPattern()));
    if (!StringUtils::isStringNotEmpty(text))
        return false;
    const QString lower = text.toLower();
    // The domain holds no "@", so the last one separates it from the local part.
    const qsizetype at = lower.lastIndexOf(QLatin1Char('@'));
    if (at <= 0)
        return false;
    return isEmailDomain(lower.mid(at + 1).toUcs4()) && matchesWhole(local, lower.left(at));
}

bool Validators::isIpAddress(const QString &text)
{
    static const QString part = QStringLiteral("(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)");
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringList{part, part, part, part}.join(QStringLiteral("\\."))));
    return StringUtils::isStringNotEmpty(text) && matchesWhole(re, text.toLower());
}

} // namespace qorv
