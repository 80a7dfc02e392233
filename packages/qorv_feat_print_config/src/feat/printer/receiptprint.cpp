#include "receiptprint.h"

#include "escposjob.h"
#include "printerlog.h"

namespace qorv {

QCoro::Task<PrintResult> printReceipt(
    PrinterTransports &transports, PrinterTarget target, QByteArray png, std::optional<int> height)
{
    // Bluetooth printers keep the picture's proportion; only a LAN print takes the given height.
    const std::optional<int> rows = target.kind == PrinterKind::Lan ? height : std::nullopt;
    const QByteArray job = escpos::receiptJobFromPng(png, target.kind, rows);
    if (job.isEmpty()) {
        qCWarning(lcPrinter) << "print to" << target.name << ": the capture (" << png.size()
                             << "bytes) gives no raster: unreadable, empty or too wide";
        co_return PrintResult::failed(PrintResult::Status::NothingToPrint, QStringLiteral("no raster"));
    }
    // The transport lives in this frame: the factory is not needed past this line.
    const std::unique_ptr<PrinterTransport> transport = transports.transportFor(target);
    co_return co_await transport->send(job);
}

} // namespace qorv
