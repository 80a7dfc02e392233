/*
 * Sends one ticket over a Bluetooth link as a coroutine: address, bytes and adapter are checked in
 * that order, then the link is opened, written to and closed. A failure on the way is logged once
 * and returned as a status with its reason. The built-in printer's transport ignores its bytes and
 * reports that it is not available.
 */
#include "bluetoothtransport.h"

#include "printeraddress.h"
#include "printerlog.h"

namespace qorv {

namespace {

PrintResult fail(PrintResult::Status status, const QString &address, const QString &why)
{
    qCWarning(lcPrinter) << "Bluetooth print to" << address << "failed:" << printStatusName(status) << why;
    return PrintResult::failed(status, why);
}

} // namespace

BluetoothTransport::BluetoothTransport(
    QString address, std::unique_ptr<BluetoothLink> link, BluetoothTransportOptions options)
    : m_address(std::move(address))
    , m_link(std::move(link))
    , m_options(options)
{
}

QCoro::Task<PrintResult> BluetoothTransport::send(QByteArray bytes)
{
    // Copies in the frame: the transport may go away while the send is under way.
    const QString address = m_address;
    // The link is held shared so that this copy keeps the object itself alive across the waits,
    // not just a pointer to it.
    const std::shared_ptr<BluetoothLink> link = m_link;
    const BluetoothTransportOptions options = m_options;
    if (!printeraddress::isBluetoothAddress(address))
        co_return fail(PrintResult::Status::InvalidAddress, address, QStringLiteral("not a device address"));
    if (bytes.isEmpty())
        co_return fail(PrintResult::Status::NothingToPrint, address, QStringLiteral("no bytes"));
    if (!link || !link->adapterPresent())
        co_return fail(PrintResult::Status::NotAvailable, address, QStringLiteral("no Bluetooth adapter"));
    const PrintResult opened = co_await link->open(address, options.connectTimeout);
    if (!opened.ok()) {
        link->close();
        co_return fail(opened.status, address, opened.reason);
    }
    const PrintResult written = co_await link->write(bytes, options.sendTimeout);
    // Closed before the result is looked at, so a failed write gives the connection up just as a
    // good one does.
    link->close();
    if (!written.ok())
        co_return fail(written.status, address, written.reason);
    co_return PrintResult::done();
}

QCoro::Task<PrintResult> BuiltInPrinterTransport::send(QByteArray)
{
    qCWarning(lcPrinter) << "built-in printer: this machine has none";
    co_return PrintResult::failed(PrintResult::Status::NotAvailable, QStringLiteral("no built-in printer"));
}

} // namespace qorv
