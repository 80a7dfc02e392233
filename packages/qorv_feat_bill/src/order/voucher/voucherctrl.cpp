/*
 * Derives the page's display values from the chosen vouchers and gift lines, and stores the
 * discount total and gift lines with their change signals. selectedNames and isShowFooter read
 * m_listVoucherSelected afresh at each call, so code that changes that list has to emit
 * selectionChanged for bindings to update.
 */
#include "voucherctrl.h"

#include "platform/record/recordio.h"

#include <QStringList>

namespace qorv {

VoucherCtrl::VoucherCtrl(VoucherArgument argument, const Services &services, QObject *parent)
    : BaseSearchAppbarController(services, parent)
    , m_voucherArgument(std::move(argument))
{
    m_discountController.setProperty("hintText", QStringLiteral("voucher_hintNameVoucher"));
}

QString VoucherCtrl::selectedNames() const
{
    QStringList names;
    for (const Voucher &v : m_listVoucherSelected.items())
        names.append(v.name);
    return names.join(QStringLiteral(", "));
}

bool VoucherCtrl::isShowFooter() const
{
    const QList<Voucher> &selected = m_listVoucherSelected.items();
    if (selected.isEmpty() || selected.first().id == 0)
        return false;
    return std::any_of(selected.begin(), selected.end(),
        [](const Voucher &v) { return v.type == Voucher::TieredBillDiscount || v.type == Voucher::SimpleVoucher; });
}

QVariantList VoucherCtrl::promotionLines() const
{
    QVariantList lines;
    for (const VoucherArgument::Line &line : m_listPromotion) {
        // Null lines are left out, so the result can be shorter than m_listPromotion.
        if (line)
            lines.append(rec::toVariantMap(*line));
    }
    return lines;
}

void VoucherCtrl::setDiscountTotal(double total)
{
    // An equal total emits nothing, so bindings on the total and its VAT are not evaluated again.
    if (m_discountTotal == total)
        return;
    m_discountTotal = total;
    Q_EMIT discountTotalChanged();
    Q_EMIT vatRateVoucherChanged(); // the discount's VAT follows its total
}

void VoucherCtrl::setPromotionLines(QList<VoucherArgument::Line> lines)
{
    m_listPromotion = std::move(lines);
    Q_EMIT promotionLinesChanged();
}

} // namespace qorv
