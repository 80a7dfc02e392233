#pragma once

#include "boxcipher.h"
#include "boxkey.h"
#include "storeerror.h"

#include <QObject>
#include <QVariant>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace qorv {

class AdapterRegistry;
class BinaryWriter;
class StoreDatabase;

/// An entry an open left out: its bytes do not decode or do not authenticate, or they hold a type
/// no adapter of this run reads.
struct UnreadableEntry
{
    BoxKey key;
    StoreError code = StoreError::Corrupt;
    /// What the reader found wrong; never the value.
    QString reason;
};

/// A named box of the local store: keys (texts or non-negative integers) to values. Every value
/// is in memory from the open on, so reads never touch the disk; a write goes to SQLite first and
/// changes memory only once it is committed, so it is durable when the call returns. Records are
/// held as std::shared_ptr<T>: get() returns the very object that was put. Failures come back as
/// values (false / empty) with lastError().
///
/// The open reads the stored bytes only; they are decoded (opened, for an encrypted box) at the
/// box's first use, whatever it is, so a large box opened at start-up costs the start no more
/// than reading its rows. The unreadable entries are found, logged and quarantined then.
class Box : public QObject
{
    Q_OBJECT
public:
    ~Box() override;

    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] bool isOpen() const { return m_db != nullptr; }
    [[nodiscard]] bool isEncrypted() const { return m_cipher != nullptr; }

    /// The value under `key`, or `defaultValue` when absent (or the box is closed).
    [[nodiscard]] QVariant get(const BoxKey &key, const QVariant &defaultValue = {}) const;
    /// The record under `key`, or nullptr when absent or of another type.
    template<class T> [[nodiscard]] std::shared_ptr<T> getRecord(const BoxKey &key) const
    {
        return get(key).template value<std::shared_ptr<T>>();
    }
    [[nodiscard]] bool containsKey(const BoxKey &key) const;
    [[nodiscard]] qsizetype length() const;
    /// Keys in box order: integers ascending, then texts.
    [[nodiscard]] QList<BoxKey> keys() const;
    /// Values in key order.
    [[nodiscard]] QVariantList values() const;

    bool put(const BoxKey &key, const QVariant &value);
    /// Writes every pair in one transaction: all or nothing.
    bool putAll(const QList<std::pair<BoxKey, QVariant>> &entries);
    /// Puts `value` under the next integer key (one past the highest integer key the box ever had,
    /// also across restarts) and returns it.
    std::optional<qint64> add(const QVariant &value);
    bool remove(const BoxKey &key);
    /// Removes the keys in one transaction; absent keys are fine.
    bool removeAll(const QList<BoxKey> &keys);
    /// Removes every entry; the integer keys of add() go on counting.
    bool clear();
    /// Closes the box: it keeps nothing in memory and refuses every operation from now on.
    void close();

    [[nodiscard]] const QString &lastError() const { return m_error; }
    [[nodiscard]] StoreError lastErrorCode() const { return m_errorCode; }

    /// The entries the open could not read (decoding them at the box's first use). Each was logged
    /// once (box and key) and a copy of its bytes went to the store's quarantine
    /// (LocalStore::quarantined); the rest of the box opened.
    /// The entry stays on disk until a put or remove of its key replaces it, so a run that can
    /// read it again (its adapter registered) gets it back.
    [[nodiscard]] const QList<UnreadableEntry> &unreadable() const;

Q_SIGNALS:
    /// A key was put or removed.
    void changed(const qorv::BoxKey &key);
    void closed();

private:
    friend class LocalStore;
    Box(QString name, std::shared_ptr<StoreDatabase> db, std::shared_ptr<const AdapterRegistry> adapters,
        std::unique_ptr<BoxCipher> cipher, qint64 storedNextKey);

    /// Reads the stored bytes of every entry of the box; decodeLoaded() makes them values.
    bool load();
    /// Decodes what load() read, leaving out (and quarantining) the unreadable; once, before the
    /// first use of the entries.
    void decodeLoaded() const;
    /// The value of stored bytes, or nothing with `why` filled in.
    std::optional<QVariant> decode(
        const BoxKey &key, QByteArrayView stored, UnreadableEntry &why, BoxCipher::Opener *opener = nullptr) const;
    void quarantine(const UnreadableEntry &entry, const QByteArray &stored) const;
    bool fail(StoreError code, const QString &why) const;
    /// Open? Writes start with a clean error; reads keep the last write's error unless they fail.
    bool ready(bool startsWrite = false) const;
    /// The stored bytes of a value; `writer` (restarted here) is one reused over several values.
    std::optional<QByteArray> encode(const BoxKey &key, const QVariant &value, BinaryWriter *writer = nullptr) const;
    QByteArray associatedData(const BoxKey &key) const { return associatedData(m_name, key); }
    /// Binds a sealed value to its box and key.
    static QByteArray associatedData(const QString &box, const BoxKey &key);
    bool writeCounter(qint64 next);
    bool removeKeys(const QList<BoxKey> &keys, bool all);

    QString m_name;
    QByteArray m_nameUtf8; // bound with every write
    std::shared_ptr<StoreDatabase> m_db;
    std::shared_ptr<const AdapterRegistry> m_adapters;
    std::unique_ptr<BoxCipher> m_cipher;
    // Memory follows a decode on first use, so the reading functions fill it too.
    mutable std::map<BoxKey, QVariant> m_entries;
    mutable QList<UnreadableEntry> m_unreadable;
    // Read by the open, not yet decoded: every entry's bytes in one buffer, each key with the
    // place of its bytes there (one allocation rather than one an entry).
    struct Loaded
    {
        BoxKey key;
        qsizetype offset = 0;
        qsizetype size = 0;
    };
    mutable std::vector<Loaded> m_loaded;
    mutable QByteArray m_loadedBytes;
    qint64 m_nextKey = 0;
    qint64 m_storedNextKey = 0; // the counter as the boxes table holds it
    mutable QString m_error;
    mutable StoreError m_errorCode = StoreError::None;
};

} // namespace qorv
