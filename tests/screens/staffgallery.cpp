/*
 * Prepares the staff list, a member's detail and the role picker, each waiting for its data before
 * returning. The three build on one another: openPicker() goes through detail(), and detail()
 * makes the list first when none is registered.
 */
#include "staffgallery.h"

#include "detail/staffdetailctrlimp.h"
#include "list/staffctrlimp.h"
#include "rolepicker/selectrolectrl.h"

#include "platform/registry/registry.h"
#include "session/permission/permissions.h"

#include <QCoroTask>

using namespace qorv;
using namespace qorv::employee;

namespace {

// The list's and the picker's; a detail pane shown beside the list keeps its own.
void forgetControllers()
{
    Registry::instance().remove<SelectRoleCtrl>();
    Registry::instance().remove<StaffCtrl>();
}

void grantStaff()
{
    // Applied before the list controller is obtained, so these permissions already hold when it
    // starts.
    Permissions::instance().apply(
        {QStringLiteral("0101"), QStringLiteral("0102"), QStringLiteral("0103"), QStringLiteral("0104")});
}

void keep(QObject *o)
{
    if (o)
        QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
}

} // namespace

QObject *StaffGallery::list(int selectedId)
{
    forgetControllers();
    grantStaff();
    StaffCtrl *c = StaffCtrlImp::obtain();
    keep(c);
    QCoro::waitFor(c->getStaffList());
    c->setSelectedStaffId(selectedId);
    return c;
}

QObject *StaffGallery::detail(int id)
{
    if (!Registry::instance().find<StaffCtrl>())
        list(id);
    // Comes after the list is made, so a detail controller registered along the way is dropped too
    // and the page gets a new one.
    Registry::instance().remove<StaffDetailCtrl>();
    StaffDetailCtrl *d = StaffDetailCtrlImp::obtain(QVariant::fromValue(qint64(id)));
    keep(d);
    QCoro::waitFor(d->getStaffDetail(qint64(id)));
    return d;
}

void StaffGallery::openPicker(int id)
{
    auto *d = static_cast<StaffDetailCtrl *>(detail(id));
    d->goToPickRole();
    // The picker's controller is looked up only after goToPickRole(); if none is registered by
    // then, there is nothing to load.
    if (auto *p = Registry::instance().find<SelectRoleCtrl>()) {
        keep(p);
        QCoro::waitFor(p->getComId());
    }
}
