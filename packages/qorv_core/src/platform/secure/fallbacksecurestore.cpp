/*
 * Asks a primary store under a deadline and moves to an in-memory one for the rest of the run once
 * the primary is unavailable. Read, write and remove wrap their work as an operation on whichever
 * store is passed in; serve sends it through ask to the primary and, on Unavailable, runs the same
 * operation again on m_memory. m_fallback is set once and not cleared, so later calls skip the
 * primary, except readFromService, which goes straight to ask.
 */
#include "fallbacksecurestore.h"

#include "platform/async/promise.h"
#include "platform/clock/clock.h"
#include "securelog.h"

namespace qorv {

namespace {
/// Runs one operation of the service on its own, so that the caller can stop waiting for it: the
/// operation keeps the service alive and finishes (or never does) unobserved.
QCoro::Task<> runDetached(std::shared_ptr<SecureStore> service,
    std::function<QCoro::Task<SecretResult>(SecureStore &)> operation, Promise<SecretResult> answer)
{
    SecretResult r = co_await operation(*service);
    answer.resolve(std::move(r));
}
} // namespace

FallbackSecureStore::FallbackSecureStore(std::shared_ptr<SecureStore> primary, std::chrono::milliseconds deadline)
    : m_primary(std::move(primary))
    , m_deadline(deadline)
{
}

void FallbackSecureStore::switchToMemory(const QString &why)
{
    // Operations may overlap and time out together; those after the first stop here, so the
    // warning is logged once.
    if (m_fallback)
        return;
    m_fallback = true;
    qCWarning(lcSecure).noquote() << "No credential service on this machine (" + why
            + "): the remembered login is kept for this session only, and the box key is kept in a"
              " file of the store folder that only this user can read.";
}

QCoro::Task<SecretResult> FallbackSecureStore::ask(Operation operation)
{
    const Promise<SecretResult> answer;
    runDetached(m_primary, std::move(operation), answer);
    ClockTimer deadline;
    // An operation that finished without suspending has already resolved the promise, so no timer
    // is needed.
    if (!answer.isResolved()) {
        const QString why = QStringLiteral("no answer within %1 ms").arg(m_deadline.count());
        deadline.start(
            int(m_deadline.count()), false, nullptr, [answer, why] { answer.resolve(SecretResult::unavailable(why)); });
    }
    SecretResult r = co_await answer;
    co_return r;
}

QCoro::Task<SecretResult> FallbackSecureStore::serve(Operation operation)
{
    if (!m_fallback) {
        SecretResult r = co_await ask(operation);
        if (r.status != SecretResult::Status::Unavailable)
            co_return r;
        switchToMemory(r.error);
    }
    // m_memory starts empty: a key saved in the service earlier reads as NotFound here, and a
    // write that timed out is stored here although the service may still complete it.
    SecretResult kept = co_await operation(m_memory);
    co_return kept;
}

QCoro::Task<SecretResult> FallbackSecureStore::read(QString key)
{
    return serve([key](SecureStore &s) { return s.read(key); });
}

QCoro::Task<SecretResult> FallbackSecureStore::write(QString key, QString value)
{
    return serve([key, value](SecureStore &s) { return s.write(key, value); });
}

QCoro::Task<SecretResult> FallbackSecureStore::remove(QString key)
{
    return serve([key](SecureStore &s) { return s.remove(key); });
}

QCoro::Task<SecretResult> FallbackSecureStore::readFromService(QString key)
{
    return ask([key](SecureStore &s) { return s.read(key); });
}

} // namespace qorv
