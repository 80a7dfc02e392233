#include "keychainsecurestore.h"

#include <QCoroSignal>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <qt6keychain/keychain.h>

#include <memory>

namespace qorv {

namespace {
struct LaterDelete
{
    // The job resumes us from inside its own finished signal: never delete it there.
    void operator()(QObject *o) const { o->deleteLater(); }
};
template<class J> using JobPtr = std::unique_ptr<J, LaterDelete>;

template<class J> JobPtr<J> makeJob(const QString &service, const QString &key)
{
    JobPtr<J> job(new J(service));
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

/// Runs the job and waits for it; the wait is armed before start(), so an early finish is seen.
QCoro::Task<> run(QKeychain::Job *job)
{
    auto finished = qCoro(job, &QKeychain::Job::finished);
    job->start();
    co_await std::move(finished);
}

constexpr QLatin1String SecretsName("org.freedesktop.secrets");
/// How long the Secret Service may take to name its default collection; it has just answered the
/// job, so a longer wait means it is stuck, and then it is taken as having one.
constexpr int AliasTimeoutMs = 2000;

/// Whether this session has a credential service to ask: a session bus with a Secret Service (or
/// a KDE wallet) on it, running or ready to be started. Asked after a failure only.
bool serviceThere()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusConnectionInterface *daemon = bus.interface();
    if (!daemon)
        return false;
    const QStringList names{
        QString(SecretsName), QStringLiteral("org.kde.kwalletd5"), QStringLiteral("org.kde.kwalletd6")};
    for (const QString &name : names) {
        if (daemon->isServiceRegistered(name).value())
            return true;
    }
    const QStringList activatable = daemon->activatableServiceNames().value();
    for (const QString &name : names) {
        if (activatable.contains(name))
            return true;
    }
    return false;
}

/// Whether the running Secret Service has a default collection to store in. Without one (a keyring
/// never set up, which cannot show the prompt that would create it) every write fails at once, and
/// the next start would fail the same way. Only a clear "none" (the alias names "/") says so; no
/// Secret Service running (a wallet instead), an error or no answer counts as having one.
QCoro::Task<bool> defaultCollectionThere()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusConnectionInterface *daemon = bus.interface();
    if (!daemon || !daemon->isServiceRegistered(SecretsName).value())
        co_return true;
    QDBusMessage call = QDBusMessage::createMethodCall(SecretsName, QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("ReadAlias"));
    call << QStringLiteral("default");
    QDBusPendingCallWatcher watcher(bus.asyncCall(call, AliasTimeoutMs));
    if (!watcher.isFinished())
        co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
    const QDBusPendingReply<QDBusObjectPath> alias = watcher;
    co_return alias.isError() || alias.value().path() != QLatin1String("/");
}

QCoro::Task<SecretResult> outcome(const QKeychain::Job &job, bool absentIsOk)
{
    QString why = QStringLiteral("%1 (%2)").arg(job.errorString()).arg(int(job.error()));
    switch (job.error()) {
    case QKeychain::NoError: co_return SecretResult::done();
    case QKeychain::EntryNotFound: co_return absentIsOk ? SecretResult::done() : SecretResult::notFound();
    default: break;
    }
    using Service = KeychainSecureStore::Service;
    const int error = int(job.error());
    const auto statusWith = [error](Service s) { return KeychainSecureStore::statusOf(error, s); };
    // The session is looked at (bus calls) only when the error alone does not tell.
    Service service = Service::There;
    if (statusWith(Service::Missing) != statusWith(Service::There)
        || statusWith(Service::NoCollection) != statusWith(Service::There)) {
        if (!serviceThere())
            service = Service::Missing;
        else if (!co_await defaultCollectionThere())
            service = Service::NoCollection;
    }
    if (statusWith(service) != SecretResult::Status::Unavailable)
        co_return SecretResult::failed(why);
    if (service == Service::NoCollection)
        why += QStringLiteral(": the Secret Service has no default collection");
    co_return SecretResult::unavailable(why);
}
} // namespace

SecretResult::Status KeychainSecureStore::statusOf(int keychainError, Service service)
{
    const auto failure = service == Service::There ? SecretResult::Status::Failed : SecretResult::Status::Unavailable;
    switch (QKeychain::Error(keychainError)) {
    case QKeychain::NoError: return SecretResult::Status::Ok;
    case QKeychain::EntryNotFound: return SecretResult::Status::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented: return SecretResult::Status::Unavailable;
    case QKeychain::CouldNotDeleteEntry: return SecretResult::Status::Failed;
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
    case QKeychain::OtherError:
        // QtKeychain reports a missing session bus or Secret Service as OtherError too, and so a
        // keyring with no collection, which fails every write at once when it cannot show the
        // prompt to create one: the session is looked at. With a service that has somewhere to
        // store, the failure is taken as passing (a locked keyring, a dismissed prompt, a busy
        // service).
        return failure;
    }
    return failure;
}

KeychainSecureStore::KeychainSecureStore(QString service)
    : m_service(std::move(service))
{
}

QCoro::Task<SecretResult> KeychainSecureStore::read(QString key)
{
    auto job = makeJob<QKeychain::ReadPasswordJob>(m_service, key);
    co_await run(job.get());
    SecretResult r = co_await outcome(*job, false);
    if (r.ok())
        r.value = job->textData();
    co_return r;
}

QCoro::Task<SecretResult> KeychainSecureStore::write(QString key, QString value)
{
    auto job = makeJob<QKeychain::WritePasswordJob>(m_service, key);
    job->setTextData(value);
    co_await run(job.get());
    co_return co_await outcome(*job, false);
}

QCoro::Task<SecretResult> KeychainSecureStore::remove(QString key)
{
    auto job = makeJob<QKeychain::DeletePasswordJob>(m_service, key);
    co_await run(job.get());
    co_return co_await outcome(*job, true);
}

} // namespace qorv
