#pragma once

#include "platform/secure/securestore.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace qorv {

/// The session's secure storage: the user name and password of the last login, kept in the
/// operating system's credential store (the splash installs the application's store; until then,
/// and in tests, memory). Values are never logged; a failure is logged by key only.
class SecureStorage
{
public:
    static SecureStorage &instance();

    /// Installs the store the session uses.
    void setStore(std::shared_ptr<SecureStore> store);
    [[nodiscard]] SecureStore &store();

    /// Writes `value` under `key`; true once written.
    QCoro::Task<bool> saveData(QString key, QString value);
    /// The text under `key`; nothing when the key is absent or the store cannot be read.
    QCoro::Task<std::optional<QString>> readData(QString key);
    /// Removes `key` (an absent key is fine); true once removed.
    QCoro::Task<bool> deleteData(QString key);

private:
    SecureStorage() = default;
    std::shared_ptr<SecureStore> held();
    std::shared_ptr<SecureStore> m_store;
};

} // namespace qorv
