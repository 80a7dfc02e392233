/*
 * Picks the transport by the target's kind: anything but Bluetooth goes to LAN, and only the
 * address is handed on.
 */
#include "printertransport.h"

#include "bluetoothtransport.h"
#include "lantransport.h"

namespace qorv {

std::unique_ptr<PrinterTransport> DefaultPrinterTransports::transportFor(const PrinterTarget &target)
{
    if (target.kind == PrinterKind::Bluetooth)
        return std::make_unique<BluetoothTransport>(target.address);
    return std::make_unique<LanTransport>(target.address);
}

} // namespace qorv
