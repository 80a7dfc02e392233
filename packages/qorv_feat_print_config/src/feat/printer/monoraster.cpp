#include "monoraster.h"

#include "printerlog.h"

#include <vector>

namespace qorv::raster {

namespace {

// 0.299, 0.587 and 0.114 are exact in thousandths, so the grey is exact in integers, with no
// floating-point edge at the threshold: rounded (halves up) it is below 128 exactly when the
// weighted sum in thousandths is below 127,500.
inline bool isDot(int r, int g, int b)
{
    return 299 * r + 587 * g + 114 * b < 127500;
}

// Reading one pixel straight from a row of the two layouts a capture comes in; anything else is
// converted to the first once.
struct Argb32Pixels
{
    static bool dot(const uchar *row, int x)
    {
        const QRgb p = reinterpret_cast<const QRgb *>(row)[x];
        return isDot(qRed(p), qGreen(p), qBlue(p));
    }
};
struct Rgba8888Pixels
{
    static bool dot(const uchar *row, int x)
    {
        const uchar *p = row + 4 * x;
        return isDot(p[0], p[1], p[2]);
    }
};

bool readsDirectly(QImage::Format f)
{
    return f == QImage::Format_ARGB32 || f == QImage::Format_RGB32 || f == QImage::Format_RGBA8888
        || f == QImage::Format_RGBX8888;
}

bool isRgba8888(QImage::Format f)
{
    return f == QImage::Format_RGBA8888 || f == QImage::Format_RGBX8888;
}

// Straight (not premultiplied) pixels in a layout the loops read, so that a row is a plain array.
QImage readable(const QImage &image)
{
    if (readsDirectly(image.format()))
        return image;
    return image.convertToFormat(QImage::Format_ARGB32);
}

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

namespace {

template<typename Pixels, bool mapped> void fillRows(MonoRaster &r, const QImage &src, const std::vector<int> &cols)
{
    const int stride = r.bytesPerRow();
    const int whole = r.width / 8;
    auto *out = reinterpret_cast<unsigned char *>(r.bits.data());
    const auto column = [&cols](int x) {
        if constexpr (mapped)
            return cols[size_t(x)];
        else
            return x;
    };
    for (int y = 0; y < r.height; ++y) {
        const uchar *in = src.constScanLine(int(qint64(y) * src.height() / r.height));
        unsigned char *row = out + qsizetype(y) * stride;
        // eight pixels to a byte, without a branch per pixel
        for (int b = 0; b < whole; ++b) {
            unsigned byte = 0;
            for (int bit = 0; bit < 8; ++bit)
                byte = (byte << 1) | unsigned(Pixels::dot(in, column(b * 8 + bit)));
            row[b] = static_cast<unsigned char>(byte);
        }
        for (int x = whole * 8; x < r.width; ++x) {
            if (Pixels::dot(in, column(x)))
                row[x >> 3] |= static_cast<unsigned char>(0x80u >> (x & 7));
        }
    }
}

// Fills the raster's rows: target row y reads source row y * sh / h, target column x reads
// source column cols[x] (the same column when cols is empty).
template<typename Pixels> void fill(MonoRaster &r, const QImage &src, const std::vector<int> &cols)
{
    if (cols.empty())
        fillRows<Pixels, false>(r, src, cols);
    else
        fillRows<Pixels, true>(r, src, cols);
}

MonoRaster rasterOf(const QImage &source, int width, int height, bool resize)
{
    const QImage src = readable(source);
    MonoRaster r;
    r.width = width;
    r.height = height;
    r.bits = QByteArray(qsizetype(r.bytesPerRow()) * height, '\0');
    if (r.bits.size() != qsizetype(r.bytesPerRow()) * height) {
        qCWarning(lcPrinter) << "raster: no memory for" << width << "x" << height;
        return {};
    }
    const std::vector<int> cols = resize && width != src.width() ? columnMap(width, src.width()) : std::vector<int>{};
    if (isRgba8888(src.format()))
        fill<Rgba8888Pixels>(r, src, cols);
    else
        fill<Argb32Pixels>(r, src, cols);
    return r;
}

} // namespace

MonoRaster threshold(const QImage &image)
{
    if (image.isNull())
        return {};
    return rasterOf(image, image.width(), image.height(), false);
}

MonoRaster prepare(const QImage &receipt, PrinterKind kind, std::optional<int> height)
{
    if (receipt.isNull())
        return {};
    const int w = widthFor(kind);
    const int h = height ? *height : proportionalHeight(w, receipt);
    if (h < 1)
        return {};
    return rasterOf(receipt, w, h, true);
}

} // namespace qorv::raster
