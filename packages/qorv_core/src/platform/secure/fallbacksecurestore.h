#pragma once

#include "memorysecurestore.h"
#include "securestore.h"

#include <chrono>
#include <functional>
#include <memory>

namespace qorv {

/// The application's secure store: the credential service while it answers, and memory for the
/// rest of the run from the first time it is unavailable or does not answer in time, so the
/// application still works on a bare session (the remembered login then lasts only for this run).
/// The switch is logged once. A passing failure of the service (Failed) is handed back as it is
/// and does not switch: the service is asked again next time.
class FallbackSecureStore final : public SecureStore
{
public:
    /// How long the credential service may take over one operation. A keyring waiting on the user
    /// (the prompt to create its password on the first start) would otherwise hold the splash
    /// without limit; past this the run goes on without the service.
    static constexpr std::chrono::milliseconds AnswerDeadline = std::chrono::seconds(5);

    explicit FallbackSecureStore(
        std::shared_ptr<SecureStore> primary, std::chrono::milliseconds deadline = AnswerDeadline);

    QCoro::Task<SecretResult> read(QString key) override;
    QCoro::Task<SecretResult> write(QString key, QString value) override;
    QCoro::Task<SecretResult> remove(QString key) override;

    /// Reads `key` from the credential service, even after the switch to memory, and without
    /// switching: what only the service can hold (the key of a box that exists) is asked for again
    /// when the user retries. Unavailable when the service is missing or does not answer in time.
    QCoro::Task<SecretResult> readFromService(QString key);

    /// True once the credential service was found missing: values are kept in memory only.
    [[nodiscard]] bool usingFallback() const { return m_fallback; }

private:
    using Operation = std::function<QCoro::Task<SecretResult>(SecureStore &)>;
    /// The service's answer to `operation`, or Unavailable once the deadline has passed.
    QCoro::Task<SecretResult> ask(Operation operation);
    /// The service's answer, or the switch to memory and `inMemory`'s.
    QCoro::Task<SecretResult> serve(Operation operation);
    void switchToMemory(const QString &why);

    std::shared_ptr<SecureStore> m_primary;
    std::chrono::milliseconds m_deadline;
    MemorySecureStore m_memory;
    bool m_fallback = false;
};

} // namespace qorv
