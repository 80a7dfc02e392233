/*
 * Builds the byte stream for one ticket: the picture becomes one-bit rows, which are copied
 * between a fixed prologue and epilogue in bands that each carry their own header. The output is
 * sized beforehand and filled through one moving pointer, so the size formula and the writes must
 * stay in step.
 */
#include "escposjob.h"

#include <algorithm>
#include <cstring>

namespace qorv::escpos {

namespace {

constexpr char prologue[] = {'\x1B', '\x61', '\x31', '\x1C', '\x2E'};
constexpr char epilogue[] = {'\x0A', '\x0A', '\x0A', '\x0A', '\x0A', '\x1D', '\x56', '\x30'};
// Must equal the number of single bytes the band loop writes before its rows.
constexpr qsizetype bandHeaderSize = 8;

} // namespace

RasterMode modeFor(PrinterKind kind)
{
    return kind == PrinterKind::Bluetooth ? RasterMode::Normal : RasterMode::DoubleHeight;
}

QByteArray encodeJob(const MonoRaster &raster, RasterMode mode)
{
    if (raster.isEmpty())
        return {};
    const int stride = raster.bytesPerRow();
    // the caller logs the empty result once, as its print failure
    if (stride > maxBytesPerRow || raster.bits.size() != qsizetype(stride) * raster.height)
        return {};
    // Rounds up: 65535 rows make one band, 65536 make two.
    const int bands = (raster.height + maxBandRows - 1) / maxBandRows;
    QByteArray out(
        qsizetype(sizeof prologue) + bands * bandHeaderSize + raster.bits.size() + qsizetype(sizeof epilogue),
        Qt::Uninitialized);
    char *p = out.data();
    std::memcpy(p, prologue, sizeof prologue);
    p += sizeof prologue;
    const char *rows = raster.bits.constData();
    for (int top = 0; top < raster.height; top += maxBandRows) {
        // The last band takes what is left: 70000 rows go out as 65535 and then 4465, whose height
        // bytes are 71 11 in hex, low byte first.
        const int h = std::min(maxBandRows, raster.height - top);
        *p++ = '\x1D';
        *p++ = '\x76';
        *p++ = '\x30';
        *p++ = char(mode);
        *p++ = char(stride & 0xFF);
        *p++ = char(stride >> 8);
        *p++ = char(h & 0xFF);
        *p++ = char(h >> 8);
        const qsizetype n = qsizetype(stride) * h;
        std::memcpy(p, rows, size_t(n));
        p += n;
        rows += n;
    }
    std::memcpy(p, epilogue, sizeof epilogue);
    return out;
}

QByteArray receiptJob(const QImage &receipt, PrinterKind kind, std::optional<int> height)
{
    return encodeJob(raster::prepare(receipt, kind, height), modeFor(kind));
}

QByteArray receiptJobFromPng(const QByteArray &png, PrinterKind kind, std::optional<int> height)
{
    const QImage image = QImage::fromData(png, "PNG");
    return receiptJob(image, kind, height);
}

} // namespace qorv::escpos
