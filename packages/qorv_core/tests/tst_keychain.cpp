// Integration test of the operating system's credential store: runs under
// tests/common/with-keyring.sh (a private D-Bus session with an unlocked gnome-keyring).
#include "platform/secure/boxkeyprovider.h"
#include "platform/secure/fallbacksecurestore.h"
#include "platform/secure/keychainsecurestore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qorv;

// Works against the real credential service through two kinds of objects: the plain keychain
// store, and the box key provider on top of the store with a fallback. keychain() hands out a new
// object at each call, so a second one stands for the program after a restart and knows only what
// the service kept.
class TestKeychain : public QObject
{
    Q_OBJECT

    static std::unique_ptr<KeychainSecureStore> keychain()
    {
        return std::make_unique<KeychainSecureStore>(QStringLiteral("Tillora"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A failure in initTestCase makes Qt Test skip the other slots, so without the wrapper
        // script's variable no entry is written to or removed from whatever keyring the user has.
        if (qEnvironmentVariableIsEmpty("TILLORA_KEYRING_SESSION"))
            QFAIL("run this test through tests/common/with-keyring.sh (ctest does)");
    }

    void writeReadRemove()
    {
        auto store = keychain();
        QCOMPARE(store->service(), QStringLiteral("Tillora"));
        const QString key = QStringLiteral("key_login_password");
        // The entry must be absent at the start, which is why the slot ends by removing what it
        // wrote.
        QCOMPARE(QCoro::waitFor(store->read(key)).status, SecretResult::Status::NotFound);
        const SecretResult written = QCoro::waitFor(store->write(key, QStringLiteral("Mật khẩu: đặc biệt ₫")));
        QVERIFY2(written.ok(), qPrintable(written.error));
        const SecretResult read = QCoro::waitFor(store->read(key));
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.value, QStringLiteral("Mật khẩu: đặc biệt ₫"));

        // A second store object (as after a restart) reads the same entry.
        QCOMPARE(QCoro::waitFor(keychain()->read(key)).value, QStringLiteral("Mật khẩu: đặc biệt ₫"));

        QVERIFY(QCoro::waitFor(store->remove(key)).ok());
        QCOMPARE(QCoro::waitFor(store->read(key)).status, SecretResult::Status::NotFound);
        QVERIFY(QCoro::waitFor(store->remove(key)).ok()); // removing an absent key is fine
    }

    void boxKeyLivesInTheKeyring()
    {
        QTemporaryDir folder;
        FallbackSecureStore secure(keychain());
        BoxKeyProvider provider(secure, folder.path());
        const auto key = QCoro::waitFor(provider.boxKey());
        QVERIFY2(key, qPrintable(provider.lastError()));
        QCOMPARE(key->size(), 32);
        QVERIFY(!secure.usingFallback());
        QVERIFY(!QFile::exists(provider.keyFilePath()));

        FallbackSecureStore nextRun(keychain());
        BoxKeyProvider again(nextRun, folder.path());
        // The folder is the same but holds no key file, as checked above, so an equal key can only
        // have come from the keyring.
        QCOMPARE(QCoro::waitFor(again.boxKey()), key);
    }
};

QTEST_GUILESS_MAIN(TestKeychain)
#include "tst_keychain.moc"
