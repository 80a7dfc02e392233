#pragma once

#include <QByteArray>
#include <QIODevice>

#include <memory>
#include <vector>

class QFile;

namespace qorv {

/// A request body that is read once, front to back, and cannot be rewound. The network layer
/// sends a request again on a new connection when the old one closed before the answer began,
/// as long as it can rewind the body; with this device it cannot, so a request that changes state
/// reaches the server at most once (the reply ends with ContentReSendError instead).
class UploadDevice final : public QIODevice
{
    Q_OBJECT
public:
    explicit UploadDevice(QObject *parent = nullptr);
    ~UploadDevice() override;

    /// Before open(): adds bytes to the body.
    void appendBytes(const QByteArray &bytes);
    /// Before open(): adds the whole of `file`, already open for reading, as it is now long.
    void appendFile(std::unique_ptr<QFile> file);

    /// The length of the whole body: the request's Content-Length.
    [[nodiscard]] qint64 totalBytes() const { return m_total; }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override;
    bool atEnd() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    struct Segment
    {
        QByteArray bytes;
        std::unique_ptr<QFile> file;
        qint64 size = 0;
        qint64 done = 0;
    };
    std::vector<Segment> m_segments;
    std::size_t m_current = 0;
    qint64 m_total = 0;
    qint64 m_read = 0;
};

} // namespace qorv
