// Sending the bills taken offline: the wire format of the synchronisation (keys in order, no id,
// the record's amount, reservation and area names; one mapping whether a bill goes alone or with
// the others), the reading of the reply, how a reply changes the bills' states (only a result
// that names a bill moves it), the store filter, refused bills that are never sent again, one
// synchronisation at a time, a lost answer sent again without a second copy on the back-end, the
// rows of the bills list, deleting a bill with its lines and payments, and a store that cannot be
// read.
#include "orderview/model/ordersyncresponse.h"

#include "platform/record/recordio.h"
#include "platform/tr/tr.h"
#include "theme/appstr.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include "orderviewtesthelpers-offlinesync.h"
#include "uibusreader.h"

using namespace qorv;
using namespace qorv::test;
using backend::Fault;
using backend::Script;

namespace {
const QString kSync = OrderOffToOnlineRepository::SyncPath;

/// The text of the JSON value that starts after `"key":` in `text`.
QByteArray after(const QByteArray &text, const char *key)
{
    const QByteArray marker = QByteArray("\"") + key + "\":";
    const qsizetype at = text.indexOf(marker);
    return at < 0 ? QByteArray() : text.mid(at + marker.size());
}

QList<qint64> states(const QList<qint64> &values)
{
    return values;
}
} // namespace

class TestOfflineSync : public QObject, public OfflineSyncFixture
{
    Q_OBJECT

    QList<qint64> statesOf(const QStringList &numbers) const
    {
        QList<qint64> out;
        for (const QString &n : numbers)
            out << stateOf(n);
        return out;
    }
    QList<OrderOfflineDetailResponse> details(const QStringList &numbers)
    {
        QList<OrderOfflineDetailResponse> out;
        for (const QString &n : numbers) {
            const auto d = offline().localRepository().getOrderOfflineDetail(*stored(n)->id);
            if (d.ok())
                out << *d.data;
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startCase()); }
    void init() { QVERIFY(startTest()); }
    void cleanup() { endTest(); }

    // GIVEN a bill sold offline at table 1 with a reservation WHEN it is sent from its row THEN
    // the body is a list of one bill in the bill's key order: no id or code, the offline number,
    // the record's amount, reservation and area names, its payment and its two lines
    void theBodyOfOneBill()
    {
        const auto bill = storeBill(cafeBill(kCafe));
        QVERIFY(bill);
        QCOMPARE(bill->code2, QStringLiteral("DH1"));
        finish(offline().orderAsync(*bill->id));
        QCOMPARE(syncs().size(), 1);
        const QByteArray body = syncs().last().body;
        QVERIFY(body.startsWith("[{"));
        QCOMPARE(writtenKeys(body.mid(1)), kBillKeys);
        QCOMPARE(writtenKeys(after(body, "payment")), kPaymentKeys);
        QCOMPARE(writtenKeys(after(body, "products").mid(1)), kLineKeys);

        const QJsonArray sent = lastSyncBody();
        QCOMPARE(sent.size(), 1);
        const QJsonObject b = sent.first().toObject();
        QVERIFY(b.value(QLatin1String("id")).isNull());
        QCOMPARE(b.value(QLatin1String("code")).toString(), QString());
        QCOMPARE(b.value(QLatin1String("code2")).toString(), QStringLiteral("DH1"));
        QCOMPARE(b.value(QLatin1String("comId")).toInteger(), kCafe);
        QCOMPARE(b.value(QLatin1String("amount")).toDouble(), 116000.0);
        QCOMPARE(b.value(QLatin1String("totalAmount")).toDouble(), 118800.0);
        QCOMPARE(b.value(QLatin1String("reservationId")).toInteger(), 31);
        QCOMPARE(b.value(QLatin1String("areaUnitId")).toInteger(), 1101);
        QCOMPARE(b.value(QLatin1String("areaName")).toString(), QStringLiteral("Tầng 1"));
        QCOMPARE(b.value(QLatin1String("areaUnitName")).toString(), QStringLiteral("Bàn 1"));
        QCOMPARE(b.value(QLatin1String("description")).toString(), QStringLiteral("Ít đá"));
        QCOMPARE(b.value(QLatin1String("billDate")).toString(), QStringLiteral("2026-12-27 09:30:00"));
        QCOMPARE(b.value(QLatin1String("creatorId")).toInteger(), 0);
        QVERIFY(b.value(QLatin1String("createTime")).isNull());
        QVERIFY(b.value(QLatin1String("customerCard")).isNull());
        QCOMPARE(b.value(QLatin1String("payment")).toObject().value(QLatin1String("amount")).toDouble(), 60000.0);
        QCOMPARE(b.value(QLatin1String("products")).toArray().size(), 2);
        QCOMPARE(
            b.value(QLatin1String("products")).toArray().at(1).toObject().value(QLatin1String("productProductUnitId")),
            QJsonValue(22));

        // AND the back-end took it: the bill is sent, and listed there under its own code
        QCOMPARE(stateOf(QStringLiteral("DH1")), qint64(0));
        const auto onBackEnd = server.bills(kCafe);
        QCOMPARE(onBackEnd.size(), 1);
        QCOMPARE(onBackEnd.first().value(QLatin1String("code")).toString(), QStringLiteral("HD1"));
        QCOMPARE(snackBars().last(), std::make_pair(tr_(QStringLiteral("bills_noteSyncBill")), QVariant(true)));
    }

    // GIVEN a bill WHEN it goes with all the waiting bills (its answer lost) and then from its row
    // THEN both requests carry the very same bill
    void oneMappingForBothWays()
    {
        const auto bill = storeBill(cafeBill(kCafe));
        server.addScript(Script::on("POST", kSync).fault(Fault::DropConnection));
        finish(offline().syncMultilOrder());
        QCOMPARE(syncs().size(), 1);
        QCOMPARE(stateOf(QStringLiteral("DH1")), qint64(1)); // no answer: still waiting
        finish(offline().orderAsync(*bill->id));
        QCOMPARE(syncs().size(), 2);
        QCOMPARE(syncs().at(1).body, syncs().at(0).body);
        QCOMPARE(stateOf(QStringLiteral("DH1")), qint64(0));
        QCOMPARE(backEndNumbers(), QStringList{QStringLiteral("DH1")});
    }

    void aResultReads_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        QTest::newRow("whole") << QByteArray(R"({"code":"SUCCESS","message":"Đồng bộ đơn hàng thành công",)"
                                             R"("billInfo":{"id":12,"code":"DH1"},"status":true})")
                               << true << "DH1" << true << "Đồng bộ đơn hàng thành công";
        QTest::newRow("id as text") << QByteArray(R"({"billInfo":{"id":"b-12","code":"DH2"},"status":true})") << true
                                    << "DH2" << true << "";
        QTest::newRow("id null, status absent")
            << QByteArray(R"({"billInfo":{"id":null,"code":"DH3"}})") << true << "DH3" << true << "";
        QTest::newRow("refused") << QByteArray(
            R"({"code":"E1","message":"Đơn hàng đã tồn tại","billInfo":{"code":"DH4"},"status":false})")
                                 << true << "DH4" << false << "Đơn hàng đã tồn tại";
        QTest::newRow("no billInfo") << QByteArray(R"({"code":"SUCCESS","status":true})") << false << "" << false << "";
        QTest::newRow("billInfo null") << QByteArray(R"({"billInfo":null,"status":true})") << false << "" << false
                                       << "";
        QTest::newRow("no code") << QByteArray(R"({"billInfo":{"id":5},"status":true})") << false << "" << false << "";
        QTest::newRow("code null") << QByteArray(R"({"billInfo":{"id":5,"code":null}})") << false << "" << false << "";
    }
    void aResultReads()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, reads);
        QFETCH(QString, code);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        const auto result = rec::fromJson<OrderSyncResponse>(QJsonDocument::fromJson(json).object());
        QCOMPARE(result.has_value(), reads);
        if (!reads)
            return;
        QCOMPARE(result->billInfo.code, code);
        QCOMPARE(result->accepted(), accepted);
        QCOMPARE(result->message.value_or(QString()), message);
    }

    // The records write the keys they read, in their order.
    void theResultsWriteTheirKeysInOrder()
    {
        OrderSyncResponse r;
        r.code = QStringLiteral("SUCCESS");
        r.billInfo.id = 7;
        r.billInfo.code = QStringLiteral("DH1");
        r.status = true;
        const QByteArray text = rec::toJsonText(r);
        QCOMPARE(writtenKeys(text), splitKeys("code,message,billInfo,status"));
        QCOMPARE(writtenKeys(after(text, "billInfo")), splitKeys("id,code"));
        OrderOfflineRequest request;
        request.status = 1;
        QCOMPARE(rec::toJsonText(request),
            QByteArray(R"({"fromDate":"","toDate":"","status":1,"key":"","isFilter":false})"));
    }

    void aReplyChangesTheBillsItNames_data()
    {
        QTest::addColumn<QByteArray>("results");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::addColumn<QStringList>("messages");
        const QString w = QStringLiteral("Máy chủ chưa xác nhận đơn hàng này, đơn sẽ được gửi lại");
        const QStringList none{"", "", ""};
        QTest::newRow("named, status true") << QByteArray(R"([{"billInfo":{"code":"DH1"},"status":true}])")
                                            << states({0, 1, 1}) << QStringList{"", w, w};
        QTest::newRow("named, no status")
            << QByteArray(R"([{"billInfo":{"id":4,"code":"DH2"}}])") << states({1, 0, 1}) << QStringList{w, "", w};
        QTest::newRow("named, status false")
            << QByteArray(R"([{"message":"Khách hàng không tồn tại","billInfo":{"code":"DH3"},"status":false}])")
            << states({1, 1, 2}) << QStringList{w, w, "Khách hàng không tồn tại"};
        QTest::newRow("names no bill sent") << QByteArray(R"([{"billInfo":{"code":"DH9"},"status":true}])")
                                            << states({1, 1, 1}) << QStringList{w, w, w};
        QTest::newRow("some of them") << QByteArray(R"([{"billInfo":{"code":"DH3"},"status":false,"message":"Lỗi"},)"
                                                    R"({"billInfo":{"code":"DH1"},"status":true}])")
                                      << states({0, 1, 2}) << QStringList{"", w, "Lỗi"};
        QTest::newRow("all of them") << QByteArray(R"([{"billInfo":{"code":"DH1"}},{"billInfo":{"code":"DH2"}},)"
                                                   R"({"billInfo":{"code":"DH3"},"status":true}])")
                                     << states({0, 0, 0}) << none;
        QTest::newRow("named twice: the later result") << QByteArray(
            R"([{"billInfo":{"code":"DH2"},"status":false,"message":"Lỗi"},{"billInfo":{"code":"DH2"},"status":true}])")
                                                       << states({1, 0, 1}) << QStringList{w, "", w};
        QTest::newRow("no result") << QByteArray("[]") << states({1, 1, 1}) << QStringList{w, w, w};
    }
    void aReplyChangesTheBillsItNames()
    {
        QFETCH(QByteArray, results);
        QFETCH(QList<qint64>, expected);
        QFETCH(QStringList, messages);
        storeBills(3);
        const QStringList numbers{"DH1", "DH2", "DH3"};
        const auto read = rec::listFromJson<OrderSyncResponse>(QJsonDocument::fromJson(results).array());
        QVERIFY(read);
        QVERIFY(offline().checkOrderSync(details(numbers), *read));
        QCOMPARE(statesOf(numbers), expected);
        // AND the states are on the disk: a restart finds them
        closeStore();
        QVERIFY(openStore());
        QCOMPARE(statesOf(numbers), expected);
        QStringList errors;
        for (const QString &n : numbers)
            errors << stored(n)->errorMessage.value_or(QString());
        QCOMPARE(errors, messages);
    }

    void aReplyThatDoesNotReadChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a result without billInfo") << QByteArray(
            R"({"message":[],"status":true,"data":[{"billInfo":{"code":"DH1"}},{"status":true}],)"
            R"("count":2})") << QString();
        QTest::newRow("a result without its code")
            << QByteArray(R"({"message":[],"status":true,"data":[{"billInfo":{"id":3}}],"count":1})") << QString();
        QTest::newRow("refused as a whole, no results") << QByteArray(
            R"({"message":[{"code":"SYSTEM_BUSY","message":"Hệ thống bận"}],"status":false,)"
            R"("reason":"Hệ thống bận"})") << QStringLiteral("Hệ thống bận");
        QTest::newRow("no list") << QByteArray(R"({"message":[],"status":true,"data":{"billInfo":{"code":"DH1"}}})")
                                 << QString();
    }
    void aReplyThatDoesNotReadChangesNothing()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, shown);
        storeBills(2);
        server.addScript(Script::on("POST", kSync).json(answer));
        finish(offline().syncMultilOrder());
        QCOMPARE(syncs().size(), 1);
        QCOMPARE(statesOf({"DH1", "DH2"}), states({1, 1}));
        if (!shown.isEmpty())
            QCOMPARE(snackBars().last(), std::make_pair(shown, QVariant(false)));
        // AND the next synchronisation sends both again
        finish(offline().syncMultilOrder());
        QCOMPARE(syncs().size(), 2);
        QCOMPARE(statesOf({"DH1", "DH2"}), states({0, 0}));
        QCOMPARE(backEndNumbers(), (QStringList{"DH1", "DH2"}));
    }

    // GIVEN a bill of the café and one of the fuel store in the same box WHEN the café counts and
    // sends its bills THEN the other store's is neither counted, listed nor sent, not even from
    // its own id
    void anotherStoresBillIsNeitherCountedNorSent()
    {
        storeBill(cafeBill(kCafe));
        const auto fuel = storeBill(cafeBill(kFuel));
        QVERIFY(fuel);
        finish(offline().fetchQuantityListOrderOffline());
        QCOMPARE(offline().pendingCount(), 1);
        QCOMPARE(offline().offlineList().count(), 1);
        QCOMPARE(offline().offlineList().at(0).code2, QStringLiteral("DH1"));

        finish(offline().syncMultilOrder());
        QCOMPARE(lastSyncBody().size(), 1);
        QCOMPARE(lastSyncBody().first().toObject().value(QLatin1String("comId")).toInteger(), kCafe);
        finish(offline().orderAsync(*fuel->id));
        QCOMPARE(syncs().size(), 1);
        QCOMPARE(hive->orderBox()->getRecord<OrderModelOffline>(*fuel->id)->active, qint64(1));
        QCOMPARE(
            snackBars().last(), std::make_pair(tr_(QStringLiteral("bills_offlineBillNotWaiting")), QVariant(false)));
        QCOMPARE(server.bills(kFuel).size(), 0);
    }

    // GIVEN offline bills WHEN no store is logged in THEN none is listed, counted or sent: they
    // belong to a store, never to whoever opens the screen
    void withNoStoreNoBillIsListedOrSent()
    {
        storeBills(2);
        QVERIFY(s->fx->box->remove(SessionKeys::comId));
        finish(offline().refreshPage());
        QCOMPARE(offline().pendingCount(), 0);
        QCOMPARE(offline().offlineList().count(), 0);
        finish(offline().syncMultilOrder());
        QCOMPARE(syncs().size(), 0);
        QCOMPARE(statesOf({"DH1", "DH2"}), states({1, 1}));
    }

    // GIVEN a bill the back-end refused WHEN the waiting bills are sent, or it from its row THEN
    // it is not sent again and keeps its error
    void aRefusedBillIsNotSentAgain()
    {
        auto refused = cafeBill(kCafe);
        refused->active = 2;
        refused->errorMessage = QStringLiteral("Khách hàng không tồn tại");
        const auto first = storeBill(refused);
        storeBill(cafeBill(kCafe));
        finish(offline().syncMultilOrder());
        QCOMPARE(syncs().size(), 1);
        QCOMPARE(lastSyncBody().size(), 1);
        QCOMPARE(lastSyncBody().first().toObject().value(QLatin1String("code2")).toString(), QStringLiteral("DH2"));
        finish(offline().orderAsync(*first->id));
        QCOMPARE(syncs().size(), 1);
        QCOMPARE(stateOf(QStringLiteral("DH1")), qint64(2));
        QCOMPARE(stored(QStringLiteral("DH1"))->errorMessage,
            std::optional<QString>(QStringLiteral("Khách hàng không tồn tại")));
        QCOMPARE(backEndNumbers(), QStringList{QStringLiteral("DH2")});
    }

    // GIVEN three bills of which the back-end refuses the second WHEN all are sent THEN the
    // others are sent, the second fails with the back-end's reason, and the next synchronisation
    // sends nothing
    void theBackEndRefusesOneBill()
    {
        storeBills(3);
        const QString why = QStringLiteral("Hoá đơn vượt hạn mức cho phép");
        server.refuseOfflineBill(QStringLiteral("DH2"), why);
        finish(offline().syncMultilOrder());
        QCOMPARE(statesOf({"DH1", "DH2", "DH3"}), states({0, 2, 0}));
        QCOMPARE(stored(QStringLiteral("DH2"))->errorMessage, std::optional<QString>(why));
        QCOMPARE(stored(QStringLiteral("DH1"))->errorMessage, std::optional<QString>());
        QCOMPARE(snackBars().last(), std::make_pair(why, QVariant(false)));
        QCOMPARE(backEndNumbers(), (QStringList{"DH1", "DH3"}));
        QCOMPARE(offline().pendingCount(), 0);
        finish(offline().syncMultilOrder());
        QCOMPARE(syncs().size(), 1);
    }

    // GIVEN a synchronisation waiting for its answer WHEN the cashier taps sync all again and the
    // row's sync THEN nothing more is posted, and the buttons are disabled until it ends
    void aDoubleTapSendsOnce()
    {
        const auto bills = storeBills(3);
        server.addScript(Script::on("POST", kSync).delay(300));
        QSignalSpy syncing(&offline(), &OrderViewOfflineCtrl::isSyncingChanged);
        offline().syncAll();
        QVERIFY(offline().isSyncing());
        offline().syncAll();
        offline().syncOne(*bills.first()->id);
        finish(offline().syncMultilOrder());
        settle();
        QCOMPARE(syncing.count(), 2);
        QCOMPARE(syncs().size(), 1);
        QCOMPARE(statesOf({"DH1", "DH2", "DH3"}), states({0, 0, 0}));
        QCOMPARE(backEndNumbers(), (QStringList{"DH1", "DH2", "DH3"}));
        // AND with nothing waiting, a later tap posts nothing
        offline().syncAll();
        settle();
        QCOMPARE(syncs().size(), 1);
    }

    void aLostAnswerIsSentAgainOnce_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("handled, then the connection dropped") << int(Fault::HandleThenDrop);
        QTest::newRow("handled, the answer cut") << int(Fault::CutBody);
        QTest::newRow("handled, the answer broken") << int(Fault::MalformedJson);
    }
    // GIVEN three bills WHEN the back-end stores them but the answer is lost THEN they are still
    // waiting; sent again, the back-end answers them as taken and stores no second copy
    void aLostAnswerIsSentAgainOnce()
    {
        QFETCH(int, fault);
        storeBills(3);
        server.addScript(Script::on("POST", kSync).fault(Fault(fault)));
        finish(offline().syncMultilOrder());
        QCOMPARE(statesOf({"DH1", "DH2", "DH3"}), states({1, 1, 1}));
        QCOMPARE(backEndNumbers(), (QStringList{"DH1", "DH2", "DH3"}));
        finish(offline().syncMultilOrder());
        QCOMPARE(syncs().size(), 2);
        QCOMPARE(statesOf({"DH1", "DH2", "DH3"}), states({0, 0, 0}));
        QCOMPARE(backEndNumbers(), (QStringList{"DH1", "DH2", "DH3"}));
    }

    // GIVEN a bill sent long ago, its number given again after the store was cleared WHEN the new
    // bill is sent THEN the back-end stores it: only a copy of the same sale is a second copy
    void aNumberGivenAgainIsAnotherBill()
    {
        const auto old = storeBill(cafeBill(kCafe, 5));
        finish(offline().orderAsync(*old->id));
        QCOMPARE(stateOf(QStringLiteral("DH1")), qint64(0));
        QVERIFY(finish(hive->deleteBox())); // logout: the sent bills and the counter go
        const auto again = storeBill(cafeBill(kCafe, 40));
        QCOMPARE(again->code2, QStringLiteral("DH1"));
        finish(offline().orderAsync(*again->id));
        QCOMPARE(stateOf(QStringLiteral("DH1")), qint64(0));
        QCOMPARE(backEndNumbers(), (QStringList{"DH1", "DH1"}));
    }

    // GIVEN an offline bill WHEN its delete is confirmed THEN it goes with its lines and payment;
    // another bill and its records stay; a cancelled delete removes nothing
    void deletingABillRemovesItsLinesAndPayment()
    {
        const auto gone = storeBill(cafeBill(kCafe), 3);
        const auto kept = storeBill(cafeBill(kCafe), 2);
        finish(offline().fetchQuantityListOrderOffline());
        QCOMPARE(offline().offlineList().count(), 2);

        offline().deleteAt(offlineRowOf(QStringLiteral("DH1")));
        QCOMPARE(SessionFixture::lastDialog(), AppStr::noteDeleteBillOffline(QStringLiteral("DH1")));
        QCOMPARE(SessionFixture::lastDialog(),
            QStringLiteral("Đơn hàng DH1 sẽ bị xoá vĩnh viễn và không thể khôi phục. Bạn có tiếp tục?"));
        QVERIFY(pressDialogButton(QStringLiteral("cancel")));
        QVERIFY(hive->orderBox()->containsKey(*gone->id));

        offline().deleteAt(offlineRowOf(QStringLiteral("DH1")));
        QCOMPARE(UiBus::instance().topDialog()->buttons.last().label, QStringLiteral("bills_accept"));
        QCOMPARE(tr_(QStringLiteral("bills_accept")), QStringLiteral("Đồng ý"));
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QTRY_COMPARE(offline().offlineList().count(), 1);
        QVERIFY(!hive->orderBox()->containsKey(*gone->id));
        QCOMPARE(offlinetest::recordsOfBill<OrderProductOffline>(*hive->orderProductBox(), *gone->id).size(), 0);
        QCOMPARE(offlinetest::recordsOfBill<PaymentOffline>(*hive->orderPaymentBox(), *gone->id).size(), 0);
        QCOMPARE(offlinetest::recordsOfBill<OrderProductOffline>(*hive->orderProductBox(), *kept->id).size(), 2);
        QCOMPARE(offlinetest::recordsOfBill<PaymentOffline>(*hive->orderPaymentBox(), *kept->id).size(), 1);
        QTRY_COMPARE(list->refreshes, 1);
        // AND after a restart as well
        closeStore();
        QVERIFY(openStore());
        QVERIFY(!hive->orderBox()->containsKey(*gone->id));
        QCOMPARE(offlinetest::recordsOfBill<OrderProductOffline>(*hive->orderProductBox(), *gone->id).size(), 0);
    }

    // GIVEN offline bills counted WHEN the device's store cannot be read THEN the cashier is told,
    // once, and the count of waiting bills is not turned into 0
    void aStoreThatCannotBeReadSaysSo()
    {
        storeBills(2);
        finish(offline().refreshPage());
        QCOMPARE(offline().pendingCount(), 2);
        QVERIFY(offline().listError().isEmpty());
        const int shownBefore = int(snackBars().size());
        hive->orderBox()->close();
        finish(offline().refreshPage());
        QCOMPARE(offline().listError(), tr_(QStringLiteral("bills_offlineReadError")));
        QCOMPARE(int(snackBars().size()), shownBefore + 1);
        QCOMPARE(snackBars().last(), std::make_pair(tr_(QStringLiteral("bills_offlineReadError")), QVariant(false)));
        QCOMPARE(offline().pendingCount(), 2);
        QCOMPARE(offline().offlineList().count(), 2);
        // AND nothing is sent
        finish(offline().syncMultilOrder());
        QCOMPARE(syncs().size(), 0);
    }

    void theListsRows_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("showListOffline");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("online: waiting and refused bills before the page")
            << false << false << QStringList{"DH2", "DH3", "HD1"};
        QTest::newRow("online, the offline list: the waiting bills") << false << true << QStringList{"DH2"};
        QTest::newRow("offline: every offline bill") << true << false << QStringList{"DH1", "DH2", "DH3"};
    }
    void theListsRows()
    {
        QFETCH(bool, offline);
        QFETCH(bool, showListOffline);
        QFETCH(QStringList, rows);
        server.seedBill(kCafe, QJsonObject{{"status", 1}, {"billDate", "2026-12-26 18:00:00"}});
        auto sent = cafeBill(kCafe);
        sent->active = 0;
        storeBill(sent);
        storeBill(cafeBill(kCafe));
        auto refused = cafeBill(kCafe);
        refused->active = 2;
        storeBill(refused);
        finish(list->onRefresh()); // the first page, then the offline rows
        SessionFixture::setNetwork(!offline);
        list->showListOffline = showListOffline;
        finish(this->offline().fetchListOrderFromHive());
        finish(this->offline().fetchListOrderFromHive());     // a second first page lists nothing twice
        finish(this->offline().fetchListOrderFromHive(true)); // a load-more adds none
        // The offline rows in box order (their ids), then the page's.
        QStringList shown;
        for (const OrderResponse &r : list->items().items())
            shown << (r.code2.isEmpty() ? r.code : r.code2);
        QStringList offlineShown = shown;
        offlineShown.removeAll(QStringLiteral("HD1"));
        QCOMPARE(shown.mid(offlineShown.size()), rows.mid(offlineShown.size()));
        QStringList offlineRows = rows;
        offlineRows.removeAll(QStringLiteral("HD1"));
        offlineShown.sort();
        QCOMPARE(offlineShown, offlineRows);
        QCOMPARE(shown.size(), rows.size());
        for (const OrderResponse &r : list->items().items()) {
            if (!r.code2.isEmpty())
                QCOMPARE(r.totalAmount, 118800.0);
        }
        SessionFixture::setNetwork(true);
    }

    // GIVEN the offline-bills sheet open WHEN every bill is sent from it THEN the sheet closes,
    // the cashier is told, and the bills are listed with the back-end's codes
    void theSentBillsAreListedWithTheBackEndsCodes()
    {
        storeBills(2);
        list->showListOffline = true;
        finish(offline().refreshPage());
        QCOMPARE(offline().pendingCount(), 2);
        SheetRequest sheet;
        sheet.component = QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/orderview/OfflineBillsSheet.qml"));
        UiBus::instance().showSheet(sheet);
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        finish(offline().syncMultilOrder());
        QCOMPARE(offline().pendingCount(), 0);
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(snackBars().last(), std::make_pair(QStringLiteral("Đồng bộ đơn hàng thành công!"), QVariant(true)));

        list->showListOffline = false;
        finish(list->onRefresh());
        QStringList codes;
        for (const OrderResponse &r : list->items().items())
            codes << r.code + QLatin1Char('/') + r.code2;
        codes.sort();
        // The back-end numbered them in the order they were sent (box order).
        QCOMPARE(codes.size(), 2);
        QVERIFY(codes == (QStringList{"HD1/DH1", "HD2/DH2"}) || codes == (QStringList{"HD1/DH2", "HD2/DH1"}));
    }
};

QTEST_MAIN(TestOfflineSync)
#include "tst_offlinesync.moc"
