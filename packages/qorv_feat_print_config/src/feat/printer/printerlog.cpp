/*
 * Defines the log category of the printer code and the fixed text for each print status.
 */
#include "printerlog.h"

#include "printresult.h"

namespace qorv {

Q_LOGGING_CATEGORY(lcPrinter, "qorv.print.printer")

const char *printStatusName(PrintResult::Status status)
{
    // There is no default label, so a compiler can warn when a new status has no case; a value
    // outside the enumeration falls through to the last return.
    switch (status) {
    case PrintResult::Status::Ok: return "ok";
    case PrintResult::Status::InvalidAddress: return "invalid address";
    case PrintResult::Status::Refused: return "refused";
    case PrintResult::Status::ConnectTimeout: return "connect time-out";
    case PrintResult::Status::ConnectFailed: return "connect failed";
    case PrintResult::Status::DeviceNotFound: return "device not found";
    case PrintResult::Status::SendFailed: return "send failed";
    case PrintResult::Status::NotAvailable: return "not available";
    case PrintResult::Status::NothingToPrint: return "nothing to print";
    }
    return "unknown";
}

} // namespace qorv
