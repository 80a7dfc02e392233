#pragma once

#include "linedetail/model/linedetailargument.h"

#include "controller/basegetxcontroller.h"
#include "inputs/qorvinputtextmodel.h"

#include <QCoroTask>
#include <QVariant>

namespace qorv {

struct UpdateMoneyOrderModel;

/// The editor of one cart line: quantity, unit price, line discount (an amount or a percent) and,
/// with a VAT rate per line, its rate; the line's figures follow every change. It works on a copy
/// of the line: "Cập nhật" hands the copy back as the result, closing any other way drops it.
class OrderProductDetailCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the line editor's opener makes its controller")
    /// The quantity field.
    Q_PROPERTY(qorv::QORVInputTextModel *quantityController READ quantityController CONSTANT)
    /// Lines take discounts: the discount row shows.
    Q_PROPERTY(bool isDiscountProduct READ isDiscountProduct NOTIFY configChanged)
    /// The store's VAT mode: 2 shows the VAT row.
    Q_PROPERTY(int typeInv READ typeInv NOTIFY configChanged)
    Q_PROPERTY(bool isTaxReductionProduct READ isTaxReductionProduct NOTIFY configChanged)
    /// A fuel store: the picture placeholder is the gas cylinder.
    Q_PROPERTY(bool isGas READ isGas NOTIFY configChanged)
    /// Decimals of the quantity box (the store's quantity scale; -1: up to six).
    Q_PROPERTY(int quantityDecimals READ quantityDecimals NOTIFY configChanged)
    /// The working copy (its JSON keys).
    Q_PROPERTY(QVariantMap product READ productMap NOTIFY productChanged)
    /// The line's gross amount (unit price × quantity), the ceiling of its discount.
    Q_PROPERTY(double amountSum READ amountSum NOTIFY productChanged)
    /// The amount to pay for the line: pre-tax, toppings and the VAT or the tax reduction.
    Q_PROPERTY(double finalMoney READ finalMoney NOTIFY productChanged)
    /// The VAT row's rate after its title: " (10%)", " (KCT)", nothing without a rate.
    Q_PROPERTY(QString vatRateDetail READ vatRateDetail NOTIFY productChanged)
    /// The tax-reduction row shows (VAT mode 0, reduction per line, a line subject to VAT).
    Q_PROPERTY(bool showTaxReduction READ showTaxReduction NOTIFY productChanged)
    /// The quantity box's bound: the return quantity in return mode, else none (undefined).
    Q_PROPERTY(QVariant quantityMax READ quantityMax NOTIFY productChanged)

public:
    explicit OrderProductDetailCtrl(const Services &services = Services::process(), QObject *parent = nullptr);

    [[nodiscard]] QORVInputTextModel *quantityController() { return &m_quantityController; }
    [[nodiscard]] bool isDiscountProduct() const { return m_isDiscountProduct; }
    [[nodiscard]] int typeInv() const { return m_typeInv; }
    [[nodiscard]] bool isTaxReductionProduct() const { return m_settings.isTaxReductionProduct; }
    [[nodiscard]] bool isGas() const { return m_settings.isGas; }
    [[nodiscard]] int quantityDecimals() const { return m_settings.scales.roundScaleQuantity.value_or(-1); }
    [[nodiscard]] QVariantMap productMap() const;
    [[nodiscard]] double amountSum() const { return m_amountSum; }
    [[nodiscard]] double finalMoney() const;
    [[nodiscard]] QString vatRateDetail() const;
    [[nodiscard]] bool showTaxReduction() const;
    [[nodiscard]] QVariant quantityMax() const;

    [[nodiscard]] const LineDetailArgument &productArgument() const { return m_productArgument; }
    [[nodiscard]] const SellingSettings &settings() const { return m_settings; }
    /// The working copy.
    [[nodiscard]] const std::shared_ptr<OrderProductMB> &product() const { return m_product; }

    virtual void getConfig() = 0;
    /// The copy made again from the cart line.
    virtual void getArguments() = 0;
    /// The quantity field changed.
    virtual void updateQuantity() = 0;
    virtual void checkOverStock(double quantity) = 0;
    /// A quantity below what the kitchen was told: dish cancellation decides.
    virtual QCoro::Task<> minusQuantity() = 0;
    /// The unit price confirmed in the money editor.
    virtual void updatePrice(double price) = 0;
    /// Opens the money editor on the discount.
    virtual QCoro::Task<> changeDiscount() = 0;
    /// The discount the money editor confirmed: an amount, or a percent (its value then is the
    /// percent too); no value counts as 0.
    virtual void getDiscount(const UpdateMoneyOrderModel &result) = 0;
    virtual void updateDiscount() = 0;
    virtual void updateTotalPrice() = 0;
    virtual void updateVatAmount() = 0;
    virtual void updateTotalAmount() = 0;
    /// The copy's figures as the cart takes them.
    virtual void updateProduct() = 0;
    /// "Cập nhật": hands the copy back.
    virtual void importProduct() = 0;
    /// Opens the money editor on the unit price.
    virtual QCoro::Task<> changePrice() = 0;
    /// Opens the VAT-rate picker on the line's rate.
    virtual QCoro::Task<> changeVatRate() = 0;
    /// The rate picked in the VAT-rate picker.
    virtual void updateVatRate(int rate) = 0;

    // What the page calls.
    Q_INVOKABLE void quantityChanged() { updateQuantity(); }
    Q_INVOKABLE void tapPrice() { changePrice(); }
    Q_INVOKABLE void tapDiscount() { changeDiscount(); }
    Q_INVOKABLE void tapVat() { changeVatRate(); }
    Q_INVOKABLE void confirm() { importProduct(); }
    /// "Quay lại": closes without a result.
    Q_INVOKABLE void back() { Q_EMIT closeRequested(QVariant()); }

Q_SIGNALS:
    void configChanged();
    void productChanged();
    /// The editor is done: its opener closes it with `result` (the edited copy, or nothing).
    void closeRequested(const QVariant &result);

protected:
    LineDetailArgument m_productArgument;
    SellingSettings m_settings;
    QORVInputTextModel m_quantityController;
    std::shared_ptr<OrderProductMB> m_product;
    bool m_isDiscountProduct = true;
    int m_typeInv = 0;
    double m_amountSum = 0;
};

} // namespace qorv
