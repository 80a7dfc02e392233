/*
 * Checks how amounts are written as text, read back and rounded, mostly through tables of inputs
 * with expected results. Qt Test pairs a slot with the slot of the same name ending in _data: that
 * one fills the table, then the test slot runs once per row and fetches the columns by name.
 * Columns hold a plain int or double, so an absent scale or cap travels as a marker value and
 * becomes an empty optional just before the call. Two slots work without a table and compare two
 * routes to the same rounding on seeded random numbers. The slots share constants but no changing
 * state.
 */
#include "utils/convertdecimal.h"
#include "utils/currencyutils.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

using namespace qorv;

namespace {
// The marker must stay outside the scales under test. -1 would not do, because
// roundingAgreesWithText passes -1 as a real scale.
constexpr int kNoScale = -99; // column value for "lastDecimal absent"

std::optional<int> scaleOf(int s)
{
    return s == kNoScale ? std::nullopt : std::optional<int>(s);
}
std::optional<double> capOf(double c)
{
    // NaN is unequal to itself, so a comparison with kNoCap would be false for an absent cap too;
    // only isnan recognises it.
    return std::isnan(c) ? std::nullopt : std::optional<double>(c);
}
const double kNoCap = std::numeric_limits<double>::quiet_NaN();
} // namespace

// Each slot builds its own inputs and calls static functions, so slots can be run singly or in
// another order.
class TestCurrencyUtils : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void formatCurrencyForeign_data()
    {
        // Values are streamed into a row in the order in which the columns are added, and their
        // types must match the declared ones. That is why the value is wrapped in a QVariant in
        // each row: text, whole numbers and doubles share one column.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("cap");
        QTest::addColumn<QString>("expected");

        // Zero in all its forms.
        QTest::newRow("null") << QVariant() << kNoScale << kNoCap << "0";
        QTest::newRow("empty text") << QVariant(QString()) << kNoScale << kNoCap << "0";
        QTest::newRow("whole 0") << QVariant(0) << kNoScale << kNoCap << "0";
        QTest::newRow("0.0") << QVariant(0.0) << kNoScale << kNoCap << "0";
        // Negative zero loses its sign here, unlike -0.4 at scale 0 below, which is a real
        // negative amount and is written "-0".
        QTest::newRow("-0.0") << QVariant(-0.0) << kNoScale << kNoCap << "0";
        QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << kNoScale << kNoCap << "0";

        // Default scale (6): grouping and the cut.
        QTest::newRow("1234.5") << QVariant(1234.5) << kNoScale << kNoCap << "1,234.5";
        QTest::newRow("1234.5678912 cut to 6") << QVariant(1234.5678912) << kNoScale << kNoCap << "1,234.567891";
        QTest::newRow("5.0 whole") << QVariant(5.0) << kNoScale << kNoCap << "5";
        // Grouping commas in an incoming text are accepted and not doubled: "1,234.5" comes out as
        // it went in.
        QTest::newRow("text 1,234.5") << QVariant(QStringLiteral("1,234.5")) << kNoScale << kNoCap << "1,234.5";
        QTest::newRow("whole number") << QVariant(qint64(7654321)) << kNoScale << kNoCap << "7,654,321";
        QTest::newRow("-0.25 keeps its sign") << QVariant(-0.25) << kNoScale << kNoCap << "-0.25";
        QTest::newRow("text -0.25") << QVariant(QStringLiteral("-0.25")) << kNoScale << kNoCap << "-0.25";
        QTest::newRow("-1234.56") << QVariant(-1234.56) << kNoScale << kNoCap << "-1,234.56";

        // Scale 2: cut, not rounded; trailing zeros of a text stay.
        QTest::newRow("12.345 at 2") << QVariant(12.345) << 2 << kNoCap << "12.34";
        QTest::newRow("12.3 at 2") << QVariant(12.3) << 2 << kNoCap << "12.3";
        // The cut works on the decimal digits: "1.005" loses its last digit and leaves "1.00",
        // whose zeros stay. A whole double such as 5.0 has no fraction to cut and is written "5".
        QTest::newRow("1.005 at 2") << QVariant(1.005) << 2 << kNoCap << "1.00";
        QTest::newRow("text 12.50 at 2") << QVariant(QStringLiteral("12.50")) << 2 << kNoCap << "12.50";
        // Rounding the decimal 2.675 to two places would give 2.68; the cut gives 2.67. Scales
        // above 0 cut, and only scale 0 rounds.
        QTest::newRow("2.675 at 2") << QVariant(2.675) << 2 << kNoCap << "2.67";

        // Scale 0: half away from zero, symmetric.
        QTest::newRow("0.5 at 0") << QVariant(0.5) << 0 << kNoCap << "1";
        QTest::newRow("-0.5 at 0") << QVariant(-0.5) << 0 << kNoCap << "-1";
        // The sign survives although the rounded amount is zero, so the text is "-0". Compare the
        // negative residue at 0 further down, which counts as zero from the start and yields a
        // plain "0".
        QTest::newRow("-0.4 at 0") << QVariant(-0.4) << 0 << kNoCap << "-0";
        QTest::newRow("2.5 at 0") << QVariant(2.5) << 0 << kNoCap << "3";
        QTest::newRow("1234.5 at 0") << QVariant(1234.5) << 0 << kNoCap << "1,235";
        QTest::newRow("1234.4 at 0") << QVariant(1234.4) << 0 << kNoCap << "1,234";
        QTest::newRow("-1234.5 at 0") << QVariant(-1234.5) << 0 << kNoCap << "-1,235";
        QTest::newRow("-1234.4 at 0") << QVariant(-1234.4) << 0 << kNoCap << "-1,234";
        QTest::newRow("text 1,234.5 at 0") << QVariant(QStringLiteral("1,234.5")) << 0 << kNoCap << "1,235";
        QTest::newRow("whole at 0") << QVariant(1500) << 0 << kNoCap << "1,500";

        // Caps.
        QTest::newRow("capped, fraction dropped")
            << QVariant(2000000000000.75) << kNoScale << kNoCap << "1,000,000,000,000";
        // A caller's cap replaces the whole part and leaves the fraction: 750.5 with cap 500 gives
        // 500 plus .5, so the text can exceed the cap. The default cap of 10^12 drops the fraction
        // instead, as the row above shows.
        QTest::newRow("custom cap keeps the fraction") << QVariant(750.5) << kNoScale << 500.0 << "500.5";
        QTest::newRow("negative capped") << QVariant(-2000000000000.0) << kNoScale << kNoCap << "-1,000,000,000,000";
        // Half a unit below -10^12 is already past the bound, so the fraction goes and exactly
        // -10^12 is written. The next row pins the bound itself, which passes unchanged.
        QTest::newRow("negative beyond cap by a fraction")
            << QVariant(-1000000000000.5) << kNoScale << kNoCap << "-1,000,000,000,000";
        QTest::newRow("-10^12 stays") << QVariant(-1000000000000.0) << kNoScale << kNoCap << "-1,000,000,000,000";
        QTest::newRow("huge whole number")
            << QVariant(qint64(5000000000000)) << kNoScale << kNoCap << "1,000,000,000,000";
        QTest::newRow("1e22") << QVariant(1e22) << kNoScale << kNoCap << "1,000,000,000,000";

        // Binary noise: the decimal value the double stands for is cut, not its noise.
        QTest::newRow("0.7*3 at 2") << QVariant(0.7 * 3) << 2 << kNoCap << "2.1";
        QTest::newRow("1.1*3 at 2") << QVariant(1.1 * 3) << 2 << kNoCap << "3.3";
        QTest::newRow("19.99*3 at 2") << QVariant(19.99 * 3) << 2 << kNoCap << "59.97";
        QTest::newRow("10.14-10 at 2") << QVariant(10.14 - 10) << 2 << kNoCap << "0.14";
        QTest::newRow("10.14-10 at 6") << QVariant(10.14 - 10) << kNoScale << kNoCap << "0.14";
        // The product is stored as 114.99999999999999, and cutting those digits at 2 would give
        // 114.99. The noise has to be removed before the cut, which leaves 115.
        QTest::newRow("1.15*100 at 2") << QVariant(1.15 * 100) << 2 << kNoCap << "115";
        QTest::newRow("4.35*100 at 0") << QVariant(4.35 * 100) << 0 << kNoCap << "435";
        QTest::newRow("0.57*100 at 1") << QVariant(0.57 * 100) << 1 << kNoCap << "57";
        // Here the noise lies below the decimal value: the double is 0.09999999999999998, and a
        // bare cut at 2 would write 0.09, a whole cent too little.
        QTest::newRow("1-0.9 at 2") << QVariant(1 - 0.9) << 2 << kNoCap << "0.1";
        QTest::newRow("0.1+0.2 at 6") << QVariant(0.1 + 0.2) << kNoScale << kNoCap << "0.3";
        QTest::newRow("8.2-8 at 2") << QVariant(8.2 - 8) << 2 << kNoCap << "0.2";

        // Residues of differences are 0, never the digits of their mantissa.
        QTest::newRow("residue at 6") << QVariant(3 * 0.1 - 0.3) << kNoScale << kNoCap << "0";
        // 3 * 0.1 - 0.3 is about 5.55e-17 rather than 0. A cut made on its exponent form
        // "5.551115123125783e-17" would take the mantissa for the amount and write 5.55.
        QTest::newRow("residue at 2") << QVariant(3 * 0.1 - 0.3) << 2 << kNoCap << "0";
        QTest::newRow("residue at 0") << QVariant(3 * 0.1 - 0.3) << 0 << kNoCap << "0";
        QTest::newRow("negative residue at 0") << QVariant(0.3 - 3 * 0.1) << 0 << kNoCap << "0";
        // The same residue arriving as text has to be understood as a number with an exponent, not
        // cut as a string of digits.
        QTest::newRow("residue as text") << QVariant(QStringLiteral("5.551115123125783e-17")) << kNoScale << kNoCap
                                         << "0";
    }
    void formatCurrencyForeign()
    {
        QFETCH(QVariant, value);
        QFETCH(int, scale);
        QFETCH(double, cap);
        QFETCH(QString, expected);
        // The explicit QVariant argument selects the overload that inspects the type held;
        // typedOverloadsAgree covers calls with plain C++ types.
        QCOMPARE(CurrencyUtils::formatCurrencyForeign(value, scaleOf(scale), capOf(cap)), expected);
    }

    void typedOverloadsAgree()
    {
        QCOMPARE(CurrencyUtils::formatCurrencyForeign(1234.5), QStringLiteral("1,234.5"));
        QCOMPARE(CurrencyUtils::formatCurrencyForeign(5), QStringLiteral("5"));
        QCOMPARE(CurrencyUtils::formatCurrencyForeign(qint64(-1234567)), QStringLiteral("-1,234,567"));
        QCOMPARE(CurrencyUtils::formatCurrencyForeign("12.50", 2), QStringLiteral("12.50"));
        // Text without a number in it gives "0", whereas a number followed by a currency sign
        // keeps that sign, as the unicodeText rows show.
        QCOMPARE(CurrencyUtils::formatCurrencyForeign(QStringLiteral("abc")), QStringLiteral("0"));
    }

    void formatCurrency_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("isDot");
        QTest::addColumn<double>("cap");
        QTest::addColumn<QString>("expected");

        QTest::newRow("null") << QVariant() << false << kNoCap << "0";
        QTest::newRow("empty") << QVariant(QString()) << false << kNoCap << "0";
        QTest::newRow("0.0") << QVariant(0.0) << false << kNoCap << "0";
        QTest::newRow("7654321") << QVariant(7654321) << false << kNoCap << "7,654,321";
        QTest::newRow("-1234.5") << QVariant(-1234.5) << false << kNoCap << "-1,235";
        QTest::newRow("2.5") << QVariant(2.5) << false << kNoCap << "3";
        QTest::newRow("-2.5") << QVariant(-2.5) << false << kNoCap << "-3";
        QTest::newRow("0.4") << QVariant(0.4) << false << kNoCap << "0";
        QTest::newRow("-0.4") << QVariant(-0.4) << false << kNoCap << "-0";
        QTest::newRow("5e12 capped") << QVariant(5e12) << false << kNoCap << "1,000,000,000,000";
        // The amount is below the cap but rounds up onto it: 999,999,999,999.6 becomes exactly
        // 10^12.
        QTest::newRow("999999999999.6") << QVariant(999999999999.6) << false << kNoCap << "1,000,000,000,000";
        QTest::newRow("-10^13") << QVariant(-1e13) << false << kNoCap << "-1,000,000,000,000";
        QTest::newRow("-1234567890123 capped, no digit lost")
            << QVariant(-1234567890123.0) << false << kNoCap << "-1,000,000,000,000";
        QTest::newRow("-999999999999") << QVariant(-999999999999.0) << false << kNoCap << "-999,999,999,999";
        QTest::newRow("dotted") << QVariant(7654321) << true << kNoCap << "7.654.321";
        // isDot changes only the grouping sign. The value is still rounded half away from zero,
        // from -1234.5 to -1235, before the dots are set.
        QTest::newRow("dotted negative") << QVariant(-1234.5) << true << kNoCap << "-1.235";
        QTest::newRow("custom cap") << QVariant(750) << false << 500.0 << "500";
        // The cap is applied before the rounding: 750 is first brought down to 499.5, and that
        // half then rounds up to 500, above the cap given.
        QTest::newRow("custom cap rounds") << QVariant(750) << false << 499.5 << "500";
        // A custom cap takes the place of the default one, so 5 * 10^12 passes under a cap of
        // 10^13. The next row shows that it also lifts the lower bound: -5 * 10^13 is written in
        // full.
        QTest::newRow("custom cap, no 10^12 cap") << QVariant(5e12) << false << 1e13 << "5,000,000,000,000";
        QTest::newRow("custom cap bounds the top only") << QVariant(-5e13) << false << 500.0 << "-50,000,000,000,000";
        // The double is 114.49999999999999, which would round down to 114. Read as the decimal
        // 114.5 it stands for, it rounds up to 115.
        QTest::newRow("noise before the half") << QVariant(1.15 * 100 - 0.5) << false << kNoCap << "115";
    }
    void formatCurrency()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, isDot);
        QFETCH(double, cap);
        QFETCH(QString, expected);
        QCOMPARE(CurrencyUtils::formatCurrency(value, isDot, capOf(cap)), expected);
    }

    void formatNumberCurrency_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isDot");
        QTest::addColumn<double>("expected");

        QTest::newRow("grouped") << "1,234.5" << false << 1234.5;
        QTest::newRow("negative") << "-1,235" << false << -1235.0;
        QTest::newRow("dash") << "-" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("white space") << " 12 " << false << 12.0;
        // With isDot the two signs swap roles: dots group the digits and the comma starts the
        // fraction, so "1.234,5" reads as 1234.5.
        QTest::newRow("dotted") << "1.234,5" << true << 1234.5;
        QTest::newRow("cap") << "1,000,000,000,000" << false << 1e12;
        QTest::newRow("leading point") << ".5" << false << 0.5;
        QTest::newRow("trailing point") << "12." << false << 12.0;
        // Words that floating-point parsers commonly accept must read as 0 like other letters, or
        // a non-finite amount would enter later sums.
        QTest::newRow("infinity is not a number") << "Infinity" << false << 0.0;
        QTest::newRow("nan is not a number") << "NaN" << false << 0.0;
    }
    void formatNumberCurrency()
    {
        QFETCH(QString, text);
        QFETCH(bool, isDot);
        QFETCH(double, expected);
        // QCOMPARE allows doubles a tiny relative difference, but that tolerance shrinks to
        // nothing at zero: a row expecting 0.0 accepts no residue, however small.
        QCOMPARE(CurrencyUtils::formatNumberCurrency(text, isDot), expected);
    }

    void roundTrip_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("expected");

        QTest::newRow("0.7*3 at 2") << 0.7 * 3 << 2 << 2.1;
        QTest::newRow("1.1*3 at 2") << 1.1 * 3 << 2 << 3.3;
        QTest::newRow("19.99*3 at 2") << 19.99 * 3 << 2 << 59.97;
        QTest::newRow("10.14-10 at 2") << 10.14 - 10 << 2 << 0.14;
        QTest::newRow("2.675 at 2 is cut") << 2.675 << 2 << 2.67;
        QTest::newRow("1234.5 at 0") << 1234.5 << 0 << 1235.0;
        QTest::newRow("-1234.5 at 0") << -1234.5 << 0 << -1235.0;
        QTest::newRow("residue at 2") << 3 * 0.1 - 0.3 << 2 << 0.0;
        QTest::newRow("residue at 0") << 3 * 0.1 - 0.3 << 0 << 0.0;
        // roundToScale applies the 10^12 bounds as well. If only the text were capped, the two
        // comparisons in roundTrip could not share one expected value.
        QTest::newRow("beyond the cap") << 3e12 << 2 << 1e12;
        QTest::newRow("beyond the negative cap") << -3e12 << 2 << -1e12;
    }
    void roundTrip()
    {
        QFETCH(double, value);
        QFETCH(int, scale);
        QFETCH(double, expected);
        // The numeric rounding and the written text must follow the same rule. For 2.675 at 2,
        // roundToScale gives 2.67, and the text "2.67" reads back as the same number.
        QCOMPARE(CurrencyUtils::roundToScale(value, scale), expected);
        // Written and read back at the default scale, the text reads as the rounded value too.
        QCOMPARE(CurrencyUtils::formatNumberCurrency(CurrencyUtils::formatCurrencyForeign(value, scale)), expected);
    }

    // Money texts are read as Unicode: a currency sign stays itself instead of becoming "?".
    void unicodeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sign after the fraction") << QStringLiteral("1234.5đ") << kNoScale << QStringLiteral("1,234.5đ");
        // The scale counts characters after the point, and the sign is one of them. Scale 1 keeps
        // only the "5"; scale 2 in the next row keeps "5đ".
        QTest::newRow("cut before the sign") << QStringLiteral("1234.5đ") << 1 << QStringLiteral("1,234.5");
        QTest::newRow("cut keeps the whole sign") << QStringLiteral("1234.5đ") << 2 << QStringLiteral("1,234.5đ");
        QTest::newRow("plain text unchanged") << QStringLiteral("1234.56") << 1 << QStringLiteral("1,234.5");
    }
    void unicodeText()
    {
        QFETCH(QString, text);
        QFETCH(int, scale);
        QFETCH(QString, expected);
        // The text goes in once as a QString and once inside a QVariant, so both overloads must
        // treat the sign alike.
        QCOMPARE(CurrencyUtils::formatCurrencyForeign(text, scaleOf(scale)), expected);
        QCOMPARE(CurrencyUtils::formatCurrencyForeign(QVariant(text), scaleOf(scale)), expected);
    }

    // The same through the text of a C++ literal (UTF-8) and through QML's door.
    void unicodeLiteral()
    {
        QCOMPARE(CurrencyUtils::formatCurrencyForeign("1234.5đ"), QStringLiteral("1,234.5đ"));
        // This sign takes three bytes in UTF-8. Decoding has to come before the cut, since a cut
        // counted in bytes could leave part of a character behind.
        QCOMPARE(CurrencyUtils::formatCurrencyForeign("1234.5₫", 1), QStringLiteral("1,234.5"));
        QCOMPARE(CurrencyUtils::formatCurrencyForeign(QVariant(QByteArray("1234.5đ"))), QStringLiteral("1,234.5đ"));
    }

    // The rounding on digits gives the very double the text gives, sign of zero included.
    void roundingAgreesWithText()
    {
        // The fixed seed repeats the same values on every run with the same standard library, so a
        // reported failure can be reproduced.
        std::mt19937_64 rng(7);
        std::uniform_real_distribution<double> unit(0, 1);
        // The powers reach from far below the coarser scales to 10^13, so the values include ones
        // that vanish when cut and ones beyond the 10^12 cap.
        std::uniform_int_distribution<int> magnitude(-12, 13);
        // Hand-picked edges: exact halves, runs of nines that may carry into a new digit,
        // neighbours of the cap, residues, the smallest subnormal and both infinities. Random
        // draws would hardly hit these.
        std::vector<double> values
            = {0.5, -0.5, 2.5, 1.005, 2.675, 0.7 * 3, 1.15 * 100, 4.35 * 100, 10.14 - 10, 3 * 0.1 - 0.3, 0.3 - 3 * 0.1,
                99999.99999999999, 9999.999999999999, 99999.999999999, 999999999999.99, 999999999999.999, 1e12, -1e12,
                1e12 - 0.0001, 123456789012.0625, 123456789012.1875, 1e-11, -1e-11, 5e-11, 4.9999999999e-11,
                0.00049999999, 1234.5, -1234.5, 1e11 + 0.5, 1e-300, -0.001, std::numeric_limits<double>::denorm_min(),
                std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), 2e12};
        // Each turn adds two values. The second keeps three decimals and multiplies by 1, 2 or 3:
        // 19.9934 becomes 19993 / 1000 = 19.993, and times 3 it picks up the noise of a line
        // total. v * 1000 stays below about 10^16, well within 64 bits.
        for (int i = 0; i < 20000; ++i) {
            const double v = unit(rng) * std::pow(10.0, magnitude(rng));
            values.push_back(i % 2 ? -v : v);
            // Decimal amounts as a till writes them, with their binary noise.
            values.push_back(double(std::int64_t(v * 1000)) / 1000 * (i % 3 + 1));
        }
        for (const double v : values) {
            // kNoScale becomes an absent scale through scaleOf, while -1 is handed on as a real
            // negative scale.
            for (const int scale : {kNoScale, -1, 0, 1, 2, 3, 6, 10, 12}) {
                const double digits = CurrencyUtils::roundToScale(v, scaleOf(scale));
                const double text = CurrencyUtils::roundToScaleByText(v, scaleOf(scale));
                // Comparing the bytes tells -0.0 from 0.0 and allows no tolerance, both of which
                // QCOMPARE would let through. The message prints 17 significant digits, enough to
                // identify a double exactly.
                if (std::memcmp(&digits, &text, sizeof digits) != 0)
                    QFAIL(qPrintable(QStringLiteral("%1 at scale %2: %3 by digits, %4 by text")
                                         .arg(v, 0, 'g', 17)
                                         .arg(scale)
                                         .arg(digits, 0, 'g', 17)
                                         .arg(text, 0, 'g', 17)));
            }
        }
    }

    void roundSum_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("expected");

        // Doubles near 1.3 * 10^10 lie about 0.000002 apart, so the plain difference falls
        // slightly short of 0.9 and would be cut to 0.89. The sum must be formed from the decimal
        // values of its terms before it is cut.
        QTest::newRow("large difference at 2") << 12996476603.77 << -12996476602.87 << 2 << 0.9;
        QTest::newRow("large difference at 2, again") << 811060121277.33 << -811060121276.35 << 2 << 0.98;
        // The sum is 49999.5, and its half rounds away from zero to 50000. The next row mirrors
        // this below zero: -5555.5 becomes -5556.
        QTest::newRow("half of the difference rounds away at 0") << 55555.0 << -5555.5 << 0 << 50000.0;
        QTest::newRow("negative half at 0") << 5555.5 << -11111.0 << 0 << -5556.0;
        QTest::newRow("cut at 2") << 0.1 << 0.2 << 2 << 0.3;
        QTest::newRow("residue") << 0.1 * 3 << -0.3 << 2 << 0.0;
        // The cap applies to the total: each term is below 10^12, their sum of 1.8 * 10^12 is not.
        QTest::newRow("beyond the cap") << 9e11 << 9e11 << 2 << 1e12;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1.0 << 2 << 0.0;
    }
    void roundSum()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(int, scale);
        QFETCH(double, expected);
        QCOMPARE(CurrencyUtils::roundSumToScale({a, b}, scaleOf(scale)), expected);
    }
    void roundSumOfOneIsTheRounding()
    {
        std::mt19937_64 rng(11);
        std::uniform_real_distribution<double> unit(-1, 1);
        // The powers run from 10^0 to 10^12 and the factor lies between -1 and 1, so these values
        // stay within the default bounds.
        for (int i = 0; i < 20000; ++i) {
            const double v = unit(rng) * std::pow(10.0, i % 13);
            for (const int scale : {0, 2, 6})
                QCOMPARE(CurrencyUtils::roundSumToScale({v}, scale), CurrencyUtils::roundToScale(v, scale));
        }
        // The plain difference loses the cent that the exact one keeps.
        QCOMPARE(CurrencyUtils::roundToScale(12996476603.77 - 12996476602.87, 2), 0.89);
    }

    void barChart_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << 0.0 << "0";
        QTest::newRow("950") << 950.0 << "950";
        // The unit is chosen before the rounding: 999.95 is below 1000, so it gets no unit and
        // rounds to "1000", not "1K". In the same way 999950 is 999.95 thousand and becomes
        // "1000K".
        QTest::newRow("999.95") << 999.95 << "1000";
        QTest::newRow("1250") << 1250.0 << "1.3K";
        QTest::newRow("999950") << 999950.0 << "1000K";
        QTest::newRow("1500000") << 1500000.0 << "1.5Tr";
        // The unit follows the magnitude without the sign, and a fraction of zero is left off:
        // -2.0 is written "-2".
        QTest::newRow("-2000000000") << -2000000000.0 << "-2Tỷ";
        QTest::newRow("-1250") << -1250.0 << "-1.3K";
    }
    void barChart()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(CurrencyUtils::formatNumberBarChart(value), expected);
    }

    void taxAndSmallHelpers()
    {
        QCOMPARE(CurrencyUtils::updateTaxValue(100000, 10), 10000.0);
        QCOMPARE(CurrencyUtils::updateTaxValue(100000, 0), 0.0);
        // Negative rates are markers that mean no tax. Taken as percentages, -1 would give -1000
        // on this amount.
        for (int marker : {-1, -2, -3, -4})
            QCOMPARE(CurrencyUtils::updateTaxValue(100000, marker), 0.0);

        // This conversion neither groups the digits nor caps the amount: -10^13 is written in full
        // and without an exponent. Binary noise and residues are still removed.
        QCOMPARE(CurrencyUtils::convertDoubleToStringSmart(5.0), QStringLiteral("5"));
        QCOMPARE(CurrencyUtils::convertDoubleToStringSmart(1234.5), QStringLiteral("1234.5"));
        QCOMPARE(CurrencyUtils::convertDoubleToStringSmart(0.1 + 0.2), QStringLiteral("0.3"));
        QCOMPARE(CurrencyUtils::convertDoubleToStringSmart(3 * 0.1 - 0.3), QStringLiteral("0"));
        QCOMPARE(CurrencyUtils::convertDoubleToStringSmart(-1e13), QStringLiteral("-10000000000000"));

        // The value must come back neither capped nor flattened to zero, hence 1e300 and 1e-20;
        // the latter would be a residue to the money functions.
        for (double v : {0.1, 2.0999999999999996, 1234.5678912, -0.25, 1e-20, 1e300})
            QCOMPARE(ConvertDecimal::d(v), v);
    }
};

// The test needs an event loop application but no display. The generated .moc is included because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCurrencyUtils)
#include "tst_currencyutils.moc"
