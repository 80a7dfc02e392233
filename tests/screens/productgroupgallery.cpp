/*
 * Finds or makes the product-group controllers of a page, waits for their data and hands them to
 * QML under C++ ownership. The list's pane, the new form and the saved form share the one untagged
 * ProductGroupDetailCtrl entry of the Registry, so a form asked for after the list reuses the
 * pane's controller. The quick-add sheet has an entry of its own under kSheetTag. release() takes
 * these entries out, so that the next page does not find them.
 */
#include "productgroupgallery.h"

#include "productgroup/productgroupctrlimp.h"
#include "productgroup/productgroupdetailctrlimp.h"

#include "platform/registry/registry.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

using namespace qorv;
using product::ProductGroupCtrl;
using product::ProductGroupCtrlImp;
using product::ProductGroupDetailCtrl;
using product::ProductGroupDetailCtrlImp;

namespace {

/// Waits until `done` holds or two seconds pass.
template<class F> void waitUntil(F done)
{
    // The deadline ends the wait without a word: after a failed or slow load the caller goes on
    // with whatever state there is by then.
    const QDeadlineTimer deadline(2000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

/// The owner's rights over groups, added to what the session granted (the bin shows with them).
void grantGroupCodes()
{
    // The codes already granted are gathered first, so the list given to apply() holds them beside
    // the four new ones.
    Permissions &permissions = Permissions::instance();
    QStringList granted;
    for (const QString &code : Permissions::knownCodes()) {
        if (permissions.isGranted(code))
            granted << code;
    }
    granted << QStringLiteral("0401") << QStringLiteral("0402") << QStringLiteral("0403") << QStringLiteral("0404");
    permissions.apply(granted);
}

// A parentless object returned from an invokable method would otherwise belong to the QML engine,
// whose garbage collector could delete it while the Registry still holds it.
template<class T> T *keptByCpp(T *object)
{
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

} // namespace

QObject *ProductGroupGallery::list()
{
    Registry &registry = Registry::instance();
    if (auto *found = registry.find<ProductGroupCtrl>())
        return keptByCpp(found);
    // The pane first, so the list is made with it (whichever of the two the page asks for first).
    auto *form = static_cast<ProductGroupDetailCtrl *>(pane());
    // Registered under the interface, as the lookups ask for it; the cast back holds because the
    // object is made as ProductGroupCtrlImp right here.
    auto *groups
        = static_cast<ProductGroupCtrlImp *>(registry.put<ProductGroupCtrl>(makeShared<ProductGroupCtrlImp>(form)));
    // An empty list that is not loading may just not have started, so both are tested; a café with
    // no groups takes the whole two seconds.
    waitUntil([groups] { return !groups->groups().isEmpty() && !groups->isLoading(); });
    return keptByCpp(groups);
}

QObject *ProductGroupGallery::pane()
{
    // On a phone the null goes to the page, and by way of list() to the group controller's
    // constructor as well.
    if (!AppConfig::instance().isTabletDevice())
        return nullptr;
    Registry &registry = Registry::instance();
    ProductGroupDetailCtrl *form = registry.find<ProductGroupDetailCtrl>();
    if (!form)
        form = registry.put<ProductGroupDetailCtrl>(makeShared<ProductGroupDetailCtrlImp>(QVariant()));
    return keptByCpp(form);
}

QObject *ProductGroupGallery::newForm(const QString &name)
{
    ProductGroupDetailCtrl *form = Registry::instance().find<ProductGroupDetailCtrl>();
    if (!form)
        form = Registry::instance().put<ProductGroupDetailCtrl>(makeShared<ProductGroupDetailCtrlImp>(QVariant()));
    // An earlier page may have filled this controller, so it is reset before the name goes in.
    form->resetController();
    form->setNameText(name);
    return keptByCpp(form);
}

QObject *ProductGroupGallery::savedForm(qint64 id)
{
    grantGroupCodes();
    ProductGroupDetailCtrl *form = Registry::instance().find<ProductGroupDetailCtrl>();
    // A new controller gets the id as its argument; one already registered is reset and then told
    // to load the id.
    if (!form) {
        form = Registry::instance().put<ProductGroupDetailCtrl>(
            makeShared<ProductGroupDetailCtrlImp>(QVariant::fromValue<qlonglong>(id)));
    } else {
        form->resetController();
        form->getProductGroupDetail(id);
    }
    waitUntil([form] { return form->productGroup().has_value() && !form->isLoadingOverlay(); });
    return keptByCpp(form);
}

void ProductGroupGallery::openSheet(const QString &name)
{
    // Not awaited: the sheet stays open for the picture.
    ProductGroupDetailCtrlImp::openSheet();
    // Looked up by its tag, so the name goes into the sheet's form and not into the pane's.
    if (auto *form = Registry::instance().find<ProductGroupDetailCtrl>(ProductGroupDetailCtrlImp::kSheetTag))
        form->setNameText(name);
}

void ProductGroupGallery::release()
{
    Registry &registry = Registry::instance();
    registry.remove<ProductGroupCtrl>();
    registry.remove<ProductGroupDetailCtrl>();
    registry.remove<ProductGroupDetailCtrl>(ProductGroupDetailCtrlImp::kSheetTag);
}
