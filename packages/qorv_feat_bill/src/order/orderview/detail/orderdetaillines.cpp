/*
 * Derives the display figures of a bill's lines and selects which lines are listed. The update
 * works in place on the full list, while the filter returns a copy, so carrier lines stay
 * available to callers of the original list.
 */
#include "orderdetaillines.h"

#include "createorder/utils/rounding.h"

#include "utils/currencyutils.h"

namespace qorv {

namespace {
const QString kVoucherCode = QStringLiteral("SP1");

/// A line of an offline bill as stored: nothing was recorded for display.
bool keepsStoredFigures(const ProductBE &line, const DetailLineRules &rules)
{
    return rules.isOfflineBill && line.displayAmount == 0 && line.displayTotalDiscount == 0;
}
} // namespace

void updateDetailLines(QList<ProductBE> &lines, const DetailLineRules &rules)
{
    for (ProductBE &line : lines) {
        // Done before the stored-figures check, so gifts on offline lines are marked as well.
        if (line.voucherProducts) {
            for (VoucherProductMB &gift : *line.voucherProducts)
                gift.isPromotion = true;
        }
        if (keepsStoredFigures(line, rules)) {
            // Recomputing from display amounts of 0 would print a total of 0 (or the VAT alone).
            line.totalDiscount = line.discountAmount;
            continue;
        }
        line.totalDiscount = line.displayTotalDiscount;
        const double vat = rules.isGas ? line.vatAmount : vatOf(line.amount, line.vatRate);
        line.vatAmount = CurrencyUtils::roundToScale(finiteMoney(vat), rules.scales.roundScaleAmount);
        // The stored VAT comes from amount but the total uses VAT on displayAmount, so the two can
        // differ. In a gas store both are the line's own VAT: 100000 shown, 8000 VAT and 5000
        // discount total 103000.
        const double shownVat = rules.isGas ? line.vatAmount : vatOf(line.displayAmount, line.vatRate);
        line.totalAmount
            = sumAtScale(rules.scales, line.displayAmount, shownVat, -finiteMoney(line.displayTotalDiscount));
    }
}

QString detailDiscountName(const QList<ProductBE> &lines)
{
    // The first match wins, even if its name is empty.
    for (const ProductBE &line : lines) {
        if (line.productCode == kVoucherCode)
            return line.productName;
    }
    return QString();
}

bool isCarrierLine(int feature)
{
    return feature == ProductBE::DiscountLine || feature == ProductBE::NoteLine;
}

QList<ProductBE> shownDetailLines(const QList<ProductBE> &lines)
{
    QList<ProductBE> shown;
    for (const ProductBE &line : lines) {
        if (!isCarrierLine(line.feature))
            shown.append(line);
    }
    return shown;
}

} // namespace qorv
