#pragma once

#include "previewctrl.h"

namespace qorv {

/// The print preview over the template box, the print data by area and the printers.
///
/// A print that does not go through is a failure: the ticket stays on the screen, its area is
/// not counted printed, the user is told the printer cannot be reached, and the next tap asks for
/// a printer again (the same or another one).
class PreviewCtrlImp : public PreviewCtrl
{
    Q_OBJECT

public:
    using PreviewCtrl::PreviewCtrl;

    /// Loads the areas of a ticket printed by area, else lays the whole ticket out.
    void onInit() override;

    void loadConfigs() override;
    void calculatePrintData(bool isGetData = true) override;
    void getPrintSetting() override;
    void getDataOrder(bool isGetData) override;
    QCoro::Task<> getListArea() override;
    void selectArea(int row) override;
    void reSelectArea() override;
    void clearLastPrinter() override;
    QCoro::Task<> screenShot(bool toPrint) override;
    void setHeight() override;
    QCoro::Task<bool> printPreview(QByteArray png) override;
    void saveCurrentPrinter(const PrinterInput &input) override;
    QCoro::Task<PrintResult> configPrint(QByteArray png) override;
    QCoro::Task<> setting() override;
    QCoro::Task<QString> shareBill(QByteArray png) override;
    void backAfterPrint() override;

private:
    /// Asks for a printer; false (and none chosen) when the sheet closed without one.
    QCoro::Task<bool> choosePrinter();
};

} // namespace qorv
