// The tax-reduction page's controller over the store record of the login: the rate table, the
// reduction of the base at a rate (20 % of the VAT, positive, at the store's rounding), the
// switch and the chips, typed amounts, the per-line and fixed-rate stores, and what it closes with.
#include "discountvat/controller/discountvatctrlimp.h"
#include "discountvat/discountvatmodel.h"
#include "discountvat/updatediscountvat.h"

#include "assets.h"
#include "session/model/lastcompany.h"
#include "utils/currencyutils.h"

#include "componentfixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace qorv;
using namespace qorv::comptest;

namespace {
// Builds a store record with these four fields set and the rest at their defaults. The first three
// arguments are plain ints, so a swapped order still compiles: storeOf(1, 1, 0) means discountVat
// 1, taxReductionType 1, invoiceType 0.
std::shared_ptr<LastCompany> storeOf(int discountVat, int taxReductionType, int invoiceType, int scale = 0)
{
    auto company = std::make_shared<LastCompany>();
    company->roundScaleAmount = scale;
    company->discountVat = discountVat;
    company->taxReductionType = taxReductionType;
    company->invoiceType = invoiceType;
    return company;
}

// `rate` is optional because no rate and rate 0 open differently: std::nullopt gives a selected
// key of -1, 0 gives key 0.
DiscountVatModel modelOf(double base, double amount, std::optional<int> rate, bool have)
{
    DiscountVatModel m;
    m.totalPreTax = base;
    m.discountVatAmount = amount;
    m.discountVatRate = rate;
    m.haveDiscountVat = have;
    return m;
}
} // namespace

// Each test builds its own controller over a model, with the session's store already in place:
// init() sets the default one, and a test that needs another replaces it before open(). The tests
// drive the controller directly, without a window, and read what it would hand back through
// resultOf().
class TestDiscountVat : public QObject
{
    Q_OBJECT

    StoreSession store;

    // Calls onInit() by hand, since no page is there to do it. The caller owns the controller, so
    // it is destroyed at the end of the test, before cleanup() takes the store away.
    std::unique_ptr<DiscountVatCtrlImp> open(const DiscountVatModel &model)
    {
        auto c = std::make_unique<DiscountVatCtrlImp>(model);
        c->onInit();
        return c;
    }
    // Confirms and returns the map sent with closeRequested. Unless the signal came exactly once
    // the map is empty, and value() on it then reads as 0, false or invalid; the key count in
    // chips() tells a real result from that.
    static QVariantMap resultOf(DiscountVatCtrl &c)
    {
        // The spy must exist before confirmDiscount(), because it records only signals emitted
        // after it is connected.
        QSignalSpy closed(&c, &DiscountVatCtrl::closeRequested);
        c.confirmDiscount();
        if (closed.size() != 1)
            return {};
        return closed.first().first().toMap();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }
    // Runs before every data row too. With taxReductionType and invoiceType both 0 the reduction
    // is on the whole bill and the chips can be selected.
    void init() { QVERIFY(store.set(storeOf(1, 0, 0))); }
    // Runs after a failed test as well, so a store set by one test does not reach the next.
    void cleanup() { store.reset(); }

    void rateTable()
    {
        const QVariantList rates = DiscountVatCtrl::rates();
        // QCOMPARE leaves the test on a mismatch, so the loop below cannot index past the end of a
        // shorter table.
        QCOMPARE(rates.size(), 4);
        const QList<int> keys{1, 2, 3, 5};
        const QStringList texts{"1%", "2%", "3%", "5%"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(rates[i].toMap().value("key").toInt(), keys[i]);
            QCOMPARE(rates[i].toMap().value("text").toString(), texts[i]);
        }
        // A rate in the table is its own key. One outside it, such as 4, falls to 0, the same key
        // as rate 0, so key 0 means that no chip matches.
        QCOMPARE(DiscountVatCtrl::keyOfRate(5), 5);
        QCOMPARE(DiscountVatCtrl::keyOfRate(4), 0);
        QCOMPARE(DiscountVatCtrl::keyOfRate(0), 0);
    }

    void reduction_data()
    {
        QTest::addColumn<double>("base");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("amount");
        // Traced: 5 % of 1,000,000 is 50,000 of tax, and 20 % of that is 10,000.
        QTest::newRow("5% of 1,000,000") << 1'000'000.0 << 5 << 0 << 10'000.0;
        QTest::newRow("1% of 1,000,000") << 1'000'000.0 << 1 << 0 << 2'000.0;
        QTest::newRow("2% of 1,000,000") << 1'000'000.0 << 2 << 0 << 4'000.0;
        QTest::newRow("3% of 1,000,000") << 1'000'000.0 << 3 << 0 << 6'000.0;
        // 123,457 × 5 % × 0.2 = 1,234.57: whole units at scale 0, two decimals at scale 2.
        QTest::newRow("rounded to whole units") << 123'457.0 << 5 << 0 << 1'235.0;
        QTest::newRow("rounded to 2 decimals") << 123'457.0 << 5 << 2 << 1'234.57;
        // 12,350 × 5 % × 0.2 = 123.5: half a unit goes away from zero (the reduction is
        // negative before it is made positive), 123.45 goes down.
        QTest::newRow("half a unit rounds away") << 12'350.0 << 5 << 0 << 124.0;
        QTest::newRow("below half a unit") << 12'345.0 << 5 << 0 << 123.0;
        QTest::newRow("no base") << 0.0 << 5 << 0 << 0.0;
        // The base's sign does not show in the result: 1,000,000 and -1,000,000 both give 10,000.
        QTest::newRow("negative base stays positive") << -1'000'000.0 << 5 << 0 << 10'000.0;
    }
    void reduction()
    {
        QFETCH(double, base);
        QFETCH(int, rate);
        QFETCH(int, scale);
        QFETCH(double, amount);
        // QCOMPARE compares doubles with a small relative tolerance, so binary rounding noise in
        // 1,234.57 does not fail the row, while an expected 0 leaves practically no room.
        QCOMPARE(DiscountVatCtrl::reductionOf(base, rate, scale), amount);
    }

    void chips_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("field");
        QTest::newRow("1%") << 1 << "2,000";
        QTest::newRow("2%") << 2 << "4,000";
        QTest::newRow("3%") << 3 << "6,000";
        QTest::newRow("5%") << 5 << "10,000";
    }
    void chips()
    {
        QFETCH(int, key);
        QFETCH(QString, field);
        // The model's amount is 0 although its rate is 3, so the expected text has to come from
        // selecting a chip and not from the model.
        auto c = open(modelOf(1'000'000, 0, 3, true));
        // The 3 % row goes 3, 2, 3, so its 6,000 comes from a real selection as in the other rows.
        if (key == 3)
            c->selectRate(2); // the chosen chip again does nothing: choose another first
        c->selectRate(key);
        QCOMPARE(c->selectedRateKey(), key);
        QCOMPARE(c->rate(), key);
        QCOMPARE(c->vatAmountNotifier()->text(), field);
        // The caret goes to the end of the amount.
        QCOMPARE(c->vatAmountNotifier()->selectionStart(), int(field.size()));
        // Start and end at the same position mean that no text is selected. The cast is needed
        // because QCOMPARE wants both sides of one type and size() is not an int.
        QCOMPARE(c->vatAmountNotifier()->selectionEnd(), int(field.size()));
        QCOMPARE(c->resultText(),
            QStringLiteral("Đã giảm ") + field
                + QStringLiteral(" đồng tương ứng 20% mức tỷ lệ % để tính thuế giá trị gia tăng theo Nghị quyết số "
                                 "101/2023/QH15"));
        const QVariantMap r = resultOf(*c);
        QCOMPARE(r.keys().size(), 4);
        // The result does not return the base: it is 0 here though the page was opened with
        // 1,000,000, so a receiver must keep its own total.
        QCOMPARE(r.value("totalPreTax").toDouble(), 0.0);
        // formatNumberCurrency() turns the grouped text into a number here, "2,000" into 2000.
        QCOMPARE(r.value("discountVatAmount").toDouble(), CurrencyUtils::formatNumberCurrency(field));
        QCOMPARE(r.value("discountVatRate").toInt(), key);
        QCOMPARE(r.value("haveDiscountVat").toBool(), true);
    }

    void openedWithoutRateSwitchOn()
    {
        auto c = open(modelOf(1'000'000, 0, std::nullopt, false));
        QCOMPARE(c->selectedRateKey(), -1);
        QCOMPARE(c->vatAmountNotifier()->text(), QStringLiteral("0"));
        // Switching on with no rate selects the first chip: 1,000,000 × 1 % × 0.2 = 2,000.
        c->changeSwitch(true);
        QVERIFY(c->haveDiscountVat());
        QCOMPARE(c->selectedRateKey(), 1);
        QCOMPARE(c->vatAmountNotifier()->text(), QStringLiteral("2,000"));
        const QVariantMap r = resultOf(*c);
        QCOMPARE(r.value("discountVatRate").toInt(), 1);
        QCOMPARE(r.value("discountVatAmount").toDouble(), 2000.0);
    }

    void openedWithRateZero()
    {
        // Rate 0 counts as a rate already set, so switching on does not fall back to 1 % as it
        // does with no rate.
        auto c = open(modelOf(1'000'000, 0, 0, false));
        QCOMPARE(c->selectedRateKey(), 0);
        c->changeSwitch(true);
        QCOMPARE(c->selectedRateKey(), 0); // no chip is chosen
        // Text set straight on the notifier, without typeAmount(), still reaches the result.
        c->vatAmountNotifier()->setText(QStringLiteral("7,500"));
        const QVariantMap r = resultOf(*c);
        QCOMPARE(r.value("discountVatRate").toInt(), 0);
        QCOMPARE(r.value("discountVatAmount").toDouble(), 7500.0);
    }

    void openedWithARate()
    {
        auto c = open(modelOf(1'000'000, 6'000, 3, true));
        QVERIFY(c->haveDiscountVat());
        QCOMPARE(c->selectedRateKey(), 3);
        QCOMPARE(c->vatAmountNotifier()->text(), QStringLiteral("6,000"));
        QCOMPARE(c->base(), 1'000'000.0);
        // A rate outside the table keeps its value but chooses no chip.
        auto other = open(modelOf(1'000'000, 8'000, 4, true));
        QCOMPARE(other->selectedRateKey(), 0);
        // The result carries the rate itself and not the selected key, so 4 survives although the
        // key is 0.
        QCOMPARE(resultOf(*other).value("discountVatRate").toInt(), 4);
    }

    void keypad_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("field");
        // The refused point does not end the entry: the 5 after it is still taken, giving 125 and
        // not 12.
        QTest::newRow("whole units: the point takes nothing") << 0 << "12.5"
                                                              << "125";
        // Extra decimals are cut, not rounded; rounding 1234.567 would give 1,234.57.
        QTest::newRow("two decimals: the third is refused") << 2 << "1234.567"
                                                            << "1,234.56";
        QTest::newRow("000 groups") << 0 << "5000"
                                    << "5,000";
    }
    // The amount's keypad (phones): a decimal-point key, the store's amount decimals.
    void keypad()
    {
        QFETCH(int, scale);
        QFETCH(QString, keys);
        QFETCH(QString, field);
        // Replaces the store from init(), whose scale is 0, before the controller is opened.
        QVERIFY(store.set(storeOf(1, 0, 0, scale)));
        auto c = open(modelOf(1'000'000, 0, std::nullopt, true));
        NumericKeyboard *keypad = c->vatAmountNotifier();
        QVERIFY(keypad->isPercent());
        QCOMPARE(keypad->lastDecimal(), scale);
        for (const QChar key : keys)
            keypad->insertText(QString(key));
        QCOMPARE(keypad->text(), field);
        QVERIFY(c->resultText().contains(field));
        QCOMPARE(resultOf(*c).value("discountVatAmount").toDouble(), CurrencyUtils::formatNumberCurrency(field));
    }

    void typedAmountOverrides()
    {
        auto c = open(modelOf(1'000'000, 0, std::nullopt, true));
        c->selectRate(5);
        // Replaces the 10,000 that the 5 % chip gave. The text is regrouped for the field and read
        // back as a plain 12345 for the result.
        c->typeAmount(QStringLiteral("12345"));
        QCOMPARE(c->vatAmountNotifier()->text(), QStringLiteral("12,345"));
        QVERIFY(c->resultText().contains(QStringLiteral("12,345")));
        QCOMPARE(resultOf(*c).value("discountVatAmount").toDouble(), 12345.0);
    }

    void switchedOffReturnsOff()
    {
        auto c = open(modelOf(1'000'000, 10'000, 5, true));
        // Switching off and confirming is still a choice and sends a result, unlike close().
        c->changeSwitch(false);
        QVERIFY(!c->haveDiscountVat());
        QCOMPARE(resultOf(*c).value("haveDiscountVat").toBool(), false);
    }

    void fixedRateStore()
    {
        // Reduction type 1 with a VAT invoice: the chips show, selecting one does nothing.
        QVERIFY(store.set(storeOf(1, 1, 1)));
        auto c = open(modelOf(1'000'000, 0, std::nullopt, true));
        // taxReductionType 1 alone does not make the reduction per line: with invoiceType 1 the
        // rate is fixed, with 0 perLineStore() gets the per-line kind.
        QVERIFY(!c->isLineTaxReduction());
        QVERIFY(c->isRateFixed());
        c->selectRate(5);
        QCOMPARE(c->selectedRateKey(), -1);
        QCOMPARE(c->vatAmountNotifier()->text(), QStringLiteral("0"));
    }

    void perLineStore()
    {
        QVERIFY(store.set(storeOf(1, 1, 0)));
        auto c = open(modelOf(1'000'000, 0, std::nullopt, true));
        QVERIFY(c->isLineTaxReduction());
        c->changeSwitch(false); // cannot be changed
        QVERIFY(c->haveDiscountVat());
    }

    void closedWithoutAChoice()
    {
        auto c = open(modelOf(1'000'000, 0, std::nullopt, false));
        QSignalSpy closed(c.get(), &DiscountVatCtrl::closeRequested);
        c->close();
        QCOMPARE(closed.size(), 1);
        // An invalid value, not an empty map, tells the opener that nothing was chosen.
        QVERIFY(!closed.first().first().isValid());
    }

    void footerRate_data()
    {
        // The column is a QVariant so that a row can pass no rate at all. The leading space in the
        // expected text belongs to the detail, which follows the label.
        QTest::addColumn<QVariant>("rate");
        QTest::addColumn<bool>("isLineTaxReduction");
        QTest::addColumn<QString>("detail");
        QTest::newRow("1%") << QVariant(1) << false << " (1%)";
        QTest::newRow("2%") << QVariant(2) << false << " (2%)";
        QTest::newRow("3%") << QVariant(3) << false << " (3%)";
        QTest::newRow("5%") << QVariant(5) << false << " (5%)";
        // The footer prints the rate as given, without the chip table, where 4 would become 0.
        QTest::newRow("a rate outside the table") << QVariant(4) << false << " (4%)";
        QTest::newRow("outside the table, grouped") << QVariant(1200) << false << " (1,200%)";
        QTest::newRow("rate 0") << QVariant(0) << false << " (0%)";
        QTest::newRow("no rate") << QVariant() << false << " (0%)";
        // Per line wins over the rate: even with 5 set the detail is empty.
        QTest::newRow("per line: no rate after the label") << QVariant(5) << true << "";
    }
    // The footer line of the order panel: "Giảm trừ thuế" and, for a reduction of the whole bill,
    // its rate in brackets.
    void footerRate()
    {
        QFETCH(QVariant, rate);
        QFETCH(bool, isLineTaxReduction);
        QFETCH(QString, detail);
        QCOMPARE(UpdateDiscountVat::rateDetail(rate, isLineTaxReduction), detail);
    }

    void modelRoundTrip()
    {
        // The map holds ints and a negative amount on purpose: the model reads them as doubles and
        // keeps -5000 as 5000.
        const DiscountVatModel m = DiscountVatModel::fromVariant(QVariantMap{{"totalPreTax", 500000},
            {"discountVatAmount", -5000}, {"discountVatRate", QVariant()}, {"haveDiscountVat", true}});
        QCOMPARE(m.totalPreTax, 500000.0);
        QCOMPARE(m.discountVatAmount, 5000.0);
        QVERIFY(!m.discountVatRate);
        QVERIFY(m.haveDiscountVat);
        // A missing rate goes back out as an invalid value and not as 0, so the difference between
        // no rate and rate 0 survives the trip.
        QVERIFY(!m.toVariant().value("discountVatRate").isValid());
    }
};

QTEST_MAIN(TestDiscountVat)
#include "tst_discountvat.moc"
