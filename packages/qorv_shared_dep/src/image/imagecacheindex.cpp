/*
 * Keeps one row per cached address in an SQLite file. Nothing works before open() has succeeded:
 * on a closed index lookups find nothing and writes return false. Each query puts a Statement on
 * the stack, binds its values and steps it, all over the one handle in m_db. Queries that list
 * rows go from the oldest access to the newest, which is the order of eviction.
 */
#include "imagecacheindex.h"

#include <QFile>
#include <QLoggingCategory>

#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcImageIndex, "qorv.shared.imagecache")

namespace qorv {

namespace {

/// One prepared statement, finalised when it goes out of scope.
class Statement
{
public:
    Statement(sqlite3 *db, const char *sql)
    {
        // A failed prepare leaves m_stmt null; step() then gives SQLITE_ERROR, so callers that
        // check only the step result still see the failure.
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            m_stmt = nullptr;
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    [[nodiscard]] bool ok() const { return m_stmt != nullptr; }
    void bind(int i, const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once, since utf8 is gone before step()
        // runs.
        sqlite3_bind_text(m_stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    void bind(int i, qint64 value) { sqlite3_bind_int64(m_stmt, i, value); }
    int step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_ERROR; }
    [[nodiscard]] QString text(int col) const
    {
        // The text is asked for before its byte count, so that the count is that of the UTF-8
        // form. An SQL NULL becomes a null QString.
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, col));
        return p ? QString::fromUtf8(p, sqlite3_column_bytes(m_stmt, col)) : QString();
    }
    [[nodiscard]] qint64 integer(int col) const { return sqlite3_column_int64(m_stmt, col); }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

// Columns are read by position, so the query must select url, file, size and last_access in that
// order.
ImageCacheIndex::Entry readEntry(const Statement &s)
{
    return {s.text(0), s.text(1), s.integer(2), s.integer(3)};
}

} // namespace

ImageCacheIndex::ImageCacheIndex(QString databasePath)
    : m_path(std::move(databasePath))
{
}

ImageCacheIndex::~ImageCacheIndex()
{
    closeDb();
}

void ImageCacheIndex::closeDb()
{
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
}

bool ImageCacheIndex::exec(const char *sql) const
{
    return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool ImageCacheIndex::open()
{
    closeDb();
    m_recovered = false;
    if (openAndCheck())
        return true;
    qCWarning(lcImageIndex) << "image cache index unreadable, starting a new one";
    closeDb();
    // The side files go too: an old write-ahead log or journal left beside a new database could be
    // applied to it.
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(m_path + QLatin1String(suffix));
    m_recovered = true;
    if (openAndCheck())
        return true;
    qCWarning(lcImageIndex) << "image cache index cannot be made; images are not cached";
    closeDb();
    return false;
}

bool ImageCacheIndex::openAndCheck()
{
    const QByteArray path = m_path.toUtf8();
    // SQLite usually hands back a handle even when opening fails; open() closes it after a false
    // return.
    if (sqlite3_open_v2(path.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(m_db, 2000);
    {
        // A file of another kind fails here (SQLITE_NOTADB); damaged pages fail the check.
        Statement check(m_db, "PRAGMA quick_check");
        if (!check.ok() || check.step() != SQLITE_ROW || check.text(0) != QLatin1String("ok"))
            return false;
    }
    int version = 0;
    {
        Statement v(m_db, "PRAGMA user_version");
        if (!v.ok() || v.step() != SQLITE_ROW)
            return false;
        version = int(v.integer(0));
    }
    // SQLite reports version 0 when none was ever set, so a new database goes on to be filled in
    // below.
    if (version != 0 && version != kSchemaVersion)
        return false;
    if (!exec("PRAGMA journal_mode=WAL")
        || !exec("CREATE TABLE IF NOT EXISTS entries (url TEXT PRIMARY KEY NOT NULL, file TEXT NOT NULL, "
                 "size INTEGER NOT NULL, last_access INTEGER NOT NULL)")
        || !exec("CREATE INDEX IF NOT EXISTS entries_by_access ON entries(last_access)"))
        return false;
    // Stamped once the table exists: a stop before this leaves version 0, and the next open runs
    // the IF NOT EXISTS statements again. The literal 1 must change together with kSchemaVersion,
    // or each open() would refuse the version written by the last one.
    if (version == 0 && !exec("PRAGMA user_version=1"))
        return false;
    // A table of the same name but another layout (a foreign file) must not pass.
    Statement probe(m_db, "SELECT url, file, size, last_access FROM entries LIMIT 1");
    return probe.ok() && probe.step() != SQLITE_ERROR;
}

std::optional<ImageCacheIndex::Entry> ImageCacheIndex::find(const QString &url) const
{
    if (!m_db)
        return std::nullopt;
    Statement s(m_db, "SELECT url, file, size, last_access FROM entries WHERE url = ?1");
    s.bind(1, url);
    if (s.step() != SQLITE_ROW)
        return std::nullopt;
    return readEntry(s);
}

bool ImageCacheIndex::put(const Entry &entry)
{
    if (!m_db)
        return false;
    Statement s(m_db,
        "INSERT INTO entries (url, file, size, last_access) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT(url) DO UPDATE SET file = excluded.file, size = excluded.size, "
        "last_access = excluded.last_access");
    s.bind(1, entry.url);
    s.bind(2, entry.file);
    s.bind(3, entry.size);
    s.bind(4, entry.lastAccessMs);
    return s.step() == SQLITE_DONE;
}

bool ImageCacheIndex::touch(const QString &url, qint64 nowMs)
{
    if (!m_db)
        return false;
    Statement s(m_db, "UPDATE entries SET last_access = ?2 WHERE url = ?1");
    s.bind(1, url);
    s.bind(2, nowMs);
    // An UPDATE that matches no row also ends in SQLITE_DONE; the change count tells an unknown
    // address apart.
    return s.step() == SQLITE_DONE && sqlite3_changes(m_db) == 1;
}

bool ImageCacheIndex::remove(const QString &url)
{
    if (!m_db)
        return false;
    Statement s(m_db, "DELETE FROM entries WHERE url = ?1");
    s.bind(1, url);
    // True also when there was no such row.
    return s.step() == SQLITE_DONE;
}

bool ImageCacheIndex::clear()
{
    return exec("DELETE FROM entries");
}

int ImageCacheIndex::count() const
{
    if (!m_db)
        return 0;
    Statement s(m_db, "SELECT COUNT(*) FROM entries");
    return s.step() == SQLITE_ROW ? int(s.integer(0)) : 0;
}

qint64 ImageCacheIndex::totalSize() const
{
    if (!m_db)
        return 0;
    Statement s(m_db, "SELECT COALESCE(SUM(size), 0) FROM entries");
    return s.step() == SQLITE_ROW ? s.integer(0) : 0;
}

QList<ImageCacheIndex::Entry> ImageCacheIndex::entries() const
{
    QList<Entry> out;
    if (!m_db)
        return out;
    Statement s(m_db, "SELECT url, file, size, last_access FROM entries ORDER BY last_access ASC, rowid ASC");
    while (s.step() == SQLITE_ROW)
        out.append(readEntry(s));
    return out;
}

// Walks from the oldest entry until the excess is used up; deleting is left to the caller. With
// sizes 50, 30 and 40, oldest first, and maxBytes 80, the excess is 120 - 80 = 40. The first entry
// brings it to -10, so it alone is returned and 70 bytes stay.
QList<ImageCacheIndex::Entry> ImageCacheIndex::overBudget(qint64 maxBytes) const
{
    QList<Entry> out;
    qint64 excess = totalSize() - maxBytes;
    if (!m_db || excess <= 0)
        return out;
    Statement s(m_db, "SELECT url, file, size, last_access FROM entries ORDER BY last_access ASC, rowid ASC");
    while (excess > 0 && s.step() == SQLITE_ROW) {
        Entry e = readEntry(s);
        excess -= e.size;
        out.append(std::move(e));
    }
    return out;
}

} // namespace qorv
