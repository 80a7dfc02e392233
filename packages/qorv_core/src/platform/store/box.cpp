/*
 * Keeps one box's entries in a map in memory and in step with its rows in SQLite. load() copies
 * the raw rows, and the first call that passes ready() has decodeLoaded() turn them into
 * m_entries, with the unreadable ones set aside in m_unreadable and copied to quarantine. Writes
 * run in a fixed order: encode, change the database, then change m_entries, then emit changed().
 * m_nextKey is the next key for add(), while m_storedNextKey is what the boxes table holds; the
 * two may differ until a removal saves the counter.
 */
#include "box.h"

#include "adapterregistry.h"
#include "binaryreader.h"
#include "binarywriter.h"
#include "boxcipher.h"
#include "platform/clock/clock.h"
#include "storedatabase.h"
#include "storelog.h"

#include <QtEndian>

namespace qorv {

// m_nameUtf8 is built from the member m_name, since the parameter has been moved from by then;
// this relies on m_name being declared first. Both counters start equal, and load() raises only
// m_nextKey.
Box::Box(QString name, std::shared_ptr<StoreDatabase> db, std::shared_ptr<const AdapterRegistry> adapters,
    std::unique_ptr<BoxCipher> cipher, qint64 storedNextKey)
    : m_name(std::move(name))
    , m_nameUtf8(m_name.toUtf8())
    , m_db(std::move(db))
    , m_adapters(std::move(adapters))
    , m_cipher(std::move(cipher))
    , m_nextKey(storedNextKey)
    , m_storedNextKey(storedNextKey)
{
}

Box::~Box() = default;

// Returns false so that callers can fail in one statement. It is const because reads fail too, and
// a later failure replaces an earlier one.
bool Box::fail(StoreError code, const QString &why) const
{
    m_errorCode = code;
    m_error = why;
    qCWarning(lcStore).noquote() << "box" << m_name << ":" << why;
    return false;
}

bool Box::ready(bool startsWrite) const
{
    if (startsWrite) {
        m_error.clear();
        m_errorCode = StoreError::None;
    }
    // Checked before decoding, which may need the database to quarantine entries.
    if (!m_db || !m_db->isOpen())
        return fail(StoreError::BoxClosed, QStringLiteral("Hộp dữ liệu \"%1\" đã đóng").arg(m_name));
    // Every use of the entries goes through here: the first one decodes what the open read.
    decodeLoaded();
    return true;
}

QByteArray Box::associatedData(const QString &box, const BoxKey &key)
{
    // A value copied under another key (or into another box) does not open.
    QByteArray aad = box.toUtf8();
    // Ends the box name. Without it, box "a" with text key "tb" and box "at" with text key "b"
    // would both give "attb".
    aad.append('\0');
    if (key.isInt()) {
        char b[8];
        qToLittleEndian(key.toInt(), b);
        // The letter keeps the two kinds of key apart, so the integer 1 and the text "1" never
        // share associated data. Changing this layout would make values already sealed fail to
        // open.
        aad.append('i').append(b, 8);
    } else {
        aad.append('t').append(key.toText().toUtf8());
    }
    return aad;
}

std::optional<QByteArray> Box::encode(const BoxKey &key, const QVariant &value, BinaryWriter *writer) const
{
    if (!key.isValid()) {
        fail(StoreError::InvalidArgument,
            QStringLiteral("Khóa %1 không hợp lệ: khóa là văn bản hoặc số nguyên không âm").arg(key.describe()));
        return std::nullopt;
    }
    // Filled only when the caller passes no writer; the return below uses it to tell whether the
    // buffer may be given away.
    std::optional<BinaryWriter> own;
    if (writer)
        writer->restart();
    else
        writer = &own.emplace(m_adapters.get());
    BinaryWriter &w = *writer;
    if (!w.writeValue(value)) {
        fail(w.failedOnUnknownType() ? StoreError::UnknownType : StoreError::InvalidArgument,
            QStringLiteral("Không ghi được giá trị của khóa %1 (%2)").arg(key.describe(), w.error()));
        return std::nullopt;
    }
    // A borrowed writer's bytes are copied deeply. A plain QByteArray copy would share the buffer,
    // and the next restart() would then have to detach from it and lose the kept capacity.
    if (!m_cipher)
        return own ? w.take() : QByteArray(w.data().constData(), w.data().size());
    auto sealed = m_cipher->seal(w.data(), associatedData(key));
    if (!sealed)
        fail(StoreError::Io, QStringLiteral("Không mã hóa được giá trị của khóa %1").arg(key.describe()));
    return sealed;
}

std::optional<QVariant> Box::decode(
    const BoxKey &key, QByteArrayView stored, UnreadableEntry &why, BoxCipher::Opener *opener) const
{
    why.key = key;
    // Owns the opened bytes that `bytes` views, so it has to live as long as the reader.
    QByteArray plain;
    QByteArrayView bytes = stored;
    if (m_cipher) {
        auto opened = opener ? opener->open(bytes, associatedData(key)) : m_cipher->open(bytes, associatedData(key));
        if (!opened) {
            why.code = StoreError::Corrupt;
            why.reason = QStringLiteral("does not authenticate");
            return std::nullopt;
        }
        plain = std::move(*opened);
        bytes = plain;
    }
    BinaryReader r(bytes, m_adapters.get());
    QVariant value;
    // A stored entry is exactly one value, so leftover bytes make it corrupt. The fail() call in
    // the condition is there to put its text into r.error().
    if (!r.readValue(value) || (!r.atEnd() && !r.fail(QStringLiteral("bytes after the value")))) {
        why.code = r.failedOnUnknownType() ? StoreError::UnknownType : StoreError::Corrupt;
        why.reason = r.error();
        return std::nullopt;
    }
    return value;
}

// Only logs when the copy cannot be made. Either way the row in entries is left alone.
void Box::quarantine(const UnreadableEntry &entry, const QByteArray &stored) const
{
    // Same bytes, same row: reopening a box that still holds them keeps one copy.
    StoreDatabase::Query q(
        *m_db, "INSERT OR IGNORE INTO quarantine (box, key, value, reason, seen_ms) VALUES (?1, ?2, ?3, ?4, ?5)");
    q.bind(1, m_name)
        .bindKey(2, entry.key)
        .bindBlob(3, stored)
        .bind(4, entry.reason)
        .bind(5, Clock::instance().nowMs());
    const QString what = QStringLiteral("box \"%1\": entry %2 unreadable (%3), left out; ")
                             .arg(m_name, entry.key.describe(), entry.reason);
    if (q.run())
        qCWarning(lcStore).noquote() << what + QStringLiteral("its bytes are kept in quarantine");
    else
        qCWarning(lcStore).noquote() << what
                + QStringLiteral("no copy made (%1), its bytes stay in the box's table").arg(m_db->errorText());
}

bool Box::load()
{
    StoreDatabase::Query q(*m_db, "SELECT key, value FROM entries WHERE box = ?1");
    q.bind(1, m_name);
    // Collected in locals, so a read that breaks off halfway does not replace the raw entries
    // already held.
    std::vector<Loaded> loaded;
    QByteArray bytes;
    while (q.next()) {
        // The column's type decides the kind of key, so the integer 5 and the text "5" stay
        // different keys.
        BoxKey key = q.isInteger(0) ? BoxKey(q.integer(0)) : BoxKey(q.text(0));
        // An unreadable integer key still counts: add() must not hand it out over the kept bytes.
        if (key.isInt() && key.toInt() >= m_nextKey)
            m_nextKey = key.toInt() + 1;
        const QByteArrayView value = q.blob(1);
        // The offset is the buffer's size before this value is appended: values of 10 and 4 bytes
        // get offsets 0 and 10. Offsets stay right when the buffer grows and moves, which views
        // would not.
        loaded.push_back({std::move(key), bytes.size(), value.size()});
        bytes.append(value);
    }
    // The loop ends in the same way after the last row and on an error; only failed() tells them
    // apart.
    if (q.failed())
        return fail(StoreError::Io, QStringLiteral("Không đọc được hộp \"%1\": %2").arg(m_name, m_db->errorText()));
    m_loaded = std::move(loaded);
    m_loadedBytes = std::move(bytes);
    // Until the first use nothing is known unreadable.
    m_entries.clear();
    m_unreadable.clear();
    return true;
}

void Box::decodeLoaded() const
{
    // Empty means already decoded, or nothing stored.
    if (m_loaded.empty())
        return;
    const std::vector<Loaded> loaded = std::move(m_loaded);
    const QByteArray bytes = std::move(m_loadedBytes);
    m_loaded.clear();
    m_loadedBytes.clear();
    std::map<BoxKey, QVariant> entries;
    QList<UnreadableEntry> unreadable;
    QList<QByteArray> unreadableBytes;
    // One opener serves the whole pass instead of one for each entry.
    std::optional<BoxCipher::Opener> opener;
    if (m_cipher)
        opener.emplace(*m_cipher);
    for (const Loaded &entry : loaded) {
        const QByteArrayView stored = QByteArrayView(bytes).sliced(entry.offset, entry.size);
        UnreadableEntry why;
        auto value = decode(entry.key, stored, why, opener ? &*opener : nullptr);
        if (!value) {
            // One damaged entry must not cost the whole box (the application box holds the session).
            unreadable.append(std::move(why));
            unreadableBytes.append(stored.toByteArray());
            continue;
        }
        // The rows come in key order mostly: the end is the place to try first.
        entries.emplace_hint(entries.end(), entry.key, std::move(*value));
    }
    // Runs before the move below, which empties `unreadable`. The two lists share their indexes.
    for (qsizetype i = 0; i < unreadable.size(); ++i)
        quarantine(unreadable[i], unreadableBytes[i]);
    // Replaces the whole map, so no put may come before it. Writes keep that rule by calling
    // ready() first.
    m_entries = std::move(entries);
    m_unreadable = std::move(unreadable);
}

const QList<UnreadableEntry> &Box::unreadable() const
{
    // Does not go through ready(), so asking a closed box neither logs nor touches the last error;
    // it gets the list as it stands.
    if (m_db && m_db->isOpen())
        decodeLoaded();
    return m_unreadable;
}

QVariant Box::get(const BoxKey &key, const QVariant &defaultValue) const
{
    if (!ready())
        return defaultValue;
    const auto it = m_entries.find(key);
    // A stored null counts as present: it is returned as it is, not replaced by the default.
    return it == m_entries.end() ? defaultValue : it->second;
}

bool Box::containsKey(const BoxKey &key) const
{
    // An entry that could not be decoded counts as absent here, as it does in get() and length().
    return ready() && m_entries.count(key) > 0;
}

qsizetype Box::length() const
{
    return ready() ? qsizetype(m_entries.size()) : 0;
}

QList<BoxKey> Box::keys() const
{
    QList<BoxKey> out;
    if (!ready())
        return out;
    out.reserve(qsizetype(m_entries.size()));
    for (const auto &[k, v] : m_entries)
        out.append(k);
    return out;
}

QVariantList Box::values() const
{
    QVariantList out;
    if (!ready())
        return out;
    out.reserve(qsizetype(m_entries.size()));
    for (const auto &[k, v] : m_entries)
        out.append(v);
    return out;
}

bool Box::put(const BoxKey &key, const QVariant &value)
{
    return putAll({{key, value}});
}

// Encodes, writes and only then updates memory, so a failure at any step leaves m_entries and
// m_nextKey as they were.
bool Box::putAll(const QList<std::pair<BoxKey, QVariant>> &entries)
{
    if (!ready(true))
        return false;
    // Encode everything first: a value that cannot be written stops the call before any write.
    QList<QByteArray> blobs;
    blobs.reserve(entries.size());
    BinaryWriter writer(m_adapters.get()); // one buffer for all the values
    for (const auto &[key, value] : entries) {
        auto blob = encode(key, value, &writer);
        if (!blob)
            return false;
        blobs.append(std::move(*blob));
    }
    if (entries.isEmpty())
        return true;

    // A single INSERT is atomic by itself in SQLite; only several need an explicit transaction.
    const bool transaction = entries.size() > 1;
    auto ioFailed = [this] {
        // Taken before the rollback, which could change the database's error text.
        const QString why = m_db->errorText();
        m_db->rollback();
        return fail(StoreError::Io, QStringLiteral("Không ghi được vào bộ nhớ máy (%1)").arg(why));
    };
    if (transaction && !m_db->begin())
        return ioFailed();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        StoreDatabase::Query q(*m_db, "INSERT OR REPLACE INTO entries (box, key, value) VALUES (?1, ?2, ?3)");
        // m_nameUtf8 and `blobs` both outlive the query, so the bound bytes stay valid while it
        // runs.
        q.bindTextRef(1, m_nameUtf8).bindKey(2, entries[i].first).bindBlobRef(3, blobs[i]);
        if (!q.run())
            return ioFailed();
    }
    if (transaction && !m_db->commit())
        return ioFailed();

    // Committed: now memory follows.
    for (const auto &[key, value] : entries) {
        // A key given twice ends with its last value, both here and in the table, since both loops
        // follow the list's order.
        m_entries.insert_or_assign(key, value);
        if (key.isInt() && key.toInt() >= m_nextKey)
            m_nextKey = key.toInt() + 1;
    }
    // A separate loop, so a slot that reads the box on the first signal already sees the whole
    // batch.
    for (const auto &[key, value] : entries)
        Q_EMIT changed(key);
    return true;
}

std::optional<qint64> Box::add(const QVariant &value)
{
    if (!ready(true))
        return std::nullopt;
    // Not advanced here: putAll() moves the counter once the write has succeeded, so a failed
    // add() leaves the same key for the next one.
    const qint64 key = m_nextKey;
    if (!put(key, value))
        return std::nullopt;
    return key;
}

bool Box::remove(const BoxKey &key)
{
    return removeKeys({key}, false);
}

bool Box::removeAll(const QList<BoxKey> &keys)
{
    return removeKeys(keys, false);
}

bool Box::clear()
{
    // The flag, not the empty list, asks for everything; an empty list without it removes nothing.
    return removeKeys({}, true);
}

// Called inside the transaction of removeKeys(), which updates m_storedNextKey only after the
// commit.
bool Box::writeCounter(qint64 next)
{
    StoreDatabase::Query q(*m_db, "UPDATE boxes SET next_key = ?2 WHERE name = ?1");
    return q.bind(1, m_name).bind(2, next).run();
}

bool Box::removeKeys(const QList<BoxKey> &keys, bool all)
{
    if (!ready(true))
        return false;
    if (!all && keys.isEmpty())
        return true;
    auto ioFailed = [this] {
        const QString why = m_db->errorText();
        m_db->rollback();
        return fail(StoreError::Io, QStringLiteral("Không xóa được dữ liệu trong bộ nhớ máy (%1)").arg(why));
    };
    // Even one key needs a transaction, because the delete and the counter must be saved together.
    if (!m_db->begin())
        return ioFailed();
    if (all) {
        StoreDatabase::Query q(*m_db, "DELETE FROM entries WHERE box = ?1");
        if (!q.bind(1, m_name).run())
            return ioFailed();
    } else {
        for (const auto &key : keys) {
            if (!key.isValid())
                continue; // no such key can be stored
            StoreDatabase::Query q(*m_db, "DELETE FROM entries WHERE box = ?1 AND key = ?2");
            if (!q.bind(1, m_name).bindKey(2, key).run())
                return ioFailed();
        }
    }
    // The key counter is derived from the keys at open; once the highest keys go, keep it on disk
    // so add() never hands out a key again.
    const bool saveCounter = m_nextKey > m_storedNextKey;
    if (saveCounter && !writeCounter(m_nextKey))
        return ioFailed();
    if (!m_db->commit())
        return ioFailed();
    if (saveCounter)
        m_storedNextKey = m_nextKey;

    // Only keys that were in m_entries are announced: absent ones stay silent, and one listed
    // twice is erased, and so announced, once.
    QList<BoxKey> removed;
    if (all) {
        for (const auto &[k, v] : m_entries)
            removed.append(k);
        m_entries.clear();
    } else {
        for (const auto &key : keys) {
            if (m_entries.erase(key) > 0)
                removed.append(key);
        }
    }
    for (const auto &key : removed)
        Q_EMIT changed(key);
    return true;
}

void Box::close()
{
    // A second close() does nothing, so closed() is emitted once.
    if (!m_db)
        return;
    // Cleared before the signal, so a slot on closed() finds the box closed. Raw entries never
    // used by then are dropped without being decoded or quarantined.
    m_db.reset();
    m_cipher.reset();
    m_entries.clear();
    m_loaded.clear();
    m_loadedBytes.clear();
    Q_EMIT closed();
}

} // namespace qorv
