/*
 * Looks up the promotion list's translated texts; the pane title is chosen at each call from
 * paneMode(), where only "create" has its own title.
 */
#include "voucherlistcontroller.h"

#include "platform/tr/tr.h"

namespace qorv::promotion {

QString VoucherListController::emptyText() const
{
    return m_tr.t(QStringLiteral("promotion_nonePromotion"));
}

QString VoucherListController::paneTitle() const
{
    return m_tr.t(paneMode() == QLatin1String("create") ? QStringLiteral("promotion_promotionCreate")
                                                        : QStringLiteral("promotion_promotionDetail"));
}

} // namespace qorv::promotion
