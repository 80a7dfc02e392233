#pragma once

#include "models/orderproductmb.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace qorv {

/// The texts and the small rules of the shared order views (the order sheet's parts, the
/// promotion chips, the kitchen chip): each a function of its arguments, so a view only binds.
/// Money is written by CurrencyUtils with the currency text of the translation table.
class OrderTexts
{
public:
    using Line = std::shared_ptr<OrderProductMB>;

    /// The short title of a VAT rate in the VAT-rate table ("10%", "KCT"), else the rate written
    /// with grouping followed by "%".
    [[nodiscard]] static QString vatShortTitle(int rate);
    /// The long title ("Thuế suất 10%", "Không chịu thuế"), else "Thuế suất" + " " + the rate
    /// with grouping + "%".
    [[nodiscard]] static QString vatLongTitle(int rate);
    /// " (" + the short title + ")" of a rate that is set, else "".
    [[nodiscard]] static QString vatBracket(std::optional<int> rate);

    /// Money: the value grouped (fraction cut at `scale`, 6 decimals when none) and " ₫".
    [[nodiscard]] static QString money(double value, std::optional<int> scale = std::nullopt);
    /// A count grouped, without a currency.
    [[nodiscard]] static QString quantity(double value);

    /// The toppings of a line in their order, joined by " - ": "x" + the quantity in use grouped +
    /// " " + the name. Empty without toppings.
    [[nodiscard]] static QString toppingText(const QList<ProductToppingMB> &toppings);
    /// The dotted rule of a receipt: " -" a hundred times (the views cut it to one line).
    [[nodiscard]] static QString textDivider();

    /// The VAT row of a line: shown in invoice type 2 only.
    struct VatRow
    {
        bool shown = false;
        QString tag;    ///< the rate's long title
        QString amount; ///< "+ " and the VAT as money
        friend bool operator==(const VatRow &, const VatRow &) = default;
    };
    [[nodiscard]] static VatRow vatRow(int invoiceType, int vatRate, double vatAmount);

    /// The tax-reduction row of a line.
    struct TaxReductionRow
    {
        bool shown = false;
        QString label;  ///< "Giảm trừ thuế", with " (rate%)" on a line without toppings
        QString amount; ///< "- " and the reduction rounded to whole units, as money
        friend bool operator==(const TaxReductionRow &, const TaxReductionRow &) = default;
    };
    /// Hidden when the line's reduction is 0 and, outside the detail view, also when only its
    /// shown reduction is set.
    [[nodiscard]] static TaxReductionRow taxReductionRow(const OrderProductMB &line, bool isDetail = false);

    /// The kitchen progress of a line.
    enum class KitchenProgress {
        Hidden,    ///< nothing processed or served
        Processed, ///< "Đã chế biến": processed, nothing served yet
        Served,    ///< "Đã cung ứng": something served
    };
    [[nodiscard]] static KitchenProgress kitchenProgress(double processed, double delivered);
    /// The translated text of the chip ("" when hidden).
    [[nodiscard]] static QString kitchenProgressText(KitchenProgress progress);
    /// The chip is 100 + the text's length wide.
    [[nodiscard]] static double kitchenChipWidth(const QString &text) { return 100.0 + double(text.size()); }

    /// A promotion's discount: "- " + the value grouped + " %" up to 100, else + " ₫".
    [[nodiscard]] static QString promotionMoneyText(qint64 value);
    /// The price before the promotion: the amount grouped + " ₫".
    [[nodiscard]] static QString promotionStrikeText(double amount);
    /// The gift lines of one promotion (all of them without an id), in their order.
    [[nodiscard]] static QList<Line> giftLines(const QList<Line> &lines, std::optional<qint64> idVoucher);
    /// "x" + the quantity grouped + " " + the name.
    [[nodiscard]] static QString giftLineText(const OrderProductMB &line);
};

} // namespace qorv
