/*
 * Turns the bytes sent to a receipt printer back into pictures, so a test can look at what would
 * be printed. decodeStream() walks the stream once with a Reader, collects the raster bands of
 * each ticket and has imageOf() stack them when the closing bytes have matched. The first framing
 * error ends the walk, and tickets completed before it stay in the result. asPrinted() applies the
 * mode's scaling separately, so the decoded image keeps the raster's own size.
 */
#include "escposdecoder.h"

#include <cstring>

namespace tillora::escpos {

namespace {

constexpr char prologue[] = {'\x1B', '\x61', '\x31', '\x1C', '\x2E'};
constexpr char rasterCommand[] = {'\x1D', '\x76', '\x30'};
constexpr char epilogue[] = {'\x0A', '\x0A', '\x0A', '\x0A', '\x0A', '\x1D', '\x56', '\x30'};

// A cursor over bytes it does not own: the array must outlive it. Only startsWith() checks the
// bounds, so callers compare left() with what they need before using byte(), data() or skip().
class Reader
{
public:
    explicit Reader(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }
    [[nodiscard]] qsizetype at() const { return m_at; }
    [[nodiscard]] bool atEnd() const { return m_at >= m_bytes.size(); }
    [[nodiscard]] qsizetype left() const { return m_bytes.size() - m_at; }

    bool startsWith(const char *what, qsizetype n) const
    {
        return left() >= n && std::memcmp(m_bytes.constData() + m_at, what, size_t(n)) == 0;
    }
    void skip(qsizetype n) { m_at += n; }
    // Goes through unsigned char, as a plain char of 0x80 or above could come out negative and
    // spoil the sizes built from it.
    int byte(qsizetype offset) const { return static_cast<unsigned char>(m_bytes.at(m_at + offset)); }
    const uchar *data() const { return reinterpret_cast<const uchar *>(m_bytes.constData() + m_at); }

private:
    const QByteArray &m_bytes;
    qsizetype m_at = 0;
};

QString errorAt(const Reader &r, const QString &what)
{
    return QStringLiteral("offset %1: %2").arg(r.at()).arg(what);
}

// Stacks the bands into one picture. The printer's rows are already a one-bit image with the
// leftmost pixel in the top bit: index 1 (black) is a dot.
QImage imageOf(int bytesPerRow, const QList<QByteArray> &bands, int height)
{
    QImage image(bytesPerRow * 8, height, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    int y = 0;
    for (const QByteArray &band : bands) {
        const int rows = int(band.size() / bytesPerRow);
        // Copied row by row because QImage pads scan lines to four bytes: a row of 10 bytes takes
        // 12 in the image, so one copy of the whole band would skew it.
        for (int r = 0; r < rows; ++r, ++y)
            std::memcpy(image.scanLine(y), band.constData() + qsizetype(r) * bytesPerRow, size_t(bytesPerRow));
    }
    return image;
}

} // namespace

QImage asPrinted(const DecodedTicket &ticket)
{
    // Bit 0 doubles the width and bit 1 the height, so mode 3 turns 576 × 100 dots into 1152 ×
    // 200.
    const int sx = (ticket.mode & 1) ? 2 : 1;
    const int sy = (ticket.mode & 2) ? 2 : 1;
    if (sx == 1 && sy == 1)
        return ticket.image;
    return ticket.image.scaled(
        ticket.image.width() * sx, ticket.image.height() * sy, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

DecodeResult decodeStream(const QByteArray &bytes)
{
    DecodeResult result;
    Reader r(bytes);
    while (!r.atEnd()) {
        if (!r.startsWith(prologue, sizeof prologue)) {
            result.error = errorAt(r, QStringLiteral("a ticket must start with 1B 61 31 1C 2E"));
            return result;
        }
        r.skip(sizeof prologue);
        DecodedTicket ticket;
        QList<QByteArray> bands;
        int height = 0;
        while (r.startsWith(rasterCommand, sizeof rasterCommand)) {
            // The header is 8 bytes: three of command, the mode, then width and height of two
            // bytes each. The cursor stays at its start until the checks pass, so errors name the
            // command's offset.
            if (r.left() < 8) {
                result.error = errorAt(r, QStringLiteral("raster header cut short"));
                return result;
            }
            const int mode = r.byte(3);
            // Low byte first: 48 00 (hex) is 72 bytes a row, or 576 dots.
            const int stride = r.byte(4) | (r.byte(5) << 8);
            const int rows = r.byte(6) | (r.byte(7) << 8);
            if (mode > 3 || stride == 0 || rows == 0) {
                result.error
                    = errorAt(r, QStringLiteral("raster header m=%1 x=%2 y=%3").arg(mode).arg(stride).arg(rows));
                return result;
            }
            if (!bands.isEmpty() && (mode != ticket.mode || stride != ticket.bytesPerRow)) {
                result.error = errorAt(r, QStringLiteral("a band differs in mode or width from the first"));
                return result;
            }
            ticket.mode = mode;
            ticket.bytesPerRow = stride;
            r.skip(8);
            // Widened before multiplying, since 65535 × 65535 does not fit in an int.
            const qsizetype size = qsizetype(stride) * rows;
            if (r.left() < size) {
                result.error = errorAt(r, QStringLiteral("raster cut short: %1 of %2 bytes").arg(r.left()).arg(size));
                return result;
            }
            bands.append(QByteArray(reinterpret_cast<const char *>(r.data()), size));
            ticket.bandHeights.append(rows);
            height += rows;
            r.skip(size);
        }
        if (bands.isEmpty()) {
            result.error = errorAt(r, QStringLiteral("a ticket without a raster command"));
            return result;
        }
        // Any byte after a band that does not begin another raster command ends the inner loop, so
        // a damaged command is reported here as a wrong ending.
        if (!r.startsWith(epilogue, sizeof epilogue)) {
            result.error = errorAt(r, QStringLiteral("a ticket must end with 0A x5 1D 56 30"));
            return result;
        }
        r.skip(sizeof epilogue);
        ticket.image = imageOf(ticket.bytesPerRow, bands, height);
        result.tickets.append(ticket);
    }
    // Reached with no ticket only when the input was empty, which counts as an error too.
    if (result.tickets.isEmpty())
        result.error = QStringLiteral("no bytes");
    return result;
}

} // namespace tillora::escpos
