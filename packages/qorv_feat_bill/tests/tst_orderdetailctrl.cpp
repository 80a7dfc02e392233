// The bill detail's controller against the stand-in, with a stand-in bills list: loading a bill
// and its lines, paying (completion or debt payment), cancelling with or without a refund, the
// invoice warning, dismissals, the cancel ticket, reprinting, editing and a new bill, one action
// at a time, and offline bills read from the local store.
#include "component/controller/paymentcontroller.h"
#include "data/boxdatahiveimp.h"
#include "data/createorderofflinerepository.h"
#include "orderview/detail/orderdetailctrlimp.h"
#include "utils/orderutils.h"
#include "utils/routepageorder.h"

#include "billendpoints.h"
#include "models/argumentmodel.h"
#include "platform/clock/clock.h"
#include "platform/record/recordio.h"
#include "platform/store/localstore.h"
#include "platform/tr/tr.h"
#include "print/printentry.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "createordertesthelpers.h"
#include "offlinefixture.h"
#include "orderviewtesthelpers-billdetail.h"
#include "savetesthelpers.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::BillEndpoints;
using backend::Script;

namespace {
// Endpoint paths on which the tests count requests. The by-id and invoice paths end in a slash
// because the bill's id is appended to them; the other four are complete and carry the id in the
// request body.
const QString kById = QStringLiteral("/api/client/page/bill/by-id/");
const QString kDone = QStringLiteral("/api/client/page/bill/done-by-id");
const QString kPayOff = QStringLiteral("/api/client/page/bill/pay-off-debt");
const QString kCancel = QStringLiteral("/api/client/page/bill/cancel-by-id");
const QString kCancelCompleted = QStringLiteral("/api/client/page/bill/complete/cancel-by-id");
const QString kInvoice = QStringLiteral("/api/client/page/invoice/check-status-by-bill-id/");

QJsonObject goodsLine(qint64 unitId, double quantity, double price, int position)
{
    QJsonObject l = BillEndpoints::blankLine(unitId, quantity, price);
    l.insert(QStringLiteral("productName"), QStringLiteral("Cà phê sữa đá"));
    l.insert(QStringLiteral("productCode"), QStringLiteral("CF%1").arg(unitId));
    l.insert(QStringLiteral("position"), position);
    return l;
}

// A line that carries a voucher or a note instead of goods. It is marked `isDefault`, costs 1 x 0
// and so adds nothing to a bill's sum, and takes its unit id from 900 + position: position 2 gives
// 902, well away from the goods' 21.
QJsonObject carrierLine(const QString &code, const QString &name, int feature, int position)
{
    QJsonObject l = BillEndpoints::blankLine(900 + position, 1, 0);
    l.insert(QStringLiteral("productCode"), code);
    l.insert(QStringLiteral("productName"), name);
    l.insert(QStringLiteral("feature"), feature);
    l.insert(QStringLiteral("isDefault"), true);
    l.insert(QStringLiteral("position"), position);
    return l;
}

/// What the payment sheet closes with when the cashier confirms.
QVariant sheetResult(const QString &method, double amount)
{
    // Method and amount are filled in and the other fields keep their defaults, so a request built
    // from this result has no card amount to send.
    PaymentMB p;
    p.paymentMethod = method;
    p.amount = amount;
    return PaymentController::toVariant(p);
}

// The payment part of a seeded bill. The debt decides which way a payment goes: `paymentOf(0, 0)`
// leads to completing the bill, while `paymentOf(50000, 150000)` leads to paying off 150000.
QJsonObject paymentOf(double amount, double debt, const QString &method = QStringLiteral("Tiền mặt"))
{
    return QJsonObject{{"creator", 0}, {"createTime", QJsonValue::Null}, {"updater", 0},
        {"updateTime", QJsonValue::Null}, {"id", 0}, {"billId", 0}, {"paymentMethod", method}, {"amount", amount},
        {"cardAmount", 0}, {"refund", 0}, {"debtType", 0}, {"debt", debt}};
}
} // namespace

class TestOrderDetailCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Created in `init()` and needed by `login()`, which writes into its box, so the session has
    // to exist before anyone logs in.
    std::unique_ptr<CartSession> s;
    std::shared_ptr<FakeOrderView> list;

    void login(qint64 companyId = 101)
    {
        const QString user = companyId == 102 ? QStringLiteral("thungan.baichay") : QStringLiteral("minhkhoa");
        s->fx->box->put(SessionKeys::token, server.login(user, companyId));
        s->fx->box->put(SessionKeys::comId, companyId);
    }

    /// A bill of store 101 at the stand-in: two cups of coffee, the voucher line "SP1" and a note.
    QJsonObject seeded(QJsonObject fields = {})
    {
        // Defaults fill in only what the caller left out. A test that passes its own `products`
        // gets exactly those lines, and the total stays 60000 (2 x 30000, the carriers costing
        // nothing) unless it is given as well.
        if (!fields.contains(QLatin1String("products"))) {
            fields.insert(QStringLiteral("products"),
                QJsonArray{goodsLine(21, 2, 30000, 1),
                    carrierLine(QStringLiteral("SP1"), QStringLiteral("Giảm giá"), 3, 2),
                    carrierLine(QStringLiteral("SPGC"), QStringLiteral("Ghi chú"), 4, 3)});
        }
        // Written unconditionally, so a code passed in `fields` is replaced. Tests that need the
        // code or the id read them from the returned bill.
        fields.insert(QStringLiteral("code"), QStringLiteral("HD-seed"));
        if (!fields.contains(QLatin1String("totalAmount")))
            fields.insert(QStringLiteral("totalAmount"), 60000);
        return server.seedBill(101, fields);
    }

    /// The detail of bill `id`, loaded.
    std::unique_ptr<OrderDetailCtrlImp> opened(
        qint64 id, bool offline = false, const Services &services = Services::process())
    {
        // The argument travels as a QVariant, the way a route hands it over. Services that a test
        // passes in must outlive the returned controller if it keeps using them, so tests declare
        // them first.
        auto c
            = std::make_unique<OrderDetailCtrlImp>(QVariant::fromValue(ArgumentToOrderDetail{id, offline}), services);
        // Starts the load, which finishes later; the overlay going away is the sign that the bill
        // is in place.
        c->onInit();
        tryVerify([&] { return !c->isLoadingOverlay(); }, "the bill loaded");
        // Whatever was shown during loading is forgotten here. Tests can then count sheets,
        // dialogs and snack bars from zero, for example expecting exactly one sheet after two
        // taps.
        UiBus::instance().clearHistory();
        return c;
    }

    // For tests that need no more than the loaded controller. Those that compare against the
    // seeded JSON call `seeded()` and `opened()` themselves.
    std::unique_ptr<OrderDetailCtrlImp> openedSeeded(QJsonObject fields = {})
    {
        const QJsonObject bill = seeded(std::move(fields));
        return opened(bill.value(QLatin1String("id")).toInteger());
    }

    // Finds the print entry through the Registry and views it as the recording one. The cast
    // yields null if another kind is registered, and the caller does not own the pointer.
    static RecordingPrintEntry *printRecord(OrderDetailCtrlImp &)
    {
        return dynamic_cast<RecordingPrintEntry *>(
            PrintEntry::resolve(Registry::instance(), *Services::process().clock).get());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Expected texts are partly looked up through `Tr`, so the translations have to be loaded
        // before any test compares a message.
        QVERIFY(Assets::loadTranslations());
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        // Five seconds is far above the longest scripted delay (400 ms), so a delayed answer
        // arrives as an answer and not as a timeout.
        BaseRequest::setTimeoutMs(5000);
    }
    void init()
    {
        // Tests compare request counts as absolute numbers, such as exactly one completion, so
        // each has to begin with a server that remembers nothing of the one before.
        server.reset();
        s = std::make_unique<CartSession>();
        list = makeShared<FakeOrderView>();
        // Registered under the base type because the controller looks the list up as
        // `OrderViewCtrl`. Without the cast it would be filed under the fake's own type and
        // payments would stop, as in `withoutTheListNothingIsPaid`.
        Registry::instance().put<OrderViewCtrl>(std::static_pointer_cast<OrderViewCtrl>(list));
        login();
    }
    void cleanup()
    {
        // Taken down in the reverse of the order in `init()`: the list goes before the session it
        // was created in.
        list.reset();
        s.reset();
    }

    // ---- loading ----

    void anOnlineBillIsLoadedWithItsLines()
    {
        // The seeded bill has three lines: one of goods, one voucher and one note. The held order
        // keeps all three, while the list on screen shows one, because the two carriers are
        // default lines.
        const QJsonObject bill = seeded();
        const qint64 id = bill.value(QLatin1String("id")).toInteger();
        auto c = opened(id);

        QCOMPARE(c->order().id, std::optional<qint64>(id));
        QCOMPARE(c->order().code, bill.value(QLatin1String("code")).toString());
        QCOMPARE(c->order().products.size(), 3); // the bill keeps its carriers
        QCOMPARE(c->listProductOrder().count(), 1);
        QCOMPARE(c->listProductOrder().items().first().productProductUnitId, qint64(21));
        // The discount's name comes from the "SP1" line, which is itself missing from the shown
        // list.
        QCOMPARE(c->productDiscountName(), QStringLiteral("Giảm giá"));
        const QVariantMap shown = c->orderMap();
        QCOMPARE(shown.value(QStringLiteral("id")).toLongLong(), id);
        QCOMPARE(shown.value(QStringLiteral("shownLineCount")).toInt(), 1);
        QCOMPARE(shown.value(QStringLiteral("debt")).toDouble(), 0.0);
        QVERIFY(!c->isOfflineBill());
        // Exactly one request: opening the detail must not load the bill twice.
        QCOMPARE(server.requestsTo(kById + QString::number(id)).size(), 1);
        QVERIFY(!c->isLoadingOverlay());
    }

    void whatTheScreenShowsOfTheBill()
    {
        // No server is involved here. The bill is filled by hand and given straight to
        // `showOrder()`, so only the conversion into `orderMap()` is tested.
        OrderModelBE bill;
        bill.id = 9;
        bill.billDate = QStringLiteral("2026-12-27 09:30:05");
        // The stray blanks are deliberate: a leading one here and a trailing one in the unit's
        // name. The expected "Tầng 1 - Bàn 3" shows that both parts are trimmed when joined.
        bill.areaName = QStringLiteral(" Tầng 1");
        bill.areaUnitName = QStringLiteral("Bàn 3 ");
        PaymentBE p;
        p.paymentMethod = QStringLiteral("Chuyển khoản");
        p.amount = 50000;
        p.debt = 10000;
        p.refund = 0;
        bill.payment = p;
        auto c = std::make_unique<OrderDetailCtrlImp>();
        c->showOrder(bill);
        const QVariantMap shown = c->orderMap();
        QCOMPARE(shown.value(QStringLiteral("billDateText")).toString(), QStringLiteral("27/12/2026 09:30:05"));
        QCOMPARE(shown.value(QStringLiteral("tableText")).toString(), QStringLiteral("Tầng 1 - Bàn 3"));
        QCOMPARE(shown.value(QStringLiteral("paymentMethodText")).toString(), QStringLiteral("Chuyển khoản"));
        // The paid amount is the payment's own 50000; the debt of 10000 is shown beside it and not
        // subtracted.
        QCOMPARE(shown.value(QStringLiteral("paidAmount")).toDouble(), 50000.0);
        QCOMPARE(shown.value(QStringLiteral("debt")).toDouble(), 10000.0);
        // Showing an empty bill must clear what the previous one left behind. The date becomes
        // empty, and with both names missing only the dash between them remains.
        c->showOrder(OrderModelBE());
        QCOMPARE(c->orderMap().value(QStringLiteral("billDateText")).toString(), QString());
        QCOMPARE(c->orderMap().value(QStringLiteral("tableText")).toString(), QStringLiteral("-"));
    }

    void nothingIsLoadedWithoutABillOrOffline()
    {
        // Without an argument there is no id to ask for, so `onInit()` has to leave the order
        // empty and send nothing.
        auto none = std::make_unique<OrderDetailCtrlImp>();
        none->onInit();
        QVERIFY(!none->order().id);
        QVERIFY(server.requestsTo(kById + QStringLiteral("1")).isEmpty());

        SessionFixture::setNetwork(false);
        // The change of network reaches AppConfig with a delay, so the test waits for it; a
        // controller created earlier could still believe it is online.
        QTRY_VERIFY(AppConfig::instance().isOffline());
        auto c = std::make_unique<OrderDetailCtrlImp>(QVariant::fromValue(ArgumentToOrderDetail{5, false}));
        c->onInit();
        QTRY_VERIFY(!c->isLoadingOverlay());
        QVERIFY(!c->order().id);
        // Compares the path's beginning and not bill 5 alone, so a by-id request for any bill
        // would fail the test.
        for (const auto &r : server.requests())
            QVERIFY(!r.path.startsWith(kById));
        // AppConfig is one instance for the whole process. The network is restored and waited for,
        // so that later tests do not start offline.
        SessionFixture::setNetwork(true);
        QTRY_VERIFY(!AppConfig::instance().isOffline());
    }

    void aFailedLoadKeepsWhatWasShown()
    {
        auto c = openedSeeded();
        // The whole bill is kept as JSON text, so a change to any written field would show up and
        // not just a lost id.
        const QByteArray shown = rec::toJsonText(c->order());
        // Scripted after the bill was loaded, so it is the reload that meets the refusal.
        server.addScript(Script::on("GET", kById + QString::number(*c->order().id))
                             .json(J("{'status':false,'reason':'Không tìm thấy','message':[]}")));
        finish(c->getOrderDetail(c->order().id));
        QCOMPARE(rec::toJsonText(c->order()), shown);
        // A failed reload is silent: the bill stays as it was and no snack bar appears.
        QVERIFY(snackBars().isEmpty());
    }

    void thePaneShowsTheBillChosen()
    {
        // Two bills with different totals (60000 and 90000), so that the total confirms the second
        // bill's content arrived and not merely its id.
        const qint64 first = seeded().value(QLatin1String("id")).toInteger();
        const qint64 second = seeded({{"totalAmount", 90000}}).value(QLatin1String("id")).toInteger();
        auto c = std::make_unique<OrderDetailCtrlImp>();
        // The pane starts without an argument, so it is empty until `showBill()` names a bill.
        c->onInit();
        QVERIFY(!c->order().id);
        c->showBill(first, false);
        QTRY_COMPARE(c->order().id, std::optional<qint64>(first));
        // Attached after the first bill has arrived, so it counts only what the switch to the
        // second one emits.
        QSignalSpy changed(c.get(), &OrderDetailCtrl::orderChanged);
        c->showBill(second, false);
        QTRY_COMPARE(c->order().id, std::optional<qint64>(second));
        QCOMPARE(c->order().totalAmount, 90000.0);
        // One signal for the whole switch. Clearing the order first and filling it later would
        // emit twice and make the screen flicker between bills.
        QCOMPARE(changed.size(), 1);
        // The same bill again is no change.
        c->showBill(second, false);
        QTRY_VERIFY(!c->isLoadingOverlay());
        QCOMPARE(changed.size(), 1);
    }

    void aLateAnswerForAnotherBillIsDropped()
    {
        const qint64 first = seeded().value(QLatin1String("id")).toInteger();
        const qint64 second = seeded({{"totalAmount", 90000}}).value(QLatin1String("id")).toInteger();
        // Holds back the first bill's answer for 400 ms, so that the second, requested later,
        // arrives first. The wait of 600 ms further down outlasts this by 200 ms.
        server.addScript(Script::on("GET", kById + QString::number(first)).delay(400));
        auto c = std::make_unique<OrderDetailCtrlImp>();
        c->showBill(first, false);
        c->showBill(second, false);
        QTRY_COMPARE(c->order().id, std::optional<qint64>(second));
        // Makes sure the first request really went out. Had it never been sent, there would be no
        // late answer and the test would prove nothing.
        QTRY_COMPARE(server.requestsTo(kById + QString::number(first)).size(), 1);
        QTest::qWait(600); // the first bill's answer has come and gone
        QCOMPARE(c->order().id, std::optional<qint64>(second));
    }

    void theListIsRefreshedAfterAChange_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("refreshes");
        // The view's size selects the layout. On a phone `refreshDataAfterUpdate()` leaves the
        // list alone; on a desktop, where list and bill are side by side, it refreshes the list
        // once.
        QTest::newRow("phone: not waited for here") << QSizeF(390, 844) << 0;
        QTest::newRow("desktop: first, then the bill") << QSizeF(1280, 800) << 1;
    }
    void theListIsRefreshedAfterAChange()
    {
        QFETCH(QSizeF, size);
        QFETCH(int, refreshes);
        AppConfig::instance().setViewSize(size);
        auto c = openedSeeded();
        const qint64 id = *c->order().id;
        // Switched on by hand to see it switched off again. That has to happen in both layouts,
        // including the phone, where no refresh of the list would do it.
        list->setLoadingOverlay(true);
        const int loads = int(server.requestsTo(kById + QString::number(id)).size());
        finish(c->refreshDataAfterUpdate(id));
        QCOMPARE(list->refreshes, refreshes);
        QVERIFY(!list->isLoadingOverlay());
        // The bill itself is loaded once more in either layout; only the list's refresh depends on
        // the size.
        QCOMPARE(server.requestsTo(kById + QString::number(id)).size(), loads + 1);
        // The size belongs to the process-wide AppConfig, so the phone size is put back after the
        // desktop row.
        AppConfig::instance().setViewSize(QSizeF(390, 844));
    }

    void aBillThatMayNotChangeIsLeftAlone_data()
    {
        // Two different reasons lead to the same refusal: no bill is loaded yet, or the bill is a
        // local one whose id means nothing to the back-end.
        QTest::addColumn<bool>("offline");
        QTest::newRow("before the first load") << false;
        QTest::newRow("an offline bill") << true;
    }
    void aBillThatMayNotChangeIsLeftAlone()
    {
        QFETCH(bool, offline);
        auto c = std::make_unique<OrderDetailCtrlImp>();
        if (offline) {
            OrderModelBE bill;
            bill.id = 5; // a local id: the back-end's bill 5 is another one
            bill.status = 1;
            // The argument marks the bill as offline. The failed read below leaves no bill, so one
            // is then put in through `showOrder()`, and `isOfflineBill()` must still hold.
            c->setArgument(ArgumentToOrderDetail{5, true});
            finish(c->getData(ArgumentToOrderDetail{5, true})); // no local store: an error, no bill
            // Drops the error that the failed read has just shown; otherwise the dialog count
            // below would not start from zero.
            UiBus::instance().reset();
            c->showOrder(bill);
            QVERIFY(c->isOfflineBill());
        }
        // The three actions must stop before any visible step: no sheet, no dialog, no question to
        // the list about editing, no new route and no busy flag left behind.
        const QStringList stack = Router::instance().stackNames();
        c->handlingOrder();
        c->cancelOrder();
        c->editOrder();
        QCOMPARE(countShown(QStringLiteral("sheet")), 0);
        QCOMPARE(countShown(QStringLiteral("dialog")), 0);
        QVERIFY(list->updateChecks.isEmpty());
        QCOMPARE(Router::instance().stackNames(), stack);
        QVERIFY(!c->isBusy());
        // Printing again and a new bill stay open to it.
        c->rePrint();
        QVERIFY(printRecord(*c)->calls().size() >= 1);
    }

    void theInvoiceCheck_data()
    {
        // The invoice's state is asked for only if three conditions meet: the bill has status 1 or
        // 3, the store is not a gas store, and the tax code differs from the default one. Each row
        // with `asked` false breaks exactly one of them.
        QTest::addColumn<bool>("gas");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("taxCode");
        QTest::addColumn<bool>("asked");
        QTest::newRow("completed, with an invoice") << false << 1 << QStringLiteral("1-26-AB-0001") << true;
        QTest::newRow("returned, with an invoice") << false << 3 << QStringLiteral("1-26-AB-0001") << true;
        QTest::newRow("gas store") << true << 1 << QStringLiteral("1-26-AB-0001") << false;
        QTest::newRow("processing") << false << 0 << QStringLiteral("1-26-AB-0001") << false;
        QTest::newRow("cancelled") << false << 2 << QStringLiteral("1-26-AB-0001") << false;
        QTest::newRow("no invoice code") << false << 1 << kDefaultTaxAuthorityCode << false;
    }
    void theInvoiceCheck()
    {
        QFETCH(bool, gas);
        QFETCH(int, status);
        QFETCH(QString, taxCode);
        QFETCH(bool, asked);
        // Set before the bill is opened, because the check is sent as part of loading it.
        s->company->businessType = gas ? 4 : 1;
        const QJsonObject bill
            = seeded({{"status", status}, {"taxAuthorityCode", taxCode}, {"payment", paymentOf(60000, 0)}});
        const qint64 id = bill.value(QLatin1String("id")).toInteger();
        auto c = opened(id);
        QCOMPARE(c->isGas(), gas);
        // Returning depends on the status and the kind of store but not on the invoice. The row
        // without an invoice code is therefore returnable although no check is sent.
        QCOMPARE(c->canReturnOrder(), (status == 1 || status == 3) && !gas);
        QCOMPARE(server.requestsTo(kInvoice + QString::number(id)).size(), asked ? 1 : 0);
    }

    // ---- paying ----

    void theAmountToSettle_data()
    {
        // A debt takes precedence over the total, even when it is larger: with a total of 60000
        // and a debt of 150000, 150000 is due. Without a debt the total is due, and without any
        // payment record the amount is 0 although the total is still 60000.
        QTest::addColumn<bool>("withPayment");
        QTest::addColumn<double>("debt");
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("payOff");
        QTest::newRow("no debt: the total") << true << 0.0 << 60000.0 << false;
        QTest::newRow("a debt: the debt") << true << 150000.0 << 150000.0 << true;
        QTest::newRow("no payment: nothing") << false << 0.0 << 0.0 << false;
    }
    void theAmountToSettle()
    {
        QFETCH(bool, withPayment);
        QFETCH(double, debt);
        QFETCH(double, amount);
        QFETCH(bool, payOff);
        OrderModelBE bill;
        bill.id = 77;
        bill.totalAmount = 60000;
        if (withPayment) {
            PaymentBE p;
            p.debt = debt;
            bill.payment = p;
        }
        // A customer card, so that the sheet can offer it: the card makes `haveCard` true and its
        // balance of 25000 is passed on as `cardMoney`.
        CustomerCard card;
        card.moneyBalance = 25000;
        card.cardInformation = CardInformation{};
        bill.customerCard = card;
        auto c = std::make_unique<OrderDetailCtrlImp>();
        c->showOrder(bill);
        QCOMPARE(c->amountToSettle(), amount);

        // The sheet opens within this call, so its properties can be read at once. It opens in all
        // three rows, also when the amount is 0.
        c->handlingOrder();
        QCOMPARE(sheets().last(), QStringLiteral("PayBottomSheet.qml"));
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("bills_confirmPayment"));
        QCOMPARE(openSheetProperties().value(QStringLiteral("isMiniSize")).toBool(), true);
        const QVariantMap argument = openSheetProperties().value(QStringLiteral("argument")).toMap();
        QCOMPARE(argument.value(QStringLiteral("totalAmount")).toDouble(), amount);
        QCOMPARE(argument.value(QStringLiteral("isPayOff")).toBool(), payOff);
        QCOMPARE(argument.value(QStringLiteral("haveCard")).toBool(), true);
        QCOMPARE(argument.value(QStringLiteral("cardMoney")).toDouble(), 25000.0);
        QCOMPARE(argument.value(QStringLiteral("isRefund")).toBool(), false);
        QVERIFY(c->isBusy());
        // Closed without a result, which counts as a dismissal. The action ends a little later,
        // hence the wait for the busy flag.
        QVERIFY(closeSheet());
        QTRY_VERIFY(!c->isBusy());
    }

    void completingSendsTheMomentOfPayment()
    {
        // GIVEN a processing bill made at 09:15 (the stand-in's time), opened on the phone route
        FakeClock clock(QDateTime(QDate(2026, 12, 27), QTime(14, 5, 9)));
        // A copy of the process's services with only the clock exchanged. Clock and copy are
        // declared before the controller and are thus destroyed after it.
        Services services = Services::process();
        services.clock = &clock;
        // Puts the detail's own route on the stack, as on a phone, so that there is something to
        // leave once the bill is paid.
        Router::instance().addRoutes({{RoutePageOrder::orderDetailRoute, {}, {}}});
        Router::instance().push(RoutePageOrder::orderDetailRoute);
        const QJsonObject bill = seeded({{"payment", paymentOf(0, 0)}});
        const qint64 id = bill.value(QLatin1String("id")).toInteger();
        auto c = opened(id, false, services);
        // A precondition for the comparison further down: against an invalid creation time, any
        // payment time would look different.
        QVERIFY(c->order().createTime.isValid());

        // WHEN it is paid by transfer
        c->handlingOrder();
        QVERIFY(closeSheet(sheetResult(QStringLiteral("Chuyển khoản"), 60000)));

        // THEN the vouchers were checked with the bill's customer, and the completion went once
        QTRY_COMPARE(server.requestsTo(kDone).size(), 1);
        // The vouchers are checked once per payment, between the sheet's confirmation and the
        // completion request.
        QCOMPARE(list->voucherChecks.size(), 1);
        QCOMPARE(list->voucherChecks.first().customerId, c->order().customerId);
        QCOMPARE(list->voucherChecks.first().active, int(OrderResponse::FromBackEnd));
        const auto done = server.requestsTo(kDone).first();
        // Reads the keys from the raw body, because QJsonObject sorts its keys and would hide the
        // order in which they were written.
        QCOMPARE(writtenKeys(done.body),
            splitKeys("billId,billCode,paymentMethod,paymentTime,amount,cardAmount,refund,debt"));
        const QJsonObject body = done.jsonObject();
        QCOMPARE(body.value(QStringLiteral("billId")).toInteger(), id);
        QCOMPARE(body.value(QStringLiteral("billCode")).toString(), bill.value(QLatin1String("code")).toString());
        QCOMPARE(body.value(QStringLiteral("paymentMethod")).toString(), QStringLiteral("Chuyển khoản"));
        // the moment of payment, not the bill's creation
        QCOMPARE(body.value(QStringLiteral("paymentTime")).toString(), QStringLiteral("2026-12-27 14:05:09"));
        QVERIFY(
            body.value(QStringLiteral("paymentTime")).toString() != c->order().createTime.toString(kBillDatePattern));
        QCOMPARE(body.value(QStringLiteral("amount")).toDouble(), 60000.0);
        // AND the bill was reloaded completed, the phone route left, the list refreshed, it was said
        QTRY_VERIFY(!c->isBusy());
        // Nobody sets the status locally in this test; it shows that the bill was loaded again
        // after the completion.
        QCOMPARE(c->status(), 1);
        QCOMPARE(Router::instance().currentRoute(), QStringLiteral("/createorder"));
        // At least one refresh is required, not an exact number; the exact count per layout is the
        // subject of `theListIsRefreshedAfterAChange`.
        QVERIFY(list->refreshes >= 1);
        QCOMPARE(snackBars().last().first, QStringLiteral("Hoàn thành đơn hàng thành công"));
        QCOMPARE(snackBars().last().second, QVariant(true));
        QVERIFY(server.requestsTo(kPayOff).isEmpty());
    }

    void aRefusedCompletionChangesNothing_data()
    {
        // Two kinds of failure: the back-end answers with a refusal, or it returns a 500 with
        // plain text that is no usable answer. Both leave the bill untouched, but only the first
        // is reported.
        QTest::addColumn<bool>("answered");
        QTest::newRow("refused") << true;
        QTest::newRow("no answer at all") << false;
    }
    void aRefusedCompletionChangesNothing()
    {
        QFETCH(bool, answered);
        auto c = openedSeeded({{"payment", paymentOf(0, 0)}});
        const qint64 id = *c->order().id;
        if (answered)
            server.addScript(Script::on("PUT", kDone)
                                 .json(J("{'status':false,'reason':'Lỗi','message':["
                                         "{'code':'A','message':'Đơn hàng đã thay đổi'},"
                                         "{'code':'B','message':'Vui lòng tải lại'}]}")));
        else
            server.addScript(Script::on("PUT", kDone).status(500).raw("oops", "text/plain"));
        const int loads = int(server.requestsTo(kById + QString::number(id)).size());
        const QByteArray shown = rec::toJsonText(c->order());
        // Calls the completion directly, without the sheet and the voucher check, so only the
        // handling of the answer is tested.
        finish(c->doneOrder(PaymentMB{}));
        QCOMPARE(server.requestsTo(kById + QString::number(id)).size(), loads);
        QCOMPARE(rec::toJsonText(c->order()), shown);
        if (answered) {
            // The texts of both messages are joined by a comma without a blank, and the general
            // reason "Lỗi" is not shown beside them.
            QCOMPARE(snackBars().last().first, QStringLiteral("Đơn hàng đã thay đổi,Vui lòng tải lại"));
            QCOMPARE(snackBars().last().second, QVariant(false));
            // A refusal suggests that the bill changed elsewhere, as its message says, so the list
            // is refreshed once although the bill itself is not reloaded.
            QCOMPARE(list->refreshes, 1);
        } else {
            QVERIFY(snackBars().isEmpty());
            QCOMPARE(list->refreshes, 0);
        }
        QVERIFY(!c->isBusy());
    }

    void aDebtIsPaidOffNotCompleted()
    {
        // The bill was completed with 50000 of 200000 paid, which leaves the 150000 of debt. The
        // sheet must ask for that rest and not for the total.
        const QJsonObject bill
            = seeded({{"status", 1}, {"payment", paymentOf(50000, 150000)}, {"totalAmount", 200000}});
        const qint64 id = bill.value(QLatin1String("id")).toInteger();
        auto c = opened(id);
        QCOMPARE(c->amountToSettle(), 150000.0);

        c->handlingOrder();
        const QVariantMap argument = openSheetProperties().value(QStringLiteral("argument")).toMap();
        QCOMPARE(argument.value(QStringLiteral("totalAmount")).toDouble(), 150000.0);
        QCOMPARE(argument.value(QStringLiteral("isPayOff")).toBool(), true);
        QVERIFY(closeSheet(sheetResult(QStringLiteral("Tiền mặt"), 150000)));

        QTRY_COMPARE(server.requestsTo(kPayOff).size(), 1);
        // Compared byte by byte, so the order of the keys and the way amounts are written
        // (150000.0, not 150000) are fixed too. The bill's id goes under `id` here, unlike
        // `billId` in the completion.
        QCOMPARE(server.requestsTo(kPayOff).first().body,
            J("{'id':") + QByteArray::number(id)
                + J(",'amount':150000.0,'cardAmount':0.0,'paymentMethod':'Tiền mặt'}"));
        QTRY_VERIFY(!c->isBusy());
        QVERIFY(server.requestsTo(kDone).isEmpty());
        QCOMPARE(c->order().payment->debt, 0.0); // reloaded
        QCOMPARE(snackBars().last().first, QStringLiteral("Thanh toán nợ thành công"));
        QCOMPARE(snackBars().last().second, QVariant(true));
        QVERIFY(list->refreshes >= 1);
    }

    void aRefusedDebtPaymentStillReloads()
    {
        auto c = openedSeeded({{"status", 1}, {"payment", paymentOf(50000, 150000)}});
        // A refusal with neither a reason nor messages leaves nothing to quote, so the snack bar
        // falls back to `bills_payDebtFailed`.
        server.addScript(Script::on("POST", kPayOff).json(J("{'status':false,'reason':'','message':[]}")));
        const int loads = int(server.requestsTo(kById + QString::number(*c->order().id)).size());
        finish(c->payDebt(PaymentMB{}));
        // Unlike a refused completion, a refused debt payment does load the bill again, exactly
        // once.
        QCOMPARE(server.requestsTo(kById + QString::number(*c->order().id)).size(), loads + 1);
        QCOMPARE(snackBars().last().first, QStringLiteral("bills_payDebtFailed"));
        QCOMPARE(snackBars().last().second, QVariant(false));
    }

    void aRefusedVoucherStopsThePayment()
    {
        auto c = openedSeeded({{"payment", paymentOf(0, 0)}});
        // An empty refusal is enough: what stops the payment is that the list returned one, not
        // what it says.
        VoucherErrorModel refusal;
        list->refusals = {refusal};
        c->handlingOrder();
        QVERIFY(closeSheet(sheetResult(QStringLiteral("Tiền mặt"), 60000)));
        QTRY_VERIFY(!c->isBusy());
        QCOMPARE(list->voucherChecks.size(), 1);
        // Neither of the two payment requests may leave, and the busy flag is released so that the
        // cashier can try again.
        QVERIFY(server.requestsTo(kDone).isEmpty());
        QVERIFY(server.requestsTo(kPayOff).isEmpty());
    }

    void aSecondTapWhileOneRunsDoesNothing()
    {
        auto c = openedSeeded({{"payment", paymentOf(0, 0)}});
        // The delayed answer keeps the completion running for 300 ms, long enough for another tap
        // to fall into it.
        server.addScript(Script::on("PUT", kDone).delay(300));
        c->handlingOrder();
        c->handlingOrder(); // the sheet is open
        // The busy flag is shared by all actions, so an open payment sheet also blocks cancelling
        // and no pop-up appears.
        c->cancelOrder();
        QCOMPARE(countShown(QStringLiteral("sheet")), 1);
        QVERIFY(UiBus::instance().topDialog() == nullptr);
        QVERIFY(closeSheet(sheetResult(QStringLiteral("Tiền mặt"), 60000)));
        // Wants the controller busy and no completion recorded yet, so the tap below falls after
        // the confirmation but before the request is counted.
        QTRY_VERIFY(c->isBusy() && server.requestsTo(kDone).isEmpty());
        c->handlingOrder(); // the completion is on its way
        QCOMPARE(countShown(QStringLiteral("sheet")), 1);
        QTRY_VERIFY(!c->isBusy());
        // Three taps on paying and one on cancelling end in a single completion.
        QCOMPARE(server.requestsTo(kDone).size(), 1);
    }

    void aBillSwitchedAwayFromGetsNothing_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("paying") << false;
        QTest::newRow("refunding") << true;
    }
    void aBillSwitchedAwayFromGetsNothing()
    {
        // GIVEN the payment (refund) sheet of one completed bill with a debt open in the pane
        QFETCH(bool, cancel);
        // With status 1 and a debt of 10000 both actions open a sheet: paying asks for the debt,
        // cancelling asks for the refund.
        auto c = openedSeeded({{"status", 1}, {"payment", paymentOf(50000, 10000)}});
        // Same status, same payment and same debt as the first bill. Only the id tells them apart,
        // so comparing amounts or states would not reveal the switch.
        const qint64 other
            = seeded({{"status", 1}, {"payment", paymentOf(50000, 10000)}}).value(QLatin1String("id")).toInteger();
        if (cancel)
            c->cancelOrder();
        else
            c->handlingOrder();
        QCOMPARE(countShown(QStringLiteral("sheet")), 1);

        // WHEN the pane shows another bill before the sheet is confirmed
        c->showBill(other, false);
        QTRY_COMPARE(c->order().id, std::optional<qint64>(other));
        // Confirmed with a valid result, so the action is dropped because the bill was switched
        // and not because the sheet was dismissed.
        QVERIFY(closeSheet(sheetResult(QStringLiteral("Tiền mặt"), 10000)));

        // THEN nothing is asked or sent for either bill
        QTRY_VERIFY(!c->isBusy());
        // For the refund this matters most: the cancel question must not appear, because it would
        // now be asked about the wrong bill.
        QVERIFY(UiBus::instance().topDialog() == nullptr);
        QVERIFY(list->voucherChecks.isEmpty());
        QVERIFY(server.requestsTo(kPayOff).isEmpty());
        QVERIFY(server.requestsTo(kDone).isEmpty());
        QVERIFY(server.requestsTo(kCancelCompleted).isEmpty());
    }

    // ---- cancelling ----

    void aCompletedBillIsRefundedThenCancelled()
    {
        // Set before the bill opens; the cancel request below is expected to carry `comId` 101.
        s->company->id = 101;
        const QJsonObject bill = seeded({{"status", 1}, {"payment", paymentOf(60000, 0)}});
        const qint64 id = bill.value(QLatin1String("id")).toInteger();
        auto c = opened(id);

        c->cancelOrder();
        QCOMPARE(sheets().last(), QStringLiteral("PayBottomSheet.qml"));
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("bills_confirmRefund"));
        const QVariantMap argument = openSheetProperties().value(QStringLiteral("argument")).toMap();
        // The refund covers the 60000 that was paid. The seeded bill names no customer card, so
        // the sheet offers none and its balance is 0.
        QCOMPARE(argument.value(QStringLiteral("totalAmount")).toDouble(), 60000.0);
        QCOMPARE(argument.value(QStringLiteral("isRefund")).toBool(), true);
        QCOMPARE(argument.value(QStringLiteral("isPayOff")).toBool(), false);
        QCOMPARE(argument.value(QStringLiteral("haveCard")).toBool(), false);
        QCOMPARE(argument.value(QStringLiteral("cardMoney")).toDouble(), 0.0);
        QVERIFY(closeSheet(sheetResult(QStringLiteral("Chuyển khoản"), 60000)));

        // The question follows only after the refund sheet is confirmed, and it appears with a
        // delay, hence the wait. Until it is answered nothing has been sent.
        QTRY_VERIFY(UiBus::instance().topDialog());
        QCOMPARE(UiBus::instance().topDialog()->message, Tr::instance().t(QStringLiteral("order_showPopupCancelBill")));
        QVERIFY(server.requestsTo(kCancelCompleted).isEmpty());
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));

        QTRY_COMPARE(server.requestsTo(kCancelCompleted).size(), 1);
        // The method chosen in the refund sheet goes along with the cancellation. A completed bill
        // has its own endpoint, and the one for processing bills must stay unused.
        QCOMPARE(server.requestsTo(kCancelCompleted).first().body,
            J("{'billId':") + QByteArray::number(id) + J(",'comId':101,'paymentMethod':'Chuyển khoản'}"));
        QVERIFY(server.requestsTo(kCancel).isEmpty());
        QTRY_VERIFY(!c->isBusy());
        QCOMPARE(c->status(), 2);
        // The list prints the cancel ticket, once and for this bill, after the reload has shown
        // status 2.
        QCOMPARE(list->printed, QList<qint64>{id});
        QCOMPARE(snackBars().last().first, QStringLiteral("Huỷ đơn hàng thành công"));
        QCOMPARE(snackBars().last().second, QVariant(true));
    }

    void aProcessingBillIsCancelledWithoutARefund()
    {
        const QJsonObject bill = seeded();
        const qint64 id = bill.value(QLatin1String("id")).toInteger();
        auto c = opened(id);
        // With no payment to give back there is no sheet. The question is up as soon as this call
        // returns, so the button can be pressed without waiting.
        c->cancelOrder();
        QCOMPARE(countShown(QStringLiteral("sheet")), 0);
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QTRY_COMPARE(server.requestsTo(kCancel).size(), 1);
        // This endpoint identifies the bill by id and code and takes no payment method, in
        // contrast to the one for completed bills.
        QCOMPARE(server.requestsTo(kCancel).first().body,
            J("{'billId':") + QByteArray::number(id) + J(",'comId':101,'billCode':'")
                + bill.value(QLatin1String("code")).toString().toUtf8() + J("'}"));
        QTRY_VERIFY(!c->isBusy());
        QCOMPARE(list->printed, QList<qint64>{id});
        QVERIFY(server.requestsTo(kCancelCompleted).isEmpty());
    }

    void theInvoiceWarning_data()
    {
        QTest::addColumn<int>("status");
        // A QJsonValue and not an int, so that a row can send null. Null counts as no invoice and
        // brings no warning.
        QTest::addColumn<QJsonValue>("statusInvoice");
        QTest::addColumn<bool>("warned");
        QTest::newRow("completed, invoice issued") << 1 << QJsonValue(1) << true;
        QTest::newRow("completed, no invoice") << 1 << QJsonValue(0) << false;
        QTest::newRow("completed, not known") << 1 << QJsonValue(QJsonValue::Null) << false;
        // The warning depends on the invoice's state alone: a processing bill with an issued
        // invoice is warned about as well.
        QTest::newRow("processing, invoice issued") << 0 << QJsonValue(1) << true;
    }
    void theInvoiceWarning()
    {
        QFETCH(int, status);
        QFETCH(QJsonValue, statusInvoice);
        QFETCH(bool, warned);
        auto c = openedSeeded({{"status", status}, {"statusInvoice", statusInvoice}, {"payment", paymentOf(60000, 0)}});
        c->cancelOrder();
        if (status == 1)
            QVERIFY(closeSheet(sheetResult(QStringLiteral("Tiền mặt"), 60000)));
        QTRY_VERIFY(UiBus::instance().topDialog());
        const QString question = Tr::instance().t(QStringLiteral("order_showPopupCancelBill"));
        // The warning does not replace the question but follows it after an empty line, all in one
        // message.
        const QString expected = warned
            ? question + QStringLiteral("\n\n") + Tr::instance().t(QStringLiteral("order_warningCancelInvoice"))
            : question;
        const DialogRequest *dialog = UiBus::instance().topDialog();
        QCOMPARE(dialog->message, expected);
        QCOMPARE(dialog->title, QStringLiteral("label_notification"));
        QCOMPARE(dialog->buttons.first().label, QStringLiteral("label_cancel"));
        QCOMPARE(dialog->buttons.last().label, QStringLiteral("order_confirmOrder"));
        // Ends the action by declining, so that no dialog and no busy controller is left when the
        // test is over.
        QVERIFY(pressDialogButton(QStringLiteral("cancel")));
        QTRY_VERIFY(!c->isBusy());
    }

    void dismissalsSendNothing_data()
    {
        // `how` names the point at which the cashier backs out. For "cancel" it is at the same
        // time the id of the button pressed in the pop-up.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("how");
        QTest::newRow("the refund sheet") << 1 << QStringLiteral("sheet");
        QTest::newRow("the pop-up, cancelled") << 0 << QStringLiteral("cancel");
        QTest::newRow("the pop-up, closed by back") << 0 << QStringLiteral("back");
        QTest::newRow("a completed bill's pop-up") << 1 << QStringLiteral("cancel");
    }
    void dismissalsSendNothing()
    {
        QFETCH(int, status);
        QFETCH(QString, how);
        auto c = openedSeeded({{"status", status}, {"payment", paymentOf(60000, 0)}});
        c->cancelOrder();
        if (how == QLatin1String("sheet")) {
            QVERIFY(closeSheet());
        } else {
            // The pop-up of a completed bill comes after its refund sheet, so the sheet has to be
            // confirmed before the pop-up can be dismissed.
            if (status == 1)
                QVERIFY(closeSheet(sheetResult(QStringLiteral("Tiền mặt"), 60000)));
            QTRY_VERIFY(UiBus::instance().topDialog());
            if (how == QLatin1String("back"))
                QVERIFY(UiBus::instance().dismissTopDialog());
            else
                QVERIFY(pressDialogButton(how));
        }
        QTRY_VERIFY(!c->isBusy());
        QVERIFY(server.requestsTo(kCancel).isEmpty());
        QVERIFY(server.requestsTo(kCancelCompleted).isEmpty());
        QVERIFY(list->printed.isEmpty());
        QVERIFY(snackBars().isEmpty());
        // and the next cancel may run
        c->cancelOrder();
        // The count includes what was already closed: one from the dismissed attempt and one from
        // this call. A busy flag left set would keep it at 1.
        QCOMPARE(countShown(status == 1 ? QStringLiteral("sheet") : QStringLiteral("dialog")), 2);
    }

    void theCancelTicketWaitsForTheCancelledBill_data()
    {
        QTest::addColumn<bool>("reallyCancelled");
        QTest::addColumn<bool>("refused");
        QTest::newRow("cancelled") << true << false;
        QTest::newRow("answered but still standing") << false << false;
        QTest::newRow("refused") << false << true;
    }
    void theCancelTicketWaitsForTheCancelledBill()
    {
        QFETCH(bool, reallyCancelled);
        QFETCH(bool, refused);
        auto c = openedSeeded();
        const qint64 id = *c->order().id;
        if (refused)
            server.addScript(Script::on("PUT", kCancel)
                                 .json(J("{'status':false,'reason':'Đơn hàng đã bị "
                                         "huỷ','message':[{'code':'X','message':'Đơn hàng đã bị huỷ'}]}")));
        else if (!reallyCancelled)
            server.addScript(Script::on("PUT", kCancel).json(J("{'status':true,'reason':'','message':[]}")));
        // Taken before cancelling, so the check below sees only the reload caused by it: one after
        // an accepted cancellation, none after a refusal.
        const int loads = int(server.requestsTo(kById + QString::number(id)).size());
        c->cancelOrder();
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QTRY_VERIFY(!c->isBusy());
        // The ticket depends on the state the reloaded bill shows and not on the answer alone. In
        // the second row success is reported, yet no ticket is printed because the bill still
        // stands.
        QCOMPARE(list->printed, reallyCancelled ? QList<qint64>{id} : QList<qint64>{});
        QCOMPARE(server.requestsTo(kById + QString::number(id)).size(), loads + (refused ? 0 : 1));
        QCOMPARE(snackBars().last().second, QVariant(!refused));
        if (refused)
            QCOMPARE(snackBars().last().first, QStringLiteral("Đơn hàng đã bị huỷ"));
    }

    // ---- printing again ----

    void aReprintLeavesTheBillAlone_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("type");
        // Only status 1 prints the payment receipt; the processing and the cancelled bill both
        // print the provisional one.
        QTest::newRow("completed: the payment receipt") << 1 << int(PrintEntry::PaymentReceipt);
        QTest::newRow("processing: the provisional bill") << 0 << int(PrintEntry::ProvisionalBill);
        QTest::newRow("cancelled: the provisional bill") << 2 << int(PrintEntry::ProvisionalBill);
    }
    void aReprintLeavesTheBillAlone()
    {
        QFETCH(int, status);
        QFETCH(int, type);
        auto c = openedSeeded({{"status", status}, {"payment", paymentOf(60000, 0)}});
        RecordingPrintEntry *record = printRecord(*c);
        QVERIFY(record);
        // Starts the recording from zero, so that the two reprints below are the only calls in it.
        record->clear();
        const QByteArray held = rec::toJsonText(c->order());

        // One copy is taken before and one after two reprints. If printing altered the held bill,
        // for example by removing its default lines, the second copy would differ.
        const OrderModelMB first = c->reprintCopy();
        c->rePrint();
        c->rePrint();
        const OrderModelMB second = c->reprintCopy();

        QCOMPARE(rec::toJsonText(first), rec::toJsonText(second));
        QVERIFY(first.isReprint);
        QCOMPARE(first.products.size(), 1); // the default lines are not printed
        // Two entries for two calls of `rePrint()`: making a copy prints nothing by itself.
        QCOMPARE(record->types(), (QList<int>{type, type}));
        QCOMPARE(record->calls().first().billId, c->order().id);
        QCOMPARE(record->calls().first().title, QStringLiteral("order_invoiceDetailTitle"));
        QVERIFY(!record->calls().first().isSample);
        QCOMPARE(rec::toJsonText(c->order()), held);
        // The reprint mark belongs to the copy. On the held bill it would travel on into later
        // actions.
        QVERIFY(!c->order().isReprint);
        QCOMPARE(c->order().products.size(), 3);
        QCOMPARE(c->editCopy().products.size(), 1); // goods only, after a reprint too
    }

    // ---- editing, a new bill ----

    void editingHandsOverTheBillWithoutCarriers_data()
    {
        QTest::addColumn<bool>("withVoucherLine");
        QTest::addColumn<bool>("returnsId");
        QTest::newRow("with its voucher line, saved") << true << true;
        QTest::newRow("no voucher line, closed without saving") << false << false;
    }
    void editingHandsOverTheBillWithoutCarriers()
    {
        QFETCH(bool, withVoucherLine);
        QFETCH(bool, returnsId);
        // The voucher line is appended last although its position is 2, so it cannot be found by
        // its place in the array.
        QJsonArray lines{
            goodsLine(21, 2, 30000, 1), carrierLine(QStringLiteral("SPGC"), QStringLiteral("Ghi chú"), 4, 3)};
        if (withVoucherLine)
            lines.append(carrierLine(QStringLiteral("SP1"), QStringLiteral("Giảm giá"), 3, 2));
        // Table and reservation are seeded because the editor receives them separately from the
        // bill, as the argument's `table`.
        auto c = openedSeeded({{"products", lines}, {"areaUnitId", 12}, {"areaName", QStringLiteral("Tầng 1")},
            {"areaUnitName", QStringLiteral("Bàn 12")}, {"reservationId", 31}});
        const qint64 id = *c->order().id;
        const int loads = int(server.requestsTo(kById + QString::number(id)).size());

        c->editOrder();

        QCOMPARE(list->updateChecks, QList<qint64>{id});
        // The editor opens only after the list's check has allowed the change, so the route is
        // awaited.
        QTRY_COMPARE(Router::instance().currentRoute(), RoutePageOrder::createOrderRoute);
        // The action lasts as long as the editor is open, which keeps paying and cancelling
        // blocked in the meantime.
        QVERIFY(c->isBusy());
        const ArgumentModel argument = SessionFixture::routeArgument().value<ArgumentModel>();
        QVERIFY(argument.item);
        QCOMPARE(argument.item->id, std::optional<qint64>(id));
        QCOMPARE(argument.item->products.size(), 1);
        QCOMPARE(argument.item->products.first()->productProductUnitId, qint64(21));
        QVERIFY(argument.table);
        QCOMPARE(argument.table->areaUnitId, std::optional<qint64>(12));
        QCOMPARE(argument.table->areaName, std::optional<QString>(QStringLiteral("Tầng 1")));
        QCOMPARE(argument.table->areaUnitName, std::optional<QString>(QStringLiteral("Bàn 12")));
        QCOMPARE(argument.table->reservationId, std::optional<qint64>(31));
        // The voucher line is taken out of the products, so its name is handed over on its own.
        // Without such a line the name is present but empty, not unset.
        QCOMPARE(argument.defaultProductName,
            std::optional<QString>(withVoucherLine ? QStringLiteral("Giảm giá") : QString()));
        QVERIFY(!argument.fromTable());
        QVERIFY(!argument.isReturn);
        QCOMPARE(c->order().products.size(), withVoucherLine ? 3 : 2); // the held bill keeps them

        // Counted while the editor is open, so that only what follows its closing is measured.
        const int refreshes = list->refreshes;
        // The result of the route tells the two endings apart: the bill's id means it was saved
        // and brings one reload and one refresh, an empty result means it was closed and brings
        // neither.
        Router::instance().back(returnsId ? QVariant(id) : QVariant());
        QTRY_VERIFY(!c->isBusy());
        QCOMPARE(server.requestsTo(kById + QString::number(id)).size(), loads + (returnsId ? 1 : 0));
        QCOMPARE(list->refreshes, refreshes + (returnsId ? 1 : 0));
    }

    void anEditTheBackEndRefusesOpensNothing()
    {
        auto c = openedSeeded();
        const QStringList stack = Router::instance().stackNames();
        // The list is still asked once; its refusal is what ends the action, with the route stack
        // unchanged and the busy flag released.
        list->allowUpdate = false;
        c->editOrder();
        QCOMPARE(list->updateChecks.size(), 1);
        QTRY_VERIFY(!c->isBusy());
        QCOMPARE(Router::instance().stackNames(), stack);
    }

    void aNewBillRefreshesTheListsAfterwards()
    {
        auto c = openedSeeded();
        const int depth = int(Router::instance().stackNames().size());
        c->addNewBill();
        QCOMPARE(int(Router::instance().stackNames().size()), depth + 1);
        const ArgumentModel argument = SessionFixture::routeArgument().value<ArgumentModel>();
        // A new bill starts from an argument without bill or table, so nothing of the bill shown
        // in the pane gets into it.
        QVERIFY(!argument.item);
        QVERIFY(!argument.table);
        QVERIFY(!argument.fromTable());
        QVERIFY(!argument.isReturn);
        QCOMPARE(list->refreshes, 0);
        // Goes back without a result and still expects a refresh, unlike after editing, where only
        // a returned id has that effect.
        Router::instance().back();
        QTRY_COMPARE(list->refreshes, 1);
    }

    void withoutTheListNothingIsPaid()
    {
        // Removed before the controller is opened. The voucher check and the edit check both go
        // through the list, so without it neither paying nor editing may begin.
        Registry::instance().remove<OrderViewCtrl>(QString(), true);
        auto c = openedSeeded({{"payment", paymentOf(0, 0)}});
        const QStringList stack = Router::instance().stackNames();
        c->handlingOrder();
        QCOMPARE(countShown(QStringLiteral("sheet")), 0);
        // Giving up early must also release the busy flag; otherwise the edit below would be
        // turned away for the wrong reason.
        QVERIFY(!c->isBusy());
        c->editOrder();
        QVERIFY(!c->isBusy());
        QCOMPARE(Router::instance().stackNames(), stack);
    }

    void theRegistrationTag()
    {
        // Only an offline bill is tagged with its id. The online one and a missing argument share
        // the untagged place, so ids of local bills cannot collide with the detail the list looks
        // up.
        QCOMPARE(OrderDetailCtrlImp::tagOf(ArgumentToOrderDetail{42, true}), QStringLiteral("42"));
        QCOMPARE(OrderDetailCtrlImp::tagOf(ArgumentToOrderDetail{42, false}), QString());
        QCOMPARE(OrderDetailCtrlImp::tagOf(std::nullopt), QString());

        // An offline bill's detail is its own; the online one is the one the bills list finds.
        OrderDetailCtrl *offline = OrderDetailCtrlImp::obtain(QVariant::fromValue(ArgumentToOrderDetail{42, true}));
        OrderDetailCtrl *online = OrderDetailCtrlImp::obtain(QVariant::fromValue(ArgumentToOrderDetail{43, false}));
        QCOMPARE(Registry::instance().find<OrderDetailCtrl>(QStringLiteral("42")), offline);
        QCOMPARE(Registry::instance().find<OrderDetailCtrl>(), online);
        QVERIFY(offline != online);
    }

    // ---- offline bills ----

    void anOfflineBillIsReadFromTheLocalStore()
    {
        // GIVEN a bill taken offline, stored with its line and payment
        QTemporaryDir dir;
        // Held by the test, while the hive reaches it through a lambda that captures this variable
        // by reference. The store therefore has to outlive every use of the hive.
        auto store = std::make_unique<LocalStore>();
        QVERIFY(store->open(dir.path()));
        auto hive = std::make_shared<BoxDataHiveImp>([&store] { return store.get(); }, [] { return qint64(101); });
        Registry::instance().put<BoxDataHive>(hive, {}, true);
        QVERIFY(finish(hive->initHiveOrder()));
        FakeClock clock;
        CreateOrderOfflineRepository repository(*hive, clock);
        OrderModelOffline bill = *offlinetest::fullBill();
        bill.id = 0;
        // The same store id that the hive's second lambda returns, so the bill belongs to the
        // store being read.
        bill.comId = 101;
        bill.status = 1;
        bill.errorMessage = QStringLiteral("Hóa đơn đã tồn tại");
        // Stored in reverse, position 2 before position 1, and the first one is renamed. "Trà đào"
        // must therefore come last on screen if the lines are ordered by position.
        QList<std::shared_ptr<OrderProductOffline>> lines{offlinetest::line(0, 0, 2), offlinetest::line(0, 0, 1)};
        lines.first()->productName = QStringLiteral("Trà đào");
        PaymentOffline payment = *offlinetest::payment(0, 0);
        QVERIFY(repository.saveBill(bill, lines, payment).ok());
        // Read after saving: the bill went in with id 0, and the detail has to be opened with the
        // id it got in the local store.
        const qint64 id = *bill.id;

        // WHEN its detail opens
        auto c = opened(id, true);

        // THEN the bill, its lines by position and its payment are the stored ones
        QVERIFY(c->isOfflineBill());
        QCOMPARE(c->order().id, std::optional<qint64>(id));
        QCOMPARE(c->order().code2, bill.code2);
        // The message stored with the bill is offered to the screen as the reason why it was not
        // synchronised.
        QCOMPARE(c->syncErrorMessage(), QStringLiteral("Hóa đơn đã tồn tại"));
        QCOMPARE(c->listProductOrder().count(), 2);
        QCOMPARE(c->listProductOrder().items().first().productName, QStringLiteral("Cà phê sữa đá"));
        QCOMPARE(c->listProductOrder().items().last().productName, QStringLiteral("Trà đào"));
        QVERIFY(c->order().payment);
        QCOMPARE(c->order().payment->amount, 60000.0);
        QCOMPARE(c->order().payment->paymentMethod, std::optional<QString>(QStringLiteral("Tiền mặt")));
        // AND its lines keep the figures they were stored with, for the screen and a reprint
        const ProductBE &first = c->listProductOrder().items().first();
        // The stored total is not simply amount plus tax: 58000 + 4240 would be 62240, not 57240.
        // Figures worked out anew that way would therefore be noticed.
        QCOMPARE(first.amount, 58000.0);
        QCOMPARE(first.vatAmount, 4240.0);
        QCOMPARE(first.totalAmount, 57240.0);
        QCOMPARE(c->reprintCopy().products.first()->totalAmount, 57240.0);
        // AND nothing was asked of the back-end
        for (const auto &r : server.requests()) {
            // Neither the bill nor its invoice is requested: a local id sent to the back-end would
            // name some other bill.
            QVERIFY(!r.path.startsWith(kById));
            QVERIFY(!r.path.startsWith(kInvoice));
        }
        // The order matters: first the controller that reads through the hive, then the hive's
        // registration, and the store is closed last.
        c.reset();
        Registry::instance().remove<BoxDataHive>(QString(), true);
        store->close();
    }

    void anOfflineBillNoLongerStoredSaysSo()
    {
        QTemporaryDir dir;
        auto store = std::make_unique<LocalStore>();
        QVERIFY(store->open(dir.path()));
        auto hive = std::make_shared<BoxDataHiveImp>([&store] { return store.get(); }, [] { return qint64(101); });
        Registry::instance().put<BoxDataHive>(hive, {}, true);
        QVERIFY(finish(hive->initHiveOrder()));

        // Nothing was saved, so no bill has id 4321. The controller is built by hand because
        // `opened()` clears the UI history after loading, and here the message shown while loading
        // is what counts.
        auto c = std::make_unique<OrderDetailCtrlImp>(QVariant::fromValue(ArgumentToOrderDetail{4321, true}));
        c->onInit();
        QTRY_VERIFY(!c->isLoadingOverlay());
        // The failed read leaves no half-filled bill behind; the dialog alone tells what happened.
        QVERIFY(!c->order().id);
        QVERIFY(UiBus::instance().topDialog());
        QCOMPARE(UiBus::instance().topDialog()->message,
            QStringLiteral("Mã lỗi :") + Tr::instance().t(QStringLiteral("bills_offlineBillNotFound")));
        c.reset();
        Registry::instance().remove<BoxDataHive>(QString(), true);
        store->close();
    }

    void withoutTheLocalStoreAnOfflineBillSaysSo()
    {
        // No hive is registered in this test, so the read fails before any lookup. The message
        // differs from that for a missing bill, which lets the cashier tell a closed store from a
        // bill that is gone.
        auto c = std::make_unique<OrderDetailCtrlImp>(QVariant::fromValue(ArgumentToOrderDetail{4321, true}));
        c->onInit();
        QTRY_VERIFY(!c->isLoadingOverlay());
        QVERIFY(UiBus::instance().topDialog());
        QCOMPARE(UiBus::instance().topDialog()->message,
            QStringLiteral("Mã lỗi :") + Tr::instance().t(QStringLiteral("bills_offlineStoreClosed")));
    }
};

// Runs the tests on a QCoreApplication without a GUI; sheets and dialogs exist only as requests
// recorded by UiBus. The moc file is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestOrderDetailCtrl)
#include "tst_orderdetailctrl.moc"
