#pragma once

#include "orderproductdetailctrl.h"

namespace qorv {

class AppInfor;

/// The order-line editor. One per opening; the cart line is changed only by the cart, after the
/// editor hands its copy back.
class OrderProductDetailCtrlImp : public OrderProductDetailCtrl
{
    Q_OBJECT

public:
    explicit OrderProductDetailCtrlImp(
        LineDetailArgument argument, const Services &services = Services::process(), QObject *parent = nullptr);

    /// getConfig, getArguments, then the base start.
    void onInit() override;

    void getConfig() override;
    void getArguments() override;
    void updateQuantity() override;
    void checkOverStock(double quantity) override;
    QCoro::Task<> minusQuantity() override;
    void updatePrice(double price) override;
    QCoro::Task<> changeDiscount() override;
    void getDiscount(const UpdateMoneyOrderModel &result) override;
    void updateDiscount() override;
    void updateTotalPrice() override;
    void updateVatAmount() override;
    void updateTotalAmount() override;
    void updateProduct() override;
    void importProduct() override;
    QCoro::Task<> changePrice() override;
    QCoro::Task<> changeVatRate() override;
    void updateVatRate(int rate) override;

private:
    AppInfor &m_appInfor;
    const Services m_services; ///< handed to the sheets the editor opens

    /// The quantity as the field shows it (the store's quantity scale).
    [[nodiscard]] QString quantityText(double quantity) const;

    CreateOrderState m_state; ///< the settings, for the line arithmetic
};

} // namespace qorv
