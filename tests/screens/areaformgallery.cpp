/*
 * Opens the area and table forms, each time on a newly loaded controller, so that no form or edit
 * from an earlier call shows through.
 */
#include "areaformgallery.h"

#include "controller/tablectrlimp.h"

#include "platform/registry/registry.h"

#include <QCoroTask>

using namespace qorv;

namespace {

constexpr qint64 kFirstFloor = 1001;
constexpr qint64 kGarden = 1002;

/// The page's controller with its first load done.
TableCtrl *table()
{
    // Removal comes first so that obtain() cannot hand back the previous controller. The wait
    // below blocks until the areas are loaded, before a form asks for one by id.
    Registry::instance().remove<TableCtrl>();
    TableCtrl *c = TableCtrlImp::obtain({});
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    QCoro::waitFor(c->getDataWithPaging());
    return c;
}

} // namespace

void AreaFormGallery::openAreaForm()
{
    table()->openAreaForm(kGarden);
}

void AreaFormGallery::openTableForm()
{
    table()->openTableForm(kFirstFloor);
}

void AreaFormGallery::openAreaPicker()
{
    TableCtrl *c = table();
    c->openTableForm(kGarden);
    c->pickFormArea();
}
