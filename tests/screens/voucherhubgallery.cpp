/*
 * Prepares the voucher management and apply controllers through the registry and hands them to QML
 * while C++ keeps ownership.
 */
#include "voucherhubgallery.h"

#include "applyvoucherctrlimp.h"
#include "managementvoucherctrlimp.h"

#include "platform/registry/registry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

using namespace qorv;
using namespace qorv::voucher;

namespace {

void settle(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

template<class T> T *keptByCpp(T *object)
{
    // The QML engine may otherwise take over a parentless object returned from an invokable method
    // and delete it.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

} // namespace

QObject *VoucherHubGallery::management(int tab)
{
    // Controllers of an earlier call leave the registry before forRoute is asked for one.
    Registry::instance().remove<VoucherManagementCtrl>();
    Registry::instance().remove<promotion::VoucherListController>();
    auto *ctrl = keptByCpp(ManagementVoucherCtrlImp::forRoute());
    ctrl->selectTab(tab);
    return ctrl;
}

QObject *VoucherHubGallery::apply()
{
    // The café's simple voucher "Giảm 20.000 cho khách thân thiết".
    auto *ctrl = keptByCpp(static_cast<ApplyVoucherCtrlImp *>(Registry::instance().put<ApplyVoucherCtrl>(
        makeShared<ApplyVoucherCtrlImp>(QVariantMap{{QStringLiteral("id"), 4}}))));
    // No loaded state is polled: the full 600 ms pass before the rows are read, and if there are
    // none yet the loop ticks nothing.
    settle(600);
    for (int i = 0; i < ctrl->rows().size(); ++i) {
        if (!ctrl->rows().at(i).selected) {
            ctrl->toggleItem(i);
            break;
        }
    }
    return ctrl;
}
