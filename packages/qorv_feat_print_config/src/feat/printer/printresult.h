#pragma once

#include <QString>

namespace qorv {

/// The outcome of one send to a printer. A failure says why, so the caller can tell the user the
/// printer cannot be reached and let them retry or choose another one; nothing counts as printed
/// unless `ok()`.
struct PrintResult
{
    enum class Status {
        Ok,
        InvalidAddress, ///< the stored address is not one this transport may connect to
        Refused,        ///< the printer answered the connection with a refusal
        ConnectTimeout, ///< no connection within the time-out
        ConnectFailed,  ///< any other connection failure (no route, network down)
        DeviceNotFound, ///< the Bluetooth device or its serial-port service was not found
        SendFailed,     ///< connected, but the bytes did not all leave before the deadline or an error
        NotAvailable,   ///< this machine has no such printer path (no adapter, no built-in printer)
        NothingToPrint, ///< an empty image or stream
    };

    Status status = Status::Ok;
    QString reason; ///< for the log: what failed, in the words of the layer below

    [[nodiscard]] bool ok() const { return status == Status::Ok; }

    static PrintResult done() { return {}; }
    static PrintResult failed(Status s, QString why) { return {s, std::move(why)}; }
};

/// A short name of a status, for logs and test messages.
const char *printStatusName(PrintResult::Status status);

} // namespace qorv
