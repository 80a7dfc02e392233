/*
 * Manages named boxes over one SQLite database: opening the store, handing out boxes, writing
 * across several of them and deleting them. open() must succeed before boxes can be opened or
 * written, and m_boxes then holds one shared Box per name until its closed signal reaches
 * forget(). openBox() proves the key against a sealed check text before loading anything. Public
 * operations that can fail first clear m_error and m_errorCode, then report through fail(). Writes
 * go to disk in one transaction, and the boxes' memory is changed only after the commit.
 */
#include "localstore.h"

#include "adapterregistry.h"
#include "binarywriter.h"
#include "boxcipher.h"
#include "storedatabase.h"
#include "storelog.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <set>

namespace qorv {

namespace {
// Sealed with a box's key when the box is created: opening with another key fails on it.
constexpr QByteArrayView CheckText = "qorv box key check";

// Associated data for the key check: the UTF-8 name, a zero byte, then "check". For "notes" that
// is 5 + 6 = 11 bytes. The explicit length 6 is needed because the literal starts with the zero
// byte. A check copied from another box fails, since the name is part of it.
QByteArray checkAad(const QString &box)
{
    QByteArray aad = box.toUtf8();
    aad.append("\0check", 6);
    return aad;
}
} // namespace

LocalStore::LocalStore(QObject *parent)
    : QObject(parent)
    , m_adapters(std::make_shared<AdapterRegistry>())
{
}

LocalStore::~LocalStore()
{
    close();
}

QString LocalStore::defaultFolder(const QString &appName)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // For the name "Shop" the last path component is "QORV Shop".
    return base + QLatin1Char('/') + QStringLiteral("QORV ") + appName;
}

// Records and logs the failure. It returns false so that bool methods can return its result
// directly; methods that return a pointer call it and then return nullptr.
bool LocalStore::fail(StoreError code, const QString &why)
{
    m_errorCode = code;
    m_error = why;
    qCWarning(lcStore).noquote() << why;
    return false;
}

bool LocalStore::open(const QString &folder)
{
    m_error.clear();
    m_errorCode = StoreError::None;
    // A second open is refused and leaves the current database in use; close() has to come first.
    if (m_db)
        return fail(StoreError::InvalidArgument, QStringLiteral("Kho dữ liệu đã mở tại %1").arg(m_folder));
    if (folder.isEmpty())
        return fail(StoreError::InvalidArgument, QStringLiteral("Chưa chọn thư mục cho kho dữ liệu"));

    const QString path = QDir::cleanPath(folder);
    if (!QDir().mkpath(path))
        return fail(StoreError::Io, QStringLiteral("Không tạo được thư mục kho dữ liệu %1").arg(path));
    // Only this user may enter the folder: it holds the session and, without a credential
    // service, the box key file.
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    if (!QFile::setPermissions(path, ownerOnly))
        return fail(StoreError::Io, QStringLiteral("Không đặt được quyền cho thư mục %1").arg(path));

    // Create the file ourselves with 0600 before SQLite does (with the umask); SQLite gives its
    // WAL file the same permissions.
    const QString file = path + QLatin1Char('/') + QLatin1String(FileName);
    {
        // ReadWrite does not truncate, so an existing database keeps its contents. The block
        // closes this handle before SQLite opens the file: on POSIX systems, closing any
        // descriptor of a file drops the process's locks on it.
        QFile f(file);
        if (!f.open(QIODevice::ReadWrite, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return fail(StoreError::Io, QStringLiteral("Không mở được tệp %1 (%2)").arg(file, f.errorString()));
    }
    // The permissions given to open() count only when the file is created; this call brings an
    // existing file to the same mode.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QString error;
    bool locked = false;
    auto db = StoreDatabase::open(file, &error, &locked);
    if (!db) {
        // A lock held by another program gets its own code, so a caller can tell it from a damaged
        // or unreadable file.
        if (locked)
            return fail(
                StoreError::Locked, QStringLiteral("Kho dữ liệu %1 đang được một chương trình khác sử dụng").arg(path));
        return fail(StoreError::Io, QStringLiteral("Không mở được kho dữ liệu %1 (%2)").arg(path, error));
    }
    // The members are set only after everything has succeeded, so a failed open leaves isOpen()
    // false.
    m_db = std::move(db);
    m_folder = path;
    return true;
}

bool LocalStore::registerAdapter(std::shared_ptr<const TypeAdapter> adapter)
{
    m_error.clear();
    m_errorCode = StoreError::None;
    QString error;
    if (!m_adapters->add(std::move(adapter), &error))
        return fail(StoreError::AlreadyRegistered, error);
    return true;
}

bool LocalStore::isAdapterRegistered(int typeId) const
{
    return m_adapters->contains(typeId);
}

// Returns the open box of that name, or checks the key, creates the row if needed and loads the
// box. The key has to match in kind as well: a plain box refuses a key, and an encrypted one
// refuses to open without it.
std::shared_ptr<Box> LocalStore::openBox(const QString &name, const std::optional<QByteArray> &key)
{
    m_error.clear();
    m_errorCode = StoreError::None;
    if (!m_db) {
        fail(StoreError::NotOpen, QStringLiteral("Kho dữ liệu chưa mở"));
        return nullptr;
    }
    if (name.isEmpty()) {
        fail(StoreError::InvalidArgument, QStringLiteral("Tên hộp dữ liệu trống"));
        return nullptr;
    }
    // Checked before a cipher is built, so every BoxCipher made below is valid.
    if (key && key->size() != BoxCipher::KeySize) {
        fail(StoreError::InvalidArgument,
            QStringLiteral("Khóa của hộp \"%1\" phải dài %2 byte").arg(name).arg(BoxCipher::KeySize));
        return nullptr;
    }
    if (const auto it = m_boxes.find(name); it != m_boxes.end()) {
        const Box &open = *it->second;
        // With a key given, the open box must have a cipher holding that same key; with none
        // given, it must have no cipher. Handing out the shared box on a mismatch would bypass the
        // key check.
        const bool sameKey = key ? (open.m_cipher && open.m_cipher->hasKey(*key)) : !open.m_cipher;
        if (!sameKey) {
            fail(StoreError::WrongKey, QStringLiteral("Hộp \"%1\" đã mở với khóa khác").arg(name));
            return nullptr;
        }
        return it->second;
    }

    std::unique_ptr<BoxCipher> cipher = key ? std::make_unique<BoxCipher>(*key) : nullptr;
    qint64 storedNext = 0;
    bool exists = false;
    bool encrypted = false;
    QByteArray check;
    {
        // The block ends the query before the later statements write to the same table.
        StoreDatabase::Query q(*m_db, "SELECT cipher_check, next_key FROM boxes WHERE name = ?1");
        q.bind(1, name);
        exists = q.next();
        // next() gives false both for no row and for an error. Taking an error for a missing box
        // would lead to the insert below.
        if (!exists && q.failed()) {
            fail(StoreError::Io, QStringLiteral("Không đọc được kho dữ liệu (%1)").arg(m_db->errorText()));
            return nullptr;
        }
        if (exists) {
            storedNext = q.integer(1);
            // A NULL cipher_check marks a plain box; there is no separate flag for encryption.
            encrypted = !q.isNull(0);
            // Copied, because the view points into SQLite's memory and the check is used after the
            // query has ended.
            check = q.blob(0).toByteArray();
        }
    }
    if (exists) {
        if (encrypted && !cipher) {
            fail(StoreError::WrongKey, QStringLiteral("Hộp \"%1\" được mã hóa: cần khóa để mở").arg(name));
            return nullptr;
        }
        if (!encrypted && cipher) {
            fail(StoreError::WrongKey, QStringLiteral("Hộp \"%1\" không được mã hóa").arg(name));
            return nullptr;
        }
        if (cipher) {
            const auto opened = cipher->open(check, checkAad(name));
            if (!opened || *opened != CheckText) {
                // A damaged check must not lock out a box whose values the key still opens; a box
                // none of whose values it opens (or an empty one) belongs to another key.
                if (!opensAnEntry(name, *cipher)) {
                    fail(StoreError::WrongKey, QStringLiteral("Sai khóa của hộp \"%1\"").arg(name));
                    return nullptr;
                }
                // The key has proved itself on a stored value, so the check is sealed again under
                // it. If the rewrite fails the box still opens, and the next open goes through the
                // same fallback.
                const auto resealed = cipher->seal(CheckText, checkAad(name));
                StoreDatabase::Query update(*m_db, "UPDATE boxes SET cipher_check = ?2 WHERE name = ?1");
                const bool rewritten = resealed && update.bind(1, name).bindBlob(2, *resealed).run();
                qCWarning(lcStore).noquote()
                    << QStringLiteral("box \"%1\": its key check was damaged; %2")
                           .arg(name,
                               rewritten
                                   ? QStringLiteral("rewritten")
                                   : QStringLiteral("not rewritten (%1), opened on its values").arg(m_db->errorText()));
            }
        }
    } else {
        // A new box starts with its counter at 0, matching storedNext above.
        StoreDatabase::Query insert(*m_db, "INSERT INTO boxes (name, cipher_check, next_key) VALUES (?1, ?2, 0)");
        insert.bind(1, name);
        if (cipher) {
            const auto sealed = cipher->seal(CheckText, checkAad(name));
            if (!sealed) {
                fail(StoreError::Io, QStringLiteral("Không mã hóa được hộp \"%1\"").arg(name));
                return nullptr;
            }
            insert.bindBlob(2, *sealed);
        } else {
            insert.bindNull(2);
        }
        if (!insert.run()) {
            fail(StoreError::Io, QStringLiteral("Không tạo được hộp \"%1\" (%2)").arg(name, m_db->errorText()));
            return nullptr;
        }
    }

    std::shared_ptr<Box> box(new Box(name, m_db, m_adapters, std::move(cipher), storedNext));
    // Loading comes before the map entry, so a box that failed to load is never returned by a
    // later call.
    if (!box->load()) {
        fail(box->lastErrorCode(), box->lastError());
        return nullptr;
    }
    const Box *raw = box.get();
    // The lambda holds a raw pointer: a shared_ptr stored in the box's own connection would keep
    // the box alive through itself.
    connect(raw, &Box::closed, this, [this, name, raw] { forget(name, raw); });
    m_boxes.emplace(name, box);
    return box;
}

// The pointer is compared as well as the name, so a late signal from an earlier box cannot remove
// a newer one opened under the same name.
void LocalStore::forget(const QString &name, const Box *box)
{
    const auto it = m_boxes.find(name);
    if (it != m_boxes.end() && it->second.get() == box)
        m_boxes.erase(it);
}

std::shared_ptr<Box> LocalStore::box(const QString &name) const
{
    const auto it = m_boxes.find(name);
    return it == m_boxes.end() ? nullptr : it->second;
}

bool LocalStore::isBoxOpen(const QString &name) const
{
    return m_boxes.count(name) > 0;
}

bool LocalStore::hasBox(const QString &name) const
{
    if (!m_db)
        return true;
    StoreDatabase::Query q(*m_db, "SELECT 1 FROM boxes WHERE name = ?1");
    // A row found and a failed read both give true; only a query that ran cleanly and found
    // nothing gives false.
    return q.bind(1, name).next() || q.failed();
}

// Tries the stored values until one opens, so a right key usually costs one decryption and a wrong
// one costs a pass over the whole box. The key must be rebuilt with its stored kind, since it is
// part of the associated data: integer 1 and text "1" are different keys.
bool LocalStore::opensAnEntry(const QString &name, const BoxCipher &cipher) const
{
    StoreDatabase::Query q(*m_db, "SELECT key, value FROM entries WHERE box = ?1");
    q.bind(1, name);
    while (q.next()) {
        const BoxKey key = q.isInteger(0) ? BoxKey(q.integer(0)) : BoxKey(q.text(0));
        if (cipher.open(q.blob(1), Box::associatedData(name, key)))
            return true;
    }
    return false;
}

QList<QuarantinedEntry> LocalStore::quarantined(const QString &name) const
{
    QList<QuarantinedEntry> out;
    if (!m_db)
        return out;
    // An open box finds its unreadable entries when it first decodes: let it do so now.
    if (const auto it = m_boxes.find(name); it != m_boxes.end())
        (void)it->second->unreadable();
    StoreDatabase::Query q(*m_db, "SELECT key, value, reason, seen_ms FROM quarantine WHERE box = ?1 ORDER BY seen_ms");
    q.bind(1, name);
    while (q.next()) {
        // The bytes are copied because the view is good only until the next step of the query.
        out.append({q.isInteger(0) ? BoxKey(q.integer(0)) : BoxKey(q.text(0)), q.blob(1).toByteArray(), q.text(2),
            q.integer(3)});
    }
    // A read that breaks off midway is logged, and the entries gathered so far are still returned.
    if (q.failed())
        qCWarning(lcStore).noquote() << "cannot read the quarantine of box" << name << ":" << m_db->errorText();
    return out;
}

bool LocalStore::deleteBoxFromDisk(const QString &name)
{
    m_error.clear();
    m_errorCode = StoreError::None;
    if (!m_db)
        return fail(StoreError::NotOpen, QStringLiteral("Kho dữ liệu chưa mở"));
    // Closed before the rows go, so no open box keeps entries that are no longer on disk. The
    // local pointer keeps the box alive while its closed signal removes it from the map.
    if (auto open = box(name))
        open->close();
    auto ioFailed = [this, &name] {
        // The message is taken before the rollback, which is a database call of its own and would
        // replace it.
        const QString why = m_db->errorText();
        m_db->rollback();
        return fail(StoreError::Io, QStringLiteral("Không xóa được hộp \"%1\" (%2)").arg(name, why));
    };
    // Entries and the box row go in one transaction, so a failure cannot leave entries without
    // their box.
    if (!m_db->begin())
        return ioFailed();
    StoreDatabase::Query entries(*m_db, "DELETE FROM entries WHERE box = ?1");
    if (!entries.bind(1, name).run())
        return ioFailed();
    StoreDatabase::Query boxes(*m_db, "DELETE FROM boxes WHERE name = ?1");
    if (!boxes.bind(1, name).run())
        return ioFailed();
    if (!m_db->commit())
        return ioFailed();
    return true;
}

// Works in three phases: check and encode every change, write them all in one transaction, then
// update the boxes' memory and emit the signals. A return before the commit has touched neither
// m_entries nor the counters, so there is nothing in memory to undo.
bool LocalStore::writeBoxes(const QList<BoxChange> &changes)
{
    m_error.clear();
    m_errorCode = StoreError::None;
    if (!m_db)
        return fail(StoreError::NotOpen, QStringLiteral("Kho dữ liệu chưa mở"));
    // Encode everything first: a value that cannot be written stops the call before any write.
    QList<std::optional<QByteArray>> blobs;
    blobs.reserve(changes.size());
    std::map<Box *, qint64> nextKeys;      // each box's key counter once the changes are in
    BinaryWriter writer(m_adapters.get()); // one buffer for all the values
    for (const BoxChange &change : changes) {
        Box *box = change.box.get();
        // A box from another store, or one left over from before this store was reopened, has a
        // different database and could not join this transaction.
        if (!box || box->m_db != m_db)
            return fail(StoreError::InvalidArgument, QStringLiteral("Hộp dữ liệu không thuộc kho này"));
        if (!box->ready(true))
            return fail(box->lastErrorCode(), box->lastError());
        // try_emplace takes the box's current counter the first time only; later changes to the
        // same box go on from the running value.
        const auto at = nextKeys.try_emplace(box, box->m_nextKey).first;
        if (!change.value) {
            blobs.append(std::nullopt);
            continue;
        }
        auto blob = box->encode(change.key, *change.value, &writer);
        if (!blob)
            return fail(box->lastErrorCode(), box->lastError());
        blobs.append(std::move(blob));
        // The counter stays above the highest integer key: with the counter at 5, a put at 7
        // raises it to 8, and a put at 3 leaves it at 5. Text keys do not affect it.
        if (change.key.isInt() && change.key.toInt() >= at->second)
            at->second = change.key.toInt() + 1;
    }
    if (changes.isEmpty())
        return true;

    auto ioFailed = [this] {
        const QString why = m_db->errorText();
        m_db->rollback();
        return fail(StoreError::Io, QStringLiteral("Không ghi được vào bộ nhớ máy (%1)").arg(why));
    };
    if (!m_db->begin())
        return ioFailed();
    std::set<Box *> removesFrom;
    // blobs runs parallel to changes, and the order counts: a put followed by a removal of the
    // same key leaves the key absent.
    for (qsizetype i = 0; i < changes.size(); ++i) {
        const BoxChange &change = changes[i];
        if (blobs[i]) {
            StoreDatabase::Query q(*m_db, "INSERT OR REPLACE INTO entries (box, key, value) VALUES (?1, ?2, ?3)");
            // The name and the blob are bound without copying. Both outlive the query: the change
            // holds the box, and blobs lives until the method returns.
            if (!q.bindTextRef(1, change.box->m_nameUtf8).bindKey(2, change.key).bindBlobRef(3, *blobs[i]).run())
                return ioFailed();
        } else if (change.key.isValid()) {
            StoreDatabase::Query q(*m_db, "DELETE FROM entries WHERE box = ?1 AND key = ?2");
            if (!q.bind(1, change.box->m_name).bindKey(2, change.key).run())
                return ioFailed();
            removesFrom.insert(change.box.get());
        }
    }
    // As Box::removeKeys: once the highest keys go, the counter is kept on disk so add() never
    // hands a key out again.
    for (Box *box : removesFrom) {
        // Written inside the transaction so that it commits or rolls back with the removals. With
        // a stored counter of 3 and a running one of 8, it writes 8; at 8 and 8 it writes nothing.
        if (nextKeys[box] > box->m_storedNextKey && !box->writeCounter(nextKeys[box]))
            return ioFailed();
    }
    if (!m_db->commit())
        return ioFailed();

    // Committed: now memory follows.
    for (Box *box : removesFrom) {
        if (nextKeys[box] > box->m_storedNextKey)
            box->m_storedNextKey = nextKeys[box];
    }
    QList<std::pair<Box *, BoxKey>> changed;
    for (qsizetype i = 0; i < changes.size(); ++i) {
        Box *box = changes[i].box.get();
        if (changes[i].value)
            box->m_entries.insert_or_assign(changes[i].key, *changes[i].value);
        else if (box->m_entries.erase(changes[i].key) == 0)
            continue;
        changed.append({box, changes[i].key});
    }
    // The counters and entries of all boxes are in place before the first signal, so a handler
    // reading any of them sees the finished write. A key changed twice in the list is signalled
    // twice.
    for (const auto &[box, next] : nextKeys)
        box->m_nextKey = next;
    for (const auto &[box, key] : changed)
        Q_EMIT box->changed(key);
    return true;
}

void LocalStore::close()
{
    // Closing a box removes it from the map (forget), so walk a copy.
    const auto boxes = m_boxes;
    for (const auto &[name, box] : boxes)
        box->close();
    m_boxes.clear();
    if (m_db) {
        // Each box shares the database pointer, and a caller may still hold a box. Dropping our
        // reference alone could therefore leave the file open and locked.
        m_db->close();
        m_db.reset();
    }
}

bool LocalStore::limitSizeForTest(int pages)
{
    return m_db && m_db->limitPagesForTest(pages);
}

} // namespace qorv
