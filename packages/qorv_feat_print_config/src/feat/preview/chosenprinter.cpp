/*
 * Holds the chosen printer for the previews, which share one instance through the registry.
 */
#include "chosenprinter.h"

#include "platform/registry/registry.h"

namespace qorv {

void ChosenPrinter::choose(const PrinterInput &input)
{
    m_input = input;
    // Read from the map form, whatever the printer's kind; without a "name" entry it becomes
    // empty.
    m_name = PrinterInputs::toVariant(input).value(QStringLiteral("name")).toString();
}

std::shared_ptr<ChosenPrinter> ChosenPrinter::resolve(Registry &registry)
{
    if (auto found = registry.findShared<ChosenPrinter>())
        return found;
    auto chosen = std::make_shared<ChosenPrinter>();
    registry.put<ChosenPrinter>(chosen, {}, true);
    return chosen;
}

} // namespace qorv
