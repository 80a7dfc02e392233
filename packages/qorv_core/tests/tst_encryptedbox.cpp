/*
 * Tests encrypted boxes of the local store, from the cipher up to the bytes on disk. The cases
 * that use a store first call fill(), which writes an encrypted and a plain box and closes the
 * store again. They then work on the same folder: they scan its files, reopen it with right and
 * wrong keys, or change rows while no store is open. init() gives every case a fresh folder, so
 * damage done in one case cannot reach the next.
 */
#include "platform/store/boxcipher.h"
#include "platform/store/localstore.h"
#include "session/model/lastuser.h"
#include "session/model/sessionadapters.h"
#include "storetesthelpers.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qorv;
using qorvtest::flipBit;
using qorvtest::tamper;

namespace {
// Keys of 32 bytes are accepted; the cases below show that 16 and 31 bytes are refused.
const QByteArray KeyA = QByteArray(32, '\x11');
const QByteArray KeyB = QByteArray(32, '\x22');
const QString Token = QStringLiteral("eyJhbGciOiJIUzUxMiJ9.bí-mật-phiên");
const QString Marker = QStringLiteral("plain-marker-Cà-phê-sữa");

/// Every byte the store left on disk (database, WAL, anything else in its folder).
QByteArray bytesOnDisk(const QString &folder)
{
    QByteArray all;
    // Hidden files are listed too, but subfolders are not entered.
    QDirIterator it(folder, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        QFile f(it.next());
        // A file that cannot be opened adds nothing, so a scan proves something only together with
        // text that it is known to find.
        if (f.open(QIODevice::ReadOnly))
            all += f.readAll();
    }
    return all;
}

} // namespace

class TestEncryptedBox : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    std::unique_ptr<LocalStore> openStore() { return qorvtest::openStore(m_dir->path()); }

    // Leaves three sealed entries under KeyA and one readable marker in a plain box. The store is
    // local to this method, so callers meet the data on disk and not in an open store.
    void fill()
    {
        auto store = openStore();
        auto secret = store->openBox(QStringLiteral("Tillora"), KeyA);
        QVERIFY2(secret, qPrintable(store->lastError()));
        QVERIFY(secret->isEncrypted());
        QVERIFY(secret->put("key_token", Token));
        QVERIFY(secret->put("key_last_user",
            QVariant::fromValue(std::make_shared<LastUser>(
                LastUser{7, 1024, QStringLiteral("Đỗ Thùy Linh"), QStringLiteral("linh"), Token, {}, {}}))));
        QVERIFY(secret->put("key_other", QStringLiteral("khác")));
        auto plain = store->openBox(QStringLiteral("Plain"));
        QVERIFY(plain->put("marker", Marker));
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void cleanup() { m_dir.reset(); }

    void cipherRoundTripAndTag()
    {
        BoxCipher cipher(KeyA);
        QVERIFY(cipher.isValid());
        const auto sealed = cipher.seal("Cà phê", "aad");
        QVERIFY(sealed);
        // The text is not padded: "Cà phê" has six characters, two of them two bytes long in
        // UTF-8, so 8 bytes come on top of nonce and tag.
        QCOMPARE(sealed->size(), BoxCipher::NonceSize + QByteArray("Cà phê").size() + BoxCipher::TagSize);
        QCOMPARE(cipher.open(*sealed, "aad"), std::optional<QByteArray>("Cà phê"));
        QVERIFY(!cipher.open(*sealed, "other aad"));
        QVERIFY(!BoxCipher(KeyB).open(*sealed, "aad"));
        QByteArray flipped = *sealed;
        // The index skips the nonce, so a single bit changes right behind it.
        flipped[BoxCipher::NonceSize] = char(flipped[BoxCipher::NonceSize] ^ 1);
        QVERIFY(!cipher.open(flipped, "aad"));
        QVERIFY(!cipher.open(sealed->left(20), "aad"));
        // A new nonce every time: the same value never gives the same bytes.
        QVERIFY(*cipher.seal("Cà phê", "aad") != *sealed);
        // An optional that holds an empty array is a success and differs from the empty optional
        // of a failure.
        QCOMPARE(cipher.open(*cipher.seal("", "aad"), "aad"), std::optional<QByteArray>(""));
        QVERIFY(!BoxCipher(QByteArray(16, 'k')).isValid());
    }

    void storedBytesHoldNoPlaintext()
    {
        fill();
        const QByteArray disk = bytesOnDisk(m_dir->path());
        QVERIFY(disk.contains(Marker.toUtf8())); // the scan does see what is stored in the clear
        QVERIFY(!disk.contains(Token.toUtf8()));
        QVERIFY(!disk.contains(QStringLiteral("Đỗ Thùy Linh").toUtf8()));
        QVERIFY(!disk.contains(QStringLiteral("khác").toUtf8()));
    }

    void reopensWithItsKeyOnly()
    {
        fill();
        {
            // The inner scope destroys this store before the next one opens, so the checks after
            // it read the box from disk.
            auto store = openStore();
            auto box = store->openBox(QStringLiteral("Tillora"), KeyA);
            QVERIFY(box);
            QCOMPARE(box->get("key_token").toString(), Token);
            QCOMPARE(*box->getRecord<LastUser>("key_last_user")->fullname, QStringLiteral("Đỗ Thùy Linh"));
            // The same box cannot be had with another key while open.
            QVERIFY(!store->openBox(QStringLiteral("Tillora"), KeyB));
            QCOMPARE(store->lastErrorCode(), StoreError::WrongKey);
            QCOMPARE(store->openBox(QStringLiteral("Tillora"), KeyA), box);
        }
        auto store = openStore();
        QVERIFY(!store->openBox(QStringLiteral("Tillora"), KeyB));
        QCOMPARE(store->lastErrorCode(), StoreError::WrongKey);
        // A missing key counts as a wrong key, and so does a key for a plain box.
        QVERIFY(!store->openBox(QStringLiteral("Tillora")));
        QCOMPARE(store->lastErrorCode(), StoreError::WrongKey);
        QVERIFY(!store->openBox(QStringLiteral("Plain"), KeyA)); // never encrypted
        QCOMPARE(store->lastErrorCode(), StoreError::WrongKey);
        // A key of 31 bytes fails on its form, so the code differs from that of a wrong key.
        QVERIFY(!store->openBox(QStringLiteral("Tillora"), QByteArray(31, 'k')));
        QCOMPARE(store->lastErrorCode(), StoreError::InvalidArgument);
        QVERIFY(!store->isBoxOpen(QStringLiteral("Tillora")));
        // The right key still opens it after the failures.
        QVERIFY(store->openBox(QStringLiteral("Tillora"), KeyA));
    }

    void changedBytesLeaveTheEntryOut()
    {
        fill();
        QVERIFY(flipBit(m_dir->path(), "Tillora", "key_other", 20));
        const QByteArray damaged = qorvtest::storedValue(m_dir->path(), "Tillora", "key_other");
        auto store = openStore();
        // The box opens with its other entries; the damaged one is reported and kept aside.
        auto box = store->openBox(QStringLiteral("Tillora"), KeyA);
        QVERIFY2(box, qPrintable(store->lastError()));
        QCOMPARE(box->get("key_token").toString(), Token);
        QVERIFY(!box->containsKey("key_other"));
        QCOMPARE(box->unreadable().size(), 1);
        QCOMPARE(box->unreadable().first().key, BoxKey("key_other"));
        QCOMPARE(box->unreadable().first().code, StoreError::Corrupt);
        const auto kept = store->quarantined(QStringLiteral("Tillora"));
        QCOMPARE(kept.size(), 1);
        // The copy set aside must equal the damaged bytes exactly, so leaving the entry out loses
        // nothing.
        QCOMPARE(kept.first().bytes, damaged);
    }

    void valueMovedToAnotherKeyIsLeftOut()
    {
        fill();
        // A sealed value copied over another key's value is refused: it is bound to its key.
        QVERIFY(tamper(m_dir->path(),
            "UPDATE entries SET value = (SELECT value FROM entries WHERE box = 'Tillora' AND key = "
            "'key_other') WHERE box = 'Tillora' AND key = 'key_token'"));
        auto store = openStore();
        auto box = store->openBox(QStringLiteral("Tillora"), KeyA);
        QVERIFY(box);
        // The copied bytes are whole and were sealed with KeyA; the entry's key is the one thing
        // that does not match.
        QVERIFY(!box->containsKey("key_token"));
        QCOMPARE(box->get("key_other").toString(), QStringLiteral("khác"));
        QCOMPARE(box->unreadable().size(), 1);
        QCOMPARE(box->unreadable().first().key, BoxKey("key_token"));
        QCOMPARE(box->unreadable().first().code, StoreError::Corrupt);
    }

    void deleteAndRecreateWithANewKey()
    {
        // What a caller can do after losing the key: drop the box and start it again.
        fill();
        auto store = openStore();
        QVERIFY(!store->openBox(QStringLiteral("Tillora"), KeyB));
        // Deleting takes no key, which is what makes this way out possible once the key is lost.
        QVERIFY(store->deleteBoxFromDisk(QStringLiteral("Tillora")));
        auto box = store->openBox(QStringLiteral("Tillora"), KeyB);
        QVERIFY(box);
        // The new box starts empty, while the plain box beside it keeps its entry.
        QCOMPARE(box->length(), 0);
        QCOMPARE(store->openBox(QStringLiteral("Plain"))->get("marker").toString(), Marker);
    }
};

QTEST_GUILESS_MAIN(TestEncryptedBox)
#include "tst_encryptedbox.moc"
