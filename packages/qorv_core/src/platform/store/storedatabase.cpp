/*
 * Wraps one SQLite connection and its prepared statements. open() configures the connection, takes
 * the exclusive lock and creates the tables, or returns nothing with an error text. Statements are
 * prepared once per SQL string and kept in m_statements; a Query borrows one, binds values, steps
 * through rows and resets it when destroyed. Binding errors are remembered in the Query rather
 * than returned, so calls can be chained and tested once at the end. After close(), operations
 * fail instead of touching a dead handle.
 */
#include "storedatabase.h"

#include "boxkey.h"

#include <sqlite3.h>

namespace qorv {

namespace {
// `key` has no declared type, so it has BLOB affinity: SQLite keeps integers as integers and
// texts as texts ('1' and 1 are different keys) and compares them as stored.
const char *const SchemaSql = "CREATE TABLE IF NOT EXISTS boxes("
                              " name TEXT PRIMARY KEY NOT NULL,"
                              " cipher_check BLOB,"
                              " next_key INTEGER NOT NULL DEFAULT 0);"
                              "CREATE TABLE IF NOT EXISTS entries("
                              " box TEXT NOT NULL,"
                              " key NOT NULL,"
                              " value BLOB NOT NULL,"
                              " PRIMARY KEY (box, key)) WITHOUT ROWID;"
                              // Copies of entries that could not be read at an open, kept for diagnosis.
                              "CREATE TABLE IF NOT EXISTS quarantine("
                              " box TEXT NOT NULL,"
                              " key NOT NULL,"
                              " value BLOB NOT NULL,"
                              " reason TEXT NOT NULL,"
                              " seen_ms INTEGER NOT NULL,"
                              " PRIMARY KEY (box, key, value)) WITHOUT ROWID;";
} // namespace

std::shared_ptr<StoreDatabase> StoreDatabase::open(const QString &file, QString *error, bool *locked)
{
    *locked = false;
    sqlite3 *raw = nullptr;
    const int rc
        = sqlite3_open_v2(file.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Wrapped before rc is examined: SQLite usually hands back a handle even when opening fails,
    // and it still has to be closed.
    std::shared_ptr<StoreDatabase> db(new StoreDatabase(raw));
    // The handle is null when SQLite could not allocate it; the text then comes from the code
    // alone.
    if (rc != SQLITE_OK) {
        *error = raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : QString::fromUtf8(sqlite3_errstr(rc));
        return nullptr;
    }
    // Extended codes carry the detail in their upper bits, which is why the lock test below masks
    // them.
    sqlite3_extended_result_codes(raw, 1);
    // Waits up to 200 ms for another holder of the lock before reporting it as busy.
    sqlite3_busy_timeout(raw, 200);
    // Exclusive locking: this process is the only writer and reader while the store is open (the
    // boxes live in memory, so a second process would see stale values), and the WAL index stays
    // in heap memory. The empty write transaction takes the lock now rather than at the first put.
    const bool ok = db->exec("PRAGMA locking_mode=EXCLUSIVE") && db->exec("PRAGMA journal_mode=WAL")
        && db->exec("PRAGMA synchronous=FULL") && db->exec("PRAGMA foreign_keys=OFF")
        && db->exec("PRAGMA trusted_schema=OFF") && db->exec(SchemaSql) && db->begin() && db->commit();
    if (!ok) {
        // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5,
        // SQLITE_BUSY.
        const int code = db->errorCode() & 0xff;
        *locked = code == SQLITE_BUSY || code == SQLITE_LOCKED;
        *error = db->errorText();
        return nullptr;
    }
    // journal_mode answers with the mode it got: check it really is WAL.
    {
        Query q(*db, "PRAGMA journal_mode");
        if (!q.next() || q.text(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
            *error = QStringLiteral("journal mode is not WAL");
            return nullptr;
        }
    }
    return db;
}

StoreDatabase::~StoreDatabase()
{
    close();
}

void StoreDatabase::close()
{
    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // unfinalised ones. A Query must therefore not outlive this call.
    for (auto &[sql, stmt] : m_statements)
        sqlite3_finalize(stmt);
    m_statements.clear();
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

bool StoreDatabase::exec(const char *sql)
{
    if (!m_db)
        return false;
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void StoreDatabase::rollback()
{
    // Autocommit is on when no transaction is open, and ROLLBACK would then be an error. That
    // happens when BEGIN failed, or when SQLite already rolled back by itself, as it may on a full
    // disk.
    if (m_db && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

QString StoreDatabase::errorText() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("database closed");
}

int StoreDatabase::errorCode() const
{
    return m_db ? sqlite3_extended_errcode(m_db) : SQLITE_MISUSE;
}

bool StoreDatabase::limitPagesForTest(int pages)
{
    // A pragma takes no parameters; the number comes from test code, never from outside.
    const QByteArray sql = "PRAGMA max_page_count=" + QByteArray::number(pages);
    return exec(sql.constData());
}

// Gives the cached statement for sql, preparing it on first use. Queries alive at the same time
// with the same sql would share one statement and disturb each other's bindings and position.
sqlite3_stmt *StoreDatabase::prepare(const char *sql)
{
    if (!m_db)
        return nullptr;
    const auto it = m_statements.find(sql);
    if (it != m_statements.end())
        return it->second;
    sqlite3_stmt *stmt = nullptr;
    // The persistent flag tells SQLite that the statement will be kept for long. A failed prepare
    // is not cached, so the next call tries again.
    if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
        return nullptr;
    m_statements.emplace(sql, stmt);
    return stmt;
}

bool StoreDatabase::step(const char *sql)
{
    Query q(*this, sql);
    return q.run();
}

StoreDatabase::Query::Query(StoreDatabase &db, const char *sql)
    : m_stmt(db.prepare(sql))
{
}

StoreDatabase::Query::~Query()
{
    if (m_stmt) {
        // Reset ends any unfinished read and readies the statement for its next user. Clearing the
        // bindings also drops pointers borrowed by the Ref variants.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
}

StoreDatabase::Query &StoreDatabase::Query::bind(int index, qint64 v)
{
    // A failure is kept in m_ok and nothing here sets it back, so one bad bind stops the whole
    // chain from running.
    if (ok() && sqlite3_bind_int64(m_stmt, index, v) != SQLITE_OK)
        m_ok = false;
    return *this;
}

StoreDatabase::Query &StoreDatabase::Query::bind(int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, since utf8 is gone when this method returns.
    if (ok()
        && sqlite3_bind_text64(
               m_stmt, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8)
            != SQLITE_OK)
        m_ok = false;
    return *this;
}

StoreDatabase::Query &StoreDatabase::Query::bindBlob(int index, QByteArrayView blob)
{
    // A zero-length blob still binds as a blob (not NULL), through a valid pointer.
    static const char empty = 0;
    const char *data = blob.isEmpty() ? &empty : blob.data();
    if (ok() && sqlite3_bind_blob64(m_stmt, index, data, sqlite3_uint64(blob.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        m_ok = false;
    return *this;
}

// Binds without a copy, which spares large values a second buffer. The caller must keep the bytes
// alive and unchanged until the Query is destroyed.
StoreDatabase::Query &StoreDatabase::Query::bindBlobRef(int index, QByteArrayView blob)
{
    static const char empty = 0;
    const char *data = blob.isEmpty() ? &empty : blob.data();
    if (ok() && sqlite3_bind_blob64(m_stmt, index, data, sqlite3_uint64(blob.size()), SQLITE_STATIC) != SQLITE_OK)
        m_ok = false;
    return *this;
}

StoreDatabase::Query &StoreDatabase::Query::bindTextRef(int index, QByteArrayView utf8)
{
    static const char empty = 0;
    // A null pointer would bind NULL, not an empty text.
    const char *data = utf8.isEmpty() ? &empty : utf8.data();
    if (ok()
        && sqlite3_bind_text64(m_stmt, index, data, sqlite3_uint64(utf8.size()), SQLITE_STATIC, SQLITE_UTF8)
            != SQLITE_OK)
        m_ok = false;
    return *this;
}

StoreDatabase::Query &StoreDatabase::Query::bindNull(int index)
{
    if (ok() && sqlite3_bind_null(m_stmt, index) != SQLITE_OK)
        m_ok = false;
    return *this;
}

StoreDatabase::Query &StoreDatabase::Query::bindKey(int index, const BoxKey &key)
{
    // An invalid key is not an integer and would bind as its empty text, so validity has to be
    // settled before this call.
    return key.isInt() ? bind(index, key.toInt()) : bind(index, key.toText());
}

bool StoreDatabase::Query::next()
{
    if (!ok())
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    // Both the end of the rows and an error return false; only the error clears m_ok, which lets a
    // caller tell them apart afterwards.
    if (rc != SQLITE_DONE)
        m_ok = false;
    return false;
}

bool StoreDatabase::Query::run()
{
    // Steps to the end so that a statement which yields rows also completes; the result is false
    // if a bind or any step failed.
    while (next()) { }
    return ok();
}

bool StoreDatabase::Query::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

bool StoreDatabase::Query::isInteger(int column) const
{
    // Has to be asked before text() is called on the column, because that call may convert the
    // value and leave its type undefined.
    return sqlite3_column_type(m_stmt, column) == SQLITE_INTEGER;
}

qint64 StoreDatabase::Query::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

QString StoreDatabase::Query::text(int column) const
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    // The length is read after the text call, so it counts the UTF-8 bytes of the converted value.
    // A NULL column gives an empty string.
    return QString::fromUtf8(p, sqlite3_column_bytes(m_stmt, column));
}

// The view points into SQLite's row and ends with the next step or reset; callers that keep the
// bytes must copy them.
QByteArrayView StoreDatabase::Query::blob(int column) const
{
    const auto *p = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
    return QByteArrayView(p, sqlite3_column_bytes(m_stmt, column));
}

} // namespace qorv
