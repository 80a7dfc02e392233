#pragma once

#include "model/printerinput.h"

#include <QString>

#include <memory>
#include <optional>

namespace qorv {

class Registry;

/// The printer chosen for the current print, shared by every preview of the run: its connection
/// input only from the choice to the end of the next print (so each print asks again), its name
/// until another printer is chosen (it labels the print button).
class ChosenPrinter
{
public:
    [[nodiscard]] const std::optional<PrinterInput> &input() const { return m_input; }
    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] bool isChosen() const { return m_input.has_value(); }

    /// The input becomes the one the next print uses; its name labels the print button.
    void choose(const PrinterInput &input);
    /// Forgets the input (the name stays): the next print asks for a printer.
    void clearInput() { m_input.reset(); }

    /// The one registered in `registry`; registered there for the run when there is none yet.
    static std::shared_ptr<ChosenPrinter> resolve(Registry &registry);

private:
    std::optional<PrinterInput> m_input;
    QString m_name;
};

} // namespace qorv
