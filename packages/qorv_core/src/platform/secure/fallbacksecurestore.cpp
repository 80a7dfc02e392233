#include "fallbacksecurestore.h"

#include "securelog.h"

namespace qorv {

FallbackSecureStore::FallbackSecureStore(std::unique_ptr<SecureStore> primary)
    : m_primary(std::move(primary))
{
}

void FallbackSecureStore::switchToMemory(const QString &why)
{
    if (m_fallback)
        return;
    m_fallback = true;
    qCWarning(lcSecure).noquote() << "No credential service on this machine (" + why
            + "): the remembered login is kept for this session only, and the box key is kept in a"
              " file of the store folder that only this user can read.";
}

QCoro::Task<SecretResult> FallbackSecureStore::read(QString key)
{
    if (!m_fallback) {
        SecretResult r = co_await m_primary->read(key);
        if (r.status != SecretResult::Status::Unavailable)
            co_return r;
        switchToMemory(r.error);
    }
    SecretResult kept = co_await m_memory.read(key);
    co_return kept;
}

QCoro::Task<SecretResult> FallbackSecureStore::write(QString key, QString value)
{
    if (!m_fallback) {
        SecretResult r = co_await m_primary->write(key, value);
        if (r.status != SecretResult::Status::Unavailable)
            co_return r;
        switchToMemory(r.error);
    }
    SecretResult kept = co_await m_memory.write(key, value);
    co_return kept;
}

QCoro::Task<SecretResult> FallbackSecureStore::remove(QString key)
{
    if (!m_fallback) {
        SecretResult r = co_await m_primary->remove(key);
        if (r.status != SecretResult::Status::Unavailable)
            co_return r;
        switchToMemory(r.error);
    }
    SecretResult kept = co_await m_memory.remove(key);
    co_return kept;
}

} // namespace qorv
