/*
 * Brings the processing-area controllers into the state each page shows. The pages share the
 * registry, so each clears the old controllers, obtains new ones and blocks on the loading
 * coroutines until the data is in. openPicker() differs: it works on the detail controller already
 * registered, so it has to follow a page that left one there.
 */
#include "processingareagallery.h"

#include "controller/addproductprocessingareactrl.h"
#include "controller/processingareactrlimp.h"
#include "controller/processingareadetailctrlimp.h"

#include "platform/registry/registry.h"

#include <QCoroTask>

using namespace qorv;

namespace {

void forgetControllers()
{
    Registry::instance().remove<AddProductProcessingAreaCtrl>();
    Registry::instance().remove<ProcessingAreaCtrl>();
    Registry::instance().remove<ProcessingAreaDetailCtrl>();
}

/// The list route's controller for the window's layout, its first page loaded.
ProcessingAreaCtrl *loadedList()
{
    forgetControllers();
    ProcessingAreaCtrl *c = ProcessingAreaCtrlImp::obtain({});
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    // The list hands this second controller to QML too, so it needs the same protection; it is
    // null when the layout has no pane.
    if (ProcessingAreaDetailCtrl *detail = c->processingAreaDetailCtrl())
        QQmlEngine::setObjectOwnership(detail, QQmlEngine::CppOwnership);
    QCoro::waitFor(c->refresh());
    return c;
}

/// Shows `area` (none: a new one) in `detail` as a tap in the list does, its products read.
void showArea(ProcessingAreaDetailCtrl &detail, const std::optional<AreaModel> &area)
{
    // Selected first, because fetchAreaDetail() takes no argument and relies on the selection. A
    // new area has nothing to fetch.
    detail.selectArea(area);
    if (area)
        QCoro::waitFor(detail.fetchAreaDetail());
}

} // namespace

QObject *ProcessingAreaGallery::list(bool withDetail)
{
    ProcessingAreaCtrl *c = loadedList();
    ProcessingAreaDetailCtrl *detail = c->processingAreaDetailCtrl();
    if (withDetail && detail && !c->areas().isEmpty())
        showArea(*detail, c->areas().first());
    return c;
}

QObject *ProcessingAreaGallery::searchedList(const QString &text)
{
    ProcessingAreaCtrl *c = loadedList();
    c->functionSearch(text);
    // loadedList() has already fetched once without the text; waiting for this second fetch keeps
    // the page from showing the unfiltered areas.
    QCoro::waitFor(c->refresh());
    return c;
}

QObject *ProcessingAreaGallery::detail(const QString &areaName, const QString &search)
{
    std::optional<AreaModel> area;
    for (const AreaModel &listed : loadedList()->areas()) {
        // A name that matches nothing leaves `area` empty, which opens the form for a new area
        // just as an empty name does. Should two areas share a name, the last one wins.
        if (!areaName.isEmpty() && listed.name == areaName)
            area = listed;
    }
    // The list served only for the lookup; `area` is a copy, so it outlives the list's controller.
    forgetControllers();
    ProcessingAreaDetailCtrl *c = ProcessingAreaDetailCtrlImp::obtain({});
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    // On a wide screen this also leaves the pane's hint.
    showArea(*c, area);
    if (!search.isEmpty())
        c->filter(search);
    return c;
}

void ProcessingAreaGallery::openPicker()
{
    auto *detail = Registry::instance().find<ProcessingAreaDetailCtrl>();
    if (!detail)
        return;
    detail->openAddProductBottomSheet();
    auto *picker = Registry::instance().find<AddProductProcessingAreaCtrl>();
    if (!picker)
        return;
    QCoro::waitFor(picker->refresh());
    // Two further units ticked besides those the area holds.
    int ticked = 0;
    for (int row = 0; row < picker->products().size() && ticked < 2; ++row) {
        // Rows already selected are skipped, since toggling would untick them. If only row 0 is
        // selected, rows 1 and 2 get ticked; a short list may yield fewer than two.
        if (!picker->products().at(row).selected) {
            picker->toggleProduct(row);
            ++ticked;
        }
    }
}
