#pragma once

#include <QCoroTask>

#include <memory>

namespace qorv {

/// What start-up and the main frame need of printing: preparing the print-template store at
/// start-up and loading the store's print configuration when the frame opens. The printing
/// package registers its implementation (as PrintSetting); until it does, a placeholder that
/// has no printer and no templates answers.
class PrintSetting
{
public:
    virtual ~PrintSetting() = default;
    /// Prepares the built-in printer where there is one and opens the template box; false when
    /// the box cannot be opened.
    virtual QCoro::Task<bool> initPrint() = 0;
    /// Loads the print templates (from the back-end online, else the local or default ones).
    virtual QCoro::Task<> initPrintConfig() = 0;

    /// The registered implementation, or the placeholder.
    static std::shared_ptr<PrintSetting> current();
};

/// Stands in until printing is built: nothing to prepare, nothing to load.
class PrintSettingPlaceholder final : public PrintSetting
{
public:
    QCoro::Task<bool> initPrint() override { co_return true; }
    QCoro::Task<> initPrintConfig() override { co_return; }
};

} // namespace qorv
