#include "printerchoice.h"

namespace qorv {

QCoro::Task<std::optional<PrinterInput>> PrinterChoice::choose(
    UiBus &ui, const Services &services, std::optional<PrinterInput> current)
{
    Q_UNUSED(ui)
    Q_UNUSED(services)
    Q_UNUSED(current)
    co_return std::nullopt;
}

} // namespace qorv
