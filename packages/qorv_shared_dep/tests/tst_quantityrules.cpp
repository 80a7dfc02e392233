// The quantity box's plus, minus and typing rules and its width.
#include "inputs/quantityrules.h"
#include "inputs/quantityrulesbridge.h"

#include <QSignalSpy>
#include <QTest>

using namespace qorv;

namespace {
// The data tables hold the scale as an int, and this turns a negative entry such as -1 into
// nullopt, no scale given. 0 passes through as a real scale of no decimals, so the two cases stay
// apart.
std::optional<int> scale(int d)
{
    return d < 0 ? std::nullopt : std::optional<int>(d);
}
} // namespace

class TestQuantityRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void minus_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        QTest::newRow("3") << "3" << -1 << "2";
        QTest::newRow("1 gives 0") << "1" << -1 << "0";
        // One less than 0.5 would be -0.5, so the result is held at 0. No row expects a negative
        // text.
        QTest::newRow("0.5 gives 0") << "0.5" << -1 << "0";
        QTest::newRow("0 stays 0") << "0" << -1 << "0";
        QTest::newRow("empty gives 0") << "" << -1 << "0";
        // The comma must be read as grouping and not as a decimal point: 1,500 is 1500, less 1 is
        // 1499, written back as 1,499.
        QTest::newRow("grouped") << "1,500" << 0 << "1,499";
        QTest::newRow("two decimals") << "2.75" << 2 << "1.75";
    }
    void minus()
    {
        QFETCH(QString, text);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        // The second member of the expected outcome is true for each row, so a tap on minus is
        // reported even when the text stays 0.
        QCOMPARE(QuantityRules::minus(text, scale(decimals)), (QuantityRules::Outcome{expected, true}));
    }

    void plus_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("max");
        QTest::addColumn<QString>("expected");
        QTest::newRow("3") << "3" << 10.0 << "4";
        QTest::newRow("at the bound") << "10" << 10.0 << "10";
        QTest::newRow("above the bound") << "12" << 10.0 << "10";
        // 9.5 plus 1 is 10.5, which is cut to the bound of 10.
        QTest::newRow("never past the bound") << "9.5" << 10.0 << "10";
        QTest::newRow("empty gives 1") << "" << 10.0 << "1";
        // Empty counts as 0, so the step gives 1, and the bound then cuts it to 0.5.
        QTest::newRow("empty under a bound of 0.5") << "" << 0.5 << "0.5";
        QTest::newRow("empty under a bound of 0") << "" << 0.0 << "0";
        QTest::newRow("no bound") << "999" << QuantityRules::kNoMax << "1,000";
    }
    void plus()
    {
        QFETCH(QString, text);
        QFETCH(double, max);
        QFETCH(QString, expected);
        QCOMPARE(QuantityRules::plus(text, max, std::nullopt), (QuantityRules::Outcome{expected, true}));
    }

    void typed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("report");
        QTest::newRow("emptied: reported, stays empty") << "" << 10.0 << -1 << "" << true;
        // Emptying the box is reported but a typed zero is not, although both leave no quantity.
        // The zero may be the start of a number such as 0.5.
        QTest::newRow("0: written, not reported") << "0" << 10.0 << -1 << "0" << false;
        QTest::newRow("0.0: not reported") << "0.0" << 10.0 << 2 << "0.0" << false;
        QTest::newRow("above the bound") << "150" << 100.0 << -1 << "100" << true;
        QTest::newRow("grouped") << "1234" << QuantityRules::kNoMax << -1 << "1,234" << true;
        QTest::newRow("cut at the store's scale") << "1.2345" << 100.0 << 2 << "1.23" << true;
        // With no decimals allowed the trailing point can lead nowhere, so it goes at once. With
        // two decimals, as in the next row, it has to survive or 1.5 could not be typed.
        QTest::newRow("scale 0 drops a typed point") << "1." << 100.0 << 0 << "1" << true;
        QTest::newRow("a point kept while typing") << "1." << 100.0 << 2 << "1." << true;
        // The digits are cut and not rounded: rounding 0.12345678 to six decimals would give
        // 0.123457.
        QTest::newRow("six decimals when none given") << "0.12345678" << 100.0 << -1 << "0.123456" << true;
    }
    void typed()
    {
        QFETCH(QString, text);
        QFETCH(double, max);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QFETCH(bool, report);
        QCOMPARE(QuantityRules::typed(text, max, scale(decimals)), (QuantityRules::Outcome{expected, report}));
    }

    void width()
    {
        QCOMPARE(QuantityRules::boxWidth(2, false, std::nullopt, std::nullopt), 108.0);
        // The flag alone makes the box 24 wider, 132 against 108.
        QCOMPARE(QuantityRules::boxWidth(2, true, std::nullopt, std::nullopt), 132.0);
        QCOMPARE(QuantityRules::boxWidth(2, true, 150.0, std::nullopt), 150.0);
        // When both optional widths are given, the last one decides: 375 and not 150.
        QCOMPARE(QuantityRules::boxWidth(2, true, 150.0, 375.0), 375.0);
        QCOMPARE(QuantityRules::maxValueText(1500), QStringLiteral("/1,500"));
        // The bridge takes plain numbers, and -1 stands for a width that is not given.
        QCOMPARE(QuantityRulesBridge::boxWidth(5, false, -1, -1), 120.0);
    }

    void storeScale()
    {
        auto &bridge = QuantityRulesBridge::instance();
        QSignalSpy spy(&bridge, &QuantityRulesBridge::storeScaleChanged);
        // The bridge is a single shared instance, so this holds only while nothing earlier in the
        // run has set a scale.
        QCOMPARE(bridge.storeScale(), -1);
        bridge.setStoreScale(3);
        // Setting the same scale again must not signal, which is why the spy counts 1 after two
        // calls.
        bridge.setStoreScale(3);
        QCOMPARE(bridge.storeScale(), 3);
        QCOMPARE(spy.count(), 1);
        bridge.setStoreScale(std::nullopt);
        QCOMPARE(bridge.storeScale(), -1);
        QCOMPARE(QuantityRulesBridge::typed(QStringLiteral("1.23456"), 100, 3).value("text").toString(),
            QStringLiteral("1.234"));
    }
};

QTEST_GUILESS_MAIN(TestQuantityRules)
#include "tst_quantityrules.moc"
