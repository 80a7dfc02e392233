// A write over several boxes is one transaction: every change or none, in memory and on disk.
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "offlinefixture.h"

using namespace qorv;
using namespace qorv::offlinetest;

namespace {

/// Bills 1 and 2, lines 11 and 12, payment 20.
void seed(OfflineStore &s)
{
    // Both calls give bills with the same content, so each id is set by hand to match the key the
    // bill is stored under.
    auto b1 = fullBill();
    b1->id = 1;
    auto b2 = fullBill();
    b2->id = 2;
    // A failing QVERIFY returns from seed alone and the calling test runs on, so a later mismatch
    // may only be the echo of a failure here.
    QVERIFY(s.hive.orderBox()->putAll({{1, QVariant::fromValue(b1)}, {2, QVariant::fromValue(b2)}}));
    QVERIFY(s.hive.orderProductBox()->putAll(
        {{11, QVariant::fromValue(line(11, 1, 1))}, {12, QVariant::fromValue(line(12, 1, 2))}}));
    QVERIFY(s.hive.orderPaymentBox()->put(20, QVariant::fromValue(payment(20, 1))));
}

// Checks the keys of the three seeded boxes. Like seed, it returns only from itself when a check
// fails.
void expectSeed(const OfflineStore &s)
{
    QCOMPARE(intKeys(*s.hive.orderBox()), (QList<qint64>{1, 2}));
    QCOMPARE(intKeys(*s.hive.orderProductBox()), (QList<qint64>{11, 12}));
    QCOMPARE(intKeys(*s.hive.orderPaymentBox()), (QList<qint64>{20}));
    // The key lists would not notice a bill overwritten in place, so one field of bill 1 is
    // compared as well.
    QCOMPARE(s.hive.orderBox()->getRecord<OrderModelOffline>(1)->code2, QStringLiteral("DH12"));
}

} // namespace

class TestOfflineTransaction : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void allChangesTogether()
    {
        QTemporaryDir dir;
        {
            // The inner block ends this store's life before the same directory is opened again
            // below, so the second half reads what reached the disk and not the first store's
            // memory.
            OfflineStore s(dir.path());
            QVERIFY(s.init());
            seed(s);
            // The spy is attached after seeding, so the puts made by seed are not counted.
            QSignalSpy lineChanges(s.hive.orderProductBox().get(), &Box::changed);
            auto renumbered = fullBill();
            renumbered->id = 1;
            renumbered->code2 = QStringLiteral("DH99");
            // The batch mixes a replacement, removals and new keys over four boxes, so it covers
            // both kinds of change within one call.
            QVERIFY(s.store->writeBoxes({
                BoxChange::put(s.hive.orderBox(), 1, QVariant::fromValue(renumbered)),
                BoxChange::remove(s.hive.orderProductBox(), 12),
                BoxChange::put(s.hive.orderProductBox(), 13, QVariant::fromValue(line(13, 1, 3))),
                BoxChange::remove(s.hive.orderPaymentBox(), 20),
                BoxChange::put(s.hive.orderPaymentBox(), 21, QVariant::fromValue(payment(21, 1))),
                BoxChange::put(s.hive.orderUtilsBox(), 1, QVariant::fromValue(counter(1, 7, 99))),
            }));
            // The line box has two changes in the batch, the removal of 12 and the put of 13, and
            // signals once for each.
            QCOMPARE(lineChanges.count(), 2);
            QCOMPARE(intKeys(*s.hive.orderProductBox()), (QList<qint64>{11, 13}));
            s.close();
        }
        // The same checks are repeated on a store opened afresh from the directory.
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        QCOMPARE(s.hive.orderBox()->getRecord<OrderModelOffline>(1)->code2, QStringLiteral("DH99"));
        QCOMPARE(intKeys(*s.hive.orderProductBox()), (QList<qint64>{11, 13}));
        QCOMPARE(intKeys(*s.hive.orderPaymentBox()), (QList<qint64>{21}));
        // The counter box was empty in the seed, so the 99 can only come from the batch.
        QCOMPARE(s.hive.orderUtilsBox()->getRecord<OrderUtilsDb>(1)->latestCode2, std::optional<qint64>(99));
    }

    void aFailureMidwayChangesNoBox()
    {
        QTemporaryDir dir;
        {
            OfflineStore s(dir.path());
            QVERIFY(s.init());
            seed(s);
            // The limit is set after seeding, so the seed itself is not held back by it.
            QVERIFY(s.store->limitSizeForTest(8));
            QSignalSpy billChanges(s.hive.orderBox().get(), &Box::changed);
            auto big = line(14, 1, 4);
            // A name of 200000 characters makes this line too large for the limit set above, while
            // the other changes are small.
            big->productName = QString(200000, QLatin1Char('x'));
            // QtTest needs the expected warning registered before the call that logs it, and
            // reports a failure if it never arrives.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("disk is full")));
            // The first changes go through SQLite before the large line fails.
            QVERIFY(!s.store->writeBoxes({
                BoxChange::remove(s.hive.orderBox(), 2),
                BoxChange::remove(s.hive.orderProductBox(), 12),
                BoxChange::put(s.hive.orderPaymentBox(), 21, QVariant::fromValue(payment(21, 1))),
                BoxChange::put(s.hive.orderProductBox(), 14, QVariant::fromValue(big)),
            }));
            QCOMPARE(s.store->lastErrorCode(), StoreError::Io);
            // Bill 2 was removed first in the batch, yet its box must stay silent: listeners hear
            // of no change that was rolled back.
            QCOMPARE(billChanges.count(), 0);
            expectSeed(s);
            s.close();
        }
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        // The reopened store shows that the early changes were not left on disk either.
        expectSeed(s);
    }

    void aValueThatCannotBeWrittenStopsBeforeAnyWrite()
    {
        QTemporaryDir dir;
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        seed(s);
        struct Unknown
        {
        };
        // Each ignoreMessage takes up one message, so the two equal lines expect the warning about
        // key 3 twice.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("khóa 3")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("khóa 3")));
        // The removal of bill 2 is valid and comes first, but the QSize after it cannot be stored,
        // so the removal must not happen either.
        QVERIFY(!s.store->writeBoxes({
            BoxChange::remove(s.hive.orderBox(), 2),
            BoxChange::put(s.hive.orderBox(), 3, QVariant::fromValue(QSize(1, 1))),
        }));
        expectSeed(s);
    }

    void aBoxOfAnotherStoreIsRefused()
    {
        QTemporaryDir dir;
        QTemporaryDir other;
        OfflineStore s(dir.path());
        OfflineStore t(other.path());
        QVERIFY(s.init());
        QVERIFY(t.init());
        seed(s);
        // The pattern matches the refusal text, which says that the box does not belong to this
        // store.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("không thuộc kho này")));
        QVERIFY(!s.store->writeBoxes({
            BoxChange::remove(s.hive.orderBox(), 2),
            BoxChange::put(t.hive.orderBox(), 5, QVariant::fromValue(fullBill())),
        }));
        QCOMPARE(s.store->lastErrorCode(), StoreError::InvalidArgument);
        expectSeed(s);
        // The other store must stay empty too: the refused put of bill 5 reaches neither side.
        QCOMPARE(t.hive.orderBox()->length(), 0);
    }

    void removedHighestKeysAreNotHandedOutAgain()
    {
        QTemporaryDir dir;
        {
            OfflineStore s(dir.path());
            QVERIFY(s.init());
            // The first key handed out by an empty box is 0, and the next one is 1.
            QCOMPARE(s.hive.orderUtilsBox()->add(QVariant::fromValue(counter(0, 7, 1))), std::optional<qint64>(0));
            QCOMPARE(s.hive.orderUtilsBox()->add(QVariant::fromValue(counter(1, 8, 1))), std::optional<qint64>(1));
            // Key 1 is the highest, so a next key worked out from the remaining records would be 1
            // again.
            QVERIFY(s.store->writeBoxes({BoxChange::remove(s.hive.orderUtilsBox(), 1)}));
            s.close();
        }
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        // Only key 0 is left after reopening, yet the new key is 2, so the highest key ever used
        // must outlive both the removal and the restart.
        QCOMPARE(s.hive.orderUtilsBox()->add(QVariant::fromValue(counter(2, 9, 1))), std::optional<qint64>(2));
    }
};

// The tests need no window, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestOfflineTransaction)
#include "tst_offlinetransaction.moc"
