#pragma once

#include "monoraster.h"

#include <QByteArray>

#include <optional>

namespace qorv::escpos {

/// The m byte of GS v 0: Bluetooth printers print the raster at normal size, LAN printers at
/// double height.
enum class RasterMode : unsigned char {
    Normal = 0,
    DoubleHeight = 2,
};
RasterMode modeFor(PrinterKind kind);

/// Rows one GS v 0 command can carry: its height is two bytes. A taller raster goes out as
/// several commands one after the other, which prints as one picture.
inline constexpr int maxBandRows = 65535;
/// Bytes per row one GS v 0 command can carry (also two bytes).
inline constexpr int maxBytesPerRow = 65535;

/// One ticket as the printer takes it:
///   1B 61 31 (centre) · 1C 2E (Kanji off) · per band: 1D 76 30 m xL xH yL yH + rows ·
///   0A × 5 (feed) · 1D 56 30 (full cut).
/// An empty raster, or one wider than a command can say, gives an empty array (nothing to print).
QByteArray encodeJob(const MonoRaster &raster, RasterMode mode);

/// The whole path from the captured receipt to the bytes for a printer kind: prepared (see
/// raster::prepare; `height` is the LAN printer's row count) and encoded.
QByteArray receiptJob(const QImage &receipt, PrinterKind kind, std::optional<int> height = std::nullopt);
/// The same from the PNG bytes of the capture; an undecodable PNG gives an empty array.
QByteArray receiptJobFromPng(const QByteArray &png, PrinterKind kind, std::optional<int> height = std::nullopt);

} // namespace qorv::escpos
