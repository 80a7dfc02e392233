#pragma once

#include "securestore.h"

#include <QHash>

namespace qorv {

/// Secrets in memory: the fake of unit tests, and where the remembered login lives for the session
/// when the machine has no credential service. A test can make it answer Unavailable, like a
/// machine without one, or Failed, like a service that fails this time.
class MemorySecureStore final : public SecureStore
{
public:
    QCoro::Task<SecretResult> read(QString key) override;
    QCoro::Task<SecretResult> write(QString key, QString value) override;
    QCoro::Task<SecretResult> remove(QString key) override;

    /// Test hook: every operation answers Unavailable while set.
    void setUnavailable(bool unavailable) { m_unavailable = unavailable; }
    /// Test hook: every operation answers Failed (a passing failure of a service that is there)
    /// while set.
    void setFailing(bool failing) { m_failing = failing; }
    [[nodiscard]] const QHash<QString, QString> &entries() const { return m_entries; }
    [[nodiscard]] int operations() const { return m_operations; }

private:
    QHash<QString, QString> m_entries;
    bool m_unavailable = false;
    bool m_failing = false;
    int m_operations = 0;
};

} // namespace qorv
