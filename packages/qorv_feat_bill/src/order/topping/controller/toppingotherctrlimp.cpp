/*
 * Fills the sheet with a product's selected lines, gives each a quantity field and passes edits on
 * to the cart. The lines are shared pointers from the argument, so a typed quantity is written
 * into the very object the opener passed. The cart is held weakly and locked when needed: without
 * it no picker opens, while a quantity edit still updates the sheet.
 */
#include "toppingotherctrlimp.h"

#include "createorder/utils/rounding.h"
#include "topping/typednumber.h"

#include "platform/record/recordio.h"
#include "session/appinfor/appinfor.h"
#include "utils/currencyutils.h"

#include <QJSEngine>
#include <QPointer>

namespace qorv {

ToppingOtherCtrlImp::ToppingOtherCtrlImp(ToppingArgument argument, const Services &services, QObject *parent)
    : ToppingOtherCtrl(services, parent)
{
    // Read before `argument` is moved into the member below.
    m_settings
        = argument.settings ? *argument.settings : SellingSettings::fromCompany(services.appInfor->lastCompany().get());
    m_state = m_settings.state();
    m_toppingArgument = std::move(argument);
    QList<Line> shown;
    for (const Line &line : std::as_const(m_toppingArgument.listProductTopping)) {
        if (!line || !line->isSelected || line->quantity <= 0)
            continue;
        shown.append(line);
        auto *field = new QORVInputTextModel(this);
        QJSEngine::setObjectOwnership(field, QJSEngine::CppOwnership);
        field->setText(CurrencyUtils::formatCurrencyForeign(line->quantity, m_settings.scales.roundScaleQuantity));
        m_fields.append({line, field});
    }
    m_lines.setItems(std::move(shown));
}

QCoro::Task<> ToppingOtherCtrlImp::openPicker(Line line, ToppingFlags flags)
{
    // The cart is held only to start the picker, not while it is open: it lives with its screen.
    const auto cart = m_toppingArgument.productHandlingCtrl.lock();
    // The callers await the returned task, so a missing cart yields an empty coroutine that has
    // already finished.
    if (!cart)
        return []() -> QCoro::Task<> { co_return; }();
    return cart->addTopping(std::move(line), flags);
}

QCoro::Task<> ToppingOtherCtrlImp::addMoreProduct()
{
    if (!m_toppingArgument.product || m_toppingArgument.productHandlingCtrl.expired())
        co_return;
    // Works on a copy so that clearing toppings, vouchers and quantities leaves the product in the
    // argument as it was.
    auto copy = std::make_shared<OrderProductMB>(rec::copyOf(*m_toppingArgument.product));
    copy->toppings.clear();
    copy->voucherProducts.clear();
    copy->quantity = 0;
    copy->totalQuantity = 0;
    ToppingFlags flags;
    flags.isAddMoreProduct = true;
    co_await openPicker(std::move(copy), flags);
}

QCoro::Task<> ToppingOtherCtrlImp::editLine(int row)
{
    if (row < 0 || row >= m_lines.count())
        co_return;
    ToppingFlags flags;
    flags.isUpdateTopping = true;
    co_await openPicker(m_lines.at(row), flags);
}

void ToppingOtherCtrlImp::updateTotalPriceQuantity(int row)
{
    if (row < 0 || row >= m_lines.count())
        return;
    // Copies the shared pointer, which keeps the line alive after it leaves both lists further
    // down.
    const Line line = m_lines.at(row);
    QORVInputTextModel *field = fieldOf(line);
    const std::optional<double> typed = field ? readTypedQuantity(field->text()) : std::nullopt;
    if (!typed)
        return; // still being typed
    const double quantity = rounding(m_settings.scales, *typed, true);
    const auto cart = m_toppingArgument.productHandlingCtrl.lock();
    if (quantity > 0) {
        // The new quantity has to be on the line before its toppings are recomputed and the cart
        // is told.
        line->quantity = quantity;
        // The toppings' amounts for the new quantity (the line's own amounts are the cart's).
        updateProductTopping(m_state, *line);
        if (cart) {
            cart->setQuantity(field, line);
            cart->setQuantityProdHaveTopping(*line);
        }
        m_lines.refreshRow(row);
        return;
    }
    // Reached when the quantity is 0 or less after rounding: the line leaves the cart, the
    // argument's list and the rows, in that order.
    if (cart)
        cart->removeProd(line);
    m_toppingArgument.listProductTopping.removeAll(line);
    m_lines.removeAt(row);
    // Removing the last line closes the sheet, as there is nothing left to edit.
    if (m_lines.count() == 0)
        close();
}

} // namespace qorv
