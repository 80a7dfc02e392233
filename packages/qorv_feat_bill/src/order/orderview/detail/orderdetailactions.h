#pragma once

#include "models/ordermodelbe.h"
#include "models/productbe.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace qorv {

/// What a button or a menu row of the bill detail runs; the view hands the value back to the
/// controller, which runs the matching action.
enum class DetailAction : int {
    None = 0,
    RePrint,
    AddNewBill,
    HandlingOrder,
    EditOrder,
    CancelOrder,
};

/// One button of the action bar: the translation key of its text and what it runs.
struct DetailButton
{
    QString text;
    DetailAction action = DetailAction::None;
    friend bool operator==(const DetailButton &, const DetailButton &) = default;
};

/// The action bar of a bill: the outlined button (offline bills only), the main button and
/// whether the menu button is shown.
struct DetailActionBar
{
    std::optional<DetailButton> outlined;
    DetailButton main;
    bool showsMenu = false;
    friend bool operator==(const DetailActionBar &, const DetailActionBar &) = default;
};

/// One row of the action menu: the key of its text, its icon's name, what it runs and whether it
/// is drawn in red.
struct DetailMenuItem
{
    QString text;
    QString icon;
    DetailAction action = DetailAction::None;
    bool danger = false;
    friend bool operator==(const DetailMenuItem &, const DetailMenuItem &) = default;
};

/// One row of the money card: its label and its value, both shown as they are.
struct DetailMoneyRow
{
    QString id; ///< names the row for the view and the tests ("vat", "customerPays", ...)
    QString label;
    QString value;
    bool bold = false;
    friend bool operator==(const DetailMoneyRow &, const DetailMoneyRow &) = default;
};

/// What a line card shows beside the shared components' rows.
struct DetailLineTexts
{
    QString priceText;    ///< unit price " x " quantity, and " (unit)" when the line has one
    QString amountText;   ///< the line's amount as money
    QString discountText; ///< "- " and the discount as money; "" when the line has none
    QString totalText;    ///< the line's total as money; "" when the total row is not shown
    friend bool operator==(const DetailLineTexts &, const DetailLineTexts &) = default;
};

/// The action bar of `bill`: an offline bill reprints or starts a new bill; a processing bill
/// completes; any other starts a new bill, with the menu except for a cancelled one.
[[nodiscard]] DetailActionBar detailActionBar(const OrderModelBE &bill, bool isOfflineBill);
/// The menu rows of `bill` in their order; none when its action bar has no menu button.
[[nodiscard]] QList<DetailMenuItem> detailMenuItems(const OrderModelBE &bill, bool isOfflineBill);
/// The rows of the money card under its title, in their order, translated; `shownLineCount`
/// is the number of lines the detail lists.
[[nodiscard]] QList<DetailMoneyRow> detailMoneyRows(const OrderModelBE &bill, int shownLineCount);
/// The label of the bill's VAT row: "Tổng tiền thuế", with the rate's short name in brackets for
/// an invoice of type 1.
[[nodiscard]] QString detailVatLabel(const OrderModelBE &bill);
/// The label of the bill's tax-reduction row: "Giảm trừ thuế", with its rate in brackets when the
/// bill has a reduction at one of the reduction rates.
[[nodiscard]] QString detailDiscountVatLabel(const OrderModelBE &bill);
/// The texts of one line card of a bill of invoice type `typeInv`.
[[nodiscard]] DetailLineTexts detailLineTexts(const ProductBE &line, int typeInv);

/// The forms QML reads: {text, action} (the button), {outlined, main, showsMenu} (the bar,
/// `outlined` null when hidden), {text, icon, action, danger}, {id, label, value, bold} and
/// {priceText, amountText, discountText, totalText}.
[[nodiscard]] QVariantMap toVariantMap(const DetailActionBar &bar);
[[nodiscard]] QVariantList toVariantList(const QList<DetailMenuItem> &items);
[[nodiscard]] QVariantList toVariantList(const QList<DetailMoneyRow> &rows);
[[nodiscard]] QVariantMap toVariantMap(const DetailLineTexts &texts);

} // namespace qorv
