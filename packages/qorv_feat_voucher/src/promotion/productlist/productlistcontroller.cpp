/*
 * Looks up the translated text the picker shows for an empty list.
 */
#include "productlistcontroller.h"

#include "platform/tr/tr.h"

namespace qorv::promotion {

QString ProductListController::emptyText() const
{
    return m_tr.t(QStringLiteral("promotion_noneProduct"));
}

} // namespace qorv::promotion
