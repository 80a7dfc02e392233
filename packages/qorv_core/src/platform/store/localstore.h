#pragma once

#include "box.h"
#include "storeerror.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace qorv {

class AdapterRegistry;
class BoxCipher;
class StoreDatabase;
class TypeAdapter;

/// A copy of an entry an open could not read (Box::unreadable), kept for diagnosis.
struct QuarantinedEntry
{
    BoxKey key;
    /// The bytes as stored (still sealed in an encrypted box).
    QByteArray bytes;
    QString reason;
    qint64 seenMs = 0;
};

/// One change of a write over several boxes (LocalStore::writeBoxes): a put, or a removal when
/// there is no value.
struct BoxChange
{
    std::shared_ptr<Box> box;
    BoxKey key;
    std::optional<QVariant> value;

    static BoxChange put(std::shared_ptr<Box> box, BoxKey key, QVariant value)
    {
        return {std::move(box), std::move(key), std::move(value)};
    }
    static BoxChange remove(std::shared_ptr<Box> box, BoxKey key) { return {std::move(box), std::move(key), {}}; }
};

/// The local typed key-value store: named boxes of records, kept in one SQLite file in a folder
/// only this user can enter (0700; the file itself 0600). Adapters are registered by type id
/// before the boxes that hold their records open. A box opened with a 32-byte key keeps its
/// values sealed with AES-256-GCM. Failures are values: false / nullptr plus lastError().
class LocalStore : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *FileName = "boxes.sqlite3";

    explicit LocalStore(QObject *parent = nullptr);
    ~LocalStore() override;

    /// The folder of the application's store: "QORV " + the application's name under this
    /// user's application data location (never a folder shared by all users).
    static QString defaultFolder(const QString &appName);

    /// Opens the store in `folder`, creating it when absent.
    bool open(const QString &folder);
    [[nodiscard]] bool isOpen() const { return m_db != nullptr; }
    [[nodiscard]] const QString &folder() const { return m_folder; }

    /// Registers an adapter; false when its type id (or value type) is already registered.
    bool registerAdapter(std::shared_ptr<const TypeAdapter> adapter);
    [[nodiscard]] bool isAdapterRegistered(int typeId) const;

    /// Opens a box (or returns it when already open with the same key). An encrypted box needs
    /// the key it was created with: another key, or none, fails with StoreError::WrongKey.
    std::shared_ptr<Box> openBox(const QString &name, const std::optional<QByteArray> &key = std::nullopt);
    /// The open box of that name, or nullptr.
    [[nodiscard]] std::shared_ptr<Box> box(const QString &name) const;
    [[nodiscard]] bool isBoxOpen(const QString &name) const;
    /// Whether a box of that name exists on disk (open or not). True as well when the store cannot
    /// tell (closed, or the read failed): the answer decides whether a new box key may be made, and
    /// a box that may exist must never get one.
    [[nodiscard]] bool hasBox(const QString &name) const;
    /// The copies of unreadable entries of box `name`, oldest first.
    [[nodiscard]] QList<QuarantinedEntry> quarantined(const QString &name) const;
    /// Applies puts and removals over boxes of this store, in order, in one transaction (one
    /// durable commit): all of them or none. Memory follows only once the commit is through, so a
    /// failure leaves every box as it was, in memory and on disk.
    bool writeBoxes(const QList<BoxChange> &changes);
    /// Closes the box when open and deletes everything it stored.
    bool deleteBoxFromDisk(const QString &name);
    /// Closes every box and the database file.
    void close();

    [[nodiscard]] const QString &lastError() const { return m_error; }
    [[nodiscard]] StoreError lastErrorCode() const { return m_errorCode; }

    /// Test hook: caps the database at `pages` pages so writes fail like on a full disk.
    bool limitSizeForTest(int pages);

private:
    bool fail(StoreError code, const QString &why);
    void forget(const QString &name, const Box *box);
    /// Whether `cipher` opens at least one stored value of box `name`.
    [[nodiscard]] bool opensAnEntry(const QString &name, const BoxCipher &cipher) const;

    QString m_folder;
    std::shared_ptr<StoreDatabase> m_db;
    std::shared_ptr<AdapterRegistry> m_adapters;
    std::map<QString, std::shared_ptr<Box>> m_boxes;
    QString m_error;
    StoreError m_errorCode = StoreError::None;
};

} // namespace qorv
