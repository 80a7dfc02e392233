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
    return *held();
}

std::shared_ptr<SecureStore> SecureStorage::held()
{
    if (!m_store)
        m_store = std::make_shared<MemorySecureStore>();
    return m_store;
}

QCoro::Task<bool> SecureStorage::saveData(QString key, QString value)
{
    // Hold the store: one installed meanwhile must not free the one still at work.
    const std::shared_ptr<SecureStore> keep = held();
    const SecretResult r = co_await keep->write(key, std::move(value));
    if (!r.ok())
        qCWarning(lcSession) << "secure storage: could not write" << key << r.error;
    co_return r.ok();
}

QCoro::Task<std::optional<QString>> SecureStorage::readData(QString key)
{
    const std::shared_ptr<SecureStore> keep = held();
    const SecretResult r = co_await keep->read(key);
    if (r.ok())
        co_return r.value;
    if (r.status != SecretResult::Status::NotFound)
        qCWarning(lcSession) << "secure storage: could not read" << key << r.error;
    co_return std::nullopt;
}

QCoro::Task<bool> SecureStorage::deleteData(QString key)
{
    const std::shared_ptr<SecureStore> keep = held();
    const SecretResult r = co_await keep->remove(key);
    if (!r.ok())
        qCWarning(lcSession) << "secure storage: could not delete" << key << r.error;
    co_return r.ok();
}

} // namespace qorv
