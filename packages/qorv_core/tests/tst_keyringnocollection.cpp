// Integration test of a credential store that cannot keep anything: runs under
// tests/common/with-keyring.sh --no-collection (a private D-Bus session whose gnome-keyring was
// never set up, with no display for the prompt that would create its login collection).
#include "platform/secure/boxkeyprovider.h"
#include "platform/secure/fallbacksecurestore.h"
#include "platform/secure/keychainsecurestore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qorv;

class TestKeyringNoCollection : public QObject
{
    Q_OBJECT

    static std::unique_ptr<KeychainSecureStore> keychain()
    {
        return std::make_unique<KeychainSecureStore>(QStringLiteral("Tillora"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (qgetenv("TILLORA_KEYRING_SESSION") != "no-collection")
            QFAIL("run this test through tests/common/with-keyring.sh --no-collection (ctest does)");
    }

    void writeFindsNoServiceToKeepIt()
    {
        auto store = keychain();
        const SecretResult written
            = QCoro::waitFor(store->write(QStringLiteral("key_login_password"), QStringLiteral("pw")));
        QCOMPARE(written.status, SecretResult::Status::Unavailable);
        QVERIFY2(written.error.contains(QLatin1String("no default collection")), qPrintable(written.error));
    }

    void firstStartKeepsTheBoxKeyInTheFile()
    {
        QTemporaryDir folder;
        QByteArray first;
        {
            FallbackSecureStore secure(keychain());
            BoxKeyProvider provider(secure, folder.path());
            const auto key = QCoro::waitFor(provider.boxKey(true));
            QVERIFY2(key, qPrintable(provider.lastError()));
            QCOMPARE(key->size(), 32);
            QVERIFY(secure.usingFallback());
            QFile f(provider.keyFilePath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), *key);
            first = *key;
        }
        // The next start, with the box made, opens it with the same key.
        FallbackSecureStore nextRun(keychain());
        BoxKeyProvider again(nextRun, folder.path());
        QCOMPARE(QCoro::waitFor(again.boxKey(false)), std::optional<QByteArray>(first));
    }
};

QTEST_GUILESS_MAIN(TestKeyringNoCollection)
#include "tst_keyringnocollection.moc"
