#pragma once

#include "monoraster.h"
#include "printresult.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <memory>

namespace qorv {

/// One way of getting a ticket's bytes to a printer. `send` completes when the bytes have left
/// (and the connection is closed) or with the reason they did not.
class PrinterTransport
{
public:
    virtual ~PrinterTransport() = default;
    virtual QCoro::Task<PrintResult> send(QByteArray bytes) = 0;
};

/// The printer chosen for one print: its kind and its stored address (the IPv4 address of a LAN
/// printer, the device address of a Bluetooth one). The name is only for the log: a Bluetooth
/// printer is reached by its address, never by whichever device answers to its name.
struct PrinterTarget
{
    PrinterKind kind = PrinterKind::Lan;
    QString address;
    QString name;
};

/// Makes the transport for a chosen printer. The print flow resolves one of these once; tests
/// hand it a fake.
class PrinterTransports
{
public:
    virtual ~PrinterTransports() = default;
    virtual std::unique_ptr<PrinterTransport> transportFor(const PrinterTarget &target) = 0;
};

/// The machine's own transports: TCP port 9100 for LAN, RFCOMM for Bluetooth.
class DefaultPrinterTransports final : public PrinterTransports
{
public:
    std::unique_ptr<PrinterTransport> transportFor(const PrinterTarget &target) override;
};

} // namespace qorv
