/*
 * Builds a promotion from JSON text and shows it in a detail controller or in the apply sheet.
 * promotionOf() sets the tiers of the wanted kind into a fixed body and reads it with
 * VoucherResponse::fromJson(); detail() and openApply() pass the result to a controller named with
 * a new serial number, and openMenu() goes on from detail(). Both clear the server's scripts
 * first, so that answers left by another page are not used.
 */
#include "promotiondetailgallery.h"

#include "gallerysettingssession.h"

#include "apply/promotionapplycontrollerimp.h"
#include "model/voucherresponse.h"
#include "voucherdetail/voucherdetailcontrollerimp.h"

#include "platform/registry/registry.h"
#include "standinbackend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>

using namespace qorv;
using namespace qorv::promotion;

namespace {

// Counts detail and apply controllers together, so no name comes twice in a run: gallery-detail-1
// may be followed by gallery-apply-2.
int g_serial = 0;

// Runs the event loop for the whole time, whether or not the requests have ended.
void settle(int ms = 300)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QByteArray tiersOf(int kind)
{
    // One tier gives a product unit and the other a product group, so both ways of naming goods
    // appear. The second starts at 600,001, one above the first's end, and has no upper bound.
    if (kind == 102)
        return R"([{"type":102,"minValue":300000,"maxValue":600000,"getQuantity":1,"getProductProductUnitId":[331],
                   "getProductGroupId":[],"discountType":true,"desc":"Tặng 1 bánh"},
                  {"type":102,"minValue":600001,"getQuantity":2,"getProductProductUnitId":[],"getProductGroupId":[4],
                   "discountType":true}])";
    if (kind == 200)
        return R"([{"type":200,"buyQuantity":2,"getQuantity":1,"discountType":true,"discountPercent":50,
                   "discountValue":0,"buyProductProductUnitId":[331],"getProductGroupId":[4]}])";
    // Also the answer for any kind other than 102 and 200. discountType is true beside a
    // percentage and false beside an amount. The usage history in promotionOf() agrees with these
    // tiers: a bill of 240,000 gets 10 percent, 24,000, and one of 560,000 falls into the second
    // tier and gets 80,000.
    return R"([{"type":100,"minValue":200000,"maxValue":500000,"discountType":true,"discountPercent":10,
               "discountValue":0},
              {"type":100,"minValue":500001,"discountType":false,"discountPercent":0,"discountValue":80000,
               "desc":"Khách đặt tiệc"}])";
}

std::shared_ptr<const VoucherResponse> promotionOf(int kind)
{
    // The text is joined around two gaps, the type number and the conditions; kind 102 thus gives
    // type 102 with the two gift tiers.
    const QByteArray json = R"({"id":1,"code":"KM-T3","name":"Giảm giá cuối tuần cho hoá đơn lớn","status":1,
        "type":)"
        + QByteArray::number(kind) + R"(,"startTime":"2024-05-01","endTime":"2024-05-31","conditions":)" + tiersOf(kind)
        + R"(,
        "extTimeConditions":[{"type":"days_of_the_week","values":["SAT","SUN"]},{"type":"months","values":["5"]},
          {"type":"days","values":["1","15"],"birthday":true},{"type":"time_slots","values":["07:00-10:00","14:00-17:00"]},
          {"type":"ignore_days","values":["2024-05-19","2024-05-30"]}],
        "differentExtConditions":{"autoApplyVoucher":true,"isFixedQuantity":false},
        "historyUsage":[{"billCode":"HD000123","createTime":"2024-05-04 19:42:10","customerName":"Nguyễn Thị Lan",
          "companyName":"Cà phê Gió Biển","billValue":560000,"voucherValue":80000},
          {"billCode":"HD000131","createTime":"2024-05-05 09:15:00","customerName":"Phạm Văn Đức",
          "companyName":"Cà phê Gió Biển","billValue":240000,"voucherValue":24000}],
        "comId":101})";
    QString error;
    auto read = VoucherResponse::fromJson(QJsonDocument::fromJson(json).object(), 101, &error);
    // Text that cannot be read ends in a warning and an empty pointer, which goes on to the
    // controller.
    if (!read) {
        qWarning("the gallery's promotion could not be read: %s", qPrintable(error));
        return {};
    }
    return std::make_shared<const VoucherResponse>(std::move(*read));
}

} // namespace

QObject *PromotionDetailGallery::detail(int kind)
{
    if (backend::StandInBackend *server = GallerySettingsSession::instance().server())
        server->clearScripts();
    auto *form
        = VoucherDetailControllerImp::obtain(QStringLiteral("gallery-detail-%1").arg(++g_serial), promotionOf(kind));
    QQmlEngine::setObjectOwnership(form, QQmlEngine::CppOwnership);
    settle(500);
    return form;
}

QObject *PromotionDetailGallery::openMenu()
{
    // detail() returns a plain QObject, so the class is recovered by a cast; by then the detail
    // has had 500 ms to load.
    auto *form = qobject_cast<VoucherDetailControllerImp *>(detail(100));
    form->openMenu();
    settle(300);
    return form;
}

void PromotionDetailGallery::openApply(bool customers)
{
    backend::StandInBackend *server = GallerySettingsSession::instance().server();
    if (server) {
        server->clearScripts();
        // The links are emptied and written again before the sheet opens, so the ticks do not
        // depend on an earlier page. Customers 2 and 18 go in with applyType 2, or card kind 1
        // with applyType 1, each tied to voucher 1, the id that promotionOf() gives.
        backend::Collection *links = server->collection(QStringLiteral("voucher_apply"));
        links->clear();
        for (qint64 target : customers ? QList<qint64>{2, 18} : QList<qint64>{1})
            links->insert(QJsonObject{{QStringLiteral("comId"), 101}, {QStringLiteral("voucherId"), 1},
                {QStringLiteral("applyType"), customers ? 2 : 1}, {QStringLiteral("applyId"), target}});
    }
    // Not awaited: the sheet stays open for the picture.
    auto controller = makeShared<PromotionApplyControllerImp>(promotionOf(100));
    auto *apply = Registry::instance().put<PromotionApplyControllerImp>(
        controller, QStringLiteral("gallery-apply-%1").arg(++g_serial));
    QQmlEngine::setObjectOwnership(apply, QQmlEngine::CppOwnership);
    apply->show(PromotionApplyControllerImp::sheetPage());
    settle(400);
    // The first rows need time to arrive before a choice is made on them. Changing to the
    // customers gets a wait of its own, while ticking row 0 works on the rows already there.
    if (customers) {
        apply->chooseApplyType(PromotionApplyController::kCustomers);
        settle(400);
    } else {
        apply->toggleRow(0);
    }
}
