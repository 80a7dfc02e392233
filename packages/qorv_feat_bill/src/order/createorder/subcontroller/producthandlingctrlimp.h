#pragma once

#include "createorder/utils/lineutils.h"

#include <QCoroTask>
#include <QVariant>

namespace qorv {

class CreateOrderCtrlImp;

/// How the topping picker is opened: for a new line (none set), to edit a line of the topping-lines
/// sheet, from a cart line's topping icon, or to add another line of the same product.
struct ToppingOpening
{
    bool isAddMoreProduct = false;
    bool isUpdateFromCreateOrder = false;
    bool isUpdateTopping = false;
};

/// Turns the cashier's taps and typed quantities into cart lines, keeping the product grid and the
/// cart of the create-order controller in step. A plain product is one object on the grid and in
/// the cart; a product with toppings has one cart line per distinct choice (told apart by
/// idUpdateTopping). After every change the line and then the whole bill are recomputed.
class ProductHandlingCtrlImp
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
    QCoro::Task<> setQuantity(
        QString quantityText, Line product, bool isIncrement = false, bool isSelectToppingOther = false);
    /// The stock check before the quantity is taken.
    QCoro::Task<> setOverStock(Line product, double quantity, bool isIncrement);
    /// Sets the line's quantity (0 or less removes it) and brings gifts, amounts and the bill up to
    /// date.
    QCoro::Task<> setItemFunc(bool isIncrement, Line line, double quantity);

    /// A product with toppings tapped on the grid: the picker for a new line, or the sheet of its
    /// topping lines once it has some.
    QCoro::Task<> setTopping(Line product);
    /// Opens the topping picker for `product` and takes its result.
    QCoro::Task<> addTopping(Line product, ToppingOpening flags = {});
    /// The picker's result: the finished line into the cart (replacing the edited one).
    void createTopping(const Line &line, const QVariant &result, ToppingOpening flags);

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
    void removeProd(const Line &line);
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

    // The sheets and pages this opens, one function each, so their pages are wired in one place.
    QCoro::Task<QVariant> openToppingPicker(Line product, ToppingOpening flags);
    QCoro::Task<QVariant> openToppingLines(Line product, QList<Line> lines);
    QCoro::Task<QVariant> openLineDetail(Line line);

private:
    CreateOrderState &state() const;
    /// The stock check of a gift quantity (with its message when refused).
    [[nodiscard]] StockDecision checkStock(const OrderProductMB &line, double quantity) const;
    /// A typed quantity made safe: a number, at most the money cap, cut to the quantity scale.
    [[nodiscard]] double safeQuantity(double quantity) const;

    CreateOrderCtrlImp &m_createOrderCtrl;
    std::optional<int> m_lastPageSize;
    /// The last identifier given to a new topping line (two lines made within one clock tick
    /// still differ).
    qint64 m_lastToppingId = 0;
};

} // namespace qorv
