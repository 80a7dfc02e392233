#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace qorv {

class NetworkImageCache;

/// What a picture view shows for a web address: the cached file once it is on disk, with the
/// state of the download. QML: `NetworkImageSource { url: model.image }` then an Image on
/// `source` while `status` is Ready.
class NetworkImageSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(Status status READ status NOTIFY stateChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY stateChanged)
    /// Share of the download done, from 0 to 1, or -1 when it is not known.
    Q_PROPERTY(double progress READ progress NOTIFY stateChanged)

public:
    enum class Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    explicit NetworkImageSource(QObject *parent = nullptr);

    [[nodiscard]] QString url() const { return m_url; }
    void setUrl(const QString &url);
    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] QUrl source() const { return m_source; }
    [[nodiscard]] double progress() const { return -1; }

    /// Test hook: the cache views use (nullptr: the cache of the run).
    static void setCache(NetworkImageCache *cache);

Q_SIGNALS:
    void urlChanged();
    void stateChanged();

private:
    void setState(Status status, const QUrl &source);
    static NetworkImageCache &cache();

    QString m_url;
    Status m_status = Status::Null;
    QUrl m_source;
    quint64 m_generation = 0;
};

} // namespace qorv
