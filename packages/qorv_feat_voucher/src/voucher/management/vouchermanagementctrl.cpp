/*
 * Supplies the translated text for a voucher list without any vouchers.
 */
#include "vouchermanagementctrl.h"

#include "platform/tr/tr.h"

namespace qorv::voucher {

QString VoucherManagementCtrl::emptyText() const
{
    return m_tr.t(QStringLiteral("voucher_notFoundVoucher"));
}

} // namespace qorv::voucher
