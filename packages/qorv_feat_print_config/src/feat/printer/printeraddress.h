#pragma once

#include <QStringView>

namespace qorv::printeraddress {

/// Whether `text` is a LAN printer address: a dotted IPv4 literal of four decimal parts 0-255,
/// nothing else (no host name, port, blank, IPv6, short or octal-looking form), and one a printer
/// can hold: not 0.0.0.0 or 0.x (this host), multicast (224-239.x) or broadcast (255.255.255.255).
/// Checked again before every connection, so a record changed elsewhere cannot make the printer
/// path connect to a name or another port.
bool isPrinterIPv4(QStringView text);

/// Whether `text` is a Bluetooth device address "XX:XX:XX:XX:XX:XX" (hex, either case), not the
/// all-zero or all-one address.
bool isBluetoothAddress(QStringView text);

} // namespace qorv::printeraddress
