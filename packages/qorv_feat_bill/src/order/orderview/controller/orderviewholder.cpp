/*
 * Keeps the bills list leased while the page's holder lives.
 */
#include "orderviewholder.h"

namespace qorv {

OrderViewHolder::OrderViewHolder(QObject *parent)
    : QObject(parent)
{
    m_lease.take([] { return makeShared<OrderViewCtrlImp>(); });
}

} // namespace qorv
