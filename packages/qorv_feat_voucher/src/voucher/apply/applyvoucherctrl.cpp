/*
 * Builds the sheet's texts afresh on each read from the current language and the getters an
 * implementation supplies, so a caller must read again after a change to see it.
 */
#include "applyvoucherctrl.h"

#include "applyvoucherrecords.h"

#include "platform/tr/tr.h"

namespace qorv::voucher {

QString ApplyVoucherCtrl::listTitle() const
{
    return m_tr.t(applyForType() == CardKinds ? QStringLiteral("voucher_listApplyCustomerCard")
                                              : QStringLiteral("voucher_listApplyCustomer"));
}

QString ApplyVoucherCtrl::counterText() const
{
    return QString::number(selectedCount()) + QStringLiteral(" / ") + QString::number(totalCount());
}

QString ApplyVoucherCtrl::emptyText() const
{
    return m_tr.t(QStringLiteral("voucher_notFoundVoucher"));
}

} // namespace qorv::voucher
