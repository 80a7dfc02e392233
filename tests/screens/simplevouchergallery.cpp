#include "simplevouchergallery.h"

#include "gallerysettingssession.h"

#include "voucher/create/createvoucherctrlimp.h"
#include "voucher/management/vouchermanagementctrlimp.h"
#include "voucher/repository/vouchermanagementrepository.h"

#include "platform/registry/registry.h"
#include "script.h"
#include "standinbackend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>

using namespace qorv;
using namespace qorv::voucher;

namespace {

// Last number used in a form's tag; it only grows, so no two forms of one run share a tag.
int g_serial = 0;

// Runs the event loop for the whole of `ms`, even when nothing is pending, in slices of at most 20
// ms. It waits on time, not on a condition, so a load slower than `ms` is not waited for.
void settle(int ms = 300)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QByteArray page()
{
    // `count` must agree with the entries in `data`. With `discountType` true the reduction is in
    // `discountPercent` (10 for id 41); with false it is in `discountValue` (50000 for id 42). A
    // null `endTime`, as in id 43, is the coupon without an end.
    return QByteArrayLiteral(R"({"status":true,"message":[],"count":4,"data":[
{"id":41,"code":"KHAITRUONG10","name":"Giảm 10% mừng khai trương","applyType":"Thẻ thành viên","status":2,"type":300,
 "startTime":"2024-05-01 00:00:00","endTime":"2024-06-30 23:59:59",
 "conditions":[{"type":300,"discountValue":0,"discountPercent":10,"desc":null,"discountType":true}]},
{"id":42,"code":"GIAM50K","name":"Giảm 50.000 cho đơn cà phê","applyType":"Khách hàng","status":1,"type":300,
 "startTime":"2024-05-01 00:00:00","endTime":"2024-12-31 23:59:59",
 "conditions":[{"type":300,"discountValue":50000,"discountPercent":0,"desc":null,"discountType":false}]},
{"id":43,"code":"THANTHIET100K","name":"Khách thân thiết giảm 100.000","applyType":"","status":1,"type":300,
 "startTime":"2024-05-01 00:00:00","endTime":null,
 "conditions":[{"type":300,"discountValue":100000,"discountPercent":0,"desc":null,"discountType":false}]},
{"id":44,"code":"TRUNGTHU","name":"Ưu đãi Trung thu","applyType":"","status":0,"type":300,
 "startTime":"2024-09-01 00:00:00","endTime":"2024-09-17 23:59:59",
 "conditions":[{"type":300,"discountValue":20000,"discountPercent":0,"desc":null,"discountType":false}]}]})");
}

VoucherManagementCtrlImp *freshList()
{
    // The script has to be in place before the controller is obtained, so that its first load
    // already gets this page. Without a server the list is still made, only unscripted.
    if (backend::StandInBackend *server = GallerySettingsSession::instance().server()) {
        server->clearScripts();
        server->addScript(backend::Script::on("GET", VoucherManagementRepository::kPage).json(page()).always());
    }
    Registry::instance().remove<VoucherManagementCtrl>();
    auto *list = VoucherManagementCtrlImp::obtain();
    QQmlEngine::setObjectOwnership(list, QQmlEngine::CppOwnership);
    settle(500);
    return list;
}

} // namespace

QObject *SimpleVoucherGallery::list(bool openFirst)
{
    VoucherManagementCtrlImp *l = freshList();
    // Row 0 exists only if the page has arrived within the settling time.
    if (openFirst && !l->rows().isEmpty())
        l->openRow(0);
    return l;
}

QObject *SimpleVoucherGallery::form()
{
    VoucherManagementCtrlImp *l = freshList();
    ArgumentToVoucherDetail argument;
    if (!l->rows().isEmpty())
        argument.voucher = l->rows().constFirst();
    // Increments before use, so the first form is tagged gallery-voucher-1 and the next
    // gallery-voucher-2. The same tag goes into the argument and to obtain().
    const QString tag = QStringLiteral("gallery-voucher-%1").arg(++g_serial);
    argument.openTag = tag;
    auto *f = CreateVoucherCtrlImp::obtain(tag, argument);
    QQmlEngine::setObjectOwnership(f, QQmlEngine::CppOwnership);
    settle(100);
    return f;
}
