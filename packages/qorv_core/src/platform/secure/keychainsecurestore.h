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

    /// What a QtKeychain error (QKeychain::Error) means. Only a credential service that is not
    /// there (no backend; or no session bus, Secret Service nor wallet: `serviceThere` false) is
    /// Unavailable, which moves the run to its fallback; every other failure is Failed, a passing
    /// one, and the service is asked again next time.
    [[nodiscard]] static SecretResult::Status statusOf(int keychainError, bool serviceThere);

private:
    QString m_service;
};

} // namespace qorv
