// The seven offline boxes: what opens at start-up, and what a logout or a change of store purges.
#include "data/orderutilsdbrepository.h"
#include "platform/registry/registry.h"

#include <QTest>

#include "offlinefixture.h"

using namespace qorv;
using namespace qorv::offlinetest;

namespace {

std::shared_ptr<OrderModelOffline> bill(qint64 id, qint64 comId, qint64 active, const QString &code2 = {})
{
    auto b = std::make_shared<OrderModelOffline>();
    b->id = id;
    b->comId = comId;
    b->active = active;
    b->code2 = code2;
    return b;
}

/// A bill with two lines and a payment in their boxes.
void putBill(OfflineStore &s, const std::shared_ptr<OrderModelOffline> &b)
{
    const qint64 id = *b->id;
    QVERIFY(s.hive.orderBox()->put(id, QVariant::fromValue(b)));
    QVERIFY(s.hive.orderProductBox()->put(id * 10 + 1, QVariant::fromValue(line(id * 10 + 1, id, 1))));
    QVERIFY(s.hive.orderProductBox()->put(id * 10 + 2, QVariant::fromValue(line(id * 10 + 2, id, 2))));
    QVERIFY(s.hive.orderPaymentBox()->put(id * 10, QVariant::fromValue(payment(id * 10, id))));
}

void fillCatalogue(OfflineStore &s)
{
    QVERIFY(s.hive.customerBox()->put(31, QVariant::fromValue(customer(31))));
    QVERIFY(s.hive.productBox()->put(1201, QVariant::fromValue(productWithToppings(1201))));
    QVERIFY(s.hive.productGroupBox()->put(70, QVariant::fromValue(group(70))));
}

} // namespace

class TestBoxDataHive : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void opensTheSevenBoxes()
    {
        QTemporaryDir dir;
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        for (const char *name : {"CustomerOfflineAdaptertillorav.2.7.2", "ProductOffAdaptertillorav.2.7.2",
                 "ProductGroupAdaptertillorav.2.7.2", "OrderOfflineAdaptertillorav.2.7.2",
                 "OrderProductOfflineAdaptertillorav.2.7.2", "OrderPaymentOfflineAdaptertillorav.2.7.2",
                 "OrderUtilsAdaptertillorav.2.7.2"})
            QVERIFY2(s.store->isBoxOpen(QLatin1String(name)), name);
        for (int typeId : {54, 55, 56, 57, 58, 59, 60, 61})
            QVERIFY(s.store->isAdapterRegistered(typeId));
        QCOMPARE(s.hive.orderBox()->name(), QStringLiteral("OrderOfflineAdaptertillorav.2.7.2"));
        QVERIFY(!s.hive.orderBox()->isEncrypted());
        // The splash may start again: a second start finds everything in place.
        QVERIFY(s.init());
    }

    void failsWithoutAStore()
    {
        BoxDataHiveImp hive([] { return static_cast<LocalStore *>(nullptr); }, [] { return std::optional<qint64>(7); });
        QTest::ignoreMessage(QtWarningMsg, "the offline record adapters could not be registered");
        QTest::ignoreMessage(QtWarningMsg, "the offline boxes cannot be purged: they are not open");
        QVERIFY(!QCoro::waitFor(hive.initHiveOrder()));
        QVERIFY(!QCoro::waitFor(hive.deleteBox()));
    }

    void registeredAsTheOfflineStore()
    {
        auto hive = std::make_shared<BoxDataHiveImp>([] { return static_cast<LocalStore *>(nullptr); });
        Registry::instance().put<BoxDataHive>(hive, {}, true);
        QCOMPARE(BoxDataHive::current().get(), hive.get());
        Registry::instance().remove<BoxDataHive>({}, true);
    }

    void deleteBoxPurgesOnlyTheStoresSynchronisedBills()
    {
        QTemporaryDir dir;
        {
            // GIVEN a synchronised bill of the current store (7), one of another store, a waiting
            // and a failed bill of the current store, a line of no bill and the catalogue
            OfflineStore s(dir.path());
            QVERIFY(s.init());
            putBill(s, bill(1, 7, 0, QStringLiteral("DH1")));
            putBill(s, bill(2, 8, 0, QStringLiteral("DH1")));
            putBill(s, bill(3, 7, 1, QStringLiteral("DH2")));
            putBill(s, bill(4, 7, 2, QStringLiteral("DH3")));
            QVERIFY(s.hive.orderProductBox()->put(999, QVariant::fromValue(line(999, 555, 1))));
            fillCatalogue(s);
            QVERIFY(s.hive.orderUtilsBox()->put(1, QVariant::fromValue(counter(1, 7, 3))));
            QVERIFY(s.hive.orderUtilsBox()->put(2, QVariant::fromValue(counter(2, 8, 1))));

            // WHEN the store is purged
            QVERIFY(QCoro::waitFor(s.hive.deleteBox()));

            // THEN only the first bill went, with its lines and payment
            QCOMPARE(intKeys(*s.hive.orderBox()), (QList<qint64>{2, 3, 4}));
            QCOMPARE(intKeys(*s.hive.orderProductBox()), (QList<qint64>{21, 22, 31, 32, 41, 42, 999}));
            QCOMPARE(intKeys(*s.hive.orderPaymentBox()), (QList<qint64>{20, 30, 40}));
            QCOMPARE(s.hive.customerBox()->length(), 0);
            QCOMPARE(s.hive.productBox()->length(), 0);
            QCOMPARE(s.hive.productGroupBox()->length(), 0);
            // The store with unsent bills keeps its counter; store 8 has none left unsent.
            QCOMPARE(intKeys(*s.hive.orderUtilsBox()), (QList<qint64>{1}));
            s.close();
        }
        // AND the same after a restart
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        QCOMPARE(intKeys(*s.hive.orderBox()), (QList<qint64>{2, 3, 4}));
        QCOMPARE(intKeys(*s.hive.orderProductBox()), (QList<qint64>{21, 22, 31, 32, 41, 42, 999}));
        QCOMPARE(intKeys(*s.hive.orderPaymentBox()), (QList<qint64>{20, 30, 40}));
        QCOMPARE(intKeys(*s.hive.orderUtilsBox()), (QList<qint64>{1}));
        QCOMPARE(s.hive.productBox()->length(), 0);
    }

    void catalogueEmptiedWithoutAStoreId()
    {
        QTemporaryDir dir;
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        s.comId = std::nullopt;
        putBill(s, bill(1, 7, 0));
        fillCatalogue(s);
        QVERIFY(QCoro::waitFor(s.hive.deleteBox()));
        // No store id: no bill is taken.
        QCOMPARE(intKeys(*s.hive.orderBox()), (QList<qint64>{1}));
        QCOMPARE(s.hive.orderProductBox()->length(), 2);
        QCOMPARE(s.hive.customerBox()->length(), 0);
        QCOMPARE(s.hive.productBox()->length(), 0);
        QCOMPARE(s.hive.productGroupBox()->length(), 0);
    }

    void numberingAfterThePurge_data()
    {
        QTest::addColumn<qint64>("active");
        QTest::addColumn<qint64>("next");
        // Everything sent: the counter goes and numbering restarts at 1.
        QTest::newRow("all synchronised") << qint64(0) << qint64(1);
        // A bill still waiting (or failed) keeps its number taken.
        QTest::newRow("one waiting") << qint64(1) << qint64(6);
        QTest::newRow("one failed") << qint64(2) << qint64(6);
    }
    void numberingAfterThePurge()
    {
        QFETCH(qint64, active);
        QFETCH(qint64, next);
        QTemporaryDir dir;
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        putBill(s, bill(1, 7, 0, QStringLiteral("DH4")));
        putBill(s, bill(2, 7, active, QStringLiteral("DH5")));
        QVERIFY(s.hive.orderUtilsBox()->put(1, QVariant::fromValue(counter(1, 7, 5))));
        QVERIFY(QCoro::waitFor(s.hive.deleteBox()));
        OrderUtilsDbRepository numbers(s.hive);
        QCOMPARE(numbers.nextNumber(7).data, std::optional<qint64>(next));
    }

    void numberNeverBelowAStoredBill()
    {
        // The counter is gone (an older purge) while "DH5" still waits: the next is 6, not 1.
        QTemporaryDir dir;
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        putBill(s, bill(1, 7, 1, QStringLiteral("DH5")));
        putBill(s, bill(2, 8, 1, QStringLiteral("DH40")));
        OrderUtilsDbRepository numbers(s.hive);
        QCOMPARE(numbers.getOrderLatestCode2(7).data, std::optional<qint64>(0));
        QCOMPARE(numbers.nextNumber(7).data, std::optional<qint64>(6));
        QCOMPARE(numbers.nextNumber(9).data, std::optional<qint64>(1));
    }
};

QTEST_GUILESS_MAIN(TestBoxDataHive)
#include "tst_boxdatahive.moc"
