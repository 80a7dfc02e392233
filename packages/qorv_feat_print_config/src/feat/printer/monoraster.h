#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace qorv {

/// How a receipt reaches its printer; it decides the raster's width and the print mode.
enum class PrinterKind {
    Bluetooth,
    Lan,
};

/// A picture at one bit per pixel, as a receipt printer takes it: rows top first, each row
/// `bytesPerRow()` bytes, the leftmost pixel in the most significant bit, a 1 prints a dot. The
/// bits past `width` in a row's last byte are 0 (they print nothing).
struct MonoRaster
{
    int width = 0;
    int height = 0;
    QByteArray bits;

    [[nodiscard]] int bytesPerRow() const { return (width + 7) / 8; }
    [[nodiscard]] bool isEmpty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] bool dotAt(int x, int y) const
    {
        const auto byte = static_cast<unsigned char>(bits.at(qsizetype(y) * bytesPerRow() + x / 8));
        return (byte >> (7 - x % 8)) & 1u;
    }
    bool operator==(const MonoRaster &) const = default;
};

namespace raster {

/// Dots across the raster of each printer kind, whatever the paper: a Bluetooth printer takes 372
/// (47 bytes a row), a LAN printer 590 (74 bytes a row).
inline constexpr int bluetoothWidth = 372;
inline constexpr int lanWidth = 590;
int widthFor(PrinterKind kind);

/// Nearest-neighbour resize: target pixel (x, y) takes source pixel (x * sw / w, y * sh / h), in
/// whole numbers. A height of nullopt keeps the proportion (h = w * sh / sw, truncated). An empty
/// source or a size below 1 gives a null image.
QImage resizeNearest(const QImage &source, int width, std::optional<int> height = std::nullopt);

/// Grey (0.299 R + 0.587 G + 0.114 B, halves rounded up; alpha ignored) and threshold: a pixel
/// whose grey is below 128 prints a dot.
MonoRaster threshold(const QImage &image);

/// The receipt prepared for a printer kind: resized to the kind's width (Bluetooth keeps the
/// proportion; LAN takes `height` when given) and thresholded, in one pass over the source rows.
/// Equal to threshold(resizeNearest(...)).
MonoRaster prepare(const QImage &receipt, PrinterKind kind, std::optional<int> height = std::nullopt);

} // namespace raster
} // namespace qorv
