#include "monoraster.h"

#include "printerlog.h"

#include <vector>

namespace qorv::raster {

namespace {

// 0.299, 0.587 and 0.114 are exact in thousandths, so the grey is exact in integers: adding 500
// before the division rounds halves up, as the printer's reference conversion does.
inline int greyOf(QRgb p)
{
    return (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p) + 500) / 1000;
}

inline bool isDot(QRgb p)
{
    return greyOf(p) < 128;
}

// Straight (not premultiplied) 32-bit pixels, so that reading a row is a plain array walk.
QImage asArgb32(const QImage &image)
{
    if (image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32)
        return image;
    return image.convertToFormat(QImage::Format_ARGB32);
}

int proportionalHeight(int width, const QImage &source)
{
    return int(qint64(width) * source.height() / source.width());
}

std::vector<int> columnMap(int width, int sourceWidth)
{
    std::vector<int> map(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        map[size_t(x)] = int(qint64(x) * sourceWidth / width);
    return map;
}

} // namespace

int widthFor(PrinterKind kind)
{
    return kind == PrinterKind::Bluetooth ? bluetoothWidth : lanWidth;
}

QImage resizeNearest(const QImage &source, int width, std::optional<int> height)
{
    if (source.isNull() || width < 1)
        return {};
    const int h = height ? *height : proportionalHeight(width, source);
    if (h < 1)
        return {};
    const QImage src = asArgb32(source);
    if (width == src.width() && h == src.height())
        return src;
    QImage out(width, h, src.format());
    if (out.isNull()) {
        qCWarning(lcPrinter) << "resize: no memory for" << width << "x" << h;
        return {};
    }
    const std::vector<int> cols = columnMap(width, src.width());
    for (int y = 0; y < h; ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(src.constScanLine(int(qint64(y) * src.height() / h)));
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = in[cols[size_t(x)]];
    }
    return out;
}

MonoRaster threshold(const QImage &image)
{
    if (image.isNull())
        return {};
    const QImage src = asArgb32(image);
    MonoRaster r;
    r.width = src.width();
    r.height = src.height();
    const int stride = r.bytesPerRow();
    r.bits = QByteArray(qsizetype(stride) * r.height, '\0');
    auto *out = reinterpret_cast<unsigned char *>(r.bits.data());
    for (int y = 0; y < r.height; ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        unsigned char *row = out + qsizetype(y) * stride;
        for (int x = 0; x < r.width; ++x) {
            if (isDot(in[x]))
                row[x >> 3] |= static_cast<unsigned char>(0x80u >> (x & 7));
        }
    }
    return r;
}

MonoRaster prepare(const QImage &receipt, PrinterKind kind, std::optional<int> height)
{
    if (receipt.isNull())
        return {};
    const int w = widthFor(kind);
    const int h = height ? *height : proportionalHeight(w, receipt);
    if (h < 1)
        return {};
    const QImage src = asArgb32(receipt);
    MonoRaster r;
    r.width = w;
    r.height = h;
    const int stride = r.bytesPerRow();
    r.bits = QByteArray(qsizetype(stride) * h, '\0');
    if (r.bits.size() != qsizetype(stride) * h) {
        qCWarning(lcPrinter) << "prepare: no memory for a raster of" << w << "x" << h;
        return {};
    }
    const std::vector<int> cols = columnMap(w, src.width());
    auto *out = reinterpret_cast<unsigned char *>(r.bits.data());
    for (int y = 0; y < h; ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(src.constScanLine(int(qint64(y) * src.height() / h)));
        unsigned char *row = out + qsizetype(y) * stride;
        for (int x = 0; x < w; ++x) {
            if (isDot(in[cols[size_t(x)]]))
                row[x >> 3] |= static_cast<unsigned char>(0x80u >> (x & 7));
        }
    }
    return r;
}

} // namespace qorv::raster
