// Exchanging a member's card points for card money: the money the points give (whole points,
// capped at the balance, times the card's rate), the sheet's controller and what it closes with,
// and the create-order side against the in-process stand-in: the request on the wire with its keys
// in order, the customer's balances changed in place, the refusals that send nothing, the back-end's
// refusals and lost answers that change nothing, and one exchange at a time.

#include "exchangepoint/controller/exchangepointctrlimp.h"
#include "exchangepoint/exchangepoint.h"
#include "models/savepointrequest.h"

#include "env/envswitcher.h"
#include "platform/record/recordio.h"
#include "request/baserequest.h"
#include "session/appbox/sessionkeys.h"
#include "standinbackend.h"
#include "utils/currencyutils.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "createordertesthelpers.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Fault;
using backend::Script;

namespace {
const QString kSavePoint = QStringLiteral("/api/client/page/card/save-point");
constexpr qint64 kNoCard = -1;

/// A card argument of `points` points at `rate` ₫ a point (kNoCard: no card at all).
CardArgument cardOf(qint64 points, qint64 rate, double money = 0)
{
    CardArgument a;
    a.pointBalance = points;
    a.moneyBalance = money;
    if (rate != kNoCard) {
        CardInformation card;
        card.cardName = rate > 0 ? QStringLiteral("Thẻ Thân thiết") : QStringLiteral("Thẻ Đồng");
        card.point = points;
        card.redeemValue = rate;
        a.cardInformation = card;
    }
    return a;
}

SavePointRequest requestOf(qint64 point, double amount)
{
    SavePointRequest r;
    r.point = point;
    r.amount = amount;
    return r;
}
} // namespace

class TestExchangePoint : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<CartSession> s;

    /// The stand-in's customer `id` of the café, as selling reads it.
    CustomerResponse member(qint64 id)
    {
        const std::optional<QJsonObject> record = server.collection(QStringLiteral("customer"))->get(101, id);
        if (!record)
            return CustomerResponse::empty();
        return rec::fromJson<CustomerResponse>(*record).value_or(CustomerResponse::empty());
    }
    /// A controller whose bill's customer is the café's customer `id`.
    std::unique_ptr<CreateOrderCtrlImp> sellingTo(qint64 id)
    {
        auto c = s->controller();
        c->setCustomer(member(id));
        return c;
    }
    /// The sheet's controller while the sheet is open.
    static ExchangePointCtrl *openSheet() { return Registry::instance().find<ExchangePointCtrl>(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(Assets::loadTranslations());
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }
    void init()
    {
        server.reset();
        s = std::make_unique<CartSession>();
        s->fx->box->put(SessionKeys::token, server.login(QStringLiteral("thungan.giobien"), 101));
        s->fx->box->put(SessionKeys::comId, 101);
        SessionFixture::setNetwork(true);
    }
    void cleanup()
    {
        BaseRequest::setTimeoutMs(5000);
        UiBus::instance().reset();
        s.reset();
    }

    // ---- the money the points give ----

    void moneyFollowsThePoints_data()
    {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("points");
        QTest::addColumn<double>("money");
        QTest::newRow("rate 100, 40 of 150") << qint64(150) << qint64(100) << "40" << qint64(40) << 4000.0;
        QTest::newRow("rate 100, 50 of 150") << qint64(150) << qint64(100) << "50" << qint64(50) << 5000.0;
        QTest::newRow("the whole balance") << qint64(150) << qint64(100) << "150" << qint64(150) << 15000.0;
        QTest::newRow("more than held: capped at the balance")
            << qint64(150) << qint64(100) << "200" << qint64(150) << 15000.0;
        QTest::newRow("grouped as money text") << qint64(1500) << qint64(100) << "1,200" << qint64(1200) << 120000.0;
        QTest::newRow("a fraction is cut") << qint64(150) << qint64(100) << "12.9" << qint64(12) << 1200.0;
        QTest::newRow("rate 1000") << qint64(120) << qint64(1000) << "50" << qint64(50) << 50000.0;
        QTest::newRow("empty") << qint64(150) << qint64(100) << "" << qint64(0) << 0.0;
        QTest::newRow("not a number") << qint64(150) << qint64(100) << "abc" << qint64(0) << 0.0;
        QTest::newRow("negative") << qint64(150) << qint64(100) << "-5" << qint64(0) << 0.0;
        QTest::newRow("rate 0 gives nothing") << qint64(60) << qint64(0) << "10" << qint64(10) << 0.0;
        QTest::newRow("no card gives nothing") << qint64(60) << kNoCard << "10" << qint64(10) << 0.0;
        QTest::newRow("no points held") << qint64(0) << qint64(100) << "10" << qint64(0) << 0.0;
    }
    void moneyFollowsThePoints()
    {
        QFETCH(qint64, balance);
        QFETCH(qint64, rate);
        QFETCH(QString, typed);
        QFETCH(qint64, points);
        QFETCH(double, money);
        const CardArgument card = cardOf(balance, rate);
        QCOMPARE(ExchangePointCtrl::pointsOf(typed, card), points);
        QCOMPARE(ExchangePointCtrl::moneyFor(points, card), money);
        // never more than the balance is worth, whatever points are asked
        QCOMPARE(ExchangePointCtrl::moneyFor(balance + 1000, card), double(balance * std::max<qint64>(0, rate)));

        // the sheet's two fields as the points are typed
        ExchangePointCtrlImp sheet(card);
        sheet.onInit();
        sheet.pointField()->setText(typed);
        QCOMPARE(sheet.points(), points);
        QCOMPARE(sheet.amount(), money);
        QCOMPARE(sheet.moneyField()->text(), CurrencyUtils::formatCurrencyForeign(money, 0));
        QCOMPARE(sheet.canConfirm(), money > 0);
    }

    // ---- the sheet ----

    // GIVEN 150 points at 100 ₫, THEN the sheet shows the balance and the rate, the points field
    // is whole and bounded by the balance, and the money field cannot be typed.
    void theSheetShowsTheCard()
    {
        ExchangePointCtrlImp sheet(cardOf(150, 100, 20000));
        sheet.onInit();
        QCOMPARE(sheet.pointBalanceText(), QStringLiteral("150 điểm"));
        QCOMPARE(sheet.rateText(), QStringLiteral("1 điểm tương đương 100 ₫"));
        QVERIFY(sheet.canExchange());
        QCOMPARE(sheet.notice(), QString());
        QCOMPARE(sheet.maxPoint(), 150.0);
        QCOMPARE(sheet.pointField()->lastDecimal(), 0);
        QCOMPARE(sheet.pointField()->customMaxValue(), QStringLiteral("150"));
        QVERIFY(!sheet.pointField()->isReadOnly());
        QVERIFY(sheet.moneyField()->isReadOnly());
        QCOMPARE(sheet.moneyField()->text(), QStringLiteral("0"));
        QVERIFY(!sheet.canConfirm());

        QSignalSpy changed(&sheet, &ExchangePointCtrl::exchangeChanged);
        sheet.pointField()->setText(QStringLiteral("40"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(sheet.moneyField()->text(), QStringLiteral("4,000"));
        QVERIFY(sheet.canConfirm());
        sheet.pointField()->setText(QStringLiteral("40"));
        QCOMPARE(changed.size(), 1); // no change, no signal
    }

    void aCardThatCannotExchange_data()
    {
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<QString>("rateText");
        QTest::addColumn<QString>("notice");
        QTest::newRow("rate 0") << qint64(0) << QStringLiteral("1 điểm tương đương 0 ₫")
                                << QStringLiteral(
                                       "Thẻ [ Thẻ Đồng ] chưa có chính sách quy đổi điểm, không thể quy đổi");
        QTest::newRow("no card") << kNoCard << QString() << QStringLiteral("order_noMemberCard");
    }
    // GIVEN a card without a rate, or none, THEN the sheet says why, its confirm is disabled, and
    // confirming anyway sends nothing and leaves the sheet open.
    void aCardThatCannotExchange()
    {
        QFETCH(qint64, rate);
        QFETCH(QString, rateText);
        QFETCH(QString, notice);
        ExchangePointCtrlImp sheet(cardOf(60, rate));
        sheet.onInit();
        QVERIFY(!sheet.canExchange());
        QCOMPARE(sheet.rateText(), rateText);
        QCOMPARE(sheet.notice(), notice);
        QSignalSpy closed(&sheet, &ExchangePointCtrl::closeRequested);
        sheet.pointField()->setText(QStringLiteral("10"));
        QCOMPARE(sheet.moneyField()->text(), QStringLiteral("0"));
        QVERIFY(!sheet.canConfirm());
        sheet.savePoint();
        QCOMPARE(closed.size(), 0);
        QCOMPARE(lastShown(QStringLiteral("snackbar"))->text, notice);
        QCOMPARE(lastShown(QStringLiteral("snackbar"))->details.value(QStringLiteral("success")), QVariant(false));
    }

    void theSheetClosesWith_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byKeypad");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("snack"); ///< "" when none
        QTest::newRow("40 points, the button") << "40" << false << true << QString();
        QTest::newRow("40 points, the keypad's confirm") << "40" << true << true << QString();
        QTest::newRow("more than held sends the balance") << "999" << false << true << QString();
        QTest::newRow("nothing typed: closes without a request") << "" << false << true << QString();
        QTest::newRow("0 points: refused") << "0" << false << false << QStringLiteral("order_validatePoint");
    }
    // The request the sheet closes with: type 3, the points and the money they give, the store and
    // the customer still empty.
    void theSheetClosesWith()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byKeypad);
        QFETCH(bool, closes);
        QFETCH(QString, snack);
        ExchangePointCtrlImp sheet(cardOf(150, 100));
        sheet.onInit();
        QSignalSpy closed(&sheet, &ExchangePointCtrl::closeRequested);
        sheet.pointField()->setText(typed);
        if (byKeypad)
            sheet.pointField()->done();
        else
            sheet.savePoint();
        QCOMPARE(closed.size(), closes ? 1 : 0);
        if (!snack.isEmpty())
            QCOMPARE(lastShown(QStringLiteral("snackbar"))->text, snack);
        else
            QVERIFY(!lastShown(QStringLiteral("snackbar")));
        if (!closes)
            return;
        const QVariant result = closed.first().first();
        if (typed.isEmpty()) {
            QVERIFY(!result.isValid());
            return;
        }
        const auto request = result.value<SavePointRequest>();
        const qint64 points = std::min<qint64>(typed.toLongLong(), 150);
        QCOMPARE(rec::toJsonText(request),
            QStringLiteral("{\"comId\":0,\"customerIds\":[],\"type\":3,\"amount\":%1.0,\"point\":%2}")
                .arg(points * 100)
                .arg(points)
                .toUtf8());
    }

    // ---- the exchange from the create-order screen ----

    // GIVEN a member with 150 points at 100 ₫ on the bill, WHEN 40 points are exchanged, THEN the
    // stand-in gets {comId, customerIds [id], type 3, amount, point} in that order, the snack bar
    // says so, and the bill's customer holds 110 points and 24,000 ₫ at once, as a later read of
    // the customer does.
    void anExchangeUpdatesTheCustomerInPlace()
    {
        auto c = sellingTo(18);
        QCOMPARE(c->customer().pointBalance, qint64(150));
        QSignalSpy customerChanged(c.get(), &CreateOrderCtrl::customerChanged);
        c->exchangePoint();
        QTRY_VERIFY(openSheet());
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("order_exchangePoint"));
        ExchangePointCtrl *sheet = openSheet();
        QCOMPARE(sheet->cardArgument().pointBalance, qint64(150));
        QCOMPARE(sheet->cardArgument().cardInformation->redeemValue, qint64(100));
        sheet->pointField()->setText(QStringLiteral("40"));
        sheet->savePoint();

        QTRY_COMPARE(server.requestsTo(kSavePoint).size(), 1);
        QCOMPARE(server.requestsTo(kSavePoint).first().body,
            J("{'comId':101,'customerIds':[18],'type':3,'amount':4000.0,'point':40}"));
        QTRY_VERIFY(!c->exchangePointFlow().isBusy());
        QCOMPARE(lastShown(QStringLiteral("snackbar"))->text, QStringLiteral("order_pointExchangeSuccess"));
        QCOMPARE(lastShown(QStringLiteral("snackbar"))->details.value(QStringLiteral("success")), QVariant(true));
        QCOMPARE(c->customer().pointBalance, qint64(110));
        QCOMPARE(c->customer().moneyBalance, 24000.0);
        QCOMPARE(c->customerMap().value(QStringLiteral("pointBalance")).toLongLong(), 110);
        QCOMPARE(c->customerMap().value(QStringLiteral("moneyBalance")).toDouble(), 24000.0);
        QCOMPARE(customerChanged.size(), 1);
        QCOMPARE(c->customer().id, qint64(18));
        QCOMPARE(member(18).pointBalance, qint64(110));
        QCOMPARE(member(18).moneyBalance, 24000.0);
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
    }

    // The entry opens nothing for a customer without points, and one sheet however often it is
    // tapped; a sheet closed without a request sends nothing.
    void theEntry()
    {
        auto walkIn = sellingTo(1);
        walkIn->exchangePoint();
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        walkIn.reset();

        auto c = sellingTo(19);
        c->exchangePoint();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        QVERIFY(c->exchangePointFlow().isBusy());
        c->exchangePoint();
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        openSheet()->close();
        QTRY_VERIFY(!c->exchangePointFlow().isBusy());
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(server.requestsTo(kSavePoint).size(), 0);
        QCOMPARE(c->customer(), member(19));
    }

    void refusedBeforeSending_data()
    {
        QTest::addColumn<qint64>("customer");
        QTest::addColumn<qint64>("point");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("snack");
        QTest::newRow("a card without a rate")
            << qint64(20) << qint64(10) << 1000.0
            << QStringLiteral("Thẻ [ Thẻ Đồng ] chưa có chính sách quy đổi điểm, không thể quy đổi");
        QTest::newRow("no card") << qint64(4) << qint64(1) << 100.0 << QStringLiteral("order_noMemberCard");
        QTest::newRow("more points than held")
            << qint64(19) << qint64(50) << 5000.0 << QStringLiteral("order_pointOverBalance");
        QTest::newRow("more money than the points give")
            << qint64(19) << qint64(40) << 5000.0 << QStringLiteral("order_validatePoint");
        QTest::newRow("an amount of 0") << qint64(19) << qint64(40) << 0.0 << QStringLiteral("order_validatePoint");
        QTest::newRow("no points") << qint64(19) << qint64(0) << 0.0 << QStringLiteral("order_validatePoint");
    }
    // A request that does not hold (a stale or forged sheet result) is refused with a message and
    // never sent; the balances stay.
    void refusedBeforeSending()
    {
        QFETCH(qint64, customer);
        QFETCH(qint64, point);
        QFETCH(double, amount);
        QFETCH(QString, snack);
        auto c = sellingTo(customer);
        const CustomerResponse before = c->customer();
        QVERIFY(!finish(c->exchangePointFlow().savePoint(requestOf(point, amount), before)));
        QCOMPARE(server.requestsTo(kSavePoint).size(), 0);
        QCOMPARE(lastShown(QStringLiteral("snackbar"))->text, snack);
        QCOMPARE(c->customer(), before);
        QCOMPARE(member(customer), before);
    }

    void failuresChangeNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("snack"); ///< our snack bar ("" when none)
        QTest::newRow("refused with two messages") << "refused" << QStringLiteral("Thẻ đã bị khoá,Vui lòng thử lại");
        QTest::newRow("refused by the stand-in's own check")
            << "stale" << QStringLiteral("Khách hàng Lê Minh Tuấn không đủ điểm để quy đổi");
        QTest::newRow("the connection dropped") << "drop" << QString();
        QTest::newRow("no answer in time") << "timeout" << QString();
    }
    // GIVEN the back-end refuses or does not answer, THEN the bill's customer keeps its balances, a
    // refusal shows the answer's messages joined with ",", a lost answer what the request service
    // reports (its dialog), and the request went out once.
    void failuresChangeNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, snack);
        auto c = sellingTo(19);
        CustomerResponse shown = c->customer();
        if (kind == QLatin1String("refused")) {
            server.addScript(
                Script::on("POST", kSavePoint)
                    .json(J("{'status':false,'reason':'Lỗi','message':[{'code':'A','message':'Thẻ đã bị khoá'},"
                            "{'code':'B','message':'Vui lòng thử lại'}]}")));
        } else if (kind == QLatin1String("stale")) {
            // The screen still shows 100 points the member has since spent elsewhere.
            shown.pointBalance = 100;
            c->setCustomer(shown);
        } else if (kind == QLatin1String("drop")) {
            server.addScript(Script::on("POST", kSavePoint).fault(Fault::DropConnection));
        } else {
            BaseRequest::setTimeoutMs(300);
            server.addScript(Script::on("POST", kSavePoint).fault(Fault::NeverAnswer));
        }
        const CustomerResponse stored = member(19);
        const SavePointRequest request = kind == QLatin1String("stale") ? requestOf(50, 5000) : requestOf(40, 4000);
        QVERIFY(!finish(c->exchangePointFlow().savePoint(request, shown)));
        QCOMPARE(server.requestsTo(kSavePoint).size(), 1);
        QCOMPARE(c->customer(), shown);
        QCOMPARE(member(19), stored);
        QVERIFY(!shownTexts(QStringLiteral("snackbar")).contains(QStringLiteral("order_pointExchangeSuccess")));
        if (snack.isEmpty()) {
            QVERIFY(lastShown(QStringLiteral("dialog")));
        } else {
            QCOMPARE(lastShown(QStringLiteral("snackbar"))->text, snack);
            QCOMPARE(lastShown(QStringLiteral("snackbar"))->details.value(QStringLiteral("success")), QVariant(false));
        }
        QVERIFY(!c->exchangePointFlow().isBusy());
    }

    // A second exchange while one is being sent does nothing: one request, one deduction.
    void oneExchangeAtATime()
    {
        auto c = sellingTo(18);
        server.addScript(Script::on("POST", kSavePoint).delay(400).json(J("{'status':true,'message':[]}")));
        auto first = c->exchangePointFlow().savePoint(requestOf(40, 4000), c->customer());
        QVERIFY(c->exchangePointFlow().isBusy());
        QVERIFY(!finish(c->exchangePointFlow().savePoint(requestOf(40, 4000), c->customer())));
        c->exchangePoint(); // the entry too
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QVERIFY(finish(std::move(first)));
        QCOMPARE(server.requestsTo(kSavePoint).size(), 1);
        QCOMPARE(c->customer().pointBalance, qint64(110));
        QCOMPARE(c->customer().moneyBalance, 24000.0);
    }

    // The bill's customer changed while the exchange was on its way: the other customer is not
    // touched.
    void anotherCustomerMeanwhile()
    {
        auto c = sellingTo(18);
        server.addScript(Script::on("POST", kSavePoint).delay(300).json(J("{'status':true,'message':[]}")));
        auto sending = c->exchangePointFlow().savePoint(requestOf(40, 4000), c->customer());
        c->setCustomer(member(19));
        QVERIFY(finish(std::move(sending)));
        QCOMPARE(c->customer(), member(19));
        QCOMPARE(c->customer().pointBalance, qint64(40));
    }
};

QTEST_MAIN(TestExchangePoint)
#include "tst_exchangepoint.moc"
