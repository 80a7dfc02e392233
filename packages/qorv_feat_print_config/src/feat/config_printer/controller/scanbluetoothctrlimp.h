#pragma once

#include "scanbluetoothctrl.h"

namespace qorv {

/// The Bluetooth scan over the machine's discovery: the first scan starts with the step.
class ScanBluetoothCtrlImp : public ScanBluetoothCtrl
{
    Q_OBJECT

public:
    using ScanBluetoothCtrl::ScanBluetoothCtrl;

    /// The base start-up, then the first scan.
    void onInit() override;

    void scan() override;
    void selectBluetoothPrinter(int row) override;
};

} // namespace qorv
