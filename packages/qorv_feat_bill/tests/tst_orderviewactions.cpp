// The bills list's actions over the stand-in: completing a processing bill (update check, payment
// sheet, voucher check, completion), cancelling one (with the kitchen's cancel ticket), and
// showing a bill's detail on a phone and on a wide layout.
#include "print/printentry.h"
#include "utils/orderutils.h"
#include "utils/routepageorder.h"

#include <QJsonArray>
#include <QSignalSpy>

#include "orderviewlisthelpers.h"

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
// Wide enough for the layout with a detail pane beside the list; the 390 x 844 used in other rows
// gives the phone layout, where the detail is a page of its own.
const QSizeF kDesktop(1280, 800);
} // namespace

// The tests share one pattern: a bill is saved on the test server, the list is opened on it, an
// action is run by row number, and then the requests sent, the messages shown and the bill as
// stored are compared. QObject has to stay the first base class, as moc requires.
class TestOrderViewActions : public QObject, public ListFixture
{
    Q_OBJECT

    /// The list opened on one saved bill of `total` (with `more` keys), which is its first row.
    OrderViewCtrlImp *openedOn(int status = 0, const QJsonObject &more = {}, double total = 50000)
    {
        // The bill is saved before the list opens, because opening is what loads the rows. It is
        // also kept in the member, from which billId() and billCode() read what the requests must
        // carry.
        bill = seed(status, QStringLiteral("2024-05-07 09:00:00"), total, more);
        OrderViewCtrlImp *c = opened();
        // QVERIFY cannot be used here, since it returns without a value and this method returns a
        // pointer. A wrong row count is therefore logged and given back as null, and each caller
        // has to check the result before using it.
        if (c->items().count() != 1) {
            qWarning() << "the list holds" << c->items().count() << "rows";
            return nullptr;
        }
        return c;
    }
    [[nodiscard]] qint64 billId() const { return bill.value(QStringLiteral("id")).toInteger(); }
    [[nodiscard]] QString billCode() const { return bill.value(QStringLiteral("code")).toString(); }
    // The pointer does not own the entry. The cast gives null when the registered entry is not the
    // recording one, so cancelling() checks it before clearing the record.
    [[nodiscard]] RecordingPrintEntry *printRecord() const
    {
        return dynamic_cast<RecordingPrintEntry *>(PrintEntry::resolve(Registry::instance(), *clock).get());
    }

    // QtTest runs all slots on one object, so this keeps the bill of the previous test until
    // another is seeded. A test that opens the list without seeding must not call billId() or
    // billCode().
    QJsonObject bill;

private Q_SLOTS:
    void initTestCase() { QVERIFY(startCase()); }
    // init() and cleanup() run around each data row and not just around each slot. The tests count
    // messages and sheets from zero, so nothing shown in one row may be left over for the next.
    void init() { startTest(); }
    void cleanup() { endTest(); }

    // ---- completing ----

    void aRefusedCheckShowsItsReasonsAndOpensNoSheet_data()
    {
        // Rows with an empty answer let the test server judge the bill by its saved status, 1 or
        // 2. The others save an open bill and script the refusal, so they test only how the answer
        // is turned into a message.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer"); // empty: the stand-in's own
        QTest::addColumn<QString>("shown");
        QTest::newRow("already completed: the back-end's reason, said of completing")
            << 1 << QByteArray() << QStringLiteral("Đơn hàng đã hoàn thành, không thể hoàn thành");
        QTest::newRow("cancelled") << 2 << QByteArray() << QStringLiteral("Đơn hàng đã bị huỷ, không thể hoàn thành");
        // The back-end speaks of updating, but the cashier asked to complete, so "Không thể cập
        // nhật" is reworded to "Không thể hoàn thành" before the texts are joined by a comma. The
        // reason "R" is not shown, because there are messages.
        QTest::newRow("two reasons joined")
            << 0
            << J("{'status':false,'reason':'R','message':[{'code':'A','message':'Không thể cập nhật'},"
                 "{'code':'B','message':'Đơn đang mở'}]}")
            << QStringLiteral("Không thể hoàn thành,Đơn đang mở");
        // With an empty message list the reason is shown instead, so a refusal does not come up as
        // a blank message.
        QTest::newRow("no message: the reason")
            << 0 << J("{'status':false,'reason':'Bị khoá','message':[]}") << QStringLiteral("Bị khoá");
    }
    void aRefusedCheckShowsItsReasonsAndOpensNoSheet()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QString, shown);
        OrderViewCtrlImp *c = openedOn(status);
        QVERIFY(c);
        if (!answer.isEmpty())
            server.addScript(Script::on("GET", kCheckUpdate).json(answer));

        c->completeAt(0);

        // The answer arrives through the event loop, so the count is polled. Once the message is
        // up the refusal has been handled, and the checks below for no sheet and no further
        // requests mean something.
        QTRY_COMPARE(countShown(QStringLiteral("snackbar")), 1);
        QCOMPARE(snackBars().last(), std::make_pair(shown, QVariant(false)));
        QVERIFY(sheets().isEmpty());
        QVERIFY(server.requestsTo(kCheckValid).isEmpty());
        QVERIFY(server.requestsTo(kDone).isEmpty());
        // The check asks by the query of a GET: the bill, the store, an empty code.
        const auto check = server.requestsTo(kCheckUpdate);
        QCOMPARE(check.size(), 1);
        QCOMPARE(check.first().method, QByteArray("GET"));
        QVERIFY(check.first().body.isEmpty());
        QCOMPARE(sentQueryKeys(check.first()), (QStringList{"billCode", "billId", "comId"})); // in name order
        QCOMPARE(value(check.first(), "billId"), QString::number(billId()));
        QCOMPARE(value(check.first(), "comId"), QStringLiteral("101"));
        QCOMPARE(value(check.first(), "billCode"), QString());
    }

    // Whether the customer has a card depends on cardInformation and not on the balances: the last
    // row has 5000 in money but no card, and must give haveCard false while still passing the
    // money on.
    void thePaymentSheetIsOpenedForTheRow_data()
    {
        QTest::addColumn<QJsonValue>("card");
        QTest::addColumn<bool>("haveCard");
        QTest::addColumn<QVariant>("cardMoney");
        QTest::newRow("no card") << QJsonValue(QJsonValue::Null) << false << QVariant();
        QTest::newRow("a member card") << QJsonValue(
            QJsonObject{{"pointBalance", 3}, {"moneyBalance", 20000}, {"cardInformation", QJsonObject{{"cardId", 4}}}})
                                       << true << QVariant(20000.0);
        QTest::newRow("balances without a card")
            << QJsonValue(QJsonObject{{"pointBalance", 3}, {"moneyBalance", 5000}}) << false << QVariant(5000.0);
    }
    void thePaymentSheetIsOpenedForTheRow()
    {
        QFETCH(QJsonValue, card);
        QFETCH(bool, haveCard);
        QFETCH(QVariant, cardMoney);
        // The row as the back-end lists it, with the card of its customer.
        bill = seed(0, QStringLiteral("2024-05-07 09:00:00"), 72000);
        // The row is written by hand so that it can carry the customerCard of each data row. Its
        // id and code are those of the seeded bill, so the update check made by completeAt() and
        // the stored status at the end refer to a bill the server knows.
        const QJsonObject row{
            {"id", billId()}, {"code", billCode()}, {"status", 0}, {"totalAmount", 72000}, {"customerCard", card}};
        // The script has to be in place before opened(), because opening the list is what asks for
        // the page.
        server.addScript(Script::on("GET", kPage)
                             .json(QJsonObject{{"status", true}, {"count", 1}, {"message", QJsonArray()},
                                 {"data", QJsonArray{row}}}));
        OrderViewCtrlImp *c = opened();
        QCOMPARE(c->items().count(), 1);
        c->completeAt(0);
        QTRY_COMPARE(sheets().size(), 1);
        QCOMPARE(sheets().last(), QStringLiteral("PayBottomSheet.qml"));
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("bills_confirmPayment"));
        QCOMPARE(openSheetProperties().value(QStringLiteral("isMiniSize")).toBool(), true);
        const QVariantMap argument = openSheetProperties().value(QStringLiteral("argument")).toMap();
        QCOMPARE(argument.value(QStringLiteral("totalAmount")).toDouble(), 72000.0);
        QCOMPARE(argument.value(QStringLiteral("isPayOff")).toBool(), false);
        QCOMPARE(argument.value(QStringLiteral("haveCard")).toBool(), haveCard);
        QCOMPARE(argument.value(QStringLiteral("isRefund")).toBool(), false);
        // A row without a card leaves cardMoney open: only an expected amount is compared.
        if (cardMoney.isValid())
            QCOMPARE(argument.value(QStringLiteral("cardMoney")).toDouble(), cardMoney.toDouble());

        // Dismissed: nothing is checked or completed.
        QVERIFY(closeSheet());
        // That something does not happen cannot be polled for. The short wait gives a stray
        // request time to go out before the lists are checked to be empty.
        QTest::qWait(50);
        QVERIFY(server.requestsTo(kCheckValid).isEmpty());
        QVERIFY(server.requestsTo(kDone).isEmpty());
        QCOMPARE(storedBill(*server.bill(billId())).status, 0);
    }

    void aRefusedVoucherStopsTheCompletion()
    {
        // The customer and the voucher are saved with the bill, because the body of the voucher
        // check is built from them: customer 12 and ids [88].
        OrderViewCtrlImp *c = openedOn(0, {{"customerId", 12}, {"vouchers", QJsonArray{QJsonObject{{"id", 88}}}}});
        QVERIFY(c);
        // The answer itself has status true. The refusal lies in the errorMessage of a returned
        // voucher, so looking at the status alone would let the completion go on.
        server.addScript(Script::on("POST", kCheckValid)
                             .json(J("{'status':true,'count':1,'message':[],'data':[{'id':88,'name':'KM88',"
                                     "'errorMessage':'Khuyến mại KM88 đã hết lượt'}]}")));
        c->completeAt(0);
        // The payment sheet comes before the voucher check: the vouchers are asked about only once
        // the sheet is closed with a payment, and the completion is sent only after they pass.
        QTRY_COMPARE(sheets().size(), 1);
        QVERIFY(closeSheet(sheetPayment(QStringLiteral("Tiền mặt"), 50000)));

        QTRY_COMPARE(countShown(QStringLiteral("snackbar")), 1);
        QCOMPARE(snackBars().last(), std::make_pair(QStringLiteral("Khuyến mại KM88 đã hết lượt"), QVariant(false)));
        const auto check = server.requestsTo(kCheckValid);
        QCOMPARE(check.size(), 1);
        QCOMPARE(check.first().body, J("{'customerId':12,'ids':[88]}"));
        QVERIFY(server.requestsTo(kDone).isEmpty());
        QCOMPARE(storedBill(*server.bill(billId())).status, 0);
    }

    void aVoucherCheckWithoutAnswerCompletesNothing()
    {
        OrderViewCtrlImp *c = openedOn();
        QVERIFY(c);
        // A 502 with plain text gives no list of refused vouchers to read. That must not be taken
        // for an empty list, which would mean that the vouchers hold and the bill may be
        // completed.
        server.addScript(Script::on("POST", kCheckValid).status(502).raw("Bad gateway", "text/plain"));
        c->completeAt(0);
        QTRY_COMPARE(sheets().size(), 1);
        QVERIFY(closeSheet(sheetPayment(QStringLiteral("Tiền mặt"), 50000)));
        QTRY_COMPARE(server.requestsTo(kCheckValid).size(), 1);
        // The request has been seen at this point but its answer may still be on the way, so the
        // wait lets the failure arrive before the completion is checked to be absent.
        QTest::qWait(100);
        QVERIFY(server.requestsTo(kDone).isEmpty());
    }

    void aCompletionSendsTheMomentOfPayment_data()
    {
        QTest::addColumn<QSizeF>("viewSize");
        QTest::addColumn<bool>("paneShowsIt");
        QTest::newRow("phone") << QSizeF(390, 844) << false;
        QTest::newRow("desktop: the detail pane shows the bill") << kDesktop << true;
    }
    void aCompletionSendsTheMomentOfPayment()
    {
        QFETCH(QSizeF, viewSize);
        QFETCH(bool, paneShowsIt);
        // The size is set before the list is opened, as it decides whether a completed bill is
        // also shown in the pane beside the list.
        AppConfig::instance().setViewSize(viewSize);
        // GIVEN a saved bill made the day before
        OrderViewCtrlImp *c = openedOn(0, {{"customerId", 12}});
        QVERIFY(c);
        // This guards the comparison of times further down: an invalid createTime would format to
        // an empty string, which differs from the payment time without proving anything.
        QVERIFY(c->items().at(0).createTime.isValid());
        const auto pagesBefore = pages().size();

        // WHEN it is completed and paid by transfer
        c->completeAt(0);
        QTRY_COMPARE(sheets().size(), 1);
        // 30000 paid and 20000 left as debt make up the 50000 the bill was seeded with. Both
        // figures must reach the request separately, as amount and debt.
        QVERIFY(closeSheet(sheetPayment(QStringLiteral("Chuyển khoản"), 30000, 0, 20000)));

        // THEN the completion carries the payment and the clock's now, in the record's key order
        QTRY_COMPARE(server.requestsTo(kDone).size(), 1);
        const auto done = server.requestsTo(kDone).first();
        QCOMPARE(done.method, QByteArray("PUT"));
        // The keys are read from the raw body, since a QJsonObject hands its keys back sorted and
        // would hide the order in which they were written.
        QCOMPARE(writtenKeys(done.body),
            splitKeys("billId,billCode,paymentMethod,paymentTime,amount,cardAmount,refund,debt"));
        const QJsonObject body = done.jsonObject();
        QCOMPARE(body.value("billId").toInteger(), billId());
        QCOMPARE(body.value("billCode").toString(), billCode());
        QCOMPARE(body.value("paymentMethod").toString(), QStringLiteral("Chuyển khoản"));
        // The time comes from the test's clock, a day after the bill was made on 2024-05-07, so
        // sending the bill's own time by mistake would be caught.
        QCOMPARE(body.value("paymentTime").toString(), QStringLiteral("2024-05-08 14:30:15"));
        QVERIFY(body.value("paymentTime").toString() != c->items().at(0).createTime.toString(kBillDatePattern));
        QCOMPARE(body.value("amount").toDouble(), 30000.0);
        QCOMPARE(body.value("debt").toDouble(), 20000.0);
        // The voucher check is sent even for a bill without vouchers, with an empty list of ids.
        QCOMPARE(server.requestsTo(kCheckValid).first().body, J("{'customerId':12,'ids':[]}"));
        // AND the list is refreshed, the back-end's message shown as a success
        QTRY_COMPARE(countShown(QStringLiteral("snackbar")), 1);
        QCOMPARE(snackBars().last(), std::make_pair(QStringLiteral("Hoàn thành đơn hàng thành công"), QVariant(true)));
        // Exactly one more page request is allowed, and it asks for page 0. The new status is then
        // read from the reloaded row, while storedBill() shows that the server saved it too.
        QCOMPARE(pages().size(), pagesBefore + 1);
        QCOMPARE(value(lastPage(), "page"), QStringLiteral("0"));
        QCOMPARE(c->items().at(0).status, 1);
        QCOMPARE(storedBill(*server.bill(billId())).status, 1);
        // On the phone the argument must stay at its default, because no pane is there to show the
        // bill. On the wide layout it names the completed bill and marks it as not offline.
        const ArgumentToOrderDetail shown
            = paneShowsIt ? ArgumentToOrderDetail{billId(), false} : ArgumentToOrderDetail();
        QCOMPARE(c->detailArgument(), shown);
    }

    void aRefusedCompletionShowsItsMessage()
    {
        OrderViewCtrlImp *c = openedOn();
        QVERIFY(c);
        // The refusal comes as an ordinary answer with status false. Both message texts are joined
        // by a comma, and the reason "Sai" is left aside because there are messages.
        server.addScript(Script::on("PUT", kDone)
                             .json(J("{'status':false,'reason':'Sai','message':[{'code':'X','message':'Không "
                                     "đủ'},{'code':'Y','message':'tiền'}]}")));
        const auto pagesBefore = pages().size();
        c->completeAt(0);
        QTRY_COMPARE(sheets().size(), 1);
        QVERIFY(closeSheet(sheetPayment(QStringLiteral("Tiền mặt"), 50000)));
        QTRY_COMPARE(countShown(QStringLiteral("snackbar")), 1);
        QCOMPARE(snackBars().last(), std::make_pair(QStringLiteral("Không đủ,tiền"), QVariant(false)));
        QCOMPARE(pages().size(), pagesBefore); // the list stays
        QCOMPARE(c->items().at(0).status, 0);
    }

    // ---- cancelling ----

    void cancelling_data()
    {
        QTest::addColumn<bool>("kitchen");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QSizeF>("viewSize");
        QTest::newRow("kitchen off: no ticket, no message") << false << false << QSizeF(390, 844);
        QTest::newRow("kitchen on: the cancel ticket, then the message") << true << false << QSizeF(390, 844);
        QTest::newRow("desktop: the detail pane emptied") << true << false << kDesktop;
        QTest::newRow("refused") << true << true << QSizeF(390, 844);
    }
    void cancelling()
    {
        QFETCH(bool, kitchen);
        QFETCH(bool, refused);
        QFETCH(QSizeF, viewSize);
        AppConfig::instance().setViewSize(viewSize);
        // The kitchen setting is written before the list is opened, and the check on isKitchen()
        // below makes sure that the controller took it up.
        setKitchen(kitchen);
        OrderViewCtrlImp *c = openedOn();
        QVERIFY(c);
        QCOMPARE(c->isKitchen(), kitchen);
        // The pane is filled first; otherwise finding it empty after the cancellation would prove
        // nothing.
        if (viewSize == kDesktop) {
            finish(c->goToOrderDetail(billId(), true));
            QCOMPARE(c->detailArgument().billId, billId());
        }
        RecordingPrintEntry *record = printRecord();
        QVERIFY(record);
        record->clear();
        if (refused)
            server.addScript(Script::on("PUT", kCancel)
                                 .json(J("{'status':false,'reason':'Đã thanh "
                                         "toán','message':[{'code':'E','message':'Đơn đã thanh toán'}]}")));
        const auto pagesBefore = pages().size();

        c->cancelAt(0);
        // cancelAt() only opens the question. The button is looked up by its role and label rather
        // than its place, so the order of the buttons may change.
        QCOMPARE(dialogs().last(), QStringLiteral("order_showPopupCancelBill"));
        const QList<DialogButton> &buttons = UiBus::instance().topDialog()->buttons;
        QVERIFY(std::any_of(buttons.cbegin(), buttons.cend(), [](const DialogButton &b) {
            return b.role == QLatin1String("confirm") && b.label == QLatin1String("order_confirmOrder");
        }));
        QVERIFY(server.requestsTo(kCancel).isEmpty()); // nothing before the cashier confirms
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));

        QTRY_COMPARE(server.requestsTo(kCancel).size(), 1);
        const auto sent = server.requestsTo(kCancel).first();
        QCOMPARE(sent.method, QByteArray("PUT"));
        // The body is compared byte by byte: the ids must be plain numbers without quotes, and the
        // keys must come as billId, comId, billCode.
        QCOMPARE(sent.body,
            J("{'billId':") + QByteArray::number(billId()) + J(",'comId':101,'billCode':'") + billCode().toUtf8()
                + J("'}"));
        // A refused cancellation shows the message text and not the reason, loads no page and
        // prints no ticket, even though the kitchen is on in this row.
        if (refused) {
            QTRY_COMPARE(countShown(QStringLiteral("snackbar")), 1);
            QCOMPARE(snackBars().last(), std::make_pair(QStringLiteral("Đơn đã thanh toán"), QVariant(false)));
            QTest::qWait(50);
            QCOMPARE(pages().size(), pagesBefore);
            QVERIFY(record->calls().isEmpty());
            return;
        }
        QTRY_COMPARE(pages().size(), pagesBefore + 1);
        QCOMPARE(value(lastPage(), "page"), QStringLiteral("0"));
        // With the kitchen off the expected list is empty and matches at once, so this line does
        // not wait in that case. The pause in the else branch below gives a late message its
        // chance to show up.
        QTRY_COMPARE(record->types(), kitchen ? QList<int>{3} : QList<int>{});
        // The success message belongs to the ticket: it is shown only where one was printed. With
        // the kitchen off, the reloaded list is the only sign that the bill was cancelled.
        if (kitchen) {
            QCOMPARE(record->calls().first().billId, std::optional<qint64>(billId()));
            QCOMPARE(record->calls().first().title, QStringLiteral("order_invoiceDetailTitle"));
            QVERIFY(!record->calls().first().isSample);
            QTRY_COMPARE(countShown(QStringLiteral("snackbar")), 1);
            QCOMPARE(snackBars().last(), std::make_pair(QStringLiteral("order_cancelSuccess"), QVariant(true)));
        } else {
            QTest::qWait(50);
            QCOMPARE(countShown(QStringLiteral("snackbar")), 0);
        }
        QCOMPARE(storedBill(*server.bill(billId())).status, 2);
        // Emptying the pane may follow the page request, so it is polled. A cancelled bill must
        // not stay open beside a list that has already been reloaded.
        if (viewSize == kDesktop)
            QTRY_COMPARE(c->detailArgument(), ArgumentToOrderDetail());
    }

    void aCancelNotConfirmedSendsNothing()
    {
        OrderViewCtrlImp *c = openedOn();
        QVERIFY(c);
        c->cancelAt(0);
        // Here "cancel" is the role of the button that closes the question, so pressing it keeps
        // the bill: no request goes out and the stored status stays 0.
        QVERIFY(pressDialogButton(QStringLiteral("cancel")));
        QTest::qWait(50);
        QVERIFY(server.requestsTo(kCancel).isEmpty());
        QCOMPARE(storedBill(*server.bill(billId())).status, 0);
    }

    void theCancelTicketNeedsTheKitchen()
    {
        setKitchen(false);
        OrderViewCtrlImp *c = opened();
        RecordingPrintEntry *record = printRecord();
        record->clear();
        // printOrder() is called directly with an id that was not seeded here, so the test covers
        // the kitchen condition alone, without the cancel request before it.
        finish(c->printOrder(41));
        QVERIFY(record->calls().isEmpty());
        QCOMPARE(countShown(QStringLiteral("snackbar")), 0);
        setKitchen(true);
        // The controller was opened while the kitchen was off, so it is told to read the setting
        // again before the second print.
        c->getConfig();
        finish(c->printOrder(41));
        QCOMPARE(record->types(), QList<int>{3});
        QCOMPARE(record->calls().first().billId, std::optional<qint64>(41));
        QCOMPARE(snackBars().last().first, QStringLiteral("order_cancelSuccess"));
    }

    // ---- the detail ----

    void theDetailArgument_data()
    {
        // The online flag is decided in steps: isOrderOnline settles it whatever the row says;
        // otherwise a row with active -1 is online, while 0, 1 or no row at all means offline. Id
        // 0 comes before all this and leaves the argument at its default.
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("isOrderOnline");
        QTest::addColumn<int>("active"); // -99: no row
        QTest::addColumn<bool>("offline");
        QTest::newRow("no row: offline") << qint64(5) << false << -99 << true;
        QTest::newRow("a back-end row") << qint64(5) << false << -1 << false;
        QTest::newRow("an offline row waiting") << qint64(5) << false << 1 << true;
        QTest::newRow("an offline row sent") << qint64(5) << false << 0 << true;
        QTest::newRow("said online") << qint64(5) << true << 1 << false;
        QTest::newRow("none chosen") << qint64(0) << false << 1 << false;
    }
    void theDetailArgument()
    {
        QFETCH(qint64, id);
        QFETCH(bool, isOrderOnline);
        QFETCH(int, active);
        QFETCH(bool, offline);
        // The wide layout keeps the chosen bill in the controller's argument. On a phone it would
        // go to the router and there would be nothing to compare here.
        AppConfig::instance().setViewSize(kDesktop);
        OrderViewCtrlImp *c = opened();
        std::optional<OrderResponse> row;
        // -99 leaves the optional empty, which is a different input from a row with active -1: the
        // first gives an offline bill, the second an online one.
        if (active != -99) {
            row = OrderResponse();
            row->id = id;
            row->active = active;
        }
        // The spy starts after the list is opened, so only the change made by goToOrderDetail() is
        // counted.
        QSignalSpy changed(c, &OrderViewCtrlImp::detailArgumentChanged);
        finish(c->goToOrderDetail(id, isOrderOnline, row));
        QCOMPARE(c->detailArgument(), (ArgumentToOrderDetail{id, offline}));
        QCOMPARE(c->detailArgumentVariant().value("billId").toLongLong(), id);
        QCOMPARE(c->detailArgumentVariant().value("isOffline").toBool(), offline);
        // Id 0 gives the argument the controller already holds, so no change is signalled and a
        // bound view is not refreshed for nothing.
        QCOMPARE(changed.count(), id == 0 ? 0 : 1);
    }

    void onAPhoneTheDetailIsARoute()
    {
        OrderViewCtrlImp *c = openedOn();
        QVERIFY(c);
        // Without the route nothing opens.
        finish(c->goToOrderDetail(billId()));
        // The call has finished by now, and the route is still not the detail's: an unregistered
        // route leaves the user on the list and does not stop the program.
        QVERIFY(Router::instance().currentRoute() != RoutePageOrder::orderDetailRoute);

        Router::instance().addRoutes({{RoutePageOrder::orderDetailRoute, {}, {}}});
        // The count is taken after the list has opened and before the detail does, so requests
        // made while opening the list do not matter and only the difference is compared.
        const auto unreadBefore = server.requestsTo(kUnread).size();
        c->openDetailAt(0);
        QTRY_COMPARE(Router::instance().currentRoute(), RoutePageOrder::orderDetailRoute);
        const auto argument = SessionFixture::routeArgument().value<ArgumentToOrderDetail>();
        QCOMPARE(argument, (ArgumentToOrderDetail{billId(), false}));
        QCOMPARE(c->detailArgument(), ArgumentToOrderDetail()); // the pane is the wide layout's
        // Opening the detail must not ask for the unread count yet, since the bill may be read
        // only while the detail is open. The request belongs to the way back, which the last check
        // waits for.
        QCOMPARE(server.requestsTo(kUnread).size(), unreadBefore);
        // Back from the detail, the unread count is asked again.
        QVERIFY(Router::instance().back());
        QTRY_COMPARE(server.requestsTo(kUnread).size(), unreadBefore + 1);
    }
};

QTEST_MAIN(TestOrderViewActions)
#include "tst_orderviewactions.moc"
