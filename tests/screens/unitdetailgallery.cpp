#include "unitdetailgallery.h"

#include "unit/unitdetailctrl.h"
#include "unit/unitdetailsheet.h"

#include "platform/registry/registry.h"

using namespace qorv;

void UnitDetailGallery::openUnitDetail(const QString &typed)
{
    // The sheet lives until the gallery closes it; what it closes with is not looked at here.
    product::UnitDetailSheet::quickAdd();
    if (product::UnitDetailCtrl *ctrl = Registry::instance().find<product::UnitDetailCtrl>())
        ctrl->setUnitName(typed);
}
