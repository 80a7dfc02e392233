#include "platform/secure/boxkeyprovider.h"
#include "platform/secure/fallbacksecurestore.h"
#include "platform/secure/memorysecurestore.h"
#include "platform/store/localstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace qorv;

namespace {
int modeOf(const QString &path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 0777);
}

/// Counts the warnings of the secure-store category.
int g_secureWarnings = 0;
QtMessageHandler g_previous = nullptr;
void countingHandler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (type == QtWarningMsg && ctx.category && qstrcmp(ctx.category, "qorv.core.secure") == 0
        && msg.contains(QLatin1String("No credential service")))
        ++g_secureWarnings;
    if (g_previous)
        g_previous(type, ctx, msg);
}

/// A store without a credential service, as on a bare session.
std::unique_ptr<FallbackSecureStore> bareMachine()
{
    auto primary = std::make_unique<MemorySecureStore>();
    primary->setUnavailable(true);
    return std::make_unique<FallbackSecureStore>(std::move(primary));
}
} // namespace

class TestSecureStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

private Q_SLOTS:
    void initTestCase() { g_previous = qInstallMessageHandler(countingHandler); }
    void cleanupTestCase() { qInstallMessageHandler(g_previous); }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        g_secureWarnings = 0;
    }

    void memoryStore()
    {
        MemorySecureStore store;
        QCOMPARE(
            QCoro::waitFor(store.read(QStringLiteral("key_login_user_name"))).status, SecretResult::Status::NotFound);
        QVERIFY(QCoro::waitFor(store.write(QStringLiteral("key_login_user_name"), QStringLiteral("thu.ngan"))).ok());
        const SecretResult r = QCoro::waitFor(store.read(QStringLiteral("key_login_user_name")));
        QVERIFY(r.ok());
        QCOMPARE(r.value, QStringLiteral("thu.ngan"));
        QVERIFY(QCoro::waitFor(store.remove(QStringLiteral("key_login_user_name"))).ok());
        QVERIFY(QCoro::waitFor(store.remove(QStringLiteral("never written"))).ok());
        QCOMPARE(
            QCoro::waitFor(store.read(QStringLiteral("key_login_user_name"))).status, SecretResult::Status::NotFound);
    }

    void fallbackStaysOnAWorkingService()
    {
        auto primary = std::make_unique<MemorySecureStore>();
        MemorySecureStore *service = primary.get();
        FallbackSecureStore store(std::move(primary));
        QVERIFY(QCoro::waitFor(store.write(QStringLiteral("key_login_password"), QStringLiteral("Mật khẩu 1"))).ok());
        QCOMPARE(QCoro::waitFor(store.read(QStringLiteral("key_login_password"))).value, QStringLiteral("Mật khẩu 1"));
        QVERIFY(!store.usingFallback());
        QCOMPARE(service->entries().value(QStringLiteral("key_login_password")), QStringLiteral("Mật khẩu 1"));
        QCOMPARE(g_secureWarnings, 0);
    }

    void noServiceKeepsLoginForTheSessionAndLogsOnce()
    {
        auto store = bareMachine();
        QVERIFY(QCoro::waitFor(store->write(QStringLiteral("key_login_user_name"), QStringLiteral("linh"))).ok());
        QVERIFY(store->usingFallback());
        QVERIFY(QCoro::waitFor(store->write(QStringLiteral("key_login_password"), QStringLiteral("pw"))).ok());
        QCOMPARE(QCoro::waitFor(store->read(QStringLiteral("key_login_user_name"))).value, QStringLiteral("linh"));
        QVERIFY(QCoro::waitFor(store->remove(QStringLiteral("key_login_password"))).ok());
        QCOMPARE(
            QCoro::waitFor(store->read(QStringLiteral("key_login_password"))).status, SecretResult::Status::NotFound);
        QCOMPARE(g_secureWarnings, 1);

        // A new run (a new store) remembers nothing.
        auto nextRun = bareMachine();
        QCOMPARE(QCoro::waitFor(nextRun->read(QStringLiteral("key_login_user_name"))).status,
            SecretResult::Status::NotFound);
    }

    void boxKeyInTheSecureStore()
    {
        auto primary = std::make_unique<MemorySecureStore>();
        MemorySecureStore *service = primary.get();
        FallbackSecureStore secure(std::move(primary));
        BoxKeyProvider provider(secure, m_dir->path());
        const auto key = QCoro::waitFor(provider.boxKey());
        QVERIFY2(key, qPrintable(provider.lastError()));
        QCOMPARE(key->size(), 32);
        QVERIFY(*key != QByteArray(32, '\0'));
        const QString stored = service->entries().value(QLatin1String(BoxKeyProvider::SecretName));
        QCOMPARE(QByteArray::fromBase64(stored.toLatin1()), *key);
        QVERIFY(!QFile::exists(provider.keyFilePath()));

        // The next start finds the same key.
        BoxKeyProvider again(secure, m_dir->path());
        QCOMPARE(QCoro::waitFor(again.boxKey()), key);

        // Another machine gets another key.
        FallbackSecureStore other(std::make_unique<MemorySecureStore>());
        QTemporaryDir otherDir;
        BoxKeyProvider otherProvider(other, otherDir.path());
        const auto otherKey = QCoro::waitFor(otherProvider.boxKey());
        QVERIFY(otherKey && *otherKey != *key);
        QCOMPARE(g_secureWarnings, 0);
    }

    void boxKeyFileWithoutAService()
    {
        QByteArray first;
        {
            auto secure = bareMachine();
            BoxKeyProvider provider(*secure, m_dir->path());
            const auto key = QCoro::waitFor(provider.boxKey());
            QVERIFY2(key, qPrintable(provider.lastError()));
            QCOMPARE(key->size(), 32);
            first = *key;
            QVERIFY(QFile::exists(provider.keyFilePath()));
            QCOMPARE(modeOf(provider.keyFilePath()), 0600);
            QFile f(provider.keyFilePath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), first);
        }
        QCOMPARE(g_secureWarnings, 1);
        // The next run reads the file; and once the file exists it stays the key's home even when a
        // credential service shows up (the box depends on this key).
        auto secure = bareMachine();
        BoxKeyProvider again(*secure, m_dir->path());
        QCOMPARE(QCoro::waitFor(again.boxKey()), std::optional<QByteArray>(first));
        auto primary = std::make_unique<MemorySecureStore>();
        MemorySecureStore *service = primary.get();
        FallbackSecureStore withService(std::move(primary));
        BoxKeyProvider withServiceProvider(withService, m_dir->path());
        QCOMPARE(QCoro::waitFor(withServiceProvider.boxKey()), std::optional<QByteArray>(first));
        QCOMPARE(service->operations(), 0);
    }

    void keyFileInAStoreFolder()
    {
        // The key file sits in the store's own 0700 folder, beside the database.
        const QString folder = m_dir->path() + QStringLiteral("/QORV Tillora");
        LocalStore store;
        QVERIFY(store.open(folder));
        auto secure = bareMachine();
        BoxKeyProvider provider(*secure, folder);
        const auto key = QCoro::waitFor(provider.boxKey());
        QVERIFY(key);
        QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(folder + QStringLiteral("/box.key")), 0600);
        auto box = store.openBox(QStringLiteral("Tillora"), *key);
        QVERIFY(box);
        QVERIFY(box->put("key_token", QStringLiteral("t")));
    }

    void existingBoxIsNeverGivenANewKey()
    {
        // The box exists, its key is gone (keyring wiped) or out of reach (no service this run):
        // a new key could not open it, so the provider reports the loss instead.
        auto primary = std::make_unique<MemorySecureStore>();
        MemorySecureStore *service = primary.get();
        FallbackSecureStore wiped(std::move(primary));
        BoxKeyProvider provider(wiped, m_dir->path());
        QVERIFY(!QCoro::waitFor(provider.boxKey(false)));
        QVERIFY(!provider.lastError().isEmpty());
        QVERIFY(service->entries().isEmpty());

        auto bare = bareMachine();
        BoxKeyProvider bareProvider(*bare, m_dir->path());
        QVERIFY(!QCoro::waitFor(bareProvider.boxKey(false)));
        QVERIFY(!QFile::exists(bareProvider.keyFilePath()));

        // Once it was made, the key is found whatever mayCreate says.
        BoxKeyProvider first(wiped, m_dir->path());
        const auto key = QCoro::waitFor(first.boxKey());
        QVERIFY(key);
        QCOMPARE(QCoro::waitFor(provider.boxKey(false)), key);
    }

    void damagedKeysAreReported_data()
    {
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("secret not base64") << QStringLiteral("***") << QByteArray();
        QTest::newRow("secret too short") << QString::fromLatin1(QByteArray(16, 'k').toBase64()) << QByteArray();
        QTest::newRow("file too short") << QString() << QByteArray(31, 'k');
        QTest::newRow("file too long") << QString() << QByteArray(33, 'k');
    }
    void damagedKeysAreReported()
    {
        QFETCH(QString, secret);
        QFETCH(QByteArray, file);
        auto primary = std::make_unique<MemorySecureStore>();
        if (!secret.isEmpty())
            QCoro::waitFor(primary->write(QLatin1String(BoxKeyProvider::SecretName), secret));
        FallbackSecureStore secure(std::move(primary));
        BoxKeyProvider provider(secure, m_dir->path());
        if (!file.isEmpty()) {
            QFile f(provider.keyFilePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        QVERIFY(!QCoro::waitFor(provider.boxKey()));
        QVERIFY(!provider.lastError().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSecureStore)
#include "tst_securestore.moc"
