#include "currencyutils.h"

#include "platform/record/varianttypes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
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

// The bytes of the first `count` characters of a UTF-8 text (a text may carry a currency sign
// such as "đ" in its fraction; a cut never splits a character).
size_t utf8PrefixSize(std::string_view s, size_t count)
{
    size_t i = 0;
    for (size_t chars = 0; i < s.size() && chars < count; ++chars) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
    }
    return i;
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
        else
            f.resize(utf8PrefixSize(f, size_t(decimals) + 1)); // cut, not rounded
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

// Rounding on digits. A value below the cap is read as decimalText reads it (15 significant
// digits, at most 10 decimals) into a whole count of units, cut or rounded at the scale as
// `foreign` does with the text, and turned back into the double that formatNumberCurrency would
// read: a whole number below 2^53 divided by a power of ten is that double exactly.

__extension__ typedef __int128 Int128;

constexpr int kMaxDecimals = 10;
constexpr double kPow10[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16,
    1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::int64_t kPow10Int[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000,
    10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000, 1000000000000000};
constexpr std::int64_t k15Digits = 1000000000000000;

struct Digits
{
    std::int64_t n = 0; ///< the value is n / 10^decimals
    int decimals = 0;
};

// decimalText's value of a positive magnitude below the cap, or none where the text path must
// decide (an exact tie at the last digit, whose rounding is the formatter's own).
std::optional<Digits> decimalDigits(double a)
{
    if (!(a < CurrencyUtils::kMaxMoney))
        return std::nullopt;
    int e = -1; // the decimal exponent, before rounding to 15 digits
    while (e < 11 && a >= kPow10[e + 1])
        ++e;
    const int decimals = std::clamp(14 - e, 0, kMaxDecimals);
    // a * 10^decimals rounded to the nearest whole number, decided on the exact product.
    const double scale = kPow10[decimals];
    const double p = a * scale;
    const double err = std::fma(a, scale, -p); // exact: p + err is the product
    const double whole = std::floor(p);
    const double r = p - whole;
    bool up = false;
    if (r >= 0.25) {
        const double t = r - 0.5; // exact (Sterbenz), and a multiple of p's unit
        if (t != 0)
            up = t > 0;
        else if (err != 0)
            up = err > 0;
        else
            return std::nullopt;
    }
    Digits d{std::int64_t(whole) + (up ? 1 : 0), decimals};
    if (d.n >= k15Digits) { // rounded up to the next power of ten: one decimal fewer
        d.n /= 10;
        --d.decimals;
    }
    return d;
}

// n / 10^decimals (n at most 15 digits) cut or rounded at the scale as `foreign` treats the
// fraction of its text, and read back: a whole number below 2^53 divided by a power of ten is the
// double formatNumberCurrency reads from that text.
double cutDigits(std::int64_t n, int decimals, int scale)
{
    if (scale > 0) {
        if (scale >= decimals)
            return double(n) / kPow10[decimals];
        return double(n / kPow10Int[decimals - scale]) / kPow10[scale];
    }
    const std::int64_t unit = kPow10Int[decimals];
    std::int64_t m = n / unit;
    if (scale == 0 && 2 * (n % unit) >= unit)
        ++m; // half away from zero on the first decimal
    return double(m);
}

std::optional<double> roundDigits(double value, int scale)
{
    const auto d = decimalDigits(std::fabs(value));
    if (!d)
        return std::nullopt;
    if (d->n == 0)
        return 0.0; // written "0": no sign
    const double r = cutDigits(d->n, d->decimals, scale);
    return value < 0 ? -r : r;
}

// A sum in units of 10^-10, rounded as `foreign` rounds its text; none beyond the cap or beyond
// 15 significant digits (where the text path would have cut the digits first).
std::optional<double> roundUnits(Int128 sum, int scale)
{
    if (sum == 0)
        return 0.0;
    const bool negative = sum < 0;
    Int128 a = negative ? -sum : sum;
    const Int128 cap = Int128(kPow10Int[12]) * kPow10Int[kMaxDecimals];
    if (a >= cap)
        return std::nullopt;
    // Drop the trailing zeros: what is left must fit 15 digits, as decimalText writes at most 15.
    int decimals = kMaxDecimals;
    while (decimals > 0 && a % 10 == 0) {
        a /= 10;
        --decimals;
    }
    if (a >= k15Digits)
        return std::nullopt;
    const double v = cutDigits(std::int64_t(a), decimals, scale);
    return negative ? -v : v;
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
    // Read as Unicode: a character beyond Latin-1 (the "đ" of a money text) stays what it is.
    const QByteArray bytes = text.toUtf8();
    std::string_view s(bytes.constData(), size_t(bytes.size()));
    if (s.find_first_of("eE") != std::string_view::npos) {
        // An exponent form is written out first, so its mantissa is never shown as a fraction.
        if (const auto d = parseDouble(s)) {
            if (*d == 0)
                return QStringLiteral("0");
            return latin(foreign(decimalText(*d), lastDecimal, customMaxValue, true));
        }
    }
    const std::string out = foreign(s, lastDecimal, customMaxValue);
    return QString::fromUtf8(out.data(), qsizetype(out.size()));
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
    const QByteArray bytes = text.trimmed().toUtf8();
    return readNumber(std::string_view(bytes.constData(), size_t(bytes.size())), isDot);
}

double CurrencyUtils::roundToScale(double value, std::optional<int> scale)
{
    if (value == 0 || std::isnan(value))
        return 0;
    if (const auto r = roundDigits(value, scale.value_or(kDefaultDecimals)))
        return *r;
    return roundToScaleByText(value, scale);
}

double CurrencyUtils::roundToScaleByText(double value, std::optional<int> scale)
{
    return formatNumberCurrency(formatCurrencyForeign(value, scale));
}

double CurrencyUtils::roundSumToScale(std::initializer_list<double> values, std::optional<int> scale)
{
    double plain = 0;
    for (const double v : values)
        plain += v;
    Int128 sum = 0;
    for (const double v : values) {
        if (v == 0)
            continue;
        if (!std::isfinite(v))
            return roundToScale(plain, scale);
        const auto d = decimalDigits(std::fabs(v));
        if (!d)
            return roundToScale(plain, scale);
        const Int128 units = Int128(d->n) * kPow10Int[kMaxDecimals - d->decimals];
        sum += v < 0 ? -units : units;
    }
    if (const auto r = roundUnits(sum, scale.value_or(kDefaultDecimals)))
        return *r;
    return roundToScale(plain, scale);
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
