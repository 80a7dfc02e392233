#pragma once

#include "model/printerinput.h"

#include <QCoroTask>

#include <optional>

namespace qorv {

class UiBus;
struct Services;

/// The printer-choice sheet ("printer_printer"): the store's printers, the one `current` reaches
/// marked; completes with the printer chosen, or nothing when the sheet closes without one.
struct PrinterChoice
{
    static QCoro::Task<std::optional<PrinterInput>> choose(
        UiBus &ui, const Services &services, std::optional<PrinterInput> current);
};

} // namespace qorv
