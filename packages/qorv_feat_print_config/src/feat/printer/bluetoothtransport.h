#pragma once

#include "printertransport.h"

#include <chrono>

namespace qorv {

/// The radio side of a Bluetooth print: one RFCOMM serial-port connection to one device address.
/// The machine's one is Qt Bluetooth's socket (or, built without it, one that has no adapter);
/// tests hand a fake.
class BluetoothLink
{
public:
    virtual ~BluetoothLink() = default;
    /// Whether this machine has a Bluetooth adapter to print through.
    [[nodiscard]] virtual bool adapterPresent() const = 0;
    /// Connects to the serial-port service of the device at `address`.
    virtual QCoro::Task<PrintResult> open(QString address, std::chrono::milliseconds timeout) = 0;
    /// Writes all of `bytes` over the open connection.
    virtual QCoro::Task<PrintResult> write(QByteArray bytes, std::chrono::milliseconds timeout) = 0;
    virtual void close() = 0;
};

/// The machine's Bluetooth link.
std::unique_ptr<BluetoothLink> makeBluetoothLink();

struct BluetoothTransportOptions
{
    /// Paging a sleeping printer takes a few seconds; past this the printer counts as not found.
    std::chrono::milliseconds connectTimeout{8000};
    std::chrono::milliseconds sendTimeout{20000};
};

/// A Bluetooth receipt printer, reached only at the device address stored with the printer:
/// another device that answers to the printer's name is never connected.
class BluetoothTransport final : public PrinterTransport
{
public:
    explicit BluetoothTransport(QString address, std::unique_ptr<BluetoothLink> link = makeBluetoothLink(),
        BluetoothTransportOptions options = {});
    QCoro::Task<PrintResult> send(QByteArray bytes) override;

private:
    QString m_address;
    std::shared_ptr<BluetoothLink> m_link;
    BluetoothTransportOptions m_options;
};

/// The printer built into a selling terminal. A desktop has none: every print here reports that
/// it is not available, so the caller offers another printer.
class BuiltInPrinterTransport final : public PrinterTransport
{
public:
    /// Whether this machine has a built-in printer (never, on the desktop).
    static bool present() { return false; }
    QCoro::Task<PrintResult> send(QByteArray bytes) override;
};

} // namespace qorv
