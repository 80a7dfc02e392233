/*
 * Loads the reservation list through a newly registered controller and, on request, opens one
 * known reservation in its form.
 */
#include "reservationgallery.h"

#include "controller/reservationctrlimp.h"
#include "platform/registry/registry.h"

#include <QCoroTask>

using namespace qorv;

QObject *ReservationGallery::reservations(bool editing)
{
    Registry::instance().remove<ReservationCtrl>();
    auto *c = ReservationCtrlImp::findOrRegister();
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    QCoro::waitFor(c->onRefresh());
    if (editing) {
        // fillDataUpdate() takes a row, not an id, so reservation 33 is searched for in the loaded
        // list. If it is not there, the form stays as it was.
        for (int row = 0; row < c->reservations().size(); ++row) {
            if (c->reservations().at(row).id == 33)
                c->fillDataUpdate(row);
        }
    }
    return c;
}
