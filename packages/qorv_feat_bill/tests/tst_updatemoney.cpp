// The money and percent editor: how it starts from its model, what the keypad and the field may
// hold (bad input is refused or capped, never a NaN), the mode switch, what a confirmation hands
// back, the VAT line, and the opener that shows it and awaits it.
#include "assets.h"
#include "controller/updatemoneytctrlimp.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "updatemoney.h"
#include "utils/appconfig.h"

#include "componentfixture.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace qorv;
using namespace qorv::comptest;

// Table rows drive the money editor's controller on its own: a test builds a model, constructs the
// controller from it, calls onInit, feeds the keypad or the field, then reads the text, the
// signals and the result. The later tests go through the opener instead, looking at the sheet on
// the bus and at the registered controller while the call is still waiting. The tests share one
// store session, which is set before each run and reset after it, so a row that needs another
// decimal scale must set it before building its controller. The metatype for an optional int lets
// a table column carry an expected percent that may be absent.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// The tables hold plain doubles and ints, so -1 in a row becomes an empty optional once it passes
// through opt or optInt. Other negatives, such as -5 or -20,000, stay real values.
constexpr double kNone = -1; ///< a table value for "not set"

std::optional<double> opt(double v)
{
    // NaN compares unequal to everything, so it comes out of here as a set value and reaches the
    // controller, which is what the NaN row of start_data relies on.
    return v == kNone ? std::nullopt : std::optional<double>(v);
}

std::optional<int> optInt(int v)
{
    return v == int(kNone) ? std::nullopt : std::optional<int>(v);
}

/// The order-discount opener's model.
UpdateMoneyOrderModel discountModel(double value, int percent, double maxValue)
{
    UpdateMoneyOrderModel m;
    m.value = opt(value);
    m.percent = optInt(percent);
    m.allowPercent = true;
    // Type 2 is what lines_data pairs with a visible VAT line; with type 1 the same model shows
    // none.
    m.invoiceType = 2;
    m.maxValue = opt(maxValue);
    m.showVat = true;
    return m;
}

/// The line-price opener's model: decimals, no switch, no maximum.
UpdateMoneyOrderModel priceModel(double value)
{
    UpdateMoneyOrderModel m;
    // The price goes in without opt, so -1 would count as a real price here. allowPercent is left
    // alone, and switchMode relies on that to see a switch refused.
    m.value = value;
    m.allowDecimal = true;
    m.showVat = true;
    return m;
}

} // namespace

// Qt Test runs the private slots and matches a table to its test by name alone: start_data feeds
// start. Rename both together, or the test loses its rows. init and cleanup wrap each row, not
// just each function.
class TestUpdateMoney : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Later checks compare Vietnamese titles and labels, so the translations must load first. A
    // failure here stops the whole run instead of producing many misleading text mismatches.
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }
    // The first argument is the store's decimal scale. The default of 2 set here is why badInput
    // expects 1.23456789 to come back as 1.23.
    void init() { QVERIFY(store.set(2)); }
    void cleanup()
    {
        // A failed check returns from its test at once, so a sheet or controller left by a
        // half-finished opener test is cleared here and not at the end of that test.
        UiBus::instance().reset();
        Registry::instance().remove<UpdateMoneytCtrl>();
        store.reset();
    }

    // The field starts from the percent (percent mode), else the value, without its sign, grouped,
    // and held to the maximum of its mode.
    void start_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("maxValue");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("suggestions");
        QTest::addColumn<QString>("keypadMax");
        // Both numbers are set and the percent wins: the field shows 10, not 20,000, and the
        // keypad's limit is 100 although the model's maximum is 200,000.
        QTest::newRow("percent 10: percent mode") << 20000.0 << 10 << 200000.0 << 1 << "10" << false << "100";
        QTest::newRow("value -20,000: the sign dropped")
            << -20000.0 << -1 << 200000.0 << 0 << "20,000" << true << "200,000";
        QTest::newRow("nothing: 0") << kNone << -1 << 200000.0 << 0 << "0" << true << "200,000";
        QTest::newRow("a value above the maximum shows the maximum")
            << 250000.0 << -1 << 200000.0 << 0 << "200,000" << true << "200,000";
        QTest::newRow("a percent above 100 shows 100") << kNone << 150 << 200000.0 << 1 << "100" << false << "100";
        // Only -1 means "not set", so -5 is a real percent. It selects percent mode and is shown
        // as 5.
        QTest::newRow("a negative percent: its size") << kNone << -5 << 200000.0 << 1 << "5" << false << "100";
        QTest::newRow("no maximum") << 1500000.0 << -1 << kNone << 0 << "1,500,000" << true << "";
        // NaN differs from an absent value: the model does hold something, and the controller has
        // to turn it into 0 by itself.
        QTest::newRow("a value that is not a number: 0")
            << std::numeric_limits<double>::quiet_NaN() << -1 << 200000.0 << 0 << "0" << true << "200,000";
    }
    void start()
    {
        QFETCH(double, value);
        QFETCH(int, percent);
        QFETCH(double, maxValue);
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(bool, suggestions);
        QFETCH(QString, keypadMax);
        UpdateMoneytCtrlImp ctrl(discountModel(value, percent, maxValue));
        ctrl.onInit();
        QCOMPARE(ctrl.mode(), mode);
        QCOMPARE(ctrl.keyboard()->text(), text);
        // The selection has to end behind the last character, grouping commas included: "20,000"
        // gives 6.
        QCOMPARE(ctrl.keyboard()->selectionEnd(), int(text.size()));
        // The suggestions belong to value mode; the percent rows expect the list to be empty.
        QCOMPARE(!ctrl.keyboard()->suggestions().isEmpty(), suggestions);
        QCOMPARE(ctrl.keyboard()->customMaxValue(), keypadMax);
        QCOMPARE(ctrl.inputTitle(), mode == 1 ? QStringLiteral("Nhập phần trăm") : QStringLiteral("Nhập giá trị"));
    }

    // The keypad writes money text; a number above the maximum of the mode is replaced by it.
    void keypad_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("maxValue");
        QTest::addColumn<bool>("allowDecimal");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        // A percent of 0 is a set value, so this row starts in percent mode, while -1 in the rows
        // below starts in value mode. The 500,000 plays no part in the cap, which is 100.
        QTest::newRow("150 % shows 100") << 0 << 500000.0 << false << "150"
                                         << "100";
        QTest::newRow("a value above the goods amount") << -1 << 200000.0 << false << "250000"
                                                        << "200,000";
        QTest::newRow("below the maximum") << -1 << 200000.0 << false << "30000"
                                           << "30,000";
        // The point key is ignored and the digits around it are kept, so the keys 1, 2, ., 5 leave
        // 125. Text put straight into the field is treated differently: badInput expects 12.5 to
        // round to 13.
        QTest::newRow("no decimal point without decimals") << -1 << 200000.0 << false << "12.5"
                                                           << "125";
        QTest::newRow("a huge number stops at the maximum") << -1 << 200000.0 << false << "99999999999999"
                                                            << "200,000";
        // Without a maximum there is still a ceiling of 1,000,000,000,000, so fourteen nines stop
        // there.
        QTest::newRow("a huge number without maximum: the money cap") << -1 << kNone << false << "99999999999999"
                                                                      << "1,000,000,000,000";
    }
    void keypad()
    {
        QFETCH(int, percent);
        QFETCH(double, maxValue);
        QFETCH(bool, allowDecimal);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        UpdateMoneyOrderModel m = discountModel(kNone, percent, maxValue);
        m.allowDecimal = allowDecimal;
        UpdateMoneytCtrlImp ctrl(m);
        ctrl.onInit();
        // The field already holds its starting "0"; clearing it makes the outcome depend on the
        // row's keys alone.
        ctrl.keyboard()->clearEntry();
        type(ctrl.keyboard(), keys);
        QCOMPARE(ctrl.keyboard()->text(), text);
    }

    // Whatever the field ends up holding (the desktop field takes typing too), a confirmation
    // reads a number within the mode's bounds and the field's decimals: never a NaN.
    void badInput_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("maxValue");
        QTest::addColumn<bool>("allowDecimal");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("letters") << -1 << 200000.0 << false << "abc" << 0.0;
        // Text that is not wholly a number counts as 0; the leading 12 is not salvaged.
        QTest::newRow("letters after digits") << -1 << 200000.0 << false << "12abc" << 0.0;
        // A trailing group separator is tolerated, as happens halfway through typing a number such
        // as 1,000.
        QTest::newRow("1,") << -1 << 200000.0 << false << "1," << 1.0;
        QTest::newRow("a lone minus") << -1 << 200000.0 << false << "-" << 0.0;
        // A negative entry is raised to the lower bound of 0. This is unlike the starting value,
        // where the sign is dropped and -20,000 shows as 20,000.
        QTest::newRow("a negative number") << -1 << 200000.0 << false << "-5,000" << 0.0;
        QTest::newRow("empty") << -1 << 200000.0 << false << "" << 0.0;
        QTest::newRow("a huge number: the maximum") << -1 << 200000.0 << false << "99999999999999999999" << 200000.0;
        QTest::newRow("a huge number, no maximum: the money cap")
            << -1 << kNone << false << "99999999999999999999" << 1e12;
        // Qt's own number parsing accepts "inf" and "nan", so a successful parse is not enough.
        // Infinity is expected to give 0, not the money cap that a merely huge number gets.
        QTest::newRow("inf") << -1 << kNone << false << "inf" << 0.0;
        QTest::newRow("nan") << -1 << kNone << false << "nan" << 0.0;
        QTest::newRow("above the maximum") << -1 << 200000.0 << false << "200,001" << 200000.0;
        QTest::newRow("percent above 100") << 0 << 200000.0 << false << "150" << 100.0;
        // The scale of 2 comes from the store set in init; the model only says that decimals are
        // allowed.
        QTest::newRow("more decimals than the scale (2)") << -1 << kNone << true << "1.23456789" << 1.23;
        QTest::newRow("decimals without a decimal point: rounded away") << -1 << kNone << false << "12.5" << 13.0;
        QTest::newRow("two points") << -1 << kNone << true << "1.2.3" << 0.0;
    }
    void badInput()
    {
        QFETCH(int, percent);
        QFETCH(double, maxValue);
        QFETCH(bool, allowDecimal);
        QFETCH(QString, text);
        QFETCH(double, value);
        UpdateMoneyOrderModel m = discountModel(kNone, percent, maxValue);
        m.allowDecimal = allowDecimal;
        UpdateMoneytCtrlImp ctrl(m);
        ctrl.onInit();
        // Setting the text directly stands in for desktop typing, which does not pass through the
        // keypad's keys. The clean-up therefore has to happen when the result is read.
        ctrl.keyboard()->setText(text);
        const UpdateMoneyOrderModel out = ctrl.result();
        // A value must be present even for an empty field: empty means 0, not "not set".
        QVERIFY(out.value);
        QVERIFY(std::isfinite(*out.value));
        QCOMPARE(*out.value, value);
        QVERIFY(std::isfinite(ctrl.vatAmount()));
        // The whole percent is compared only for rows that start in percent mode; for 150 both the
        // value and the percent come back as 100.
        if (percent >= 0)
            QCOMPARE(out.percent, std::optional<int>(int(value)));
    }

    // Switching the mode starts the field again from "0", with the mode's maximum and suggestions.
    void switchMode()
    {
        UpdateMoneytCtrlImp ctrl(discountModel(30000, -1, 200000));
        ctrl.onInit();
        // The spy is attached after onInit, so the count of one below covers the switch alone.
        QSignalSpy modes(&ctrl, &UpdateMoneytCtrl::modeChanged);
        ctrl.switchItem(1);
        QCOMPARE(ctrl.mode(), 1);
        // The 30,000 is dropped, not converted into a share of the 200,000 maximum.
        QCOMPARE(ctrl.keyboard()->text(), QStringLiteral("0"));
        QCOMPARE(ctrl.keyboard()->customMaxValue(), QStringLiteral("100"));
        QVERIFY(ctrl.keyboard()->suggestions().isEmpty());
        QCOMPARE(modes.size(), 1);
        type(ctrl.keyboard(), QStringLiteral("25"));
        ctrl.switchItem(0);
        // The typed 25 does not survive the way back, and neither does the earlier 30,000.
        QCOMPARE(ctrl.keyboard()->text(), QStringLiteral("0"));
        QCOMPARE(ctrl.keyboard()->customMaxValue(), QStringLiteral("200,000"));
        QVERIFY(!ctrl.keyboard()->suggestions().isEmpty());
        // Confirming in value mode gives no percent.
        QVERIFY(!ctrl.result().percent);
        // No such mode, and no switch without the percent option.
        ctrl.switchItem(2);
        // An unknown mode is ignored and the current one kept.
        QCOMPARE(ctrl.mode(), 0);
        UpdateMoneytCtrlImp price(priceModel(45000));
        price.onInit();
        price.switchItem(1);
        QCOMPARE(price.mode(), 0);
        // A refused switch must leave the field untouched; a reset to "0" here would lose the
        // price the user came to edit.
        QCOMPARE(price.keyboard()->text(), QStringLiteral("45,000"));
    }

    // What a confirmation hands back: the number, the whole percent in percent mode, the
    // trimmed name; the rest of the model as given.
    void confirmation_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("value");
        QTest::addColumn<std::optional<int>>("percent");
        QTest::addColumn<QString>("storedName");
        QTest::newRow("value 30,000") << 0 << "30000"
                                      << "  Khai trương  " << 30000.0 << std::optional<int>() << "Khai trương";
        // In percent mode the value holds the percent number itself, 10, and not the 20,000 it
        // would amount to on a 200,000 maximum. A caller has to look at the percent to know how to
        // read the value.
        QTest::newRow("percent 10") << 1 << "10"
                                    << "" << 10.0 << std::optional<int>(10) << "";
        QTest::newRow("percent 100") << 1 << "100"
                                     << "Tri ân" << 100.0 << std::optional<int>(100) << "Tri ân";
    }
    void confirmation()
    {
        QFETCH(int, mode);
        QFETCH(QString, keys);
        QFETCH(QString, name);
        QFETCH(double, value);
        QFETCH(std::optional<int>, percent);
        QFETCH(QString, storedName);
        UpdateMoneyOrderModel m = discountModel(kNone, -1, 200000);
        m.vatRate = 8;
        UpdateMoneytCtrlImp ctrl(m);
        ctrl.onInit();
        // The switch comes before the keys because changing mode resets the field. For mode 0 the
        // editor is already there.
        ctrl.switchItem(mode);
        ctrl.keyboard()->clearEntry();
        type(ctrl.keyboard(), keys);
        ctrl.setName(name);
        QSignalSpy confirmed(&ctrl, &UpdateMoneytCtrl::confirmed);
        ctrl.keyboard()->done(); // the keypad's confirm key
        QCOMPARE(confirmed.size(), 1);
        // The signal carries its result as a variant, so the test reads it back with the same
        // conversion that resultOfTheSheet checks.
        const auto out = UpdateMoney::fromVariant(confirmed.first().first());
        QVERIFY(out);
        QCOMPARE(out->value, std::optional<double>(value));
        QCOMPARE(out->percent, percent);
        // An empty name comes back as a set, empty string, not as an absent one.
        QCOMPARE(out->name, std::optional<QString>(storedName));
        QCOMPARE(out->vatRate, std::optional<int>(8));
        // The maximum stays the model's own 200,000 in percent mode too, although the keypad was
        // limited to 100.
        QCOMPARE(out->maxValue, std::optional<double>(200000));
        QVERIFY(out->allowPercent);
    }

    // The VAT line's amount: value mode v × r / 100; percent mode (maximum × r / 100) × p / 100;
    // nothing for a rate not above 0 or no rate.
    void vatAmount_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("maxValue");
        QTest::addColumn<int>("rate");
        QTest::addColumn<double>("vat");
        QTest::addColumn<QString>("text");
        QTest::newRow("100,000 at 10") << 0 << "100000" << 500000.0 << 10 << 10000.0 << "10,000 ₫";
        // Worked through: 500,000 × 8 / 100 is 40,000 of VAT on the whole amount, and 10 % of that
        // is 4,000.
        QTest::newRow("10 % of 500,000 at 8") << 1 << "10" << 500000.0 << 8 << 4000.0 << "4,000 ₫";
        QTest::newRow("rate -1 (KCT)") << 0 << "100000" << 500000.0 << -1 << 0.0 << "0 ₫";
        QTest::newRow("no rate") << 0 << "100000" << 500000.0 << int(kNone) << 0.0 << "0 ₫";
        QTest::newRow("percent 0") << 1 << "0" << 500000.0 << 8 << 0.0 << "0 ₫";
        // 12,345 × 10 / 100 is 1,234.5. The amount keeps its fraction and only the displayed text
        // is rounded, to 1,235.
        QTest::newRow("scale 0 store rounds the text half away")
            << 0 << "12345" << 500000.0 << 10 << 1234.5 << "1,235 ₫";
    }
    void vatAmount()
    {
        QFETCH(int, mode);
        QFETCH(QString, keys);
        QFETCH(double, maxValue);
        QFETCH(int, rate);
        QFETCH(double, vat);
        QFETCH(QString, text);
        UpdateMoneyOrderModel m = discountModel(kNone, -1, maxValue);
        m.vatRate = optInt(rate);
        UpdateMoneytCtrlImp ctrl(m);
        ctrl.onInit();
        // The spy is in place before the switch and the keys, so a change caused by either one is
        // counted.
        QSignalSpy changes(&ctrl, &UpdateMoneytCtrl::vatChanged);
        ctrl.switchItem(mode);
        ctrl.keyboard()->clearEntry();
        type(ctrl.keyboard(), keys);
        QVERIFY(changes.size() > 0); // the line follows every key
        QCOMPARE(ctrl.vatAmount(), vat);
        QCOMPARE(ctrl.vatAmountText(), text);
        QCOMPARE(ctrl.vatRateText(),
            rate == int(kNone) ? QString()
                : rate == -1   ? QStringLiteral(" (KCT)")
                               : QStringLiteral(" (%1%)").arg(rate));
    }

    // Which lines the editor draws.
    void lines_data()
    {
        QTest::addColumn<bool>("allowPercent");
        QTest::addColumn<int>("invoiceType");
        QTest::addColumn<bool>("showVat");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("dynamicName");
        QTest::addColumn<bool>("vatLine");
        QTest::addColumn<bool>("nameLine");
        QTest::newRow("order discount, VAT per line, named") << true << 2 << true << "Khai trương" << 1 << true << true;
        QTest::newRow("store without discount names") << true << 2 << true << "Khai trương" << 0 << true << false;
        // Spaces alone hide the name line, yet the controller still reports the name with its
        // spaces, since trimming happens only on confirmation.
        QTest::newRow("a blank name") << true << 2 << true << "   " << 1 << true << false;
        QTest::newRow("one rate for the bill") << true << 1 << true << "" << 1 << false << false;
        QTest::newRow("line discount") << true << 2 << false << "" << 0 << false << false;
        // VAT is requested and the invoice type is 2, but without the percent option the line
        // stays hidden. Together with the two rows above, this shows that all three settings are
        // needed.
        QTest::newRow("line price") << false << 2 << true << "" << 0 << false << false;
    }
    void lines()
    {
        QFETCH(bool, allowPercent);
        QFETCH(int, invoiceType);
        QFETCH(bool, showVat);
        QFETCH(QString, name);
        QFETCH(int, dynamicName);
        QFETCH(bool, vatLine);
        QFETCH(bool, nameLine);
        // This replaces the session from init; the second argument turns the store's discount
        // names on or off, and must be set before the controller is built.
        QVERIFY(store.set(2, dynamicName));
        UpdateMoneyOrderModel m;
        m.allowPercent = allowPercent;
        m.invoiceType = invoiceType;
        m.showVat = showVat;
        m.name = name;
        UpdateMoneytCtrlImp ctrl(m);
        ctrl.onInit();
        QCOMPARE(ctrl.showVatLine(), vatLine);
        QCOMPARE(ctrl.showNameLine(), nameLine);
        QCOMPARE(ctrl.name(), name);
    }

    // The line price takes the store's unit-price decimals on its decimal-point key.
    void priceDecimals_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // The keypad refuses the third decimal instead of rounding, so the field stays at 12.34
        // and does not become 12.35.
        QTest::newRow("scale 2") << 2 << "12.345"
                                 << "12.34" << 12.34;
        QTest::newRow("scale 0: no fraction") << 0 << "12.5"
                                              << "125" << 125.0;
        // The -1 becomes an empty scale, for which three decimals are allowed and further digits
        // are refused.
        QTest::newRow("no scale: 3 decimals") << -1 << "1.23456"
                                              << "1.234" << 1.234;
    }
    void priceDecimals()
    {
        QFETCH(int, scale);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(double, value);
        QVERIFY(store.set(optInt(scale)));
        UpdateMoneytCtrlImp ctrl(priceModel(0));
        ctrl.onInit();
        // The flag governs the decimal-point key, not percent mode: it is expected to be true for
        // a price that has no percent option, and even at scale 0, where pressing the point has no
        // effect.
        QCOMPARE(ctrl.keyboard()->isPercent(), true); // the "." key
        ctrl.keyboard()->clearEntry();
        type(ctrl.keyboard(), keys);
        QCOMPARE(ctrl.keyboard()->text(), text);
        QCOMPARE(*ctrl.result().value, value);
        QVERIFY(!ctrl.result().percent);
    }

    // The opener shows the editor in the order sheet with a controller of its own and hands back
    // the filled model on the keypad's confirm key.
    void openerReturnsTheConfirmedModel()
    {
        AppConfig::instance().setViewSize(QSizeF(1280, 800));
        OrderSheetOptions options;
        options.isSecondDisplay = true;
        // This is about 533 of the 800 view height; with it the sheet is expected to report mini
        // size below.
        options.miniSizeHeight = 800.0 * 2 / 3;
        // The call does not block. The returned state has a done flag and a result, so the test
        // can inspect and drive the open editor before the awaited call finishes.
        auto opening
            = launch(UpdateMoney::show(discountModel(20000, -1, 200000), QStringLiteral("order_saleOrder"), options));
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        const QVariantMap sheet = UiBus::instance().sheets().first().toMap();
        QCOMPARE(sheet.value(QStringLiteral("component")).toUrl(), UpdateMoney::sheetPage());
        QCOMPARE(sheet.value(QStringLiteral("title")).toString(), QStringLiteral("Giảm giá đơn hàng"));
        QCOMPARE(sheet.value(QStringLiteral("maxWidthFraction")).toDouble(), 1.0 / 3.0);
        const QVariantMap props = sheet.value(QStringLiteral("properties")).toMap();
        QCOMPARE(props.value(QStringLiteral("isSecondDisplay")).toBool(), true);
        QCOMPARE(props.value(QStringLiteral("isMiniSize")).toBool(), true);
        auto *ctrl = Registry::instance().find<UpdateMoneytCtrl>();
        QVERIFY(ctrl);
        // The sheet must be given the very controller found in the registry; otherwise the keys
        // pressed here would not reach the editor on screen.
        QCOMPARE(sheet.value(QStringLiteral("controller")).value<QObject *>(), ctrl);
        QCOMPARE(ctrl->keyboard()->text(), QStringLiteral("20,000"));

        // Switching resets the 20,000 to "0", so the two keys that follow make exactly 15.
        ctrl->switchItem(1);
        type(ctrl->keyboard(), QStringLiteral("15"));
        // Confirming closes the sheet and takes the controller out of the registry, so the ctrl
        // pointer must not be used after this line.
        ctrl->keyboard()->done();
        QVERIFY(opening->done);
        QVERIFY(opening->result);
        QCOMPARE(opening->result->percent, std::optional<int>(15));
        QCOMPARE(opening->result->value, std::optional<double>(15));
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QVERIFY(!Registry::instance().find<UpdateMoneytCtrl>());
    }

    void dismissedEditorGivesNothing()
    {
        auto first = launch(UpdateMoney::show(priceModel(45000), QStringLiteral("order_price")));
        auto *ctrl = Registry::instance().find<UpdateMoneytCtrl>();
        QVERIFY(ctrl);
        // A pending entry is left in the field on purpose, to show that dismissal discards it
        // instead of returning it.
        type(ctrl->keyboard(), QStringLiteral("5"));
        QVERIFY(UiBus::instance().closeTopSheet());
        // Dismissal still finishes the awaited call. A caller must therefore test the result
        // itself, because done is true for a confirmation and a dismissal alike.
        QVERIFY(first->done);
        QVERIFY(!first->result);
        QVERIFY(!Registry::instance().find<UpdateMoneytCtrl>());
        // The next opening starts afresh from its own model.
        auto second = launch(UpdateMoney::show(priceModel(12000), QStringLiteral("order_price")));
        // Neither the first model's 45,000 nor the key typed there may show through; the new
        // controller reads only its own 12,000.
        QCOMPARE(Registry::instance().find<UpdateMoneytCtrl>()->keyboard()->text(), QStringLiteral("12,000"));
        QVERIFY(UiBus::instance().closeTopSheet());
        QVERIFY(second->done);
    }

    // Only a map that reads as the model is a result.
    void resultOfTheSheet()
    {
        QVERIFY(!UpdateMoney::fromVariant(QVariant()));
        QVERIFY(!UpdateMoney::fromVariant(QVariant(true)));
        // One field of the wrong type rejects the whole map; it is not read as a model with its
        // value missing.
        QVERIFY(!UpdateMoney::fromVariant(QVariantMap{{QStringLiteral("value"), QStringLiteral("a text")}}));
        // The value and the percent are both set here, so the round trip has to preserve each of
        // them separately.
        const UpdateMoneyOrderModel m = discountModel(30000, 10, 200000);
        QCOMPARE(UpdateMoney::fromVariant(UpdateMoney::toVariant(m)), std::optional<UpdateMoneyOrderModel>(m));
    }

private:
    // Qt Test uses one object for the whole run, so this session outlives the single tests and has
    // to be set and reset around each of them.
    StoreSession store;
};

// This supplies main and the application object. The class is declared in a source file, so the
// moc output has to be included after it.
QTEST_MAIN(TestUpdateMoney)
#include "tst_updatemoney.moc"
