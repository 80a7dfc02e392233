#pragma once

#include <QList>
#include <QString>

#include <optional>

struct sqlite3;

namespace qorv {

/// The index of the on-disk image cache: which address is kept in which file, its size and when
/// it was last shown, in one SQLite file. Every statement is parameterised. A file that is not a
/// readable index (corrupt, foreign, of another layout) is thrown away and a new, empty one is
/// made: the cache then starts cold instead of failing.
class ImageCacheIndex
{
public:
    struct Entry
    {
        QString url;
        /// The cached file's name inside the cache folder (never a path).
        QString file;
        qint64 size = 0;
        qint64 lastAccessMs = 0;
    };

    explicit ImageCacheIndex(QString databasePath);
    ~ImageCacheIndex();
    ImageCacheIndex(const ImageCacheIndex &) = delete;
    ImageCacheIndex &operator=(const ImageCacheIndex &) = delete;

    /// Opens (or makes) the index; false only when not even a fresh index can be made.
    bool open();
    [[nodiscard]] bool isOpen() const { return m_db != nullptr; }
    /// The last open found an unreadable index and replaced it by an empty one.
    [[nodiscard]] bool recovered() const { return m_recovered; }

    [[nodiscard]] std::optional<Entry> find(const QString &url) const;
    /// Adds or replaces the entry of `entry.url`.
    bool put(const Entry &entry);
    /// Marks the entry as shown at `nowMs` (the eviction order).
    bool touch(const QString &url, qint64 nowMs);
    bool remove(const QString &url);
    bool clear();

    [[nodiscard]] int count() const;
    [[nodiscard]] qint64 totalSize() const;
    [[nodiscard]] QList<Entry> entries() const;
    /// The least recently shown entries to drop so that the rest fit in `maxBytes`, oldest first.
    [[nodiscard]] QList<Entry> overBudget(qint64 maxBytes) const;

    /// Layout version written in the file; another value makes open() start a new index.
    static constexpr int kSchemaVersion = 1;

private:
    bool openAndCheck();
    void closeDb();
    bool exec(const char *sql) const;

    QString m_path;
    sqlite3 *m_db = nullptr;
    bool m_recovered = false;
};

} // namespace qorv
