#pragma once

#include "imagecacheindex.h"
#include "platform/async/promise.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace qorv {

class HttpClient;

/// The on-disk cache of pictures shown from web addresses (product pictures): a file per address
/// in the cache folder, found through an SQLite index, downloaded once through an HttpClient of
/// its own (no session headers go to picture hosts, and the request log is not filled with
/// pictures). Only http and https addresses are fetched; files are named by a digest of the
/// address, never by the address itself. The least recently shown pictures go first when the
/// cache grows over its budget.
class NetworkImageCache : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kDefaultMaxBytes = 200LL * 1024 * 1024;
    static constexpr qint64 kMaxPictureBytes = 20LL * 1024 * 1024;

    /// `folder` holds the files and the index; `client` is not owned (nullptr: one of its own).
    NetworkImageCache(QString folder, HttpClient *client = nullptr, QObject *parent = nullptr);
    ~NetworkImageCache() override;

    /// The cache of the run, under the application's cache location.
    static NetworkImageCache &instance();

    /// Addresses the cache fetches: http or https with a host.
    [[nodiscard]] static bool isFetchable(const QUrl &url);
    /// The name of the file that holds the picture of `url`.
    [[nodiscard]] static QString fileNameFor(const QUrl &url);

    /// The cached file of `url` (marked as shown), or nothing when it is not cached.
    std::optional<QString> cachedFile(const QUrl &url);
    /// The cached file of `url`, downloading it first when needed; nothing when the address is
    /// not fetchable, the download fails or the answer is not a picture. Concurrent calls for one
    /// address share one download.
    QCoro::Task<std::optional<QString>> fetch(QUrl url);

    void setMaxBytes(qint64 bytes);
    [[nodiscard]] qint64 maxBytes() const { return m_maxBytes; }
    [[nodiscard]] QString folder() const { return m_folder; }
    [[nodiscard]] ImageCacheIndex &index() { return m_index; }
    /// Downloads started so far (tests).
    [[nodiscard]] int downloads() const { return m_downloads; }

private:
    QCoro::Task<std::optional<QString>> download(QUrl url);
    /// The path of the file `entry` names, or nothing (the entry dropped with a warning) when the
    /// name could lead out of the cache folder: the index is data on disk, and a doctored one must
    /// never make the cache open or delete another file.
    std::optional<QString> pathOf(const ImageCacheIndex::Entry &entry);
    [[nodiscard]] static bool isBareName(const QString &name);
    void dropUnsafe(const ImageCacheIndex::Entry &entry);
    void dropUnsafeEntries();
    void removeOrphans();
    void evict();

    QString m_folder;
    ImageCacheIndex m_index;
    std::unique_ptr<HttpClient> m_ownClient;
    HttpClient *m_client = nullptr;
    qint64 m_maxBytes = kDefaultMaxBytes;
    QHash<QString, Promise<std::optional<QString>>> m_pending;
    int m_downloads = 0;
};

} // namespace qorv
