#include "keychainsecurestore.h"

#include <QCoroSignal>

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

SecretResult outcome(const QKeychain::Job &job, bool absentIsOk)
{
    const QString why = QStringLiteral("%1 (%2)").arg(job.errorString()).arg(int(job.error()));
    switch (job.error()) {
    case QKeychain::NoError: return SecretResult::done();
    case QKeychain::EntryNotFound: return absentIsOk ? SecretResult::done() : SecretResult::notFound();
    case QKeychain::CouldNotDeleteEntry: return SecretResult::failed(why);
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
    case QKeychain::OtherError:
        // No session bus, no Secret Service, or a locked keyring nobody can unlock: all mean
        // this machine has no usable credential service.
        break;
    }
    return SecretResult::unavailable(why);
}
} // namespace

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
