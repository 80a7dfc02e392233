#pragma once

#include "printermodel.h"
#include "printertransport.h"

#include <QVariantMap>

#include <variant>

namespace qorv {

/// A Bluetooth printer chosen for a print: reached by its stored device address (classic
/// Bluetooth, no automatic reconnection); the name is only shown and logged.
struct BluetoothPrinterInput
{
    QString address;
    QString name;
    bool isBle = false;
    bool autoConnect = false;

    friend bool operator==(const BluetoothPrinterInput &, const BluetoothPrinterInput &) = default;
};

/// A LAN printer chosen for a print: always port 9100 with a 5 s connection time-out.
struct CustomTcpPrinterInput
{
    static constexpr quint16 Port = 9100;
    static constexpr int TimeoutMs = 5000;

    QString host;
    quint16 port = Port;
    int timeoutMs = TimeoutMs;
    QString printerName;

    friend bool operator==(const CustomTcpPrinterInput &, const CustomTcpPrinterInput &) = default;
};

/// What the printer-choice sheet closes with. It carries neither the paper size nor the template.
using PrinterInput = std::variant<BluetoothPrinterInput, CustomTcpPrinterInput>;

struct PrinterInputs
{
    /// The input of a record, or nothing when its address is missing or not one its kind may
    /// connect to (a LAN address must be a dotted IPv4 literal, a Bluetooth one a device address).
    [[nodiscard]] static std::optional<PrinterInput> of(const PrinterModel &printer);
    /// Whether `input` is the one that reaches `printer`: the same kind and address.
    [[nodiscard]] static bool reaches(const PrinterInput &input, const PrinterModel &printer);
    /// What the transports take.
    [[nodiscard]] static PrinterTarget target(const PrinterInput &input);
    /// For the view and the sheet's result: {kind: "bluetooth" | "lan", address, name, port, timeoutMs}.
    [[nodiscard]] static QVariantMap toVariant(const PrinterInput &input);
};

} // namespace qorv
