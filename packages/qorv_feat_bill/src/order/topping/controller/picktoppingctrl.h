#pragma once

#include "topping/controller/toppingrowsmodel.h"
#include "topping/model/toppingargument.h"
#include "topping/model/toppingresponse.h"

#include "controller/basegetxcontroller.h"
#include "inputs/qorvinputtextmodel.h"

#include <QCoroTask>
#include <QVariant>

namespace qorv {

/// The topping picker of one product: its topping groups (required ones enforced), the toppings
/// picked with their quantities, the product's quantity and the running amount. It works on a
/// copy of the line; the finished line is its result (a ToppingArgument), so closing it any
/// other way leaves the cart as it was.
class PickToppingCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the topping picker's opener makes its controller")
    /// The product's quantity field.
    Q_PROPERTY(qorv::QORVInputTextModel *quantityController READ quantityController CONSTANT)
    /// The amount on the confirm button.
    Q_PROPERTY(double totalAmountCart READ totalAmountCart NOTIFY totalAmountCartChanged)
    /// The groups (ascending id) with their toppings, one row each.
    Q_PROPERTY(qorv::ToppingRowsModel *toppingRows READ toppingRows CONSTANT)
    /// The working copy of the line (its JSON keys): name, picture, price, stock.
    Q_PROPERTY(QVariantMap product READ productMap NOTIFY productChanged)
    Q_PROPERTY(bool isUpdateTopping READ isUpdateTopping NOTIFY flagsChanged)
    Q_PROPERTY(bool isAddMoreProduct READ isAddMoreProduct NOTIFY flagsChanged)
    Q_PROPERTY(bool isUpdateFromCreateOrder READ isUpdateFromCreateOrder NOTIFY flagsChanged)
    /// Some group is required.
    Q_PROPERTY(bool isRequired READ isRequired NOTIFY isRequiredChanged)
    /// A fuel store: the picture placeholder is the gas cylinder.
    Q_PROPERTY(bool isGas READ isGas CONSTANT)
    /// Decimals of the quantity boxes (the store's quantity scale; -1: up to six).
    Q_PROPERTY(int quantityDecimals READ quantityDecimals CONSTANT)

public:
    explicit PickToppingCtrl(const Services &services = Services::process(), QObject *parent = nullptr);

    [[nodiscard]] QORVInputTextModel *quantityController() { return &m_quantityController; }
    [[nodiscard]] double totalAmountCart() const { return m_totalAmountCart; }
    [[nodiscard]] ToppingRowsModel *toppingRows() { return &m_toppingRows; }
    [[nodiscard]] QVariantMap productMap() const;
    [[nodiscard]] bool isUpdateTopping() const { return m_isUpdateTopping; }
    [[nodiscard]] bool isAddMoreProduct() const { return m_isAddMoreProduct; }
    [[nodiscard]] bool isUpdateFromCreateOrder() const { return m_isUpdateFromCreateOrder; }
    [[nodiscard]] bool isRequired() const { return m_isRequired; }
    [[nodiscard]] bool isGas() const { return m_settings.isGas; }
    [[nodiscard]] int quantityDecimals() const { return m_settings.scales.roundScaleQuantity.value_or(-1); }

    [[nodiscard]] const ToppingArgument &toppingArgument() const { return m_toppingArgument; }
    [[nodiscard]] const SellingSettings &settings() const { return m_settings; }
    /// The working copy of the line.
    [[nodiscard]] const std::shared_ptr<OrderProductMB> &product() const { return m_product; }
    [[nodiscard]] const QList<ToppingResponse> &listToppingGroup() const { return m_listToppingGroup; }
    [[nodiscard]] const QList<std::shared_ptr<OrderProductMB>> &listToppingSelected() const
    {
        return m_listToppingSelected;
    }
    [[nodiscard]] const QList<ToppingResponse> &listGroupSelected() const { return m_listGroupSelected; }

    /// The quantity field of a picked topping (made on its first pick), or null.
    Q_INVOKABLE qorv::QORVInputTextModel *quantityField(int group, int index);

    // The operations, on the groups' positions as toppingRows lists them.
    /// Loads the groups (online the request, offline the product box) and marks the line's toppings.
    virtual QCoro::Task<> getProduct() = 0;
    virtual QCoro::Task<> getProductFromBE(qint64 productId) = 0;
    virtual void getProductFromHive(qint64 productProductUnitId) = 0;
    /// The required flag and the product quantity the picker starts with.
    virtual void checkRequired() = 0;
    /// Marks the toppings the line already has as picked, with their quantities.
    virtual void getArgumentTopping() = 0;
    /// A tap on a topping.
    virtual void pickProductTopping(int group, int index) = 0;
    /// The topping's quantity field changed.
    virtual void setQuantityTopping(int group, int index) = 0;
    /// The product's quantity field changed (and after every topping change).
    virtual void calculatorCart() = 0;
    /// The confirm button: hands the finished line back.
    virtual void addCart() = 0;
    /// The close icon.
    virtual void checkBackButton() = 0;

    // What the page calls.
    Q_INVOKABLE void tapTopping(int group, int index) { pickProductTopping(group, index); }
    Q_INVOKABLE void toppingQuantityChanged(int group, int index) { setQuantityTopping(group, index); }
    Q_INVOKABLE void quantityChanged() { calculatorCart(); }
    Q_INVOKABLE void confirm() { addCart(); }
    Q_INVOKABLE void close() { checkBackButton(); }
    /// The phone layout's back button: the picker alone closes, without a result.
    Q_INVOKABLE void back() { Q_EMIT closeRequested(QVariant()); }

Q_SIGNALS:
    void totalAmountCartChanged();
    void productChanged();
    void flagsChanged();
    void isRequiredChanged();
    /// The picker is done: its opener closes it with `result` (a ToppingArgument, or nothing).
    void closeRequested(const QVariant &result);

protected:
    /// The topping at that place of the groups, or null.
    [[nodiscard]] std::shared_ptr<OrderProductMB> toppingAt(int group, int index) const;
    void setTotalAmountCart(double amount);
    void setRequired(bool required);
    void setFlags(bool isUpdateTopping, bool isAddMoreProduct, bool isUpdateFromCreateOrder);

    ToppingArgument m_toppingArgument;
    SellingSettings m_settings;
    QORVInputTextModel m_quantityController;
    ToppingRowsModel m_toppingRows;
    std::shared_ptr<OrderProductMB> m_product;
    QList<ToppingResponse> m_listToppingGroup;
    QList<std::shared_ptr<OrderProductMB>> m_listToppingSelected;
    QList<ToppingResponse> m_listGroupSelected;
    /// The quantity fields of the toppings picked so far, by topping.
    QHash<const OrderProductMB *, QORVInputTextModel *> m_toppingFields;

private:
    double m_totalAmountCart = 0;
    bool m_isUpdateTopping = false;
    bool m_isAddMoreProduct = false;
    bool m_isUpdateFromCreateOrder = false;
    bool m_isRequired = false;
};

} // namespace qorv
