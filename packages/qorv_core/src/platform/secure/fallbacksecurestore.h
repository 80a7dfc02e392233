#pragma once

#include "memorysecurestore.h"
#include "securestore.h"

#include <memory>

namespace qorv {

/// The application's secure store: the credential service while it answers, and memory for the
/// rest of the run from the first time it is unavailable, so the application still works on a bare
/// session (the remembered login then lasts only for this run). The switch is logged once.
class FallbackSecureStore final : public SecureStore
{
public:
    explicit FallbackSecureStore(std::unique_ptr<SecureStore> primary);

    QCoro::Task<SecretResult> read(QString key) override;
    QCoro::Task<SecretResult> write(QString key, QString value) override;
    QCoro::Task<SecretResult> remove(QString key) override;

    /// True once the credential service was found missing: values are kept in memory only.
    [[nodiscard]] bool usingFallback() const { return m_fallback; }

private:
    void switchToMemory(const QString &why);

    std::unique_ptr<SecureStore> m_primary;
    MemorySecureStore m_memory;
    bool m_fallback = false;
};

} // namespace qorv
