#include "displayconfigholder.h"

#include "displayconfigctrlimp.h"
#include "displayconfigdetailctrlimp.h"

namespace qorv {

DisplayConfigHolder::DisplayConfigHolder(QObject *parent)
    : QObject(parent)
{
    // The detail first: the list's first load may already want to hand it a function.
    m_detail.take([] { return makeShared<DisplayConfigDetailCtrlImp>(); });
    m_list.take([] { return makeShared<DisplayConfigCtrlImp>(); });
}

} // namespace qorv
