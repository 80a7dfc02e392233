/*
 * Builds the display texts and row data of the order views from plain values and records, without
 * keeping state. VAT titles come from the rate table first and fall back to a written percent.
 * Numbers are formatted by CurrencyUtils and wording comes from the translation table, so a view
 * adds neither units nor signs. A row that is not to be drawn is returned as its default value,
 * with `shown` false.
 */
#include "ordertexts.h"

#include "appcollection/appcollection.h"
#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

#include <cmath>

namespace qorv {

namespace {

// The first entry with this rate wins. Null tells the title functions to write the rate as a
// number, so a rate of 7 missing from the table would read "7%".
const VatModel *vatEntry(int rate)
{
    for (const VatModel &v : AppCollection::listVATRate()) {
        if (v.rate == rate)
            return &v;
    }
    return nullptr;
}

QString percentText(int rate)
{
    return CurrencyUtils::formatCurrencyForeign(rate) + QLatin1Char('%');
}

} // namespace

QString OrderTexts::vatShortTitle(int rate)
{
    const VatModel *v = vatEntry(rate);
    return v ? tr_(v->title) : percentText(rate);
}

QString OrderTexts::vatLongTitle(int rate)
{
    const VatModel *v = vatEntry(rate);
    return v ? tr_(v->detail) : tr_(QStringLiteral("order_vatTitle")) + QLatin1Char(' ') + percentText(rate);
}

QString OrderTexts::vatBracket(std::optional<int> rate)
{
    return rate ? QStringLiteral(" (") + vatShortTitle(*rate) + QLatin1Char(')') : QString();
}

QString OrderTexts::money(double value, std::optional<int> scale)
{
    return CurrencyUtils::formatCurrencyForeign(value, scale) + tr_(QStringLiteral("bills_vnd"));
}

QString OrderTexts::quantity(double value)
{
    return CurrencyUtils::formatCurrencyForeign(value);
}

QString OrderTexts::toppingText(const QList<ProductToppingMB> &toppings)
{
    QStringList parts;
    parts.reserve(toppings.size());
    for (const ProductToppingMB &t : toppings)
        parts << QLatin1Char('x') + quantity(t.quantityInUse()) + QLatin1Char(' ') + t.productName;
    return parts.join(QStringLiteral(" - "));
}

QString OrderTexts::textDivider()
{
    return tr_(QStringLiteral("bills_textDivider")).repeated(100);
}

OrderTexts::VatRow OrderTexts::vatRow(int invoiceType, int vatRate, double vatAmount)
{
    if (invoiceType != 2)
        return {};
    return {true, vatLongTitle(vatRate), QStringLiteral("+ ") + money(vatAmount)};
}

// totalDiscount takes precedence, and displayTotalDiscount stands in only in the detail view when
// the first is 0. With 0 and -1500, the row is hidden outside the detail view, while the detail
// view shows a reduction of 1500; the "- " prefix replaces the sign that fabs removes.
OrderTexts::TaxReductionRow OrderTexts::taxReductionRow(const OrderProductMB &line, bool isDetail)
{
    // NaN and infinity count as no reduction, so they cannot make the row appear.
    const double total = std::isfinite(line.totalDiscount) ? line.totalDiscount : 0.0;
    const double shownTotal = std::isfinite(line.displayTotalDiscount) ? line.displayTotalDiscount : 0.0;
    if (total == 0 && (!isDetail || shownTotal == 0))
        return {};
    // Either sign of toppings is enough: a line flagged with haveTopping but holding an empty list
    // also gets the label without a rate.
    const bool hasToppings = line.haveTopping || !line.toppings.isEmpty();
    QString label = tr_(QStringLiteral("order_discountVatDetail"));
    if (!hasToppings)
        label += QStringLiteral(" (") + QString::number(line.discountVatRate) + QStringLiteral("%)");
    // Whole units, half away from zero: the reduction as the receipt prints it.
    const double amount = std::fabs(total != 0 ? total : shownTotal);
    return {
        true, label, QStringLiteral("- ") + CurrencyUtils::formatCurrency(amount) + tr_(QStringLiteral("bills_vnd"))};
}

// Delivery is tested first, so 3 processed and 1 delivered is Served. Processed needs delivered to
// be exactly 0; a negative count gives Hidden whatever was processed.
OrderTexts::KitchenProgress OrderTexts::kitchenProgress(double processed, double delivered)
{
    if (delivered > 0)
        return KitchenProgress::Served;
    if (delivered == 0 && processed > 0)
        return KitchenProgress::Processed;
    return KitchenProgress::Hidden;
}

QString OrderTexts::kitchenProgressText(KitchenProgress progress)
{
    // There is no default case, so compilers that check enum switches can point out an enumerator
    // added later.
    switch (progress) {
    case KitchenProgress::Served: return tr_(QStringLiteral("order_served"));
    case KitchenProgress::Processed: return tr_(QStringLiteral("order_processed"));
    case KitchenProgress::Hidden: break;
    }
    return {};
}

QString OrderTexts::promotionMoneyText(qint64 value)
{
    // The value alone decides the unit: 100 is written as a percent, 101 as money.
    const QString unit = value <= 100 ? QLatin1Char(' ') + tr_(QStringLiteral("order_percentSpace"))
                                      : tr_(QStringLiteral("order_vnd"));
    return QStringLiteral("- ") + CurrencyUtils::formatCurrencyForeign(value) + unit;
}

QString OrderTexts::promotionStrikeText(double amount)
{
    return money(amount);
}

QList<OrderTexts::Line> OrderTexts::giftLines(const QList<Line> &lines, std::optional<qint64> idVoucher)
{
    QList<Line> out;
    for (const Line &l : lines) {
        // Null entries are dropped even when no id filters the list.
        if (!l)
            continue;
        // A line without conditions, or whose conditions name no voucher, has an empty id. That
        // never equals a given id, so such a line is kept only when no id is asked for.
        const std::optional<qint64> id = l->conditions ? l->conditions->idVoucher : std::nullopt;
        if (!idVoucher || id == idVoucher)
            out << l;
    }
    return out;
}

QString OrderTexts::giftLineText(const OrderProductMB &line)
{
    return QLatin1Char('x') + quantity(line.quantity) + QLatin1Char(' ') + line.productName;
}

} // namespace qorv
