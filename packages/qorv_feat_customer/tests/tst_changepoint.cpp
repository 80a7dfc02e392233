// The point and money changes of a customer's card, from the detail's action menu through the
// sheet's controller to the stand-in: the body of each change, the question asked first, the
// balances on the detail after it (and the card's texts, so a later update cannot send the old
// balances), the caps on points taken off a card whatever typed them, an exchange's money that
// only the points decide, the permission guard and one change at a time.
#include "changepoint/changepointcontrollerimp.h"
#include "customerdetail/customerdetailctrlimp.h"

#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include "collection.h"
#include "storetestsession.h"
#include "testjson.h"
#include "uibusreader.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace qorv;
using namespace qorv::customer;
using namespace qorv::test;
using backend::Script;

namespace {
// The id is written out again in the default-card path below and as 'comId' in the JSON texts, so
// a change here has to be made in those places too.
constexpr qint64 kCafe = 101;
const QString kCardKinds = QStringLiteral("/api/client/page/card/get-all");
const QString kDefaultCard = QStringLiteral("/api/client/page/card/get-default/101");
const QString kSavePoint = QStringLiteral("/api/client/page/card/save-point");
const QString kUpdate = QStringLiteral("/api/client/page/customer/update");
// Granted before each test. The refused row of refusedChanges replaces the set with "0302" alone,
// under which adding points is turned away.
const QStringList kOwnerCodes{
    QStringLiteral("0301"), QStringLiteral("0302"), QStringLiteral("0303"), QStringLiteral("0304")};

// Nguyễn Thị Lan: 120 points, 150,000 đ on a gold card worth 1,000 đ a point.
CustomerResponse lan(qint64 points = 120, qint64 rate = 1000)
{
    // The parsed text is dereferenced without a check, so an edit that no longer parses as a
    // customer breaks the tests that use this fixture. Money stays at 150,000 in both the balance
    // and the card's amount.
    CustomerResponse c = *rec::fromJsonText<CustomerResponse>(
        J("{'id':2,'comId':101,'code':'KH2','name':'Nguyễn Thị Lan','phoneNumber':'0912345678','type':1,"
          "'moneyBalance':150000,'cardInformation':{'cardId':1,'cardCode':1001,'cardName':'Thẻ Vàng',"
          "'amount':150000}}"));
    // The point balance is held twice, on the customer and on the card. The detail shows the first
    // and an update sends the second, so both have to start from the same number.
    c.pointBalance = points;
    c.cardInformation->point = points;
    // A rate of 0 makes a card without an exchange policy, which refusedChanges uses. At the
    // default of 1,000, exchanging 10 points is worth 10,000 đ.
    c.cardInformation->redeemValue = rate;
    return c;
}
} // namespace

class TestChangePoint : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // The detail is built with this session's box, so the session has to outlive `ctrl`; cleanup
    // resets them in that order.
    std::unique_ptr<StoreTestSession> s;
    ClosingPtr<CustomerDetailCtrlImp> ctrl;

    // Opens the detail for `customer` and returns once it is in edit mode. A failed QVERIFY in
    // here leaves this helper only; the calling test is marked as failed but runs on.
    void openDetail(const CustomerResponse &customer)
    {
        // Both card answers are set up before the controller exists, because onInit starts asking
        // for them. They are lasting answers, so a later request of the detail finds them as well.
        server.addScript(Script::on("GET", kCardKinds).json(J("{'status':true,'data':[{'id':1}],'count':1}")).always());
        server.addScript(Script::on("GET", kDefaultCard)
                             .json(J("{'status':true,'data':{'id':3,'name':'Thẻ Thân thiết'}}"))
                             .always());
        ctrl.reset(new CustomerDetailCtrlImp(QVariant::fromValue(customer), Services::process(), s->fx->box));
        ctrl->onInit();
        QVERIFY(QTest::qWaitFor([&] { return server.requestsTo(kDefaultCard).size() > 0; }, 5000));
        QTest::qWait(30);
        QVERIFY(ctrl->isEdit());
    }

    /// The sheet of change `type` opened from the menu: its controller.
    ChangePointController *openSheet(int type)
    {
        // The sheet is opened the way the menu does it, so the permission guard runs first. The
        // sheet's controller is then looked up in the registry, which can take some turns of the
        // event loop. Null after two seconds means that no sheet came, and callers check for it.
        // The pointer is borrowed: the tests stop using it once the sheet has closed.
        ctrl->actionCustomer(type);
        if (!QTest::qWaitFor([] { return Registry::instance().find<ChangePointController>() != nullptr; }, 2000))
            return nullptr;
        return Registry::instance().find<ChangePointController>();
    }

    /// The sheet confirmed and its question answered; completes when the sheet closed.
    void confirm(ChangePointController *sheet)
    {
        // confirmBtn only asks; the change is posted after the dialog's "confirm". The dialog has
        // to be open before its button can be pressed, hence the wait between the two. The last
        // wait is for the detail, which stays busy while the sheet is open, so its balances are
        // read only after it has finished.
        sheet->confirmBtn();
        QVERIFY(QTest::qWaitFor([] { return UiBus::instance().openDialogCount() == 1; }, 2000));
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QVERIFY(QTest::qWaitFor([] { return UiBus::instance().openSheetCount() == 0; }, 5000));
        QVERIFY(QTest::qWaitFor([&] { return !ctrl->isBusy(); }, 2000));
    }

    QJsonObject lastChange() const
    {
        // Without a request the object is empty and its "point" reads as 0. The rows of caps all
        // expect a point above 0, so a change that was not sent cannot pass there.
        const auto received = server.requestsTo(kSavePoint);
        return received.isEmpty() ? QJsonObject() : received.last().jsonObject();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }

    void init()
    {
        // A new session for each row, so neither the grants nor the login of the row before carry
        // over.
        s = std::make_unique<StoreTestSession>(server, StoreTestSession::Time::Real);
        s->enterStore(kCafe, QStringLiteral("minhkhoa"));
        StoreTestSession::grant(kOwnerCodes);
        AppConfig::instance().setIsOffline(false);
        // A phone's size, under which the detail is a page of its own and not the pane beside the
        // list.
        AppConfig::instance().setViewSize(QSizeF(390, 844));
        // The tests count open dialogs and sheets and read the last message, so these must not
        // start with leftovers of the row before.
        UiBus::instance().reset();
    }

    void cleanup()
    {
        // Runs also after a failed check. The controller goes first because it still uses the
        // session's box; the session goes last.
        ctrl.reset();
        UiBus::instance().reset();
        s.reset();
    }

    // Each change: what is typed, the question, the body sent, and the balances the detail shows.
    void changes_data()
    {
        // The types are the values of PointChange: 0 recharges money, 1 adds points, 2 subtracts
        // points, 3 exchanges points for money.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("question");
        // Compared byte for byte with what was sent, so the order of the keys and the form of the
        // numbers count: the amount is written as a double (100000.0), the point as an integer.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("pointBalance");
        QTest::addColumn<QString>("moneyBalance");
        // Money only: 150,000 + 100,000 = 250,000, and the 120 points stay.
        QTest::newRow("recharge 100,000") << 0 << ""
                                          << "100,000"
                                          << "Bạn có chắc chắn muốn nạp 100,000 đồng không?"
                                          << J("{'comId':101,'customerIds':[2],'type':0,'amount':100000.0,'point':0,"
                                               "'description':'đầu tháng'}")
                                          << "120"
                                          << "250,000";
        // Points only: 120 + 30 = 150. The amount is still sent, as 0.0.
        QTest::newRow("add 30 points") << 1 << "30"
                                       << ""
                                       << "Bạn có chắc chắn muốn cộng 30 điểm không?"
                                       << J("{'comId':101,'customerIds':[2],'type':1,'amount':0.0,'point':30,"
                                            "'description':'đầu tháng'}")
                                       << "150"
                                       << "150,000";
        QTest::newRow("subtract 20 points") << 2 << "20"
                                            << ""
                                            << "Bạn có chắc chắn muốn trừ 20 điểm không?"
                                            << J("{'comId':101,'customerIds':[2],'type':2,'amount':0.0,'point':20,"
                                                 "'description':'đầu tháng'}")
                                            << "100"
                                            << "150,000";
        // The money column is empty because the sheet works the amount out: 10 points at 1,000 đ
        // are 10,000 đ. One change moves both balances, 120 - 10 = 110 points and 150,000 + 10,000
        // = 160,000 đ.
        QTest::newRow("exchange 10 points")
            << 3 << "10"
            << ""
            << "Bạn có chắc chắn muốn đổi 10 điểm sang 10,000 đồng không?"
            << J("{'comId':101,'customerIds':[2],'type':3,'amount':10000.0,'point':10,'description':'đầu tháng'}")
            << "110"
            << "160,000";
    }
    void changes()
    {
        QFETCH(int, type);
        QFETCH(QString, points);
        QFETCH(QString, money);
        QFETCH(QString, question);
        QFETCH(QByteArray, body);
        QFETCH(QString, pointBalance);
        QFETCH(QString, moneyBalance);
        // The answer's data is null, so the new balances can come only from the change itself,
        // worked out on the customer the detail already holds.
        server.addScript(
            Script::on("POST", kSavePoint).json(J("{'status':true,'reason':'Lưu thành công','data':null}")));
        openDetail(lan());
        ChangePointController *sheet = openSheet(type);
        QVERIFY(sheet);
        QCOMPARE(sheet->typeAction(), type);
        // Which inputs a type shows: a recharge has money alone, adding has points alone,
        // subtracting has points beside the current balance, and an exchange has all three.
        QCOMPARE(sheet->showPointInput(), type != 0);
        QCOMPARE(sheet->showMoneyInput(), type == 0 || type == 3);
        QCOMPARE(sheet->showCurrentPoint(), type >= 2);
        // A field without a value in its row is left untouched, as a user would leave it; setting
        // an empty text could run the field's change handling.
        if (!points.isEmpty())
            sheet->pointField()->setText(points);
        if (!money.isEmpty())
            sheet->moneyField()->setText(money);
        sheet->setNote(QStringLiteral("đầu tháng"));
        sheet->confirmBtn();
        QVERIFY(QTest::qWaitFor([] { return UiBus::instance().openDialogCount() == 1; }, 2000));
        // The question repeats the change with its grouped numbers, so it has to be built from the
        // fields as they stand now, after points and money were set.
        QCOMPARE(dialogs().last(), question);
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QVERIFY(QTest::qWaitFor([&] { return server.requestsTo(kSavePoint).size() == 1; }, 5000));
        // The note arrives as 'description', and the customer as a list with one id.
        QCOMPARE(server.requestsTo(kSavePoint).last().body, body);
        QVERIFY(QTest::qWaitFor([] { return UiBus::instance().openSheetCount() == 0; }, 5000));
        QVERIFY(QTest::qWaitFor([&] { return !ctrl->isBusy(); }, 2000));
        QCOMPARE(ctrl->pointBalanceText(), pointBalance);
        QCOMPARE(ctrl->moneyBalanceText(), moneyBalance);
        // The text is the answer's reason; the flag true marks a success, as against the false of
        // a refusal.
        QCOMPARE(snackBars().last(), std::make_pair(QStringLiteral("Lưu thành công"), QVariant(true)));
        // The card's texts follow the balances: an update now sends the balances after the change.
        QCOMPARE(ctrl->point(), pointBalance);
        QCOMPARE(ctrl->amount(), moneyBalance);
        // importCustomer saves the whole form. Card texts left at their old values would send 120
        // points and 150,000 đ back and so undo the change just made.
        server.addScript(Script::on("PUT", kUpdate).json(J("{'status':true,'reason':'ok'}")));
        ctrl->importCustomer();
        QVERIFY(QTest::qWaitFor([&] { return server.requestsTo(kUpdate).size() == 1; }, 5000));
        const QJsonObject card
            = server.requestsTo(kUpdate).last().jsonObject().value(QStringLiteral("cardInformation")).toObject();
        // The expected texts carry grouping commas, so "250,000" is compared as 250000.
        // QString::remove changes the string in place, which is why it works on a copy.
        QCOMPARE(QString::number(card.value(QStringLiteral("point")).toInteger()), QString(pointBalance).remove(','));
        QCOMPARE(card.value(QStringLiteral("amount")).toDouble(), QString(moneyBalance).remove(',').toDouble());
    }

    // The stand-in takes each change as the sheet sends it: its record and the detail agree on
    // the balances afterwards, and the detail shows the stand-in's message.
    void theStandInTakesEachChange_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("money");
        QTest::addColumn<qint64>("pointsAfter");
        QTest::addColumn<double>("moneyAfter");
        QTest::addColumn<QString>("said");
        QTest::newRow("recharge") << 0 << ""
                                  << "50,000" << qint64(120) << 200000.0 << "Thành công";
        QTest::newRow("add") << 1 << "15"
                             << "" << qint64(135) << 150000.0 << "Thành công";
        QTest::newRow("subtract all") << 2 << "500"
                                      << "" << qint64(0) << 150000.0 << "Thành công";
        // 20 points at 1,000 đ give 20,000 đ: 120 - 20 = 100 points and 150,000 + 20,000 = 170,000
        // đ.
        QTest::newRow("exchange") << 3 << "20"
                                  << "" << qint64(100) << 170000.0 << "Thành công";
    }
    void theStandInTakesEachChange()
    {
        QFETCH(int, type);
        QFETCH(QString, points);
        QFETCH(QString, money);
        QFETCH(qint64, pointsAfter);
        QFETCH(double, moneyAfter);
        QFETCH(QString, said);
        backend::Collection *book = server.collection(QStringLiteral("customer"));
        QVERIFY(book);
        const std::optional<QJsonObject> seeded = book->get(kCafe, 2);
        QVERIFY(seeded);
        CustomerResponse record
            = *rec::fromJsonText<CustomerResponse>(QJsonDocument(*seeded).toJson(QJsonDocument::Compact));
        openDetail(record);
        ChangePointController *sheet = openSheet(type);
        QVERIFY(sheet);
        if (!points.isEmpty())
            sheet->pointField()->setText(points);
        if (!money.isEmpty())
            sheet->moneyField()->setText(money);
        confirm(sheet);
        QCOMPARE(snackBars().last(), std::make_pair(said, QVariant(true)));
        const QJsonObject stored = *book->get(kCafe, 2);
        QCOMPARE(stored.value(QStringLiteral("pointBalance")).toInteger(), pointsAfter);
        QCOMPARE(stored.value(QStringLiteral("moneyBalance")).toDouble(), moneyAfter);
        QCOMPARE(ctrl->currentCustomer().pointBalance, pointsAfter);
        QCOMPARE(ctrl->currentCustomer().moneyBalance, moneyAfter);
    }

    // An answer without a message still says what was done.
    void answerWithoutMessage()
    {
        // With an empty reason the sheet falls back to a text for the kind of change, here the
        // exchange. The balance moves all the same: 120 - 3 = 117.
        server.addScript(Script::on("POST", kSavePoint).json(J("{'status':true,'reason':''}")));
        openDetail(lan());
        ChangePointController *sheet = openSheet(int(PointChange::ExchangePoint));
        QVERIFY(sheet);
        sheet->pointField()->setText(QStringLiteral("3"));
        confirm(sheet);
        QCOMPARE(snackBars().last(), std::make_pair(QStringLiteral("Quy đổi điểm thành công"), QVariant(true)));
        QCOMPARE(ctrl->pointBalanceText(), QStringLiteral("117"));
    }

    // Points taken off a card never pass its balance, whatever typed them; an exchange's money is
    // its points' worth, also after money was typed into its field; adding points has no bound.
    void caps_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typedPoints");
        QTest::addColumn<QString>("typedMoney");
        QTest::addColumn<QString>("pointText");
        QTest::addColumn<qint64>("sentPoint");
        QTest::addColumn<double>("sentAmount");
        QTest::addColumn<QString>("pointBalance");
        // 999 becomes 120 in the field itself, so the user sees the number that will be sent.
        QTest::newRow("subtract over the balance") << 2 << "999"
                                                   << ""
                                                   << "120" << qint64(120) << 0.0 << "0";
        // The money follows the capped points, not the typed ones: 120 × 1,000 = 120,000, where
        // 500 points would have given 500,000.
        QTest::newRow("exchange over the balance") << 3 << "500"
                                                   << ""
                                                   << "120" << qint64(120) << 120000.0 << "0";
        // The money is typed after the points and still does not stand: the amount sent is 10 ×
        // 1,000 = 10,000.
        QTest::newRow("exchange with money typed") << 3 << "10"
                                                   << "999,999"
                                                   << "10" << qint64(10) << 10000.0 << "110";
        // The typed comma is grouping. 120 + 99,999 = 100,119, well past the old balance, which
        // bounds only changes that take points away.
        QTest::newRow("add without a bound") << 1 << "99,999"
                                             << ""
                                             << "99,999" << qint64(99999) << 0.0 << "100,119";
    }
    void caps()
    {
        QFETCH(int, type);
        QFETCH(QString, typedPoints);
        QFETCH(QString, typedMoney);
        QFETCH(QString, pointText);
        QFETCH(qint64, sentPoint);
        QFETCH(double, sentAmount);
        QFETCH(QString, pointBalance);
        server.addScript(Script::on("POST", kSavePoint).json(J("{'status':true,'reason':'ok'}")));
        openDetail(lan());
        ChangePointController *sheet = openSheet(type);
        QVERIFY(sheet);
        // The text is set on the controller's field, not typed into an input, so this shows that
        // the cap sits in the controller and holds for any source of the text.
        sheet->pointField()->setText(typedPoints);
        if (!typedMoney.isEmpty())
            sheet->moneyField()->setText(typedMoney);
        QCOMPARE(sheet->pointField()->text(), pointText);
        if (type == 3)
            QVERIFY(sheet->moneyReadOnly());
        confirm(sheet);
        const QJsonObject sent = lastChange();
        QCOMPARE(sent.value(QStringLiteral("point")).toInteger(), sentPoint);
        QCOMPARE(sent.value(QStringLiteral("amount")).toDouble(), sentAmount);
        QCOMPARE(ctrl->pointBalanceText(), pointBalance);
    }

    // Changes that cannot be made send nothing: no points to take, a card without an exchange
    // rate, nothing typed, a refused permission.
    void refusedChanges_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("granted");
        // Empty when the refusal shows under the input and comes as the validationFailed signal;
        // otherwise the text of the message or dialog.
        QTest::addColumn<QString>("shown");
        // With a balance of 0 the cap turns the typed 5 into 0, which the rule for the input then
        // rejects.
        QTest::newRow("subtract from no points") << 2 << qint64(0) << qint64(1000) << "5" << true << "";
        QTest::newRow("exchange without a rate")
            << 3 << qint64(60) << qint64(0) << "10" << true
            << "Thẻ [ Thẻ Vàng ] chưa có chính sách quy đổi điểm, không thể quy đổi";
        QTest::newRow("recharge of nothing") << 0 << qint64(120) << qint64(1000) << "" << true << "";
        QTest::newRow("change refused") << 1 << qint64(120) << qint64(1000) << "5" << false
                                        << BasicFunction::kRefusedMessage;
    }
    void refusedChanges()
    {
        QFETCH(int, type);
        QFETCH(qint64, balance);
        QFETCH(qint64, rate);
        QFETCH(QString, typed);
        QFETCH(bool, granted);
        QFETCH(QString, shown);
        // A success is ready for a change that slips through, so such a change would show as a
        // request and a moved balance.
        server.addScript(Script::on("POST", kSavePoint).json(J("{'status':true,'reason':'ok'}")));
        openDetail(lan(balance, rate));
        if (!granted) {
            // The grant is narrowed after the detail has opened, so it is the change that gets
            // refused and not the opening. No sheet may open, and the detail must not stay busy.
            StoreTestSession::grant({QStringLiteral("0302")});
            ctrl->actionCustomer(type);
            QTest::qWait(50);
            QCOMPARE(UiBus::instance().openSheetCount(), 0);
            QCOMPARE(dialogs().last(), shown);
            QVERIFY(!ctrl->isBusy());
            return;
        }
        ChangePointController *sheet = openSheet(type);
        QVERIFY(sheet);
        // A spy counts from its construction on, so it has to stand before confirmBtn.
        QSignalSpy failed(sheet, &ChangePointController::validationFailed);
        if (type == 0)
            sheet->moneyField()->setText(typed);
        else
            sheet->pointField()->setText(typed);
        sheet->confirmBtn();
        // There is nothing to wait for when nothing should happen. The pause gives a wrongly
        // opened dialog or a wrongly sent request the time to show up.
        QTest::qWait(50);
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
        if (shown.isEmpty())
            QCOMPARE(failed.size(), 1);
        else
            QCOMPARE(snackBars().last(), std::make_pair(shown, QVariant(false)));
        QVERIFY(server.requestsTo(kSavePoint).isEmpty());
        // The close button: nothing changed.
        sheet->close();
        // The detail stays busy as long as the sheet is open; closing it without a change has to
        // free the detail too.
        QVERIFY(QTest::qWaitFor([&] { return !ctrl->isBusy(); }, 2000));
        QCOMPARE(ctrl->currentCustomer().pointBalance, balance);
    }

    // The errors under the inputs.
    void inputErrors()
    {
        ChangePointControllerImp recharge(
            [] {
                CustomerResponse c = lan();
                c.action = ActionModel{int(PointChange::RechargeMoney)};
                return c;
            }(),
            kCafe);
        QCOMPARE(
            recharge.inputError(QStringLiteral("money"), QString()), QStringLiteral("Số tiền không được để trống!"));
        QCOMPARE(recharge.inputError(QStringLiteral("money"), QStringLiteral("0")),
            QStringLiteral("Số tiền phải lớn hơn 0"));
        // A recharge shows no point input, so an empty point is no error there.
        QCOMPARE(recharge.inputError(QStringLiteral("point"), QString()), QString());
        ChangePointControllerImp add(
            [] {
                CustomerResponse c = lan();
                c.action = ActionModel{int(PointChange::AddPoint)};
                return c;
            }(),
            kCafe);
        QCOMPARE(
            add.inputError(QStringLiteral("point"), QString()), QStringLiteral("Điểm quy đổi không được để trống!"));
        QCOMPARE(
            add.inputError(QStringLiteral("point"), QStringLiteral("0")), QStringLiteral("Số điểm phải lớn hơn 0"));
        QCOMPARE(add.pointBalanceText(), QStringLiteral("120"));
        // Without an action the type is -1 and the picture falls back to that of the exchange. The
        // sheet's balance is written without grouping, "12000", unlike the detail's "100,119" in
        // caps.
        ChangePointControllerImp none(lan(12000), kCafe);
        QCOMPARE(none.typeAction(), -1);
        QCOMPARE(none.picture(), ChangePointController::pictureOf(int(PointChange::ExchangePoint)));
        QCOMPARE(none.pointBalanceText(), QStringLiteral("12000"));
    }

    // The record after a change: the table of effects, neither balance below 0.
    void balancesAfter_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("points");
        QTest::addColumn<double>("money");
        QTest::addColumn<qint64>("point");
        QTest::addColumn<double>("amount");
        QTest::addColumn<qint64>("pointsAfter");
        QTest::addColumn<double>("moneyAfter");
        QTest::newRow("recharge") << 0 << qint64(120) << 150000.0 << qint64(0) << 50000.0 << qint64(120) << 200000.0;
        QTest::newRow("add") << 1 << qint64(120) << 150000.0 << qint64(30) << 0.0 << qint64(150) << 150000.0;
        QTest::newRow("subtract") << 2 << qint64(120) << 150000.0 << qint64(20) << 0.0 << qint64(100) << 150000.0;
        // 5 - 20 would be -15, so the result is held at 0.
        QTest::newRow("subtract more than held") << 2 << qint64(5) << 0.0 << qint64(20) << 0.0 << qint64(0) << 0.0;
        QTest::newRow("exchange") << 3 << qint64(120) << 0.0 << qint64(10) << 10000.0 << qint64(110) << 10000.0;
        // Only the points are held at 0 (4 - 10); the money still grows by the full amount of the
        // request, 0 + 10,000.
        QTest::newRow("exchange more than held")
            << 3 << qint64(4) << 0.0 << qint64(10) << 10000.0 << qint64(0) << 10000.0;
        // The floor is put on the result and not on the balance read: -50 + 10 = -40 gives 0,
        // where raising -50 to 0 first would give 10. The money, -10 + 0, ends at 0 too.
        QTest::newRow("a negative balance read") << 1 << qint64(-50) << -10.0 << qint64(10) << 0.0 << qint64(0) << 0.0;
    }
    void balancesAfter()
    {
        QFETCH(int, type);
        QFETCH(qint64, points);
        QFETCH(double, money);
        QFETCH(qint64, point);
        QFETCH(double, amount);
        QFETCH(qint64, pointsAfter);
        QFETCH(double, moneyAfter);
        CustomerResponse c = lan();
        c.pointBalance = points;
        c.moneyBalance = money;
        SavePointRequest r;
        r.type = type;
        r.point = point;
        r.amount = amount;
        // applied works out a changed customer from the record and the request without sending
        // anything, so these rows need no detail.
        const CustomerResponse after = ChangePointController::applied(c, r);
        QCOMPARE(after.pointBalance, pointsAfter);
        QCOMPARE(after.moneyBalance, moneyAfter);
    }

    // A second confirm while the change is sent sends nothing more; a refusal of the back-end
    // keeps the sheet open with what was typed.
    void oneChangeAtATime()
    {
        // The 300 ms delay holds the first change open long enough for the second attempts to fall
        // within it.
        server.addScript(
            Script::on("POST", kSavePoint).json(J("{'status':false,'reason':'Khách hàng không đủ điểm'}")).delay(300));
        openDetail(lan());
        ChangePointController *sheet = openSheet(int(PointChange::AddPoint));
        QVERIFY(sheet);
        sheet->pointField()->setText(QStringLiteral("5"));
        // savePoint sends at once, without the question of confirmBtn. The saving flag has to be
        // up when it returns, or the next call would get past it.
        sheet->savePoint(int(PointChange::AddPoint));
        QVERIFY(sheet->isSaving());
        sheet->savePoint(int(PointChange::AddPoint));
        sheet->confirmBtn();
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
        QVERIFY(QTest::qWaitFor([&] { return !sheet->isSaving(); }, 5000));
        QCOMPARE(server.requestsTo(kSavePoint).size(), 1);
        QCOMPARE(snackBars().last(), std::make_pair(QStringLiteral("Khách hàng không đủ điểm"), QVariant(false)));
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        QCOMPARE(sheet->pointField()->text(), QStringLiteral("5"));
        // A refused change leaves the sheet in charge: the detail is busy until the sheet is
        // closed and then shows the old balance.
        QVERIFY(ctrl->isBusy());
        sheet->close();
        QVERIFY(QTest::qWaitFor([&] { return !ctrl->isBusy(); }, 2000));
        QCOMPARE(ctrl->pointBalanceText(), QStringLiteral("120"));
    }
};

// Supplies main() with a GUI or widgets application as the linked Qt modules allow. The moc
// include below is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestChangePoint)
#include "tst_changepoint.moc"
