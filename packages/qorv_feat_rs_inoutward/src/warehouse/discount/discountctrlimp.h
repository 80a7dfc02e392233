#pragma once

#include "discountctrl.h"

namespace qorv {
class AppInfor;
}

namespace qorv::warehouse {

/// The discount page's controller: the mode from the argument, the keypad for the mode, the
/// result on confirmation.
class DiscountCtrlImp : public DiscountCtrl
{
    Q_OBJECT

public:
    explicit DiscountCtrlImp(
        DiscountModel argument, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The argument, then the keypad, then the base start.
    void onInit() override;

    [[nodiscard]] int inputDecimals() const override;
    void selectMode(bool percent) override;
    void confirmDiscount() override;
    [[nodiscard]] DiscountModel result() const override;

    /// The working model from the argument: its mode, the field's text, the tax value.
    void getArguments();
    /// The keypad for the current mode.
    void initKeyboard();
    /// After a chip: the keypad again and the field back to "0".
    void resetKeyboard();

private:
    [[nodiscard]] int unitPriceScale() const;

    // Services, resolved once.
    AppInfor &m_appInfor;
};

} // namespace qorv::warehouse
