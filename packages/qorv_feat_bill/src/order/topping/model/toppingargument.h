#pragma once

#include "topping/sellingsettings.h"

#include "models/orderproductmb.h"

#include <QCoroTask>
#include <QMetaType>

#include <memory>
#include <optional>

namespace qorv {

class QORVInputTextModel;

/// Why the topping picker is opened; none set: a first pick from the product grid.
struct ToppingFlags
{
    bool isAddMoreProduct = false;        ///< another line of the product, from the topping-lines sheet
    bool isUpdateFromCreateOrder = false; ///< the topping box of a cart line
    bool isUpdateTopping = false;         ///< the edit button of a line in the topping-lines sheet
};

/// What the topping pages ask of the cart they serve (the create-order screen's product handling).
/// The pages hold it weakly: a cart that is gone is simply not called.
class ToppingCart
{
public:
    virtual ~ToppingCart() = default;

    /// Opens the topping picker for `line` and puts what it hands back into the cart; completes
    /// when the picker has closed and its result is applied.
    virtual QCoro::Task<> addTopping(std::shared_ptr<OrderProductMB> line, ToppingFlags flags) = 0;
    /// Applies the quantity typed in `quantityController` to the cart line, with the stock check;
    /// a refused quantity puts the stock into the field.
    virtual void setQuantity(QORVInputTextModel *quantityController, std::shared_ptr<OrderProductMB> line) = 0;
    /// The product grid's total quantity of the line's product (the sum of its topping lines).
    virtual void setQuantityProdHaveTopping(const OrderProductMB &line) = 0;
    /// Removes the line from the cart.
    virtual void removeProd(std::shared_ptr<OrderProductMB> line) = 0;
    /// The cart line that carries toppings under this topping-update id, or null.
    [[nodiscard]] virtual std::shared_ptr<OrderProductMB> lineByIdUpdateTopping(qint64 idUpdateTopping) const = 0;
};

/// The argument of the topping picker and of the topping-lines sheet, and the picker's result.
struct ToppingArgument
{
    /// The line being configured. The picker works on a copy; its result holds the finished line.
    std::shared_ptr<OrderProductMB> product;
    /// The cart lines with toppings of the same product unit (the topping-lines sheet only).
    QList<std::shared_ptr<OrderProductMB>> listProductTopping;
    /// The cart the pages serve; may be absent.
    std::weak_ptr<ToppingCart> productHandlingCtrl;
    bool isUpdateTopping = false;
    bool isAddMoreProduct = false;
    bool isUpdateFromCreateOrder = false;
    /// The bill's settings; absent: the session's store record.
    std::optional<SellingSettings> settings;

    [[nodiscard]] ToppingFlags flags() const { return {isAddMoreProduct, isUpdateFromCreateOrder, isUpdateTopping}; }
};

} // namespace qorv

Q_DECLARE_METATYPE(qorv::ToppingArgument)
