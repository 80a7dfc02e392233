#pragma once

#include <QString>
#include <QVariant>

#include <concepts>
#include <initializer_list>
#include <optional>

namespace qorv {

/// Money and quantity texts, and the rounding rule of the whole application: whole parts grouped
/// by ",", capped at 10^12 (or a caller's cap), fractions cut (not rounded) to `lastDecimal` digits
/// and, at scale 0, the value rounded half away from zero. The order arithmetic rounds a value by
/// writing it at the store's scale and reading it back (`roundToScale`); nothing else rounds money.
///
/// A floating value is taken as the decimal number it stands for: at most 15 significant digits
/// and at most 10 decimal places, written out without an exponent. So binary noise of a product
/// (0.7 * 3 = 2.0999999999999996) and residues of a difference (5.551115123125783e-17) never
/// reach the cut.
class CurrencyUtils
{
public:
    static constexpr double kMaxMoney = 1e12;
    static constexpr int kDefaultDecimals = 6;

    /// The value rounded half away from zero to a whole number, capped, grouped by ","
    /// (by "." with `isDot`). A null value, "" and 0 give "0"; -0.4 gives "-0".
    [[nodiscard]] static QString formatCurrency(
        double value, bool isDot = false, std::optional<double> customMaxValue = std::nullopt);
    /// Same for a number, null or "" held in a variant (a text is read with formatNumberCurrency).
    [[nodiscard]] static QString formatCurrency(
        const QVariant &value, bool isDot = false, std::optional<double> customMaxValue = std::nullopt);

    /// The money text of the user interface: grouped and capped whole part, then the fraction cut
    /// to `lastDecimal` digits (6 when absent), or at scale 0 rounded away.
    [[nodiscard]] static QString formatCurrencyForeign(double value, std::optional<int> lastDecimal = std::nullopt,
        std::optional<double> customMaxValue = std::nullopt);
    template<class I>
    requires std::integral<I> &&(!std::same_as<I, bool>) [[nodiscard]] static QString formatCurrencyForeign(
        I value, std::optional<int> lastDecimal = std::nullopt, std::optional<double> customMaxValue = std::nullopt)
    {
        return formatWholeForeign(qint64(value), lastDecimal, customMaxValue);
    }
    /// A text is taken as its own text (trailing zeros of its fraction stay: "12.50" gives 12.50).
    [[nodiscard]] static QString formatCurrencyForeign(const QString &text,
        std::optional<int> lastDecimal = std::nullopt, std::optional<double> customMaxValue = std::nullopt);
    [[nodiscard]] static QString formatCurrencyForeign(const char *text, std::optional<int> lastDecimal = std::nullopt,
        std::optional<double> customMaxValue = std::nullopt)
    {
        return formatCurrencyForeign(QString::fromUtf8(text), lastDecimal, customMaxValue);
    }
    /// A whole number, a floating value, a text or null held in a variant (QML calls this one).
    [[nodiscard]] static QString formatCurrencyForeign(const QVariant &value,
        std::optional<int> lastDecimal = std::nullopt, std::optional<double> customMaxValue = std::nullopt);

    /// Reads a formatted text back; 0 for "", "-" and anything unreadable (also for a text that
    /// would read as infinity or NaN).
    [[nodiscard]] static double formatNumberCurrency(const QString &text, bool isDot = false);

    /// The value rounded by the store's rule at `scale` decimals: what formatCurrencyForeign writes,
    /// read back with formatNumberCurrency. Values below the cap are rounded on their decimal digits
    /// without writing any text; the result is the same double.
    [[nodiscard]] static double roundToScale(double value, std::optional<int> scale);
    /// roundToScale through the text itself: the reference the digit rounding is checked against.
    [[nodiscard]] static double roundToScaleByText(double value, std::optional<int> scale);
    /// The sum of the values, each taken as the decimal number it stands for (as formatting reads
    /// it) and added exactly, then rounded by the store's rule at `scale`. So the difference of two
    /// large amounts carries no binary noise into the cut: 100000000000.31 - 100000000000 is 0.31.
    /// Falls back to roundToScale of the plain sum for values beyond the cap or more than 15
    /// significant digits.
    [[nodiscard]] static double roundSumToScale(std::initializer_list<double> values, std::optional<int> scale);

    /// value * rate / 100 when rate > 0, else 0 (the VAT markers -1 to -4 give no tax).
    [[nodiscard]] static double updateTaxValue(double value, qint64 rate);

    /// Short chart label: 1,500,000 gives 1.5Tr, -2,000,000,000 gives -2Tỷ, 1,250 gives 1.3K.
    [[nodiscard]] static QString formatNumberBarChart(double value);

    /// The value without a fraction when it is whole (5.0 gives 5), otherwise the decimal number
    /// it stands for, written without an exponent.
    [[nodiscard]] static QString convertDoubleToStringSmart(double value);

private:
    static QString formatWholeForeign(
        qint64 value, std::optional<int> lastDecimal, std::optional<double> customMaxValue);
};

} // namespace qorv
