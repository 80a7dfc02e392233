#pragma once

#include "createprinterctrl.h"

namespace qorv {

/// The printer wizard over the back-end. One create is sent at a time, so a second tap on
/// "Hoàn tất" while the first is on its way creates no second printer.
class CreatePrinterCtrlImp : public CreatePrinterCtrl
{
    Q_OBJECT

public:
    using CreatePrinterCtrl::CreatePrinterCtrl;

    /// The base start-up, then the store's id.
    void onInit() override;

    void nextStep() override;
    void previousStep() override;
    QCoro::Task<> createPrinter() override;
};

} // namespace qorv
