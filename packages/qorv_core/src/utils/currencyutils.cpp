#include "currencyutils.h"

#include "platform/record/varianttypes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace qorv {

namespace {

constexpr std::string_view kCapDigits = "1000000000000";
constexpr std::string_view kCapText = "1,000,000,000,000";
constexpr std::string_view kNegativeCapText = "-1,000,000,000,000";

// The decimal number a double stands for, in fixed-point form: rounded to 15 significant digits
// (a double holds 15 reliably; the 16th and 17th carry the noise of products such as
// 0.7 * 3 = 2.0999999999999996) and to at most 10 decimal places (a residue of a difference,
// 5.551115123125783e-17, is 0), trailing zeros of the fraction removed, "-0" written 0.
// `v` must be finite.
std::string decimalText(double v)
{
    char sci[48];
    const auto s = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, 14);
    const std::string_view sv(sci, size_t(s.ptr - sci));
    const auto e = sv.find('e');
    int exponent = 0;
    const char *expBegin = sci + e + 1;
    if (*expBegin == '+')
        ++expBegin;
    std::from_chars(expBegin, s.ptr, exponent);

    const int decimals = std::clamp(14 - exponent, 0, 10);
    char buf[400]; // the fixed form of the largest double has 309 digits
    const auto f = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    std::string out(buf, f.ptr);
    if (decimals > 0) {
        while (out.back() == '0')
            out.pop_back();
        if (out.back() == '.')
            out.pop_back();
    }
    if (out == "-0")
        out = "0";
    return out;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// A whole text read as a double, with an optional leading "+"; nullopt when it is not a number
// or not finite.
std::optional<double> parseDouble(std::string_view s)
{
    s = trimmed(s);
    if (s.size() > 1 && s.front() == '+' && s[1] != '-')
        s.remove_prefix(1);
    if (s.empty())
        return std::nullopt;
    double d = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(d))
        return std::nullopt;
    return d;
}

double readNumber(std::string_view s, bool isDot)
{
    if (s.empty() || s == "-")
        return 0;
    std::string t;
    t.reserve(s.size());
    for (const char c : s) {
        if (!isDot) {
            if (c != ',')
                t += c;
        } else if (c != '.') {
            t += c == ',' ? '.' : c;
        }
    }
    return parseDouble(t).value_or(0);
}

struct Whole
{
    bool negative = false;
    std::string digits; // no leading zeros; "0" for zero
};

// A canonical decimal text rounded half away from zero to a whole number.
Whole roundHalfAway(std::string_view text)
{
    Whole w;
    if (!text.empty() && text.front() == '-') {
        w.negative = true;
        text.remove_prefix(1);
    }
    const auto dot = text.find('.');
    std::string_view whole = text.substr(0, dot);
    while (whole.size() > 1 && whole.front() == '0')
        whole.remove_prefix(1);
    w.digits = whole.empty() ? std::string("0") : std::string(whole);
    if (dot != std::string_view::npos && dot + 1 < text.size() && text[dot + 1] >= '5') {
        int i = int(w.digits.size()) - 1;
        for (; i >= 0 && w.digits[size_t(i)] == '9'; --i)
            w.digits[size_t(i)] = '0';
        if (i < 0)
            w.digits.insert(w.digits.begin(), '1');
        else
            ++w.digits[size_t(i)];
    }
    return w;
}

bool digitsGreater(std::string_view a, std::string_view b)
{
    return a.size() != b.size() ? a.size() > b.size() : a > b;
}

std::string grouped(const Whole &w, char separator)
{
    std::string out;
    out.reserve(w.digits.size() + w.digits.size() / 3 + 1);
    if (w.negative)
        out += '-';
    const size_t n = w.digits.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += w.digits[i];
    }
    return out;
}

double finiteOrLimit(double v)
{
    if (std::isfinite(v))
        return v;
    return v > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
}

// formatCurrency on a number: rounded half away from zero, capped, grouped.
std::string wholeMoney(double v, char separator, std::optional<double> customMax)
{
    if (v == 0 || std::isnan(v))
        return "0";
    v = finiteOrLimit(v);
    Whole w = roundHalfAway(decimalText(v));
    if (customMax) {
        // A caller's cap bounds the upper side only, as the number inputs that pass it expect.
        if (v > *customMax)
            w = roundHalfAway(decimalText(std::isnan(*customMax) ? 0 : finiteOrLimit(*customMax)));
    } else if (digitsGreater(w.digits, kCapDigits)) {
        // Both signs stop at 10^12: a negative amount keeps all its digits up to the cap.
        w.digits = std::string(kCapDigits);
    }
    return grouped(w, separator);
}

// wholeMoney of a canonical whole text ("-" and digits without leading zeros, as decimalText and
// integers write them), without reading it back into a double first.
std::string wholeMoneyOfDigits(std::string_view canonical, std::optional<double> customMax)
{
    Whole w;
    if (!canonical.empty() && canonical.front() == '-') {
        w.negative = true;
        canonical.remove_prefix(1);
    }
    w.digits = std::string(canonical);
    if (w.digits == "0")
        return "0";
    if (customMax) {
        const double v = (w.negative ? -1.0 : 1.0) * parseDouble(canonical).value_or(0);
        if (v > *customMax)
            w = roundHalfAway(decimalText(std::isnan(*customMax) ? 0 : finiteOrLimit(*customMax)));
    } else if (digitsGreater(w.digits, kCapDigits)) {
        w.digits = std::string(kCapDigits);
    }
    return grouped(w, ',');
}

// formatCurrencyForeign on the text of a value; `canonical` when the text was written by
// decimalText or from an integer (so its whole part needs no reading).
std::string foreign(
    std::string_view s, std::optional<int> lastDecimal, std::optional<double> customMax, bool canonical = false)
{
    const auto dot = s.rfind('.');
    const std::string_view wholePart = dot == std::string_view::npos ? s : s.substr(0, dot);
    const std::string_view fractionPart = dot == std::string_view::npos ? std::string_view() : s.substr(dot);

    // "-0" stays as it is, so the sign of a value between -1 and 0 survives.
    std::string w;
    if (wholePart == "-0")
        w = "-0";
    else if (canonical)
        w = wholeMoneyOfDigits(wholePart, customMax);
    else
        w = wholeMoney(readNumber(wholePart, false), ',', customMax);
    std::string f(fractionPart);

    const int decimals = lastDecimal.value_or(CurrencyUtils::kDefaultDecimals);
    if (decimals != 0) {
        if (w == kCapText || (!customMax && w == kNegativeCapText))
            f.clear(); // a capped value shows no fraction
        else if (decimals < 0)
            f.clear();
        else if (int(f.size()) - 1 > decimals)
            f.resize(size_t(decimals) + 1); // cut, not rounded
    } else {
        const double fraction = parseDouble(f).value_or(0);
        f.clear();
        // Only the digits after the point decide, so the rounding is symmetric around zero.
        if (fraction >= 0.5)
            w = wholeMoney(readNumber(s, false), ',', customMax);
    }
    return w + f;
}

QString latin(const std::string &s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

} // namespace

QString CurrencyUtils::formatCurrency(double value, bool isDot, std::optional<double> customMaxValue)
{
    return latin(wholeMoney(value, isDot ? '.' : ',', customMaxValue));
}

QString CurrencyUtils::formatCurrency(const QVariant &value, bool isDot, std::optional<double> customMaxValue)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("0");
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text.isEmpty())
            return QStringLiteral("0");
        return formatCurrency(formatNumberCurrency(text, isDot), isDot, customMaxValue);
    }
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? formatCurrency(d, isDot, customMaxValue) : QStringLiteral("0");
}

QString CurrencyUtils::formatCurrencyForeign(
    double value, std::optional<int> lastDecimal, std::optional<double> customMaxValue)
{
    if (value == 0 || std::isnan(value))
        return QStringLiteral("0");
    if (!std::isfinite(value))
        return latin(wholeMoney(value, ',', customMaxValue));
    return latin(foreign(decimalText(value), lastDecimal, customMaxValue, true));
}

QString CurrencyUtils::formatWholeForeign(
    qint64 value, std::optional<int> lastDecimal, std::optional<double> customMaxValue)
{
    if (value == 0)
        return QStringLiteral("0");
    return latin(foreign(std::to_string(value), lastDecimal, customMaxValue, true));
}

QString CurrencyUtils::formatCurrencyForeign(
    const QString &text, std::optional<int> lastDecimal, std::optional<double> customMaxValue)
{
    if (text.isEmpty() || text == QLatin1String("0"))
        return QStringLiteral("0");
    const QByteArray bytes = text.toLatin1(); // anything beyond Latin-1 becomes "?" and reads as 0
    std::string_view s(bytes.constData(), size_t(bytes.size()));
    if (s.find_first_of("eE") != std::string_view::npos) {
        // An exponent form is written out first, so its mantissa is never shown as a fraction.
        if (const auto d = parseDouble(s)) {
            if (*d == 0)
                return QStringLiteral("0");
            return latin(foreign(decimalText(*d), lastDecimal, customMaxValue, true));
        }
    }
    return latin(foreign(s, lastDecimal, customMaxValue));
}

QString CurrencyUtils::formatCurrencyForeign(
    const QVariant &value, std::optional<int> lastDecimal, std::optional<double> customMaxValue)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("0");
    const int type = value.typeId();
    if (isWholeNumberType(type))
        return formatWholeForeign(value.toLongLong(), lastDecimal, customMaxValue);
    if (type == QMetaType::QString || type == QMetaType::QByteArray)
        return formatCurrencyForeign(value.toString(), lastDecimal, customMaxValue);
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? formatCurrencyForeign(d, lastDecimal, customMaxValue) : QStringLiteral("0");
}

double CurrencyUtils::formatNumberCurrency(const QString &text, bool isDot)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    return readNumber(std::string_view(bytes.constData(), size_t(bytes.size())), isDot);
}

double CurrencyUtils::roundToScale(double value, std::optional<int> scale)
{
    return formatNumberCurrency(formatCurrencyForeign(value, scale));
}

double CurrencyUtils::updateTaxValue(double value, qint64 rate)
{
    return rate > 0 ? value * double(rate) / 100.0 : 0.0;
}

QString CurrencyUtils::formatNumberBarChart(double value)
{
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    const bool negative = value < 0;
    double magnitude = std::fabs(value);
    QString unit;
    // The unit is chosen before rounding, so 999,950 gives 1000K.
    if (magnitude >= 1e9) {
        magnitude /= 1e9;
        unit = QStringLiteral("Tỷ");
    } else if (magnitude >= 1e6) {
        magnitude /= 1e6;
        unit = QStringLiteral("Tr");
    } else if (magnitude >= 1e3) {
        magnitude /= 1e3;
        unit = QStringLiteral("K");
    }
    const double rounded = std::round(magnitude * 10) / 10; // half away from zero
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, 1);
    std::string text(buf, r.ptr);
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return (negative ? QStringLiteral("-") : QString()) + latin(text) + unit;
}

QString CurrencyUtils::convertDoubleToStringSmart(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    return latin(decimalText(value));
}

} // namespace qorv
