#pragma once

#include "picktoppingctrl.h"

#include "topping/repository/picktoppingrepository.h"

namespace qorv {

class AppConfig;
class Registry;

/// The topping picker. Every opening builds a new one with a fresh copy of the line.
class PickToppingCtrlImp : public PickToppingCtrl
{
    Q_OBJECT

public:
    /// `argument` as the opener hands it; without a product the picker stays empty.
    explicit PickToppingCtrlImp(
        ToppingArgument argument, const Services &services = Services::process(), QObject *parent = nullptr);

    /// Loads the groups (getProduct).
    void onInit() override;

    QCoro::Task<> getProduct() override;
    QCoro::Task<> getProductFromBE(qint64 productId) override;
    void getProductFromHive(qint64 productProductUnitId) override;
    void checkRequired() override;
    void getArgumentTopping() override;
    void pickProductTopping(int group, int index) override;
    void setQuantityTopping(int group, int index) override;
    void calculatorCart() override;
    void addCart() override;
    void checkBackButton() override;

    /// The picked groups: `group` joins them, replacing the entry of the same id.
    void pickTopping(const ToppingResponse &group);
    /// Drops the picked toppings whose quantity is 0 or less; `topping` stays picked only with a
    /// quantity above 0.
    void removeProduct(OrderProductMB &topping);
    /// With a required group, a group left with an unpicked topping and nothing picked at all,
    /// the product's quantity goes back to 0.
    void updateProductPrimary(const ToppingResponse &group);
    /// A topping's amounts, then the picker's amount.
    void getProductTopping(OrderProductMB &topping);
    /// One topping's amount (whole money), pre-tax amount, VAT and total.
    void updateAmountProductTopping(OrderProductMB &topping) const;
    /// The picked toppings' pre-tax amount for one unit of the product.
    double updateTotalAmountTopping();
    /// The product's pre-tax amount, toppings amount and amount with toppings.
    void updateTotalAmountMax(OrderProductMB &product, double toppingTotal) const;

private:
    AppConfig &m_appConfig;
    Registry &m_registry;

    /// The quantity as a field shows it (the store's quantity scale).
    [[nodiscard]] QString quantityText(double quantity) const;
    /// The field of a picked topping, made on its first pick with the topping's quantity.
    QORVInputTextModel *fieldFor(const OrderProductMB &topping);
    /// Sorts the groups and shows them, then the required flag.
    void showGroups(QList<ToppingResponse> groups);
    /// Closes the picker with `result`; with `alsoToppingLines` the topping-lines sheet under it
    /// closes too.
    void finish(const QVariant &result, bool alsoToppingLines);
    /// The position of a topping in the groups, for redrawing its row.
    void refresh(const OrderProductMB &topping);

    PickToppingRepository m_pickToppingRepository{this};
    CreateOrderState m_state; ///< the settings, for the line arithmetic
};

} // namespace qorv
