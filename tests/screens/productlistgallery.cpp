/*
 * Makes fresh product lists and waits up to three seconds for their first products. The phone list
 * comes from the Registry, while the desktop pane belongs to a management controller kept in a
 * static pointer. Both paths start with release(), so that a page does not take over the last
 * one's state, and openGroupSheet() uses the registered list or makes one.
 */
#include "productlistgallery.h"

#include "productlist/productctrlimp.h"
#include "productlist/productmanagectrlimp.h"

#include "image/networkimagecache.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <memory>

using namespace qorv;
using product::ProductCtrl;
using product::ProductCtrlImp;
using product::ProductWindowManageCtrlImp;

namespace {

// The reference lets pane() fill the holder and release() empty it.
std::unique_ptr<ProductWindowManageCtrlImp> &manage()
{
    static std::unique_ptr<ProductWindowManageCtrlImp> held;
    return held;
}

/// Waits until `done` holds or three seconds pass.
template<class F> void waitUntil(F done)
{
    const QDeadlineTimer deadline(3000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

ProductCtrl *freshPhoneList()
{
    ProductListGallery::release();
    ProductCtrl *list = ProductCtrlImp::obtain();
    QQmlEngine::setObjectOwnership(list, QQmlEngine::CppOwnership);
    // The first load ran as it was registered.
    waitUntil([list] { return !list->isLoadingOverlay() && !list->products().isEmpty(); });
    return list;
}

} // namespace

QObject *ProductListGallery::phoneList()
{
    return freshPhoneList();
}

QObject *ProductListGallery::pane()
{
    release();
    // Held here and not put in the Registry by this code, so onInit() and later onClose() are
    // called by hand.
    manage() = std::make_unique<ProductWindowManageCtrlImp>(NetworkImageCache::instance());
    manage()->onInit();
    auto *list = manage()->productWindowCtrl();
    QQmlEngine::setObjectOwnership(list, QQmlEngine::CppOwnership);
    waitUntil([list] { return !list->isLoadingOverlay() && !list->products().isEmpty(); });
    return list;
}

void ProductListGallery::openGroupSheet()
{
    // The list of the page drawn.
    ProductCtrl *list = Registry::instance().find<ProductCtrl>();
    if (!list)
        list = freshPhoneList();
    // Not awaited: the sheet stays open for the picture.
    list->onTapGroupSheet();
    // Row 1 exists only once two groups have come, hence a size above 1 and not just a list with
    // something in it.
    waitUntil([list] { return list->groupSheet()->groups().size() > 1; });
    list->selectSheetGroup(1);
}

void ProductListGallery::release()
{
    UiBus::instance().reset();
    // Each controller is closed while it still exists and then dropped; what is not there is
    // passed over, so release() can also run before the first page.
    if (ProductCtrl *list = Registry::instance().find<ProductCtrl>()) {
        list->onClose();
        Registry::instance().remove<ProductCtrl>();
    }
    if (manage()) {
        manage()->onClose();
        manage().reset();
    }
}
