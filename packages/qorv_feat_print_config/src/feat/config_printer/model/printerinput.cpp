/*
 * Turns a stored printer into a print input, and the input into the forms the transports and the
 * views take. The address is checked in of(); the other methods take the input as it is.
 * PrinterInput has two kinds, so those methods test for Bluetooth and read the rest as LAN; a
 * third kind would make std::get throw there.
 */
#include "printerinput.h"

#include "printeraddress.h"

namespace qorv {

std::optional<PrinterInput> PrinterInputs::of(const PrinterModel &printer)
{
    if (!printer.ipAddress)
        return std::nullopt;
    const QString &address = *printer.ipAddress;
    if (printer.type == PrinterTypeEnum::bluetooth) {
        if (!printeraddress::isBluetoothAddress(address))
            return std::nullopt;
        return BluetoothPrinterInput{address, printer.printName};
    }
    // The record may have been changed anywhere: a LAN printer is only ever a literal IPv4
    // address on the fixed port, never a host name that could lead elsewhere.
    if (!printeraddress::isPrinterIPv4(address))
        return std::nullopt;
    // Port 9100 and 5000 ms come from the constants, not from the record, which holds neither.
    return CustomTcpPrinterInput{
        address, CustomTcpPrinterInput::Port, CustomTcpPrinterInput::TimeoutMs, printer.printName};
}

bool PrinterInputs::reaches(const PrinterInput &input, const PrinterModel &printer)
{
    if (!printer.ipAddress)
        return false;
    // The kinds must agree too, and the address is compared as exact text, so a difference in
    // letter case is no match.
    if (const auto *bt = std::get_if<BluetoothPrinterInput>(&input))
        return printer.type == PrinterTypeEnum::bluetooth && bt->address == *printer.ipAddress;
    const auto &tcp = std::get<CustomTcpPrinterInput>(input);
    return printer.type == PrinterTypeEnum::lan && tcp.host == *printer.ipAddress;
}

PrinterTarget PrinterInputs::target(const PrinterInput &input)
{
    if (const auto *bt = std::get_if<BluetoothPrinterInput>(&input))
        return {PrinterKind::Bluetooth, bt->address, bt->name};
    const auto &tcp = std::get<CustomTcpPrinterInput>(input);
    return {PrinterKind::Lan, tcp.host, tcp.printerName};
}

QVariantMap PrinterInputs::toVariant(const PrinterInput &input)
{
    // No port or time-out here: only the LAN map has those two keys.
    if (const auto *bt = std::get_if<BluetoothPrinterInput>(&input))
        return {{QStringLiteral("kind"), QStringLiteral("bluetooth")}, {QStringLiteral("address"), bt->address},
            {QStringLiteral("name"), bt->name}};
    const auto &tcp = std::get<CustomTcpPrinterInput>(input);
    return {{QStringLiteral("kind"), QStringLiteral("lan")}, {QStringLiteral("address"), tcp.host},
        {QStringLiteral("name"), tcp.printerName}, {QStringLiteral("port"), int(tcp.port)},
        {QStringLiteral("timeoutMs"), tcp.timeoutMs}};
}

} // namespace qorv
