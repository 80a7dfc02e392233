#pragma once

#include "printertransport.h"

#include <optional>

namespace qorv {

/// Prints one captured receipt (its PNG bytes) on the chosen printer: prepared for the printer's
/// kind (`height`: the rows a LAN printer takes, the receipt's height in points), encoded and
/// sent. Anything short of the bytes leaving is a failure with its reason; an unreadable capture
/// is NothingToPrint and opens no connection.
QCoro::Task<PrintResult> printReceipt(
    PrinterTransports &transports, PrinterTarget target, QByteArray png, std::optional<int> height = std::nullopt);

} // namespace qorv
