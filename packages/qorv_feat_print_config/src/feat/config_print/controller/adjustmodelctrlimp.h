#pragma once

#include "adjustmodelctrl.h"

namespace qorv {

/// The template editor over the template box and the back-end. The preview shows the stored
/// template, so it opens only once the rows are stored: offline, refused or unanswered, the
/// edits stay in the editor and the user is told why.
class AdjustModelCtrlImp : public AdjustModelCtrl
{
    Q_OBJECT

public:
    using AdjustModelCtrl::AdjustModelCtrl;

    /// The editor's page controller: the one registered under AdjustModelCtrl, else a new one
    /// editing the template type of `routeArgument`, registered (and started) for the page's life.
    static AdjustModelCtrl *obtain(const QVariant &routeArgument, const Services &services = Services::process());

    /// The argument, then the rows under the loading overlay, then the base start.
    void onInit() override;

    void initArg(const QVariant &argument) override;
    QCoro::Task<> getPrintSetting() override;
    bool initData() override;
    QCoro::Task<SaveResult> savePrintSetting() override;
    QCoro::Task<SaveResult> updatePrintSettingBO() override;
    QCoro::Task<bool> savePrintSettingLocal() override;
    [[nodiscard]] OrderModelMB printExample() const override;

private:
    QCoro::Task<> showPreview();
};

} // namespace qorv
