#pragma once

#include "toppingotherctrl.h"

namespace qorv {

/// The topping-lines sheet of one product.
class ToppingOtherCtrlImp : public ToppingOtherCtrl
{
    Q_OBJECT

public:
    explicit ToppingOtherCtrlImp(
        ToppingArgument argument, const Services &services = Services::process(), QObject *parent = nullptr);

    QCoro::Task<> addMoreProduct() override;
    QCoro::Task<> editLine(int row) override;
    void updateTotalPriceQuantity(int row) override;

private:
    /// Starts the cart's picker for `line`; done at once without a cart.
    QCoro::Task<> openPicker(Line line, ToppingFlags flags);

    CreateOrderState m_state; ///< the settings, for the line arithmetic
};

} // namespace qorv
