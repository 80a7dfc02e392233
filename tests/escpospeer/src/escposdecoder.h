#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace tillora::escpos {

/// One ticket read back from the stream: the raster of all its GS v 0 commands stacked, one
/// pixel per bit (colour index 1, black, where the printer puts a dot), width = bytes per row × 8.
struct DecodedTicket
{
    int mode = 0;        ///< the m byte of the raster commands
    int bytesPerRow = 0; ///< the same in every command of a ticket
    QList<int> bandHeights;
    QImage image; ///< Format_Mono: index 1 = dot, 0 = paper
};

/// The tickets of one connection's bytes, or where its framing broke.
struct DecodeResult
{
    QList<DecodedTicket> tickets;
    QString error; ///< empty when every byte belonged to a well-formed ticket
    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};

/// The ticket as it comes out of the printer: the raster at the size its mode prints it (m = 1
/// doubles the width, 2 the height, 3 both).
QImage asPrinted(const DecodedTicket &ticket);

/// Reads a stream of tickets, each exactly:
///   1B 61 31 · 1C 2E · one or more of (1D 76 30 m xL xH yL yH + xL|xH × yL|yH bytes) ·
///   0A 0A 0A 0A 0A · 1D 56 30
/// with the same m and row width in every raster command of a ticket. Anything else, and a
/// stream cut short, is a framing error naming its offset.
DecodeResult decodeStream(const QByteArray &bytes);

} // namespace tillora::escpos
