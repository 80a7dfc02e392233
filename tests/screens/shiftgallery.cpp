/*
 * Builds the controllers behind the shift screens, over a local store and box that last for the
 * whole process. use() comes first: it makes that box the current one and logs the cashier in. The
 * page functions then each clear the registered shift controllers, obtain their own and wait on a
 * condition over its data before handing it to QML.
 */
#include "shiftgallery.h"

#include "gallerylogin.h"
#include "gallerysettingssession.h"

#include "employeepermission/employeepermissionctrlimp.h"
#include "shiftdetail/shiftdetailctrlimp.h"
#include "shiftmanagement/shiftmanagementctrlimp.h"

#include "platform/registry/registry.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"

#include <QCoroTask>
#include <QDir>

using namespace qorv;
using namespace qorv::shift;

namespace {

struct FuelSession
{
    // Filled by the first successful openGalleryStore() and kept for later calls; a set `box` is
    // what tells use() the store is already open.
    std::unique_ptr<LocalStore> store;
    std::shared_ptr<Box> box;
};

FuelSession &fuel()
{
    static FuelSession session;
    return session;
}

void forgetControllers()
{
    Registry::instance().remove<ShiftDetailCtrl>();
    Registry::instance().remove<ShiftManagementCtrl>();
    Registry::instance().remove<EmployeePermissionCtrl>();
}

// Pins ownership to C++, because a parentless object returned from an invokable would otherwise
// belong to the QML engine and could be garbage-collected. Null passes through, so a lookup can be
// wrapped directly.
template<class T> T *keep(T *o)
{
    if (o)
        QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
    return o;
}

} // namespace

bool ShiftGallery::use()
{
    // The gallery's stand-in runs once the settings session has started it.
    if (!GallerySettingsSession::instance().use())
        return false;
    FuelSession &s = fuel();
    if (!s.box) {
        if (!gallery::openGalleryStore(QDir::tempPath() + QStringLiteral("/tillora-gallery-shift"), s.store, s.box))
            return false;
        if (!gallery::demoLogin(gallery::cashier(true)))
            return false;
    }
    // Repeated on every call, since another page may have made a different box current in between.
    AppBox::setBox(s.box);
    s.box->put(SessionKeys::shiftManagement, true);
    return QCoro::waitFor(AppInfor::instance().initData());
}

QObject *ShiftGallery::list(int shiftId, bool banner)
{
    forgetControllers();
    // Set before the controller is obtained, so the flag is already in place while it loads.
    AppInfor::instance().setShowOpenShift(banner);
    auto *c = keep(ShiftManagementCtrlImp::obtain());
    gallery::settleUntil([c] { return c->shiftsModel()->count() > 0; });
    if (ShiftDetailCtrl *d = keep(c->shiftDetailCtrl()); d && shiftId > 0)
        QCoro::waitFor(d->getShiftDetail(shiftId));
    return c;
}

QObject *ShiftGallery::detail(int shiftId)
{
    forgetControllers();
    auto *d = keep(ShiftDetailCtrlImp::obtain(QVariant(qint64(shiftId))));
    gallery::settleUntil([d] { return d->hasShift(); });
    return d;
}

QObject *ShiftGallery::permissions()
{
    forgetControllers();
    auto *p = keep(EmployeePermissionCtrlImp::obtain());
    gallery::settleUntil([p] { return p->employeesModel()->count() > 0; });
    return p;
}
