// A box whose stored bytes were damaged still opens: the unreadable entry is left out, reported
// once and kept aside; the store's own failures are errors, never an empty box.
#include "platform/store/localstore.h"
#include "platform/store/storedatabase.h"
#include "session/model/lastuser.h"
#include "session/model/sessionadapters.h"
#include "storetesthelpers.h"

#include <QTemporaryDir>
#include <QTest>

using namespace qorv;
using qorvtest::flipBit;

namespace {
const QByteArray KeyA = QByteArray(32, '\x11');
const QByteArray KeyB = QByteArray(32, '\x22');
const QString Secret = QStringLiteral("giá-trị-bí-mật-Cà-phê");

/// The store's warnings of this test.
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;
void recordingHandler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (type == QtWarningMsg && ctx.category && qstrcmp(ctx.category, "qorv.core.store") == 0)
        g_warnings.append(msg);
    if (g_previous)
        g_previous(type, ctx, msg);
}
} // namespace

class TestDamagedBox : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    std::unique_ptr<LocalStore> openStore() { return qorvtest::openStore(m_dir->path()); }

    std::optional<QByteArray> keyOf(bool encrypted) { return encrypted ? std::optional(KeyA) : std::nullopt; }

    void fill(bool encrypted)
    {
        auto store = openStore();
        auto box = store->openBox(QStringLiteral("Tillora"), keyOf(encrypted));
        QVERIFY2(box, qPrintable(store->lastError()));
        QVERIFY(box->put("key_token", QStringLiteral("token")));
        QVERIFY(box->put("key_secret", Secret));
        QVERIFY(box->put("key_last_user",
            QVariant::fromValue(std::make_shared<LastUser>(
                LastUser{7, 1024, QStringLiteral("Đỗ Thùy Linh"), QStringLiteral("linh"), {}, {}, {}}))));
        QVERIFY(box->put(5, QStringLiteral("năm")));
    }

private Q_SLOTS:
    void initTestCase() { g_previous = qInstallMessageHandler(recordingHandler); }
    void cleanupTestCase() { qInstallMessageHandler(g_previous); }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        g_warnings.clear();
    }
    void cleanup() { m_dir.reset(); }

    void damagedEntryIsLeftOutAndKept_data()
    {
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("mask");
        // Plain: the value tag (4, a text) becomes 132, no tag at all; the length's low byte
        // grows past the bytes there are.
        QTest::newRow("plain, value tag") << false << 0 << 0x80;
        QTest::newRow("plain, text length") << false << 1 << 0x40;
        // Encrypted: any changed bit fails the authentication (nonce, ciphertext, tag).
        QTest::newRow("encrypted, nonce") << true << 3 << 0x01;
        QTest::newRow("encrypted, ciphertext") << true << 14 << 0x10;
        QTest::newRow("encrypted, tag") << true << -1 << 0x01;
    }
    void damagedEntryIsLeftOutAndKept()
    {
        QFETCH(bool, encrypted);
        QFETCH(int, byte);
        QFETCH(int, mask);
        fill(encrypted);
        QVERIFY(flipBit(m_dir->path(), "Tillora", "key_secret", byte, quint8(mask)));
        const QByteArray damaged = qorvtest::storedValue(m_dir->path(), "Tillora", "key_secret");

        {
            auto store = openStore();
            auto box = store->openBox(QStringLiteral("Tillora"), keyOf(encrypted));
            QVERIFY2(box, qPrintable(store->lastError()));
            QCOMPARE(store->lastErrorCode(), StoreError::None);
            // The rest of the box opened.
            QCOMPARE(box->length(), 3);
            QCOMPARE(box->get("key_token").toString(), QStringLiteral("token"));
            QCOMPARE(*box->getRecord<LastUser>("key_last_user")->fullname, QStringLiteral("Đỗ Thùy Linh"));
            QCOMPARE(box->get(5).toString(), QStringLiteral("năm"));
            QVERIFY(!box->containsKey("key_secret"));
            // Reported: the key and why, once in the log, never the value.
            QCOMPARE(box->unreadable().size(), 1);
            QCOMPARE(box->unreadable().first().key, BoxKey("key_secret"));
            QCOMPARE(box->unreadable().first().code, StoreError::Corrupt);
            QVERIFY(!box->unreadable().first().reason.isEmpty());
            QCOMPARE(g_warnings.size(), 1);
            QVERIFY2(g_warnings.first().contains(QLatin1String("Tillora"))
                    && g_warnings.first().contains(QLatin1String("key_secret")),
                qPrintable(g_warnings.first()));
            QVERIFY(!g_warnings.first().contains(Secret));
            // Kept aside, byte for byte.
            const auto kept = store->quarantined(QStringLiteral("Tillora"));
            QCOMPARE(kept.size(), 1);
            QCOMPARE(kept.first().key, BoxKey("key_secret"));
            QCOMPARE(kept.first().bytes, damaged);
            QVERIFY(kept.first().seenMs > 0);
            QVERIFY(store->quarantined(QStringLiteral("Other")).isEmpty());
        }
        {
            // Opened again, the same bytes are reported again and kept once.
            auto store = openStore();
            auto box = store->openBox(QStringLiteral("Tillora"), keyOf(encrypted));
            QVERIFY(box);
            QCOMPARE(box->unreadable().size(), 1);
            QCOMPARE(store->quarantined(QStringLiteral("Tillora")).size(), 1);
            // A new value replaces the damaged one.
            QVERIFY(box->put("key_secret", QStringLiteral("mới")));
        }
        auto store = openStore();
        auto box = store->openBox(QStringLiteral("Tillora"), keyOf(encrypted));
        QVERIFY(box);
        QVERIFY(box->unreadable().isEmpty());
        QCOMPARE(box->get("key_secret").toString(), QStringLiteral("mới"));
        QCOMPARE(box->length(), 4);
        // The copy stays for diagnosis.
        QCOMPARE(store->quarantined(QStringLiteral("Tillora")).size(), 1);
    }

    void unreadableIntegerKeyIsNotHandedOutAgain()
    {
        {
            auto store = openStore();
            auto box = store->openBox(QStringLiteral("Orders"));
            QCOMPARE(box->add(QStringLiteral("một")), std::optional<qint64>(0));
            QCOMPARE(box->add(QStringLiteral("hai")), std::optional<qint64>(1));
        }
        QVERIFY(qorvtest::tamper(m_dir->path(), "UPDATE entries SET value = X'FF' WHERE box = 'Orders' AND key = 1"));
        auto store = openStore();
        auto box = store->openBox(QStringLiteral("Orders"));
        QVERIFY(box);
        QCOMPARE(box->keys(), QList<BoxKey>{BoxKey(0)});
        QCOMPARE(box->unreadable().size(), 1);
        QCOMPARE(box->unreadable().first().key, BoxKey(1));
        // add() goes past the unreadable key instead of writing over its bytes.
        QCOMPARE(box->add(QStringLiteral("ba")), std::optional<qint64>(2));
        QCOMPARE(store->quarantined(QStringLiteral("Orders")).first().bytes, QByteArray("\xFF"));
    }

    void damagedKeyCheckDoesNotLockTheBoxOut()
    {
        fill(true);
        QVERIFY(qorvtest::tamper(m_dir->path(),
            "UPDATE boxes SET cipher_check = CAST(zeroblob(length(cipher_check)) AS BLOB) WHERE name = 'Tillora'"));
        {
            auto store = openStore();
            // Another key opens none of the values: still the wrong key.
            QVERIFY(!store->openBox(QStringLiteral("Tillora"), KeyB));
            QCOMPARE(store->lastErrorCode(), StoreError::WrongKey);
            // The right key opens them: the check was damaged, and is rewritten.
            auto box = store->openBox(QStringLiteral("Tillora"), KeyA);
            QVERIFY2(box, qPrintable(store->lastError()));
            QCOMPARE(box->get("key_secret").toString(), Secret);
        }
        g_warnings.clear();
        auto store = openStore();
        QVERIFY(store->openBox(QStringLiteral("Tillora"), KeyA));
        QVERIFY(g_warnings.isEmpty());
    }

    void damagedCheckOfAnEmptyBoxStaysTheWrongKey()
    {
        {
            auto store = openStore();
            QVERIFY(store->openBox(QStringLiteral("Tillora"), KeyA));
        }
        QVERIFY(qorvtest::tamper(m_dir->path(),
            "UPDATE boxes SET cipher_check = CAST(zeroblob(length(cipher_check)) AS BLOB) WHERE name = 'Tillora'"));
        auto store = openStore();
        // Nothing tells the right key from another: the box is not taken over by either.
        QVERIFY(!store->openBox(QStringLiteral("Tillora"), KeyA));
        QCOMPARE(store->lastErrorCode(), StoreError::WrongKey);
    }

    void statementThatCannotBePreparedIsAnError()
    {
        QString error;
        bool locked = false;
        {
            auto db = StoreDatabase::open(QFile::decodeName(qorvtest::storeFile(m_dir->path())), &error, &locked);
            QVERIFY2(db, qPrintable(error));
            StoreDatabase::Query q(*db, "SELECT value FROM no_such_table");
            QVERIFY(!q.next());
            QVERIFY(q.failed());
            QVERIFY(!q.run());
        }
        fill(false);
        // The entries table loses a column the load reads: its statement cannot be prepared.
        QVERIFY(qorvtest::alterSchema(m_dir->path(), "ALTER TABLE entries RENAME COLUMN value TO stored"));
        auto store = openStore();
        QVERIFY(!store->openBox(QStringLiteral("Tillora")));
        QCOMPARE(store->lastErrorCode(), StoreError::Io);
        QVERIFY(!store->isBoxOpen(QStringLiteral("Tillora")));
    }

    void storeThatCannotTellHasTheBox()
    {
        fill(false);
        QVERIFY(qorvtest::alterSchema(m_dir->path(), "ALTER TABLE boxes RENAME COLUMN name TO box_name"));
        auto store = openStore();
        // Unknown is not "absent": a new box key is never made on such an answer.
        QVERIFY(store->hasBox(QStringLiteral("never made")));
        QVERIFY(!store->openBox(QStringLiteral("Tillora")));
        QCOMPARE(store->lastErrorCode(), StoreError::Io);
        LocalStore closed;
        QVERIFY(closed.hasBox(QStringLiteral("Tillora")));
    }
};

QTEST_GUILESS_MAIN(TestDamagedBox)
#include "tst_damagedbox.moc"
