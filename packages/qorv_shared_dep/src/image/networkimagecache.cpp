/*
 * Serves pictures from a folder on disk and downloads the missing ones. fetch() tries cachedFile()
 * first, then joins a download already under way for the address or starts one; download() writes
 * the file, records it in the index and evicts what no longer fits. The folder and the index can
 * drift apart, so a row without a file is dropped on lookup and a file without a row is deleted at
 * the next start. File names read from the index pass through pathOf() before a file is opened or
 * deleted.
 */
#include "networkimagecache.h"

#include "platform/clock/clock.h"
#include "platform/http/httpclient.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPointer>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

Q_DECLARE_LOGGING_CATEGORY(lcImageIndex)

namespace qorv {

namespace {
constexpr auto kIndexName = "index.sqlite";
// removeOrphans() deletes by this suffix, which keeps the index database in the same folder out of
// its reach.
constexpr auto kPictureSuffix = ".img";
constexpr int kTimeoutMs = 15000;
} // namespace

NetworkImageCache::NetworkImageCache(QString folder, HttpClient *client, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_index(m_folder + QLatin1Char('/') + QLatin1String(kIndexName))
    , m_client(client)
{
    if (!m_client) {
        m_ownClient = std::make_unique<HttpClient>();
        m_client = m_ownClient.get();
    }
    m_client->setMaxBodyBytes(kMaxPictureBytes);
    // SQLite creates the database file but not its folder, so this comes before open().
    QDir().mkpath(m_folder);
    // A failed open is not fatal: lookups then miss and each fetch downloads again.
    m_index.open();
    dropUnsafeEntries();
    // Files the index does not know (left by a replaced index or a crash mid-write) only take room.
    removeOrphans();
}

NetworkImageCache::~NetworkImageCache() = default;

NetworkImageCache &NetworkImageCache::instance()
{
    // Created on the first call and never deleted, so no destructor runs for it at exit.
    static NetworkImageCache *cache = new NetworkImageCache(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images"));
    return *cache;
}

bool NetworkImageCache::isFetchable(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

// The digest is taken over the same fully encoded form that serves as index key. The name has 64
// hex digits and the suffix, 68 characters however long the address is.
QString NetworkImageCache::fileNameFor(const QUrl &url)
{
    const QByteArray digest
        = QCryptographicHash::hash(url.toString(QUrl::FullyEncoded).toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex()) + QLatin1String(kPictureSuffix);
}

std::optional<QString> NetworkImageCache::cachedFile(const QUrl &url)
{
    if (!isFetchable(url))
        return std::nullopt;
    const QString key = url.toString(QUrl::FullyEncoded);
    const auto entry = m_index.find(key);
    if (!entry)
        return std::nullopt;
    const auto inFolder = pathOf(*entry);
    if (!inFolder)
        return std::nullopt;
    const QString path = *inFolder;
    if (!QFile::exists(path)) {
        m_index.remove(key); // the file went away: fetch it again
        return std::nullopt;
    }
    m_index.touch(key, Clock::instance().nowMs());
    return path;
}

QCoro::Task<std::optional<QString>> NetworkImageCache::fetch(QUrl url)
{
    if (!isFetchable(url))
        co_return std::nullopt;
    if (auto hit = cachedFile(url))
        co_return hit;
    const QString key = url.toString(QUrl::FullyEncoded);
    if (auto it = m_pending.constFind(key); it != m_pending.constEnd()) {
        // Copied out of the map, because the entry may be removed while this call is suspended.
        const Promise<std::optional<QString>> shared = *it;
        co_return co_await shared;
    }
    const Promise<std::optional<QString>> promise;
    // Entered before the first suspension, so that a second call for the address finds it.
    m_pending.insert(key, promise);
    QPointer<NetworkImageCache> self(this);
    std::optional<QString> result = co_await download(url);
    // Removed before the promise is resolved, so a later fetch looks in the cache again instead of
    // joining a finished download. A failure is not remembered either.
    if (self)
        self->m_pending.remove(key);
    // Resolved even when the cache is gone, or the calls waiting on it would never resume.
    promise.resolve(result);
    co_return result;
}

QCoro::Task<std::optional<QString>> NetworkImageCache::download(QUrl url)
{
    ++m_downloads;
    HttpRequest request;
    request.url = url;
    request.connectTimeoutMs = kTimeoutMs;
    request.receiveTimeoutMs = kTimeoutMs;
    QPointer<NetworkImageCache> self(this);
    const HttpResult result = co_await m_client->send(std::move(request));
    if (!self || !result.ok())
        co_return std::nullopt;
    const QByteArray bytes = result.response().raw;
    {
        // Keep only what decodes as a picture: a cached error page would show the placeholder
        // for good instead of trying again next time.
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        if (bytes.isEmpty() || !reader.canRead())
            co_return std::nullopt;
    }
    const QString name = fileNameFor(url);
    // QSaveFile writes to a temporary file and renames it on commit, so a half-written picture
    // never gets the final name.
    QSaveFile file(m_folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcImageIndex) << "cannot write a cached picture in" << m_folder;
        co_return std::nullopt;
    }
    // The row follows the finished file; a crash in between leaves only an orphan for the next
    // start to delete.
    m_index.put({url.toString(QUrl::FullyEncoded), name, bytes.size(), Clock::instance().nowMs()});
    // The new picture is normally last in line but not exempt. With a budget of 10 MB, an old
    // picture of 5 and a new one of 20, the excess is 15; dropping the old one leaves 10, so the
    // new one goes as well.
    evict();
    const QString path = m_folder + QLatin1Char('/') + name;
    if (!QFile::exists(path)) // evicted at once: larger than the whole budget
        co_return std::nullopt;
    co_return path;
}

void NetworkImageCache::setMaxBytes(qint64 bytes)
{
    m_maxBytes = bytes;
    evict();
}

void NetworkImageCache::evict()
{
    for (const auto &e : m_index.overBudget(m_maxBytes)) {
        const auto path = pathOf(e);
        if (!path)
            continue; // dropped from the index, its name left alone
        // The file goes before its row: if the run stops in between, cachedFile() finds the file
        // missing and removes the row.
        QFile::remove(*path);
        m_index.remove(e.url);
    }
}

bool NetworkImageCache::isBareName(const QString &name)
{
    // A file name of this folder only: no separator, no "..", nothing a path could be made of.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1String("..")) && name != QLatin1String(".") && !name.contains(QChar(0));
}

std::optional<QString> NetworkImageCache::pathOf(const ImageCacheIndex::Entry &entry)
{
    const QString path = m_folder + QLatin1Char('/') + entry.file;
    bool safe = isBareName(entry.file);
    if (safe) {
        // And it must stay here once links are followed.
        const QFileInfo info(path);
        // exists() follows links and is false for a dangling one, so isSymLink() is asked too;
        // such a link has no canonical path and is refused. A plain missing file passes, and the
        // callers cope with that.
        if (info.exists() || info.isSymLink()) {
            // Both sides are canonical, so a cache folder that is itself reached through a link
            // still compares equal.
            const QString folder = QFileInfo(m_folder).canonicalFilePath();
            const QString resolved = info.canonicalFilePath();
            safe = !folder.isEmpty() && !resolved.isEmpty() && QFileInfo(resolved).absolutePath() == folder;
        }
    }
    if (safe)
        return path;
    dropUnsafe(entry);
    return std::nullopt;
}

void NetworkImageCache::dropUnsafe(const ImageCacheIndex::Entry &entry)
{
    qCWarning(lcImageIndex) << "image cache index names a file outside its folder:" << entry.file << "- entry dropped";
    m_index.remove(entry.url);
}

void NetworkImageCache::dropUnsafeEntries()
{
    // Names only: links are looked at when a file is used, not for every entry at each start.
    for (const auto &e : m_index.entries()) {
        if (!isBareName(e.file))
            dropUnsafe(e);
    }
}

void NetworkImageCache::removeOrphans()
{
    const QDir dir(m_folder);
    const QStringList files = dir.entryList({QStringLiteral("*") + QLatin1String(kPictureSuffix)}, QDir::Files);
    if (files.isEmpty())
        return;
    // After the index was replaced by an empty one this set is empty, and every picture file is
    // deleted.
    QSet<QString> known;
    for (const auto &e : m_index.entries())
        known.insert(e.file);
    for (const QString &f : files) {
        if (!known.contains(f))
            QFile::remove(dir.filePath(f));
    }
}

} // namespace qorv
