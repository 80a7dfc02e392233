#pragma once

#include "createorder/utils/lineutils.h"
#include "topping/model/toppingargument.h"

#include "inputs/qorvinputtextmodel.h"

#include <QCoroTask>
#include <QPointer>
#include <QVariant>

#include <memory>

namespace qorv {

class CreateOrderCtrlImp;

/// Turns the cashier's taps and typed quantities into cart lines, keeping the product grid and the
/// cart of the create-order controller in step. A plain product is one object on the grid and in
/// the cart; a product with toppings has one cart line per distinct choice (told apart by
/// idUpdateTopping). After every change the line and then the whole bill are recomputed.
/// It is the cart the topping pages serve; they hold it weakly, so it is owned by a shared_ptr.
class ProductHandlingCtrlImp : public ToppingCart, public std::enable_shared_from_this<ProductHandlingCtrlImp>
{
public:
    using Line = CreateOrderState::Line;

    explicit ProductHandlingCtrlImp(CreateOrderCtrlImp &createOrderCtrl);

    /// The first product page, then the default products.
    QCoro::Task<> getDataInit();
    /// One page of products (the controller's page counter) merged into the grid.
    QCoro::Task<> getListProduct();
    /// How many products the last page brought; none when it did not arrive.
    [[nodiscard]] std::optional<int> lastPageSize() const { return m_lastPageSize; }
    /// The default products "SP1", "SPCK" and "SPGC" (an empty line for one that is missing).
    QCoro::Task<> getProductNote();
    /// Merges lines into the grid: a new product is appended; one already there is replaced with
    /// `isSelected`, else kept (so what was picked survives paging).
    void updateListSelected(const QList<Line> &lines, bool isSelected = false);

    /// A tap on a grid entry (`index` counts the add-product entry); `quantityText` is the tile's
    /// quantity as it shows.
    QCoro::Task<> selectProductCreateOrder(int index, Line product, QString quantityText);
    /// A quantity typed or stepped (one more with `isIncrement`). A text that is empty or does not
    /// end with a digit changes nothing.
    /// A refused quantity puts the stock into `field` when one is given.
    QCoro::Task<> setQuantity(QString quantityText, Line product, bool isIncrement = false,
        bool isSelectToppingOther = false, QPointer<QORVInputTextModel> field = {});
    /// The quantity typed in a topping line's field (the topping-lines sheet).
    void setQuantity(QORVInputTextModel *quantityController, Line line) override;
    /// The stock check before the quantity is taken; a refusal puts the stock into `field`.
    QCoro::Task<> setOverStock(
        Line product, double quantity, bool isIncrement, QPointer<QORVInputTextModel> field = {});
    /// Sets the line's quantity (0 or less removes it) and brings gifts, amounts and the bill up to
    /// date.
    QCoro::Task<> setItemFunc(bool isIncrement, Line line, double quantity);

    /// A product with toppings tapped on the grid: the picker for a new line, or the sheet of its
    /// topping lines once it has some.
    QCoro::Task<> setTopping(Line product);
    /// Opens the topping picker for `product` and takes its result.
    QCoro::Task<> addTopping(Line product, ToppingFlags flags) override;
    QCoro::Task<> addTopping(Line product) { return addTopping(std::move(product), ToppingFlags{}); }
    /// The picker's result: the finished line into the cart (replacing the edited one); nothing
    /// when it closed without one.
    void createTopping(const Line &line, const std::optional<ToppingArgument> &result, ToppingFlags flags);
    /// A new line whose topping choice a cart line of the product already has adds its quantity
    /// to that line (one line per distinct choice); false when no line has that choice.
    bool addToSameChoice(const OrderProductMB &made);
    /// The grid entry's total of the product's topping lines, redrawn.
    void setQuantityProdHaveTopping(const OrderProductMB &line) override;
    /// The cart line with toppings under this topping-update id, or null.
    [[nodiscard]] Line lineByIdUpdateTopping(qint64 idUpdateTopping) const override;

    /// Recomputes one line, then the cart and the bill.
    void updateAmountProduct(const Line &line);
    /// Every selected grid entry into the cart, then the bill.
    void updateListProductCreateOrder();
    /// The merge rule: a line with the same key is replaced in place; a new one enters in front
    /// of the promotion lines.
    void addListProductCreateOrder(const Line &line);
    /// A line at 0 or less takes every cart line of its product with it.
    void removeProdCreateOrder(const Line &line);
    /// Removes a cart line and brings the promotions and the bill up to date.
    void removeProd(Line line) override;
    /// The remove icon of a cart row (a dish the kitchen knows of goes to dish cancellation).
    QCoro::Task<> actionRemove(Line line);

    /// The phone's cart bar: its count and money.
    void addCart();
    void calculatorOrder();
    /// The cart bar's tap: the picked products into the cart, then the order panel.
    void getProductToCreateOrder();

    /// A product sold at a rate the cashier types: asks for it, checks it and the stock.
    QCoro::Task<> getUpdateVatOther(Line product, int index);
    /// The typed rate onto the product, which becomes selected.
    void updateProductVatOther(const Line &product, int rate);

    /// Opens the line editor and writes its result back.
    QCoro::Task<> productDetail(Line line);
    /// The group strip scrolls to the tab before `index` (phones).
    void scrollerToItem(int index);
    /// The display configuration's "PRODUCT_GROUP" entry is active.
    [[nodiscard]] bool enableProductGroup() const;

    /// A line a sheet closed with: a line object, or a map of its JSON keys (the line itself, or
    /// under "product"); none for anything else.
    [[nodiscard]] static Line lineFromResult(const QVariant &result);

    /// What the line pages are told of the bill: its settings, with this cart's stock check (one
    /// rule and one message).
    [[nodiscard]] SellingSettings sellingSettings() const;

    // ---- the bill request's lines ----
    /// The request lines of the cart: every line with its gift lines and toppings numbered in one
    /// running sequence of positions, then the carriers. Works on copies: the cart never changes.
    void convertListProductRequest();
    /// The copies of the cart lines plus the carriers of the voucher discount, the order discount
    /// and the tax-reduction note, into the controller's request list.
    void addProdDefaultToCreateOrderRequest();
    /// The tax-reduction note line ("SPGC") when the bill has a reduction.
    void setProductTaxReduction(const OrderModelMB &order);
    /// The money each bill-level voucher (types 100 and 300) takes off, in list order, never more
    /// than what is left of the goods amount.
    void updateVoucherValue();
    /// The request lines as the last conversion numbered them (gift lines and toppings inside
    /// their line).
    [[nodiscard]] const QList<Line> &listRequestLines() const { return m_listRequestLines; }
    /// Every topping of every request line, in request order.
    [[nodiscard]] const QList<ProductToppingMB> &listToppingRequest() const { return m_listToppingRequest; }

    // ---- loading a saved bill ----
    /// Puts the lines of a saved bill into the cart with the identities and promotion links the
    /// cart needs, then the bill's figures.
    void getListProductCreateOrder(const OrderModelMB &order);
    /// A loaded line's reduction, VAT and its own topping identity.
    void updateProductArg(const Line &line);
    /// A loaded line's promotion links: a goods line's gifts, or a bill-gift line of its own.
    void updateProductVoucherArg(const Line &line, qint64 customerId, double amount);
    /// Links each gift of a goods line to its voucher and prices it by the matching tier.
    void updateListVoucherProd(qint64 customerId, const QList<Line> &gifts, const Line &line);

private:
    CreateOrderState &state() const;
    /// The stock check of a gift quantity (with its message when refused).
    [[nodiscard]] StockDecision checkStock(const OrderProductMB &line, double quantity) const;
    /// A typed quantity made safe: a number, at most the money cap, cut to the quantity scale.
    [[nodiscard]] double safeQuantity(double quantity) const;

    /// A line identifier no cart line has yet.
    [[nodiscard]] qint64 newLineId() const;

    CreateOrderCtrlImp &m_createOrderCtrl;
    std::optional<int> m_lastPageSize;
    QList<Line> m_listRequestLines;
    QList<ProductToppingMB> m_listToppingRequest;
    /// The last identifier given to a new topping line (two lines made within one clock tick
    /// still differ).
    qint64 m_lastToppingId = 0;
};

} // namespace qorv
