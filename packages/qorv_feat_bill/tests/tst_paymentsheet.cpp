// The payment sheet's controller: how the amounts, the card part, the debt switch and the means
// follow the cashier's steps, the payment a confirmation hands back (cash, transfer, a named
// other means, a card part, a debt, change, a debt paid off, a refund), the refusal of an
// unnamed other means, and the opener that shows the sheet and reads its result.
#include "assets.h"
#include "controller/paymentcontroller.h"
#include "paymentsheet.h"
#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "utils/appconfig.h"

#include "componentfixture.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace qorv;
using namespace qorv::comptest;

namespace {

// The balance columns are plain doubles and cannot hold an empty optional, so argumentOf() turns
// exactly this value into std::nullopt. A row can therefore never stand for a real balance of -1.
constexpr double kNone = -1; ///< a table value for "no card balance"

// haveCard and cardMoney are set independently, so a test can describe a card that exists but has
// no balance. isReturn is left at its default; argumentKeys() sets it itself where it needs it.
PaymentArgument argumentOf(double total, double cardMoney, bool haveCard, bool isPayOff, bool isRefund)
{
    PaymentArgument a;
    a.totalAmount = total;
    a.cardMoney = cardMoney == kNone ? std::nullopt : std::optional<double>(cardMoney);
    a.haveCard = haveCard;
    a.isPayOff = isPayOff;
    a.isRefund = isRefund;
    return a;
}

/// One step of the cashier, as the sheet's controls call the controller: "amount:60000" (the
/// amount field), "card:50000" (the card amount field), "cardSwitch:on|off", "debt:on|off",
/// "method:2" (a radio) and "other:<name>" (the name field, typed as it stands).
void run(PaymentController &c, const QString &step)
{
    // Only the first colon splits the step, and nothing is trimmed: "other: Ví MoMo " gives the
    // key "other" and the value " Ví MoMo " with both blanks. The rows about blank and padded
    // names depend on that. Without a colon the whole step would become both key and value.
    const qsizetype colon = step.indexOf(QLatin1Char(':'));
    const QString what = step.left(colon);
    const QString value = step.mid(colon + 1);
    // For both switches only the exact word "on" means on; any other value switches off. A means
    // that is not a number becomes 0 through toInt(), so a mistyped "method:" step would pick the
    // first means rather than fail.
    if (what == QLatin1String("amount"))
        c.setDebit(value);
    else if (what == QLatin1String("card"))
        c.setPaymentByCard(value);
    else if (what == QLatin1String("cardSwitch"))
        c.switchPaymentByCart(value == QLatin1String("on"));
    else if (what == QLatin1String("debt"))
        c.switchDebit(value == QLatin1String("on"));
    else if (what == QLatin1String("method"))
        c.chooseMethod(value.toInt());
    else if (what == QLatin1String("other"))
        c.otherMethodField()->setText(value);
    else
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}

} // namespace

// Most tests drive a PaymentController directly, without QML, and read its texts and flags as the
// sheet would. Slots with a matching _data function run once per row, and cleanup() follows each
// run, because UiBus and Registry are process-wide and would carry messages, sheets or a
// controller into the next row. The later tests cover the conversions into and out of QVariant,
// the holder's lifetime, and the opener from showing the sheet to its result.
class TestPaymentSheet : public QObject
{
    Q_OBJECT

    static std::shared_ptr<PaymentController> make(const PaymentArgument &argument)
    {
        // onInit() is called by hand because no page or holder does it here. These controllers are
        // not put in the Registry by this helper; the returned pointer keeps each one alive for
        // the test body.
        auto c = makeShared<PaymentController>(argument);
        c->onInit();
        return c;
    }

private Q_SLOTS:
    // Runs once before the other tests, which compare Vietnamese texts such as "Ghi nợ: 40,000 ₫".
    // Labels like order_customerBank are compared as keys, not as translated text.
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }
    void cleanup()
    {
        // steps() expects an empty history after an accepted confirmation, and opener() expects
        // exactly one sheet. Without this reset, the snackbar from "other, only blanks" would make
        // the next row, "other, named as typed", fail.
        UiBus::instance().reset();
        Registry::instance().remove<PaymentController>();
    }

    // The opening: the total in the amount field, grouped; nothing owed and no change yet; the
    // card balance copied (0 when the card has none).
    void opening_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("cardMoney");
        QTest::addColumn<QString>("amountText");
        QTest::addColumn<double>("cardMoneyRead");
        QTest::addColumn<QString>("totalText");

        QTest::newRow("bill") << 100000.0 << kNone << "100,000" << 0.0 << "100,000 ₫";
        QTest::newRow("with card") << 1250000.0 << 30000.0 << "1,250,000" << 30000.0 << "1,250,000 ₫";
        QTest::newRow("nothing to pay") << 0.0 << kNone << "0" << 0.0 << "0 ₫";
    }
    void opening()
    {
        QFETCH(double, total);
        QFETCH(double, cardMoney);
        // Here haveCard follows the balance, so "bill" opens without a card and "with card" opens
        // with one. steps() passes true for every row instead.
        auto c = make(argumentOf(total, cardMoney, cardMoney != kNone, false, false));
        QTEST(c->amountText(), "amountText");
        // Until a switch is used, the card text is empty rather than "0". Switching the card off
        // or the debt on writes "0", which is why the rows in steps_data() expect "" in some cases
        // and "0" in others.
        QCOMPARE(c->cardAmountText(), QString());
        QCOMPARE(c->totalAmount(), total);
        QTEST(c->cardMoney(), "cardMoneyRead");
        QTEST(c->totalText(), "totalText");
        QCOMPARE(c->debtAmount(), 0.0);
        QCOMPARE(c->balanceText(), QString());
        QVERIFY(!c->isDebt());
        QVERIFY(!c->isPayByCard());
        QCOMPARE(c->methodIndex(), 0);
        // The order matters: a "method:N" step chooses by index in this list, so 0 is cash, 1 is
        // transfer and 2 is the means that needs a name.
        QCOMPARE(c->methodLabels(), (QStringList{"Tiền mặt", "Chuyển khoản", "Khác"}));
        QCOMPARE(c->amountLabel(), QStringLiteral("order_customerBank"));
        QVERIFY(c->showDebtSwitch());
    }

    // The cashier's steps, then the confirmation: what the fields and switches show, the balance
    // line, and the payment handed back (or the refusal).
    void steps_data()
    {
        // Values are streamed by position: five inputs, six values shown before confirming, the
        // refusal flag, then five fields of the payment. Qt Test also checks each value's type
        // against its column, so a double column needs 0.0, not 0.
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("cardMoney");
        QTest::addColumn<bool>("isPayOff");
        QTest::addColumn<bool>("isRefund");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("amountText");
        QTest::addColumn<QString>("cardText");
        QTest::addColumn<bool>("isPayByCard");
        QTest::addColumn<bool>("isDebt");
        QTest::addColumn<double>("debtAmount");
        QTest::addColumn<QString>("balance");
        // When this is true, steps() returns before it reads the payment, so the five values after
        // it only fill their columns.
        QTest::addColumn<bool>("refused");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("cardAmount");
        QTest::addColumn<double>("debt");
        QTest::addColumn<double>("refund");
        QTest::addColumn<QString>("method");

        const QString cash = QStringLiteral("Tiền mặt");
        const QString transfer = QStringLiteral("Chuyển khoản");
        QTest::newRow("confirmed at once")
            << 100000.0 << kNone << false << false << QStringList{} << "100,000"
            << "" << false << false << 0.0 << "" << false << 100000.0 << 0.0 << 0.0 << 0.0 << cash;
        // debtAmount is signed: total minus card part minus amount, here 100000 - 0 - 150000 =
        // -50000. A negative value shows as change and goes into refund as 50000, while debt stays
        // 0.
        QTest::newRow("more than the total: change")
            << 100000.0 << kNone << false << false << QStringList{"amount:150000"} << "150,000"
            << "" << false << false << -50000.0 << "Tiền thừa: 50,000 ₫" << false << 150000.0 << 0.0 << 0.0 << 50000.0
            << cash;
        QTest::newRow("less than the total: debt")
            << 100000.0 << kNone << false << false << QStringList{"amount:60000"} << "60,000"
            << "" << false << true << 40000.0 << "Ghi nợ: 40,000 ₫" << false << 60000.0 << 0.0 << 40000.0 << 0.0
            << cash;
        // The commas are dropped wherever they stand and the number is grouped anew: "1,2345"
        // becomes 12345 and shows as "12,345", leaving 100000 - 12345 = 87655 owed.
        QTest::newRow("typed with grouping")
            << 100000.0 << kNone << false << false << QStringList{"amount:1,2345"} << "12,345"
            << "" << false << true << 87655.0 << "Ghi nợ: 87,655 ₫" << false << 12345.0 << 0.0 << 87655.0 << 0.0
            << cash;
        QTest::newRow("unreadable amount reads 0")
            << 100000.0 << kNone << false << false << QStringList{"amount:-"} << "0"
            << "" << false << true << 100000.0 << "Ghi nợ: 100,000 ₫" << false << 0.0 << 0.0 << 100000.0 << 0.0 << cash;
        // The amount is cut to 1,000,000,000,000 before the balance is worked out, so the change
        // is 1e12 - 100000 = 999,999,900,000, not the difference from the number typed.
        QTest::newRow("beyond the money cap")
            << 100000.0 << kNone << false << false << QStringList{"amount:99999999999999"} << "1,000,000,000,000"
            << "" << false << false << -999999900000.0 << "Tiền thừa: 999,999,900,000 ₫" << false << 1e12 << 0.0 << 0.0
            << 999999900000.0 << cash;
        // When a debt is paid off, the amount may not exceed the total: 90000 becomes 80000 and no
        // change arises. An ordinary bill accepts the larger amount and gives change, as in "more
        // than the total: change".
        QTest::newRow("paying off a debt: capped at the total")
            << 80000.0 << kNone << true << false << QStringList{"amount:90000"} << "80,000"
            << "" << false << false << 0.0 << "" << false << 80000.0 << 0.0 << 0.0 << 0.0 << cash;
        QTest::newRow("paying off part of a debt")
            << 80000.0 << kNone << true << false << QStringList{"amount:30000"} << "30,000"
            << "" << false << true << 50000.0 << "Ghi nợ: 50,000 ₫" << false << 30000.0 << 0.0 << 50000.0 << 0.0
            << cash;
        // Switching the card on takes the smaller of balance and total, then refills the amount
        // with the rest: min(30000, 100000) = 30000 and 100000 - 30000 = 70000.
        QTest::newRow("card below the total")
            << 100000.0 << 30000.0 << false << false << QStringList{"cardSwitch:on"} << "70,000"
            << "30,000" << true << false << 0.0 << "" << false << 70000.0 << 30000.0 << 0.0 << 0.0 << cash;
        QTest::newRow("card amount capped at the balance")
            << 100000.0 << 30000.0 << false << false << QStringList{"cardSwitch:on", "card:50000"} << "70,000"
            << "30,000" << true << false << 0.0 << "" << false << 70000.0 << 30000.0 << 0.0 << 0.0 << cash;
        QTest::newRow("card amount lowered")
            << 100000.0 << 30000.0 << false << false << QStringList{"cardSwitch:on", "card:10000"} << "90,000"
            << "10,000" << true << false << 0.0 << "" << false << 90000.0 << 10000.0 << 0.0 << 0.0 << cash;
        // With a balance above the total, the total is the limit: the card pays 100000 of its
        // 500000 and the amount drops to 0. That is no debt, because the card covers the bill.
        QTest::newRow("card above the total")
            << 100000.0 << 500000.0 << false << false << QStringList{"cardSwitch:on"} << "0"
            << "100,000" << true << false << 0.0 << "" << false << 0.0 << 100000.0 << 0.0 << 0.0 << cash;
        QTest::newRow("card amount capped at the total")
            << 100000.0 << 500000.0 << false << false << QStringList{"cardSwitch:on", "card:250000"} << "0"
            << "100,000" << true << false << 0.0 << "" << false << 0.0 << 100000.0 << 0.0 << 0.0 << cash;
        // The switch still turns on when the balance is missing; the card part is then 0 and the
        // amount stays the full total.
        QTest::newRow("card without a balance")
            << 100000.0 << kNone << false << false << QStringList{"cardSwitch:on"} << "100,000"
            << "0" << true << false << 0.0 << "" << false << 100000.0 << 0.0 << 0.0 << 0.0 << cash;
        QTest::newRow("card switched off again")
            << 100000.0 << 30000.0 << false << false << QStringList{"cardSwitch:on", "cardSwitch:off"} << "100,000"
            << "0" << false << false << 0.0 << "" << false << 100000.0 << 0.0 << 0.0 << 0.0 << cash;
        QTest::newRow("debt switch on") << 100000.0 << kNone << false << false << QStringList{"debt:on"} << "0"
                                        << "0" << false << true << 100000.0 << "Ghi nợ: 100,000 ₫" << false << 0.0
                                        << 0.0 << 100000.0 << 0.0 << cash;
        QTest::newRow("debt switch on and off")
            << 100000.0 << kNone << false << false << QStringList{"debt:on", "debt:off"} << "100,000"
            << "0" << false << false << 0.0 << "" << false << 100000.0 << 0.0 << 0.0 << 0.0 << cash;
        // Turning the debt on by hand drops the card part and its switch, so the whole 100000 is
        // owed, not the 70000 left after the card.
        QTest::newRow("debt switch hides the card")
            << 100000.0 << 30000.0 << false << false << QStringList{"cardSwitch:on", "debt:on"} << "0"
            << "0" << false << true << 100000.0 << "Ghi nợ: 100,000 ₫" << false << 0.0 << 0.0 << 100000.0 << 0.0
            << cash;
        // A short amount turns the debt on by itself but, unlike the "debt:on" step, keeps the
        // card: 100000 - 30000 - 50000 = 20000 owed.
        QTest::newRow("card and a short amount: debt by itself")
            << 100000.0 << 30000.0 << false << false << QStringList{"cardSwitch:on", "amount:50000"} << "50,000"
            << "30,000" << true << true << 20000.0 << "Ghi nợ: 20,000 ₫" << false << 50000.0 << 30000.0 << 20000.0
            << 0.0 << cash;
        // Switching the debt off refills the amount with what the card leaves, 100000 - 30000 =
        // 70000, and not with the full total.
        QTest::newRow("card and a short amount, debt switched off")
            << 100000.0 << 30000.0 << false << false << QStringList{"cardSwitch:on", "amount:50000", "debt:off"}
            << "70,000"
            << "30,000" << true << false << 0.0 << "" << false << 70000.0 << 30000.0 << 0.0 << 0.0 << cash;
        QTest::newRow("transfer") << 100000.0 << kNone << false << false << QStringList{"method:1"} << "100,000"
                                  << "" << false << false << 0.0 << "" << false << 100000.0 << 0.0 << 0.0 << 0.0
                                  << transfer;
        QTest::newRow("other, no name") << 100000.0 << kNone << false << false << QStringList{"method:2"} << "100,000"
                                        << "" << false << false << 0.0 << "" << true << 0.0 << 0.0 << 0.0 << 0.0 << "";
        // A name made only of blanks counts as missing, yet an accepted name is handed back
        // untrimmed, as the next row shows. Trimming serves the check only, not the stored value.
        QTest::newRow("other, only blanks")
            << 100000.0 << kNone << false << false << QStringList{"method:2", "other:   "} << "100,000"
            << "" << false << false << 0.0 << "" << true << 0.0 << 0.0 << 0.0 << 0.0 << "";
        QTest::newRow("other, named as typed")
            << 100000.0 << kNone << false << false << QStringList{"method:2", "other: Ví MoMo "} << "100,000"
            << "" << false << false << 0.0 << "" << false << 100000.0 << 0.0 << 0.0 << 0.0 << " Ví MoMo ";
        QTest::newRow("other name cleared by another means")
            << 100000.0 << kNone << false << false << QStringList{"method:2", "other:Ví", "method:1"} << "100,000"
            << "" << false << false << 0.0 << "" << false << 100000.0 << 0.0 << 0.0 << 0.0 << transfer;
        // Index 7 lies outside the three labels, so the choice stays at cash and the confirmation
        // goes through as usual.
        QTest::newRow("unknown means ignored")
            << 100000.0 << kNone << false << false << QStringList{"method:7"} << "100,000"
            << "" << false << false << 0.0 << "" << false << 100000.0 << 0.0 << 0.0 << 0.0 << cash;
        // In a refund the typed 1000 is dropped and the amount stays at the total, so neither debt
        // nor change can arise.
        QTest::newRow("refund: the amount stays")
            << 250000.0 << kNone << false << true << QStringList{"amount:1000"} << "250,000"
            << "" << false << false << 0.0 << "" << false << 250000.0 << 0.0 << 0.0 << 0.0 << cash;
    }
    void steps()
    {
        QFETCH(double, total);
        QFETCH(double, cardMoney);
        QFETCH(bool, isPayOff);
        QFETCH(bool, isRefund);
        QFETCH(QStringList, steps);
        QFETCH(bool, refused);
        // haveCard is true in every row, even those with kNone, so "card without a balance" tests
        // a card whose balance is unknown rather than a missing card.
        auto c = make(argumentOf(total, cardMoney, true, isPayOff, isRefund));
        // The spy has to exist before the steps run: it then also counts a close request made too
        // early, and the check for exactly one would fail.
        QSignalSpy closed(c.get(), &PaymentController::closeRequested);
        for (const QString &step : steps)
            run(*c, step);
        QTEST(c->amountText(), "amountText");
        QTEST(c->cardAmountText(), "cardText");
        QTEST(c->isPayByCard(), "isPayByCard");
        QTEST(c->isDebt(), "isDebt");
        QTEST(c->debtAmount(), "debtAmount");
        QTEST(c->balanceText(), "balance");
        // Both carets at the end of their texts after every change.
        QCOMPARE(c->amountField()->selectionStart(), int(c->amountText().size()));
        // With the start checked above, an equal end means that nothing is selected. Regrouping
        // changes the length, as "150000" has six characters and "150,000" seven, so a caret kept
        // at its old position would be off.
        QCOMPARE(c->amountField()->selectionEnd(), int(c->amountText().size()));

        // Confirming either emits closeRequested with the payment or shows a snackbar and leaves
        // the sheet open. The checks above come first, so they see the state before the
        // confirmation.
        c->resultData();
        if (refused) {
            QCOMPARE(closed.count(), 0);
            const QList<UiBus::Shown> &shown = UiBus::instance().history();
            QVERIFY(!shown.isEmpty());
            QCOMPARE(shown.last().kind, QStringLiteral("snackbar"));
            QCOMPARE(shown.last().text, QStringLiteral("order_paymentMethodValidate"));
            QCOMPARE(shown.last().details.value(QStringLiteral("text")).toString(),
                QStringLiteral("Phương thức thanh toán không được để trống!"));
            QCOMPARE(shown.last().details.value(QStringLiteral("success")), QVariant(false));
            return;
        }
        QCOMPARE(closed.count(), 1);
        QVERIFY(UiBus::instance().history().isEmpty());
        const std::optional<PaymentMB> paid = PaymentController::fromVariant(closed.first().first());
        QVERIFY(paid);
        QTEST(paid->amount, "amount");
        QTEST(paid->cardAmount, "cardAmount");
        QTEST(paid->debt, "debt");
        QTEST(paid->refund, "refund");
        QTEST(paid->paymentMethod.value_or(QStringLiteral("<none>")), "method");
        // The rest stays at its defaults.
        QCOMPARE(paid->debtType, 0);
        QCOMPARE(paid->id, 0);
        QCOMPARE(paid->billId, 0);
        QVERIFY(!paid->createTime.isValid());
    }

    // The switches the sheet shows: the debt switch neither when paying off a debt nor when
    // handing money back; the amount field's label for a refund.
    void shownControls_data()
    {
        QTest::addColumn<bool>("isPayOff");
        QTest::addColumn<bool>("isRefund");
        QTest::addColumn<bool>("debtSwitch");
        QTest::addColumn<QString>("label");
        QTest::newRow("paying") << false << false << true << "order_customerBank";
        QTest::newRow("paying off a debt") << true << false << false << "order_customerBank";
        QTest::newRow("refund") << false << true << false << "bills_refund";
    }
    void shownControls()
    {
        QFETCH(bool, isPayOff);
        QFETCH(bool, isRefund);
        auto c = make(argumentOf(100000, kNone, false, isPayOff, isRefund));
        QTEST(c->showDebtSwitch(), "debtSwitch");
        QTEST(c->amountLabel(), "label");
        QCOMPARE(c->isRefund(), isRefund);
        QCOMPARE(c->isPayOff(), isPayOff);
    }

    // The result travels as the payment's JSON keys, the unset dates as null, and reads back.
    void resultKeys()
    {
        PaymentMB p;
        p.amount = 70000;
        p.cardAmount = 30000;
        p.paymentMethod = QStringLiteral("Chuyển khoản");
        const QVariant v = PaymentController::toVariant(p);
        QCOMPARE(v.typeId(), int(QMetaType::QVariantMap));
        // Both lists are sorted, so only the set of twelve keys matters. A key added to or dropped
        // from the payment's JSON fails here and has to be changed in this list too.
        QStringList keys = v.toMap().keys();
        keys.sort();
        QStringList expected{"creator", "createTime", "updater", "updateTime", "id", "billId", "paymentMethod",
            "amount", "cardAmount", "refund", "debtType", "debt"};
        expected.sort();
        QCOMPARE(keys, expected);
        QVERIFY(v.toMap().value(QStringLiteral("createTime")).isNull());
        const auto back = PaymentController::fromVariant(v);
        QVERIFY(back);
        QCOMPARE(rec::toJsonText(*back), rec::toJsonText(p));
        // An invalid QVariant is what opener() closes a dismissed sheet with, so it must read as
        // no payment rather than one full of defaults. A plain string is turned down in the same
        // way.
        QVERIFY(!PaymentController::fromVariant(QVariant()));
        QVERIFY(!PaymentController::fromVariant(QStringLiteral("Tiền mặt")));

        // Every opener reads the result alike: a time given as "" is no time, not a refused
        // payment, and the payment itself passes as it is.
        QVariantMap blankTimes = v.toMap();
        blankTimes.insert(QStringLiteral("createTime"), QString());
        blankTimes.insert(QStringLiteral("updateTime"), QString());
        const auto lenient = PaymentController::fromVariant(blankTimes);
        QVERIFY(lenient);
        QCOMPARE(rec::toJsonText(*lenient), rec::toJsonText(p));
        // Here the variant holds the PaymentMB itself instead of a map, and fromVariant() must
        // accept both forms.
        const auto asIs = PaymentController::fromVariant(QVariant::fromValue(p));
        QVERIFY(asIs);
        QCOMPARE(rec::toJsonText(*asIs), rec::toJsonText(p));
    }

    // What an opener hands the sheet: the argument's keys and the two flags kept in memory; the
    // sheet reads them back, an unreadable argument as an empty one.
    void argumentKeys()
    {
        PaymentArgument a = argumentOf(120000, 45000, true, true, false);
        a.isReturn = true;
        const QVariantMap properties = PaymentSheet::properties(a);
        const QVariantMap keys = properties.value(QStringLiteral("argument")).toMap();
        QCOMPARE(keys.value(QStringLiteral("totalAmount")).toDouble(), 120000.0);
        QCOMPARE(keys.value(QStringLiteral("cardMoney")).toDouble(), 45000.0);
        QCOMPARE(keys.value(QStringLiteral("isPayOff")).toBool(), true);
        QCOMPARE(keys.value(QStringLiteral("isReturn")).toBool(), true);
        QCOMPARE(keys.value(QStringLiteral("isRefund")).toBool(), false);
        const PaymentArgument back = PaymentSheet::argumentOf(keys);
        QCOMPARE(back.totalAmount, 120000.0);
        QCOMPARE(back.cardMoney, std::optional<double>(45000));
        QVERIFY(back.haveCard && back.isPayOff && back.isReturn && !back.isRefund);

        const QVariantMap noCard = PaymentSheet::properties(argumentOf(5000, kNone, false, false, true));
        const PaymentArgument refund = PaymentSheet::argumentOf(noCard.value(QStringLiteral("argument")));
        // A missing balance must survive the round trip as an empty optional, not come back as 0,
        // which would mean a card with nothing on it.
        QCOMPARE(refund.cardMoney, std::optional<double>());
        QVERIFY(refund.isRefund);

        // The record's variant map, as an opener may hand it over, reads the same.
        QVariantMap variant = rec::toVariantMap(argumentOf(64000, kNone, true, false, true));
        // The flag is added to the record's map by hand, whereas PaymentSheet::properties() puts
        // it in by itself, as the refund check above shows.
        variant.insert(QStringLiteral("isRefund"), true);
        const PaymentArgument fromVariant = PaymentSheet::argumentOf(variant);
        QCOMPARE(fromVariant.totalAmount, 64000.0);
        QCOMPARE(fromVariant.cardMoney, std::optional<double>());
        QVERIFY(fromVariant.haveCard && fromVariant.isRefund && !fromVariant.isReturn);

        // This must come before the call that warns. Qt Test also fails the test if the expected
        // message never appears, so the warning itself is part of what is checked.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("payment sheet argument unreadable"));
        // One value that is not a number makes the whole record fall back to its defaults, hence a
        // total of 0. isRefund is still true, so it is read apart from the record and a refund
        // stays a refund.
        const PaymentArgument bad = PaymentSheet::argumentOf(QVariantMap{{"totalAmount", "nhiều"}, {"isRefund", true}});
        QCOMPARE(bad.totalAmount, 0.0);
        QVERIFY(bad.isRefund);
    }

    // The holder made by the sheet's page: a new controller for each opening, registered while
    // the page lives and removed with it.
    void holder()
    {
        auto first = std::make_unique<PaymentHolder>();
        // No page is loaded here, so the test does its part: it sets the argument first and then
        // calls componentComplete(), after which the controller exists and already shows that
        // argument's total.
        first->setArgument(PaymentSheet::properties(argumentOf(90000, kNone, false, false, false)).value("argument"));
        first->componentComplete();
        PaymentController *c = first->controller();
        QVERIFY(c);
        QCOMPARE(Registry::instance().find<PaymentController>(), c);
        QCOMPARE(c->amountText(), QStringLiteral("90,000"));
        // The holder lives on the heap so that it can be destroyed in the middle of the test. c is
        // a plain pointer and is not used after this line.
        first.reset();
        QVERIFY(!Registry::instance().isRegistered<PaymentController>());

        PaymentHolder second;
        second.setArgument(PaymentSheet::properties(argumentOf(10000, kNone, false, false, false)).value("argument"));
        second.componentComplete();
        QVERIFY(second.controller());
        // A total of 10000 instead of 90000 shows that the second opening got its own controller
        // and nothing left over from the first.
        QCOMPARE(second.controller()->totalAmount(), 10000.0);
    }

    // The opener: a mini sheet at the sheet's address, a third of the window wide on the desktop
    // layout; the payment it closes with, nothing when dismissed.
    void opener_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("dismissed");
        QTest::newRow("phone, confirmed") << false << false;
        QTest::newRow("desktop, confirmed") << true << false;
        QTest::newRow("desktop, dismissed") << true << true;
    }
    void opener()
    {
        QFETCH(bool, desktop);
        QFETCH(bool, dismissed);
        // The size is set before the sheet is shown, since the expected width depends on the
        // layout: 1/3 at 1280 wide and 0.0 at 390. cleanup() does not restore it, so each row sets
        // its own.
        AppConfig::instance().setViewSize(desktop ? QSizeF(1280, 800) : QSizeF(390, 844));
        // The opener stays pending after this call; opening->done turns true only once the sheet
        // has been closed, which the test does itself further down.
        auto opening = launch(PaymentSheet::show(
            argumentOf(50000, kNone, false, false, false), QStringLiteral("order_confirmPaymentOrder")));
        const QVariantList sheets = UiBus::instance().sheets();
        QCOMPARE(sheets.size(), 1);
        const QVariantMap sheet = sheets.first().toMap();
        QCOMPARE(sheet.value(QStringLiteral("component")).toUrl(), PaymentSheet::sheetPage());
        QCOMPARE(sheet.value(QStringLiteral("title")).toString(), QStringLiteral("Xác nhận thanh toán"));
        const QVariantMap properties = sheet.value(QStringLiteral("properties")).toMap();
        QCOMPARE(properties.value(QStringLiteral("isMiniSize")).toBool(), true);
        QCOMPARE(properties.value(QStringLiteral("argument")).toMap().value(QStringLiteral("totalAmount")).toDouble(),
            50000.0);
        QCOMPARE(sheet.value(QStringLiteral("maxWidthFraction")).toDouble(), desktop ? 1.0 / 3.0 : 0.0);
        PaymentMB p;
        p.amount = 50000;
        p.paymentMethod = QStringLiteral("Tiền mặt");
        // The closing value decides the outcome: a payment map comes back as a PaymentMB, and an
        // invalid QVariant leaves the result empty.
        UiBus::instance().closeTopSheet(dismissed ? QVariant() : PaymentController::toVariant(p));
        // The check is repeated while events are processed, because the opener need not have
        // finished by the time closeTopSheet() returns.
        QTRY_VERIFY(opening->done);
        QCOMPARE(opening->result.has_value(), !dismissed);
        if (!dismissed) {
            QCOMPARE(opening->result->amount, 50000.0);
            QCOMPARE(opening->result->paymentMethod, std::optional<QString>(QStringLiteral("Tiền mặt")));
        }
    }
};

// The test class has Q_OBJECT in a .cpp file, so its generated moc code must be included below,
// after the full class definition.
QTEST_MAIN(TestPaymentSheet)
#include "tst_paymentsheet.moc"
