#pragma once

#include "updatemoneytctrl.h"

#include <QCoroTask>

namespace qorv {

class AppConfig;
class AppInfor;

/// The money and percent editor: its keypad is set from the model and the store (the store's
/// unit-price decimals when the keypad offers a decimal point, the maximum of the mode), and its
/// confirmation closes the sheet with the filled model.
class UpdateMoneytCtrlImp : public UpdateMoneytCtrl
{
    Q_OBJECT

public:
    explicit UpdateMoneytCtrlImp(
        UpdateMoneyOrderModel model, const Services &services = Services::process(), QObject *parent = nullptr);

    /// initKeyboard, then getArgument. The editor sends no request, so it does not take the
    /// request failures over from the screen under it.
    void onInit() override;
    /// The keypad: money format, the decimal point when the model allows one, the suggestions
    /// row, and its confirm key confirming.
    void initKeyboard();
    /// The field, the name and the mode from the model: the percent when set (percent mode), else
    /// the value, else "0", written with grouping and without a sign.
    void getArgument();
    /// The caret at the end, the suggestions in value mode only, the maximum of the mode.
    void setInput();

    void switchItem(int mode) override;
    void confirm() override;
    void editName() override;
    void pickVat() override;

    /// The name sheet's page and the name it closes with.
    [[nodiscard]] static QUrl nameSheet();

private:
    AppInfor &m_appInfor;
    AppConfig &m_appConfig;

    QCoro::Task<> openNameSheet();
    QCoro::Task<> openVatPicker();
};

} // namespace qorv
