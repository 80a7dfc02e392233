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
    if (!printeraddress::isBluetoothAddress(m_address))
        co_return fail(PrintResult::Status::InvalidAddress, m_address, QStringLiteral("not a device address"));
    if (bytes.isEmpty())
        co_return fail(PrintResult::Status::NothingToPrint, m_address, QStringLiteral("no bytes"));
    if (!m_link || !m_link->adapterPresent())
        co_return fail(PrintResult::Status::NotAvailable, m_address, QStringLiteral("no Bluetooth adapter"));
    const PrintResult opened = co_await m_link->open(m_address, m_options.connectTimeout);
    if (!opened.ok()) {
        m_link->close();
        co_return fail(opened.status, m_address, opened.reason);
    }
    const PrintResult written = co_await m_link->write(bytes, m_options.sendTimeout);
    m_link->close();
    if (!written.ok())
        co_return fail(written.status, m_address, written.reason);
    co_return PrintResult::done();
}

QCoro::Task<PrintResult> BuiltInPrinterTransport::send(QByteArray)
{
    qCWarning(lcPrinter) << "built-in printer: this machine has none";
    co_return PrintResult::failed(PrintResult::Status::NotAvailable, QStringLiteral("no built-in printer"));
}

} // namespace qorv
