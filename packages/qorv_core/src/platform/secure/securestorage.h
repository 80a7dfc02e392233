#pragma once

#include "platform/async/promise.h"
#include "platform/secure/securestore.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace qorv {

/// The session's secure storage: the user name and password of the last login, kept in the
/// operating system's credential store (the splash installs the application's store; until then,
/// and in tests, memory). Values are never logged; a failure is logged by key only. The start-up
/// can hold it: asking the credential service may start a session bus, no work for the way to the
/// first page.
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

    /// Until release(), every read, write and delete waits (none fails for it).
    void hold();
    /// Lets what waits go on, in the order it was asked; from then on nothing waits.
    void release();
    [[nodiscard]] bool isHeld() const { return m_hold.has_value(); }

private:
    SecureStorage() = default;
    std::shared_ptr<SecureStore> current();
    /// Waits while the storage is held.
    QCoro::Task<> released();
    std::shared_ptr<SecureStore> m_store;
    std::optional<Promise<bool>> m_hold;
};

} // namespace qorv
