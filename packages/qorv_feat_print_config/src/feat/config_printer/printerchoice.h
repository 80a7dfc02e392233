#pragma once

#include "model/printerinput.h"

#include <QCoroTask>
#include <QUrl>
#include <QVariant>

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

    [[nodiscard]] static QUrl sheetPage();
    /// The input the sheet closed with (PrinterInputs::toVariant's map); nothing for anything
    /// else, also a map whose address its kind may not connect to.
    [[nodiscard]] static std::optional<PrinterInput> inputOf(const QVariant &closedWith);
};

} // namespace qorv
