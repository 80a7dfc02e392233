#include "keychainsecurestore.h"

#include <QCoroSignal>
#include <QDBusConnection>
#include <QDBusConnectionInterface>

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
    const QStringList names{QStringLiteral("org.freedesktop.secrets"), QStringLiteral("org.kde.kwalletd5"),
        QStringLiteral("org.kde.kwalletd6")};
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

SecretResult outcome(const QKeychain::Job &job, bool absentIsOk)
{
    const QString why = QStringLiteral("%1 (%2)").arg(job.errorString()).arg(int(job.error()));
    switch (job.error()) {
    case QKeychain::NoError: return SecretResult::done();
    case QKeychain::EntryNotFound: return absentIsOk ? SecretResult::done() : SecretResult::notFound();
    default: break;
    }
    const int error = int(job.error());
    // The session is looked at (two bus calls) only when the error alone does not tell.
    const bool errorTells = KeychainSecureStore::statusOf(error, true) == KeychainSecureStore::statusOf(error, false);
    const auto status = KeychainSecureStore::statusOf(error, errorTells || serviceThere());
    return status == SecretResult::Status::Unavailable ? SecretResult::unavailable(why) : SecretResult::failed(why);
}
} // namespace

SecretResult::Status KeychainSecureStore::statusOf(int keychainError, bool serviceThere)
{
    switch (QKeychain::Error(keychainError)) {
    case QKeychain::NoError: return SecretResult::Status::Ok;
    case QKeychain::EntryNotFound: return SecretResult::Status::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented: return SecretResult::Status::Unavailable;
    case QKeychain::CouldNotDeleteEntry: return SecretResult::Status::Failed;
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
    case QKeychain::OtherError:
        // QtKeychain reports a missing session bus or Secret Service as OtherError too, so the
        // session is looked at; with the service there, the failure is taken as passing (a locked
        // keyring, a dismissed prompt, a busy service).
        return serviceThere ? SecretResult::Status::Failed : SecretResult::Status::Unavailable;
    }
    return serviceThere ? SecretResult::Status::Failed : SecretResult::Status::Unavailable;
}

KeychainSecureStore::KeychainSecureStore(QString service)
    : m_service(std::move(service))
{
}

QCoro::Task<SecretResult> KeychainSecureStore::read(QString key)
{
    auto job = makeJob<QKeychain::ReadPasswordJob>(m_service, key);
    co_await run(job.get());
    SecretResult r = outcome(*job, false);
    if (r.ok())
        r.value = job->textData();
    co_return r;
}

QCoro::Task<SecretResult> KeychainSecureStore::write(QString key, QString value)
{
    auto job = makeJob<QKeychain::WritePasswordJob>(m_service, key);
    job->setTextData(value);
    co_await run(job.get());
    co_return outcome(*job, false);
}

QCoro::Task<SecretResult> KeychainSecureStore::remove(QString key)
{
    auto job = makeJob<QKeychain::DeletePasswordJob>(m_service, key);
    co_await run(job.get());
    co_return outcome(*job, true);
}

} // namespace qorv
