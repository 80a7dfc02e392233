/*
 * Puts a gate and a replaceable store in front of the session's reads, writes and deletes. Each
 * operation waits in released() while a hold is set, then picks the current store, and turns its
 * SecretResult into a bool or an optional, logging failures by key and error text.
 */
#include "securestorage.h"

#include "platform/secure/memorysecurestore.h"
#include "session/appbox/sessionlog.h"

namespace qorv {

SecureStorage &SecureStorage::instance()
{
    static SecureStorage storage;
    return storage;
}

void SecureStorage::setStore(std::shared_ptr<SecureStore> store)
{
    m_store = std::move(store);
}

SecureStore &SecureStorage::store()
{
    return *current();
}

std::shared_ptr<SecureStore> SecureStorage::current()
{
    // Also reached after setStore was given null: memory then takes over on the next use.
    if (!m_store)
        m_store = std::make_shared<MemorySecureStore>();
    return m_store;
}

void SecureStorage::hold()
{
    // Holds do not nest: a second one keeps the promise that earlier callers wait on, and a single
    // release() ends both.
    if (!m_hold)
        m_hold.emplace();
}

void SecureStorage::release()
{
    // Taken out first: what resumes may hold again, or ask again.
    const std::optional<Promise<bool>> hold = std::exchange(m_hold, std::nullopt);
    if (hold)
        hold->resolve(true);
}

QCoro::Task<> SecureStorage::released()
{
    if (!m_hold)
        co_return;
    // A copy, because release() empties m_hold before it resolves the promise.
    const Promise<bool> hold = *m_hold;
    co_await hold;
}

QCoro::Task<bool> SecureStorage::saveData(QString key, QString value)
{
    co_await released();
    // Hold the store: one installed meanwhile must not free the one still at work.
    const std::shared_ptr<SecureStore> keep = current();
    const SecretResult r = co_await keep->write(key, std::move(value));
    if (!r.ok())
        qCWarning(lcSession) << "secure storage: could not write" << key << r.error;
    co_return r.ok();
}

QCoro::Task<std::optional<QString>> SecureStorage::readData(QString key)
{
    co_await released();
    // Picked after the wait, so a store installed during the hold is the one asked.
    const std::shared_ptr<SecureStore> keep = current();
    const SecretResult r = co_await keep->read(key);
    if (r.ok())
        co_return r.value;
    // An absent key is a normal answer and stays out of the log, though the caller gets nullopt
    // for both.
    if (r.status != SecretResult::Status::NotFound)
        qCWarning(lcSession) << "secure storage: could not read" << key << r.error;
    co_return std::nullopt;
}

QCoro::Task<bool> SecureStorage::deleteData(QString key)
{
    co_await released();
    const std::shared_ptr<SecureStore> keep = current();
    const SecretResult r = co_await keep->remove(key);
    if (!r.ok())
        qCWarning(lcSession) << "secure storage: could not delete" << key << r.error;
    co_return r.ok();
}

} // namespace qorv
