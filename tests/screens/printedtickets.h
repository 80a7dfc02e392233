#pragma once

#include <QString>

class QQmlEngine;
class QQuickWindow;

/// Prints the gallery's bill, kitchen and cancel tickets on a loopback receipt printer the way a
/// LAN printer gets them (drawn, captured, made a raster for the printer, sent as ESC/POS), and
/// writes what the printer decoded as printed-bill.png, printed-kitchen.png and printed-cancel.png
/// in `out`. Returns the number of files written, or -1 when a ticket did not print.
int printGalleryTickets(QQmlEngine &engine, QQuickWindow &window, const QString &out);
