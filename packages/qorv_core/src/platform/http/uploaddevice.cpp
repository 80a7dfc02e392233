/*
 * Serves byte runs and files, in the order they were appended, as one continuous read-only stream.
 * Appending adds to m_total; readData walks the segments with m_current and counts in m_read, and
 * bytesAvailable and atEnd compare the two totals.
 */
#include "uploaddevice.h"

#include <QFile>

namespace qorv {

UploadDevice::UploadDevice(QObject *parent)
    : QIODevice(parent)
{
}

UploadDevice::~UploadDevice() = default;

void UploadDevice::appendBytes(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    Segment s;
    s.bytes = bytes;
    s.size = bytes.size();
    m_total += s.size;
    m_segments.push_back(std::move(s));
}

void UploadDevice::appendFile(std::unique_ptr<QFile> file)
{
    Segment s;
    // Measured before the move, which leaves file null.
    s.size = file->size();
    s.file = std::move(file);
    m_total += s.size;
    m_segments.push_back(std::move(s));
}

qint64 UploadDevice::bytesAvailable() const
{
    // The base class counts bytes it has already pulled through readData into its buffer but not
    // yet handed out.
    return (m_total - m_read) + QIODevice::bytesAvailable();
}

bool UploadDevice::atEnd() const
{
    return m_read >= m_total && QIODevice::bytesAvailable() == 0;
}

qint64 UploadDevice::readData(char *data, qint64 maxSize)
{
    qint64 written = 0;
    while (written < maxSize && m_current < m_segments.size()) {
        Segment &s = m_segments[m_current];
        const qint64 want = qMin(maxSize - written, s.size - s.done);
        qint64 got = 0;
        if (s.file) {
            got = s.file->read(data + written, want);
            // A file that shrank since it was measured cannot fill the announced length.
            if (got <= 0 && want > 0) {
                setErrorString(QStringLiteral("The file %1 ended early").arg(s.file->fileName()));
                // Bytes already copied are delivered first; the next call meets the same segment
                // with nothing written and returns -1.
                return written > 0 ? written : -1;
            }
        } else {
            std::copy_n(s.bytes.constData() + s.done, want, data + written);
            got = want;
        }
        s.done += got;
        written += got;
        m_read += got;
        if (s.done >= s.size) {
            if (s.file)
                s.file->close();
            s.bytes.clear();
            ++m_current;
        }
    }
    return written;
}

qint64 UploadDevice::writeData(const char *, qint64)
{
    return -1;
}

} // namespace qorv
