// Offline bills: a bill, its lines, its payment and its number written together; worked numbers
// across a restart; a save again replaces what the bill had; a failure leaves nothing behind.
#include "data/createorderofflinerepository.h"
#include "data/orderutilsdbrepository.h"
#include "platform/clock/clock.h"

#include <QRegularExpression>
#include <QTest>

#include "offlinefixture.h"
#include "storetesthelpers.h"

using namespace qorv;
using namespace qorv::offlinetest;

namespace {

const QString CounterBox = QStringLiteral("OrderUtilsAdaptertillorav.2.7.2");

/// A new bill of store 7 (id 0, no number yet) with `lines` new lines and a new payment.
struct NewBill
{
    explicit NewBill(int lineCount = 2, qint64 comId = 7)
    {
        bill = std::make_shared<OrderModelOffline>();
        bill->id = 0;
        bill->comId = comId;
        bill->customerName = QStringLiteral("Khách lẻ");
        bill->totalAmount = 57240;
        bill->products = {line(0, 0, 1)};
        for (int i = 0; i < lineCount; ++i)
            lines.append(line(0, 0, i + 1));
        pay = payment(0, 0);
    }
    std::shared_ptr<OrderModelOffline> bill;
    QList<std::shared_ptr<OrderProductOffline>> lines;
    std::shared_ptr<PaymentOffline> pay;
};

BaseResponseHive<QString> save(CreateOrderOfflineRepository &repo, NewBill &b)
{
    return QCoro::waitFor(repo.importBillOfflineDb(b.bill, b.lines, b.pay));
}

QList<std::shared_ptr<OrderProductOffline>> linesOf(const OfflineStore &s, qint64 billId)
{
    return recordsOfBill<OrderProductOffline>(*s.hive.orderProductBox(), billId);
}

QList<std::shared_ptr<PaymentOffline>> paymentsOf(const OfflineStore &s, qint64 billId)
{
    return recordsOfBill<PaymentOffline>(*s.hive.orderPaymentBox(), billId);
}

} // namespace

class TestOfflineBills : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void numbersAcrossARestart()
    {
        QTemporaryDir dir;
        FakeClock clock(QDateTime(QDate(2026, 12, 27), QTime(10, 0)));
        {
            OfflineStore s(dir.path());
            QVERIFY(s.init());
            CreateOrderOfflineRepository repo(s.hive, clock);
            // GIVEN an empty counter box, WHEN two bills are saved, THEN they are DH1 and DH2
            for (const char *expected : {"DH1", "DH2"}) {
                NewBill b;
                const auto r = save(repo, b);
                QCOMPARE(r.status, 2);
                QCOMPARE(r.message, QStringLiteral("Thành công!"));
                QCOMPARE(r.data, std::optional<QString>(QStringLiteral("Thành công!")));
                QCOMPARE(b.bill->code2, QLatin1String(expected));
                QVERIFY(b.bill->id.value_or(0) > 0);
            }
            const auto counter = s.hive.orderUtilsBox()->getRecord<OrderUtilsDb>(1);
            QVERIFY(counter);
            QCOMPARE(*counter, (OrderUtilsDb{1, 7, 2, std::nullopt, std::nullopt}));
            QCOMPARE(s.hive.orderUtilsBox()->length(), 1);
            s.close();
        }
        // WHEN the application starts again, THEN the third is DH3 and everything is there
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        CreateOrderOfflineRepository repo(s.hive, clock);
        NewBill b;
        QVERIFY(save(repo, b).ok());
        QCOMPARE(b.bill->code2, QStringLiteral("DH3"));
        QCOMPARE(s.hive.orderBox()->length(), 3);
        QCOMPARE(s.hive.orderProductBox()->length(), 6);
        QCOMPARE(s.hive.orderPaymentBox()->length(), 3);
        const auto stored = s.hive.orderBox()->getRecord<OrderModelOffline>(*b.bill->id);
        QCOMPARE(stored->code2, QStringLiteral("DH3"));
        QCOMPARE(stored->createTime, std::optional<QDateTime>(clock.now()));
        QCOMPARE(linesOf(s, *b.bill->id).size(), 2);
        QCOMPARE(paymentsOf(s, *b.bill->id).size(), 1);
        QCOMPARE(OrderUtilsDbRepository(s.hive).getOrderLatestCode2(7).data, std::optional<qint64>(3));
    }

    void countersPerStore()
    {
        QTemporaryDir dir;
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        OrderUtilsDbRepository numbers(s.hive);
        const auto none = numbers.getOrderLatestCode2(7);
        QCOMPARE(none.status, 2);
        QCOMPARE(none.data, std::optional<qint64>(0));
        QVERIFY(numbers.importOrderLatestCode2({0, 7, 1, {}, {}}).ok());
        QVERIFY(numbers.importOrderLatestCode2({0, 8, 1, {}, {}}).ok());
        QVERIFY(numbers.importOrderLatestCode2({0, 7, 5, {}, {}}).ok());
        QCOMPARE(*s.hive.orderUtilsBox()->getRecord<OrderUtilsDb>(1), (OrderUtilsDb{1, 7, 5, {}, {}}));
        QCOMPARE(*s.hive.orderUtilsBox()->getRecord<OrderUtilsDb>(2), (OrderUtilsDb{2, 8, 1, {}, {}}));
        QCOMPARE(s.hive.orderUtilsBox()->length(), 2);
    }

    void savingAgainReplacesLinesAndPayment()
    {
        QTemporaryDir dir;
        FakeClock clock(QDateTime(QDate(2026, 12, 27), QTime(10, 0)));
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        CreateOrderOfflineRepository repo(s.hive, clock);
        NewBill first(3);
        QVERIFY(save(repo, first).ok());
        const qint64 id = *first.bill->id;
        const QDateTime created = *first.bill->createTime;
        const qint64 oldPayment = first.pay->id;

        // GIVEN the stored bill, saved again with its id, no number, one kept line id and a new payment
        clock.advance(60'000);
        NewBill again(0);
        again.bill->id = id;
        again.bill->code2.clear();
        again.bill->totalAmount = 99000;
        again.bill->createTime = created;
        auto kept = line(777, 0, 1);
        again.lines = {kept, line(0, 0, 2)};
        QVERIFY(save(repo, again).ok());

        // THEN one bill record, the same number, only the given lines and only the new payment
        QCOMPARE(s.hive.orderBox()->length(), 1);
        const auto stored = s.hive.orderBox()->getRecord<OrderModelOffline>(id);
        QCOMPARE(stored->code2, QStringLiteral("DH1"));
        QCOMPARE(stored->totalAmount, 99000.0);
        QCOMPARE(stored->createTime, std::optional<QDateTime>(created));
        QCOMPARE(stored->updateTime, std::optional<QDateTime>(clock.now()));
        QCOMPARE(again.bill->code2, QStringLiteral("DH1"));
        QCOMPARE(linesOf(s, id).size(), 2);
        QCOMPARE(s.hive.orderProductBox()->length(), 2);
        QVERIFY(s.hive.orderProductBox()->containsKey(777));
        QCOMPARE(s.hive.orderProductBox()->getRecord<OrderProductOffline>(777)->billId, id);
        const auto payments = paymentsOf(s, id);
        QCOMPARE(payments.size(), 1);
        QVERIFY(payments.first()->id != oldPayment);
        // The counter is not touched by a save again.
        QCOMPARE(OrderUtilsDbRepository(s.hive).getOrderLatestCode2(7).data, std::optional<qint64>(1));

        // AND with no lines at all, the earlier lines go and none is written
        NewBill empty(0);
        empty.bill->id = id;
        empty.pay->id = payments.first()->id; // a given payment id is written under that id
        QVERIFY(save(repo, empty).ok());
        QCOMPARE(linesOf(s, id).size(), 0);
        QCOMPARE(s.hive.orderPaymentBox()->length(), 1);
        QVERIFY(s.hive.orderPaymentBox()->containsKey(payments.first()->id));
    }

    void idsAreNeverZeroAndNeverTaken()
    {
        // Three ids only: three bills take all of them; the fourth is refused, never written over one.
        QTemporaryDir dir;
        FakeClock clock;
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        CreateOrderOfflineRepository small(s.hive, clock, 3);
        QList<qint64> ids;
        for (int i = 0; i < 3; ++i) {
            NewBill b(0);
            QVERIFY(save(small, b).ok());
            ids.append(*b.bill->id);
        }
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QList<qint64>{1, 2, 3}));
        NewBill fourth(0);
        QTest::ignoreMessage(QtWarningMsg, "an offline bill was not saved: no free bill id is left");
        const auto r = save(small, fourth);
        QCOMPARE(r.status, 5);
        QCOMPARE(s.hive.orderBox()->length(), 3);
        QCOMPARE(fourth.bill->id, std::optional<qint64>(0));
        QVERIFY(fourth.bill->code2.isEmpty());

        // In the full range, many new lines of one bill never share an id.
        CreateOrderOfflineRepository repo(s.hive, clock);
        NewBill wide(400);
        QVERIFY(save(repo, wide).ok());
        std::set<qint64> lineIds;
        for (const auto &l : wide.lines) {
            QVERIFY(l->id > 0 && l->id <= CreateOrderOfflineRepository::MaxId);
            lineIds.insert(l->id);
        }
        QCOMPARE(lineIds.size(), std::size_t(400));
    }

    void savesStartedTogetherGetTheirOwnNumbers()
    {
        // Two saves started before either is awaited: the number is taken and stored inside each.
        QTemporaryDir dir;
        FakeClock clock;
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        CreateOrderOfflineRepository repo(s.hive, clock);
        NewBill a;
        NewBill b;
        auto first = repo.importBillOfflineDb(a.bill, a.lines, a.pay);
        auto second = repo.importBillOfflineDb(b.bill, b.lines, b.pay);
        QVERIFY(QCoro::waitFor(first).ok());
        QVERIFY(QCoro::waitFor(second).ok());
        QCOMPARE((QStringList{a.bill->code2, b.bill->code2}), (QStringList{"DH1", "DH2"}));
        QCOMPARE(OrderUtilsDbRepository(s.hive).getOrderLatestCode2(7).data, std::optional<qint64>(2));
    }

    void deleteOldProductRemovesOnlyThatBillsLines()
    {
        QTemporaryDir dir;
        FakeClock clock;
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        CreateOrderOfflineRepository repo(s.hive, clock);
        NewBill a(3);
        NewBill b(2);
        QVERIFY(save(repo, a).ok());
        QVERIFY(save(repo, b).ok());
        repo.deleteOldProduct(*a.bill->id);
        QCOMPARE(linesOf(s, *a.bill->id).size(), 0);
        QCOMPARE(linesOf(s, *b.bill->id).size(), 2);
        QCOMPARE(s.hive.orderProductBox()->length(), 2);
        QCOMPARE(paymentsOf(s, *a.bill->id).size(), 1);
    }

    void aLineMovedToAnotherBillGoesWithThatBill()
    {
        QTemporaryDir dir;
        FakeClock clock;
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        CreateOrderOfflineRepository repo(s.hive, clock);
        NewBill a(2);
        NewBill b(2);
        QVERIFY(save(repo, a).ok());
        QVERIFY(save(repo, b).ok());
        const qint64 aId = *a.bill->id;
        const qint64 bId = *b.bill->id;
        auto &lineBox = *s.hive.orderProductBox();

        // GIVEN a's first line now points to b, and b's first line is put again unchanged
        const qint64 moved = a.lines.first()->id;
        auto movedLine = std::make_shared<OrderProductOffline>(*a.lines.first());
        movedLine->billId = bId;
        QVERIFY(lineBox.put(moved, QVariant::fromValue(movedLine)));
        QVERIFY(lineBox.put(b.lines.first()->id, QVariant::fromValue(b.lines.first())));

        // WHEN a is saved again with one new line
        NewBill again(1);
        again.bill->id = aId;
        QVERIFY(save(repo, again).ok());

        // THEN the moved line stayed with b, and a has only its new line
        QVERIFY(lineBox.containsKey(moved));
        QCOMPARE(linesOf(s, aId).size(), 1);
        QCOMPARE(linesOf(s, bId).size(), 3);
        QCOMPARE(lineBox.length(), 4);

        // AND removing b's lines takes the moved one and the one put again
        repo.deleteOldProduct(bId);
        QVERIFY(!lineBox.containsKey(moved));
        QVERIFY(!lineBox.containsKey(b.lines.first()->id));
        QCOMPARE(lineBox.length(), 1);
        QCOMPARE(linesOf(s, aId).size(), 1);
    }

    void aNewBillAdoptsNoLeftoverLines()
    {
        // A line and a payment whose bills are gone point to ids 1 and 2: a new bill never takes them.
        QTemporaryDir dir;
        FakeClock clock;
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        QVERIFY(s.hive.orderProductBox()->put(50, QVariant::fromValue(line(50, 1, 1))));
        QVERIFY(s.hive.orderPaymentBox()->put(60, QVariant::fromValue(payment(60, 2))));
        CreateOrderOfflineRepository small(s.hive, clock, 3);
        NewBill b(1);
        QVERIFY(save(small, b).ok());
        QCOMPARE(b.bill->id, std::optional<qint64>(3));
        QCOMPARE(linesOf(s, 3).size(), 1);
        QCOMPARE(paymentsOf(s, 3).size(), 1);
        QVERIFY(s.hive.orderProductBox()->containsKey(50));
        QVERIFY(s.hive.orderPaymentBox()->containsKey(60));
    }

    void refusedWhenTheCounterCannotBeRead()
    {
        QTemporaryDir dir;
        FakeClock clock;
        {
            OfflineStore s(dir.path());
            QVERIFY(s.init());
            CreateOrderOfflineRepository repo(s.hive, clock);
            NewBill b;
            QVERIFY(save(repo, b).ok());
            s.close();
        }
        // The counter's bytes are damaged on disk: the next number cannot be known.
        QVERIFY(qorvtest::tamper(
            dir.path(), "UPDATE entries SET value = x'09' WHERE box = 'OrderUtilsAdaptertillorav.2.7.2'"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("entry 1 unreadable")));
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        QCOMPARE(s.hive.orderUtilsBox()->unreadable().size(), 1);
        CreateOrderOfflineRepository repo(s.hive, clock);
        NewBill b;
        QTest::ignoreMessage(QtWarningMsg, "the offline counter of store 7 cannot be read");
        QTest::ignoreMessage(QtWarningMsg, "an offline bill was not saved: its number cannot be taken");
        const auto r = save(repo, b);
        QCOMPARE(r.status, 5);
        QVERIFY(r.message.startsWith(QStringLiteral("Mã lỗi :")));
        QVERIFY(r.message.size() > QStringLiteral("Mã lỗi :").size());
        QCOMPARE(s.hive.orderBox()->length(), 1);
        QCOMPARE(s.hive.orderProductBox()->length(), 2);
        QCOMPARE(s.hive.orderPaymentBox()->length(), 1);
        QVERIFY(b.bill->code2.isEmpty());
    }

    void aFailedSaveLeavesNothing()
    {
        QTemporaryDir dir;
        FakeClock clock;
        QByteArray before;
        {
            OfflineStore s(dir.path());
            QVERIFY(s.init());
            CreateOrderOfflineRepository repo(s.hive, clock);
            NewBill first;
            QVERIFY(save(repo, first).ok());
            // GIVEN a disk that fills up in the middle of the next save (its lines are large)
            QVERIFY(s.store->limitSizeForTest(8));
            NewBill big(4);
            for (auto &l : big.lines)
                l->productName = QString(200000, QLatin1Char('x'));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("disk is full")));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not saved.*disk is full")));
            const auto r = save(repo, big);
            // THEN it fails, and no box holds any of it, in memory
            QCOMPARE(r.status, 5);
            QCOMPARE(s.hive.orderBox()->length(), 1);
            QCOMPARE(s.hive.orderProductBox()->length(), 2);
            QCOMPARE(s.hive.orderPaymentBox()->length(), 1);
            QCOMPARE(OrderUtilsDbRepository(s.hive).getOrderLatestCode2(7).data, std::optional<qint64>(1));
            QCOMPARE(big.bill->id, std::optional<qint64>(0));
            s.close();
        }
        // AND on disk
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        QCOMPARE(s.hive.orderBox()->length(), 1);
        QCOMPARE(s.hive.orderProductBox()->length(), 2);
        QCOMPARE(s.hive.orderPaymentBox()->length(), 1);
        CreateOrderOfflineRepository repo(s.hive, clock);
        NewBill next;
        QVERIFY(save(repo, next).ok());
        QCOMPARE(next.bill->code2, QStringLiteral("DH2"));
    }
};

QTEST_GUILESS_MAIN(TestOfflineBills)
#include "tst_offlinebills.moc"
