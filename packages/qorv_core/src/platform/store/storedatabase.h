#pragma once

#include <QByteArrayView>
#include <QString>

#include <map>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace qorv {

class BoxKey;

/// The one SQLite connection of a local store (libsqlite3, WAL, synchronous=FULL, exclusive
/// locking) with a cache of prepared statements. Every statement that carries data binds it as a
/// parameter; box names are data too (a column), never part of the SQL text.
class StoreDatabase
{
public:
    ~StoreDatabase();
    StoreDatabase(const StoreDatabase &) = delete;
    StoreDatabase &operator=(const StoreDatabase &) = delete;

    /// Opens (creating when absent) the database file; nullptr with `error` (and `locked` set when
    /// another process holds the store).
    static std::shared_ptr<StoreDatabase> open(const QString &file, QString *error, bool *locked);

    [[nodiscard]] bool isOpen() const { return m_db != nullptr; }
    void close();

    /// Runs constant SQL without parameters (pragmas, transaction control).
    bool exec(const char *sql);
    /// Transaction control through cached statements (sqlite3_exec would parse the text each time).
    bool begin() { return step("BEGIN IMMEDIATE"); }
    bool commit() { return step("COMMIT"); }
    void rollback();

    [[nodiscard]] QString errorText() const;
    [[nodiscard]] int errorCode() const;

    /// A prepared statement from the cache (by the address of its constant SQL text), reset and
    /// cleared when the Query ends.
    class Query
    {
    public:
        Query(StoreDatabase &db, const char *sql);
        ~Query();
        Query(const Query &) = delete;
        Query &operator=(const Query &) = delete;

        [[nodiscard]] bool ok() const { return m_stmt != nullptr && m_ok; }
        Query &bind(int index, qint64 v);
        Query &bind(int index, const QString &text);
        Query &bindBlob(int index, QByteArrayView blob);
        /// Binds without a copy: the bytes must outlive the Query (which clears its bindings).
        Query &bindBlobRef(int index, QByteArrayView blob);
        Query &bindTextRef(int index, QByteArrayView utf8);
        Query &bindNull(int index);
        Query &bindKey(int index, const BoxKey &key);

        /// One step: true while a row is ready; false at the end or on an error (see failed()).
        bool next();
        /// Steps to the end; true when the statement completed.
        bool run();
        /// A statement that could not be prepared has failed too: its empty result is no answer.
        [[nodiscard]] bool failed() const { return !ok(); }

        [[nodiscard]] bool isNull(int column) const;
        [[nodiscard]] bool isInteger(int column) const;
        [[nodiscard]] qint64 integer(int column) const;
        [[nodiscard]] QString text(int column) const;
        /// Valid until the next step.
        [[nodiscard]] QByteArrayView blob(int column) const;

    private:
        sqlite3_stmt *m_stmt = nullptr;
        bool m_ok = true;
    };

    /// Test hook: caps the file at `pages` pages, so writes fail as on a full disk.
    bool limitPagesForTest(int pages);

private:
    explicit StoreDatabase(sqlite3 *db)
        : m_db(db)
    {
    }
    sqlite3_stmt *prepare(const char *sql);
    /// Runs a cached statement without parameters to its end.
    bool step(const char *sql);

    sqlite3 *m_db = nullptr;
    std::map<const char *, sqlite3_stmt *> m_statements;
};

} // namespace qorv
