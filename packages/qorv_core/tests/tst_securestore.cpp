#include "platform/async/promise.h"
#include "platform/secure/boxkeyprovider.h"
#include "platform/secure/fallbacksecurestore.h"
#include "platform/secure/keychainsecurestore.h"
#include "platform/secure/memorysecurestore.h"
#include "platform/secure/securestorage.h"
#include "platform/store/localstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <qt6keychain/keychain.h>

#include <sys/stat.h>

using namespace qorv;

Q_DECLARE_METATYPE(qorv::SecretResult::Status)
Q_DECLARE_METATYPE(qorv::KeychainSecureStore::Service)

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

/// A keyring that does not answer (it waits on a prompt nobody sees) until told to: each
/// operation then gets the answer of the secrets it holds.
class SilentSecureStore final : public SecureStore
{
public:
    QCoro::Task<SecretResult> read(QString key) override
    {
        co_await gate();
        co_return co_await m_memory.read(key);
    }
    QCoro::Task<SecretResult> write(QString key, QString value) override
    {
        co_await gate();
        co_return co_await m_memory.write(key, value);
    }
    QCoro::Task<SecretResult> remove(QString key) override
    {
        co_await gate();
        co_return co_await m_memory.remove(key);
    }

    void setSilent(bool silent) { m_silent = silent; }
    /// Answers every operation still waiting.
    void answerLate()
    {
        const auto waiting = std::exchange(m_waiting, {});
        for (const auto &p : waiting)
            p.resolve(true);
    }
    [[nodiscard]] int asked() const { return m_asked; }
    [[nodiscard]] MemorySecureStore &memory() { return m_memory; }

private:
    QCoro::Task<> gate()
    {
        ++m_asked;
        if (!m_silent)
            co_return;
        const Promise<bool> answer;
        m_waiting.append(answer);
        co_await answer;
    }

    MemorySecureStore m_memory;
    QList<Promise<bool>> m_waiting;
    bool m_silent = true;
    int m_asked = 0;
};

/// A keyring that reads (it finds nothing) but refuses every write, the way QtKeychain's error
/// reads in the session given: a keyring with no collection to store in, a locked one, a dismissed
/// prompt, a busy service. Until told to store again.
class RefusingKeyring final : public SecureStore
{
public:
    RefusingKeyring(int keychainError, KeychainSecureStore::Service service)
        : m_refusal{KeychainSecureStore::statusOf(keychainError, service), {},
            QStringLiteral("keychain error %1").arg(keychainError)}
    {
    }

    QCoro::Task<SecretResult> read(QString key) override
    {
        ++m_asked;
        co_return co_await m_memory.read(key);
    }
    QCoro::Task<SecretResult> write(QString key, QString value) override
    {
        ++m_asked;
        if (m_refusing)
            co_return m_refusal;
        co_return co_await m_memory.write(key, value);
    }
    QCoro::Task<SecretResult> remove(QString key) override
    {
        ++m_asked;
        co_return co_await m_memory.remove(key);
    }

    void setRefusing(bool refusing) { m_refusing = refusing; }
    [[nodiscard]] int asked() const { return m_asked; }
    [[nodiscard]] const MemorySecureStore &memory() const { return m_memory; }

private:
    MemorySecureStore m_memory;
    SecretResult m_refusal;
    bool m_refusing = true;
    int m_asked = 0;
};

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

    void heldStorageWaitsThenGoesOnInTheOrderAsked()
    {
        auto &storage = SecureStorage::instance();
        auto service = std::make_shared<MemorySecureStore>();
        storage.setStore(service);
        // GIVEN the storage held (the first start does so until the login page is on the screen)
        storage.hold();
        storage.hold(); // once is enough: one release lets everything go
        QVERIFY(storage.isHeld());
        QStringList done;
        std::optional<QString> readBack;
        const auto asked = [&]() -> QCoro::Task<> {
            const bool written
                = co_await storage.saveData(QStringLiteral("key_login_user_name"), QStringLiteral("linh"));
            done << (written ? QStringLiteral("write") : QStringLiteral("write failed"));
        };
        const auto read = [&]() -> QCoro::Task<> {
            readBack = co_await storage.readData(QStringLiteral("key_login_user_name"));
            done << QStringLiteral("read");
        };
        const auto removed = [&]() -> QCoro::Task<> {
            const bool gone = co_await storage.deleteData(QStringLiteral("key_login_password"));
            done << (gone ? QStringLiteral("delete") : QStringLiteral("delete failed"));
        };
        auto first = asked();
        auto second = read();
        auto third = removed();
        // WHEN nothing releases it THEN nothing reaches the store, and nothing fails
        QTest::qWait(30);
        QVERIFY(done.isEmpty());
        QVERIFY(service->entries().isEmpty());
        // WHEN released THEN all of it goes on, in its order (the read sees the write)
        storage.release();
        QTRY_COMPARE(done, (QStringList{QStringLiteral("write"), QStringLiteral("read"), QStringLiteral("delete")}));
        QCOMPARE(readBack, std::optional<QString>(QStringLiteral("linh")));
        QCOMPARE(service->entries().value(QStringLiteral("key_login_user_name")), QStringLiteral("linh"));
        // ...and from then on nothing waits.
        QVERIFY(!storage.isHeld());
        QVERIFY(QCoro::waitFor(storage.saveData(QStringLiteral("key_login_password"), QStringLiteral("pw"))));
        storage.release(); // releasing a storage not held changes nothing
        QCOMPARE(QCoro::waitFor(storage.readData(QStringLiteral("key_login_password"))),
            std::optional<QString>(QStringLiteral("pw")));
        storage.setStore(nullptr);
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
        QTest::addColumn<bool>("boxExists");
        // With an encrypted box behind it, a damaged key is reported and left as it is.
        QTest::newRow("secret not base64") << QStringLiteral("***") << QByteArray() << true;
        QTest::newRow("secret too short")
            << QString::fromLatin1(QByteArray(16, 'k').toBase64()) << QByteArray() << true;
        QTest::newRow("file empty") << QString() << QByteArray("") << true;
        QTest::newRow("file too short") << QString() << QByteArray(31, 'k') << true;
        QTest::newRow("file too long") << QString() << QByteArray(33, 'k') << true;
    }
    void damagedKeysAreReported()
    {
        QFETCH(QString, secret);
        QFETCH(QByteArray, file);
        QFETCH(bool, boxExists);
        auto primary = std::make_unique<MemorySecureStore>();
        MemorySecureStore *service = primary.get();
        if (!secret.isEmpty())
            QCoro::waitFor(primary->write(QLatin1String(BoxKeyProvider::SecretName), secret));
        FallbackSecureStore secure(std::move(primary));
        BoxKeyProvider provider(secure, m_dir->path());
        if (secret.isEmpty()) {
            QFile f(provider.keyFilePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        QVERIFY(!QCoro::waitFor(provider.boxKey(!boxExists)));
        QVERIFY(!provider.lastError().isEmpty());
        if (secret.isEmpty()) {
            QFile f(provider.keyFilePath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), file);
        } else {
            QCOMPARE(service->entries().value(QLatin1String(BoxKeyProvider::SecretName)), secret);
        }
    }

    void unusableKeyWithNoBoxBehindItIsReplaced_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("service");
        // What a crash between creating and writing the file leaves, on a machine without a
        // credential service and on one that has it by now.
        QTest::newRow("empty, no service") << QByteArray("") << false;
        QTest::newRow("short, no service") << QByteArray(7, 'k') << false;
        QTest::newRow("long, no service") << QByteArray(33, 'k') << false;
        QTest::newRow("empty, service") << QByteArray("") << true;
        QTest::newRow("short, service") << QByteArray(31, 'k') << true;
    }
    void unusableKeyWithNoBoxBehindItIsReplaced()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, service);
        auto primary = std::make_unique<MemorySecureStore>();
        MemorySecureStore *keyring = primary.get();
        primary->setUnavailable(!service);
        FallbackSecureStore secure(std::move(primary));
        BoxKeyProvider provider(secure, m_dir->path());
        {
            QFile f(provider.keyFilePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        const auto key = QCoro::waitFor(provider.boxKey(true));
        QVERIFY2(key, qPrintable(provider.lastError()));
        QCOMPARE(key->size(), 32);
        if (service) {
            // The key's home is the service now; the useless file is gone.
            QVERIFY(!QFile::exists(provider.keyFilePath()));
            QCOMPARE(
                QByteArray::fromBase64(keyring->entries().value(QLatin1String(BoxKeyProvider::SecretName)).toLatin1()),
                *key);
        } else {
            QFile f(provider.keyFilePath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), *key);
            QCOMPARE(modeOf(provider.keyFilePath()), 0600);
        }
        // Nothing else was left in the folder (no temporary file).
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(), service ? 0 : 1);
        // The next start finds the same key.
        BoxKeyProvider next(secure, m_dir->path());
        QCOMPARE(QCoro::waitFor(next.boxKey(false)), key);
    }

    void unusableSecretWithNoBoxBehindItIsReplaced()
    {
        auto primary = std::make_unique<MemorySecureStore>();
        MemorySecureStore *keyring = primary.get();
        QCoro::waitFor(primary->write(QLatin1String(BoxKeyProvider::SecretName), QStringLiteral("***")));
        FallbackSecureStore secure(std::move(primary));
        BoxKeyProvider provider(secure, m_dir->path());
        const auto key = QCoro::waitFor(provider.boxKey(true));
        QVERIFY2(key, qPrintable(provider.lastError()));
        QCOMPARE(QByteArray::fromBase64(keyring->entries().value(QLatin1String(BoxKeyProvider::SecretName)).toLatin1()),
            *key);
        QVERIFY(!QFile::exists(provider.keyFilePath()));
    }

    void keychainErrorsThatMoveTheKey_data()
    {
        using Service = KeychainSecureStore::Service;
        QTest::addColumn<int>("error");
        QTest::addColumn<Service>("service");
        QTest::addColumn<SecretResult::Status>("status");
        QTest::newRow("no error") << int(QKeychain::NoError) << Service::There << SecretResult::Status::Ok;
        QTest::newRow("not found") << int(QKeychain::EntryNotFound) << Service::There << SecretResult::Status::NotFound;
        // Truly absent: the application goes on without the service.
        QTest::newRow("no backend") << int(QKeychain::NoBackendAvailable) << Service::There
                                    << SecretResult::Status::Unavailable;
        QTest::newRow("not implemented") << int(QKeychain::NotImplemented) << Service::There
                                         << SecretResult::Status::Unavailable;
        QTest::newRow("other, no service on the bus")
            << int(QKeychain::OtherError) << Service::Missing << SecretResult::Status::Unavailable;
        QTest::newRow("denied, no service on the bus")
            << int(QKeychain::AccessDenied) << Service::Missing << SecretResult::Status::Unavailable;
        // A keyring with no collection to store in ("Object does not exist at path
        // .../collection/login" when no display shows the prompt that would create it) is as good
        // as none: every start would fail the same way.
        QTest::newRow("other, no collection")
            << int(QKeychain::OtherError) << Service::NoCollection << SecretResult::Status::Unavailable;
        QTest::newRow("denied, no collection")
            << int(QKeychain::AccessDenied) << Service::NoCollection << SecretResult::Status::Unavailable;
        QTest::newRow("denied by the user, no collection")
            << int(QKeychain::AccessDeniedByUser) << Service::NoCollection << SecretResult::Status::Unavailable;
        QTest::newRow("could not delete, no collection")
            << int(QKeychain::CouldNotDeleteEntry) << Service::NoCollection << SecretResult::Status::Failed;
        QTest::newRow("not found, no collection")
            << int(QKeychain::EntryNotFound) << Service::NoCollection << SecretResult::Status::NotFound;
        // Passing: the service is there and is asked again next time.
        QTest::newRow("other, service there")
            << int(QKeychain::OtherError) << Service::There << SecretResult::Status::Failed;
        QTest::newRow("denied, service there")
            << int(QKeychain::AccessDenied) << Service::There << SecretResult::Status::Failed;
        QTest::newRow("denied by the user")
            << int(QKeychain::AccessDeniedByUser) << Service::There << SecretResult::Status::Failed;
        QTest::newRow("could not delete")
            << int(QKeychain::CouldNotDeleteEntry) << Service::There << SecretResult::Status::Failed;
    }
    void keychainErrorsThatMoveTheKey()
    {
        QFETCH(int, error);
        QFETCH(KeychainSecureStore::Service, service);
        QFETCH(SecretResult::Status, status);
        QCOMPARE(KeychainSecureStore::statusOf(error, service), status);
    }

    void firstStartOnAKeyringThatCannotStore_data()
    {
        using Service = KeychainSecureStore::Service;
        QTest::addColumn<int>("error");
        QTest::addColumn<Service>("service");
        QTest::addColumn<bool>("starts");
        // No collection to store in: the key goes to the file and the application starts.
        QTest::newRow("no collection") << int(QKeychain::OtherError) << Service::NoCollection << true;
        // A keyring that can store but not now: no key this time, the splash's retry asks again.
        QTest::newRow("locked") << int(QKeychain::AccessDenied) << Service::There << false;
        QTest::newRow("prompt dismissed") << int(QKeychain::AccessDeniedByUser) << Service::There << false;
        QTest::newRow("busy") << int(QKeychain::OtherError) << Service::There << false;
    }
    void firstStartOnAKeyringThatCannotStore()
    {
        QFETCH(int, error);
        QFETCH(KeychainSecureStore::Service, service);
        QFETCH(bool, starts);
        auto keyring = std::make_shared<RefusingKeyring>(error, service);
        FallbackSecureStore secure(keyring);
        BoxKeyProvider provider(secure, m_dir->path());
        const auto key = QCoro::waitFor(provider.boxKey(true));
        QCOMPARE(bool(key), starts);
        QCOMPARE(secure.usingFallback(), starts);
        QVERIFY(keyring->memory().entries().isEmpty());
        if (starts) {
            QCOMPARE(key->size(), 32);
            QCOMPARE(g_secureWarnings, 1);
            QCOMPARE(modeOf(provider.keyFilePath()), 0600);
            QFile f(provider.keyFilePath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), *key);
            // The login is remembered for this run, in memory.
            QVERIFY(QCoro::waitFor(secure.write(QStringLiteral("key_login_user_name"), QStringLiteral("linh"))).ok());
            QCOMPARE(QCoro::waitFor(secure.read(QStringLiteral("key_login_user_name"))).value, QStringLiteral("linh"));
            // The next start finds the key in its file, without asking the keyring.
            const int asked = keyring->asked();
            FallbackSecureStore nextRun(keyring);
            BoxKeyProvider next(nextRun, m_dir->path());
            QCOMPARE(QCoro::waitFor(next.boxKey(false)), key);
            QCOMPARE(keyring->asked(), asked);
            QCOMPARE(g_secureWarnings, 1);
            return;
        }
        QVERIFY(!provider.lastError().isEmpty());
        QVERIFY(!QFile::exists(provider.keyFilePath()));
        QCOMPARE(g_secureWarnings, 0);
        // The user unlocks the keyring (or it is free again) and retries: the key lives there.
        keyring->setRefusing(false);
        const auto retried = QCoro::waitFor(provider.boxKey(true));
        QVERIFY2(retried, qPrintable(provider.lastError()));
        QCOMPARE(QByteArray::fromBase64(
                     keyring->memory().entries().value(QLatin1String(BoxKeyProvider::SecretName)).toLatin1()),
            *retried);
        QVERIFY(!QFile::exists(provider.keyFilePath()));
        QVERIFY(!secure.usingFallback());
    }

    void passingFailureLeavesTheKeyWhereItIs()
    {
        // First start: the service fails this time. No key, nothing in the clear, no switch.
        auto primary = std::make_unique<MemorySecureStore>();
        MemorySecureStore *service = primary.get();
        service->setFailing(true);
        FallbackSecureStore secure(std::move(primary));
        BoxKeyProvider provider(secure, m_dir->path());
        QVERIFY(!QCoro::waitFor(provider.boxKey(true)));
        QVERIFY(!provider.lastError().isEmpty());
        QVERIFY(!secure.usingFallback());
        QVERIFY(!QFile::exists(provider.keyFilePath()));
        QVERIFY(service->entries().isEmpty());
        QCOMPARE(g_secureWarnings, 0);

        // The retry (or the next start) asks the service again, and the key lives there.
        service->setFailing(false);
        const auto key = QCoro::waitFor(provider.boxKey(true));
        QVERIFY2(key, qPrintable(provider.lastError()));
        QVERIFY(!QFile::exists(provider.keyFilePath()));

        // With the box made: a failing service gives no key and no new one; the box keeps its key.
        service->setFailing(true);
        QVERIFY(!QCoro::waitFor(provider.boxKey(false)));
        QVERIFY(!QFile::exists(provider.keyFilePath()));
        QCOMPARE(QByteArray::fromBase64(service->entries().value(QLatin1String(BoxKeyProvider::SecretName)).toLatin1()),
            *key);
        service->setFailing(false);
        QCOMPARE(QCoro::waitFor(provider.boxKey(false)), key);
        QVERIFY(!secure.usingFallback());
    }

    void serviceThatNeverAnswersFallsBackAfterTheDeadline()
    {
        auto primary = std::make_shared<SilentSecureStore>();
        FallbackSecureStore secure(primary, std::chrono::milliseconds(50));
        // The first start: a keyring waiting on its password prompt. The key goes to the file.
        BoxKeyProvider provider(secure, m_dir->path());
        const auto key = QCoro::waitFor(provider.boxKey(true));
        QVERIFY2(key, qPrintable(provider.lastError()));
        QVERIFY(secure.usingFallback());
        QCOMPARE(g_secureWarnings, 1);
        QFile f(provider.keyFilePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), *key);
        // The rest of the run goes on in memory, without waiting again.
        const int asked = primary->asked();
        QVERIFY(QCoro::waitFor(secure.write(QStringLiteral("key_login_user_name"), QStringLiteral("linh"))).ok());
        QCOMPARE(QCoro::waitFor(secure.read(QStringLiteral("key_login_user_name"))).value, QStringLiteral("linh"));
        QCOMPARE(primary->asked(), asked);
        // The late answers change nothing.
        primary->answerLate();
        QCOMPARE(QCoro::waitFor(secure.read(QStringLiteral("key_login_user_name"))).value, QStringLiteral("linh"));
        QCOMPARE(g_secureWarnings, 1);
    }

    void boxKeyOfAnExistingBoxIsAskedForAgain()
    {
        // The box exists and its key is in the keyring, which does not answer (locked, prompting).
        auto primary = std::make_shared<SilentSecureStore>();
        QCoro::waitFor(primary->memory().write(
            QLatin1String(BoxKeyProvider::SecretName), QString::fromLatin1(QByteArray(32, 'b').toBase64())));
        FallbackSecureStore secure(primary, std::chrono::milliseconds(50));
        BoxKeyProvider provider(secure, m_dir->path());
        QVERIFY(!QCoro::waitFor(provider.boxKey(false)));
        QVERIFY(!QFile::exists(provider.keyFilePath()));
        QVERIFY(!QCoro::waitFor(provider.boxKey(false))); // the retry, still no answer
        // The user unlocks the keyring and retries: the key comes from the keyring.
        primary->setSilent(false);
        primary->answerLate();
        QCOMPARE(QCoro::waitFor(provider.boxKey(false)), std::optional<QByteArray>(QByteArray(32, 'b')));
        QVERIFY(!QFile::exists(provider.keyFilePath()));
    }
};

QTEST_GUILESS_MAIN(TestSecureStore)
#include "tst_securestore.moc"
