/*
 * Leases the shared detail controller, passing a factory for when none is registered.
 */
#include "detailprinterholder.h"

#include "detailprinterctrlimp.h"

namespace qorv {

DetailPrinterHolder::DetailPrinterHolder(QObject *parent)
    : QObject(parent)
{
    m_detail.take([] { return makeShared<DetailPrinterCtrlImp>(); });
}

} // namespace qorv
