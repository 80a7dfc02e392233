#pragma once

#include "securestore.h"

namespace qorv {

/// The operating system's credential store through QtKeychain (the Secret Service over D-Bus on
/// Linux), with default options and no plain-text fallback of its own. Entries are kept under the
/// service name (the product name).
class KeychainSecureStore final : public SecureStore
{
public:
    /// `service`: the product name, under which the entries are listed.
    explicit KeychainSecureStore(QString service = QStringLiteral("Tillora"));

    QCoro::Task<SecretResult> read(QString key) override;
    QCoro::Task<SecretResult> write(QString key, QString value) override;
    QCoro::Task<SecretResult> remove(QString key) override;

    [[nodiscard]] const QString &service() const { return m_service; }

    /// What the session offers to keep secrets in, as far as a failure needs to know.
    enum class Service {
        Missing,      ///< no session bus, or neither a Secret Service nor a wallet on it
        NoCollection, ///< a Secret Service with no default collection to store in
        There,        ///< a service with somewhere to store
    };

    /// What a QtKeychain error (QKeychain::Error) means. Only a credential service that cannot
    /// keep anything (no backend; no session bus, Secret Service nor wallet; or a Secret Service
    /// with no collection, one that cannot show the prompt to create it) is Unavailable, which moves
    /// the run to its fallback; every other failure is Failed, a passing one, and the service is
    /// asked again next time.
    [[nodiscard]] static SecretResult::Status statusOf(int keychainError, Service service);

private:
    QString m_service;
};

} // namespace qorv
