/*
 * Builds the customer detail controller in three states and hands it to a gallery page. Each
 * builder goes through freshDetail, which first calls release, so a sheet or detail left by the
 * previous state is gone before the next one is made. The window's size decides whether the detail
 * is the list's pane or comes from a route argument. Waiting pumps the event loop, so a call
 * blocks its caller while timers and replies still run.
 */
#include "customerdetailgallery.h"

#include "changepoint/changepointcontroller.h"
#include "customerdetail/customerdetailctrlimp.h"

#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

using namespace qorv;
using customer::ChangePointController;
using customer::CustomerDetailCtrl;
using customer::CustomerDetailCtrlImp;
using customer::CustomerResponse;

namespace {

CustomerResponse lan()
{
    // The literal has to stay readable as a CustomerResponse, because the result is dereferenced
    // at once. The balances stand twice, on the customer and in the card, and agree: 120 points
    // and 150000.
    return *rec::fromJsonText<CustomerResponse>(
        "{\"id\":2,\"comId\":101,\"code\":\"KH2\",\"name\":\"Nguyễn Thị Lan\",\"phoneNumber\":\"0912345678\","
        "\"address\":\"Phường Hồng Hải, TP. Hạ Long\",\"email\":\"lan.nguyen@example.vn\",\"type\":1,"
        "\"active\":true,\"pointBalance\":120,\"moneyBalance\":150000,\"gender\":2,\"birthday\":\"1990-05-12\","
        "\"description\":\"Khách quen, thích cà phê muối\",\"cardInformation\":{\"cardId\":1,\"cardCode\":1001,"
        "\"cardName\":\"Thẻ Vàng\",\"point\":120,\"amount\":150000,\"redeemValue\":1000}}");
}

/// Waits until `done` holds or two seconds pass.
template<class F> void waitUntil(F done)
{
    const QDeadlineTimer deadline(2000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

/// The detail of the page being drawn, made at the window's present size, with `record` open.
CustomerDetailCtrlImp *freshDetail(const std::optional<CustomerResponse> &record)
{
    CustomerDetailGallery::release();
    // The owner may create, change and delete customers and their cards.
    Permissions::instance().apply(
        {QStringLiteral("0301"), QStringLiteral("0302"), QStringLiteral("0303"), QStringLiteral("0304")});
    const bool wide = AppConfig::instance().isTabletDevice();
    // A phone's route brings its record; a wide pane is handed it by the list.
    auto *detail = static_cast<CustomerDetailCtrlImp *>(wide
            ? CustomerDetailCtrlImp::pane()
            : CustomerDetailCtrlImp::obtain(record ? QVariant::fromValue(*record) : QVariant()));
    // A parentless QObject returned from an invokable would otherwise pass to the QML engine,
    // whose garbage collector could delete it before release does its work.
    QQmlEngine::setObjectOwnership(detail, QQmlEngine::CppOwnership);
    if (wide && record)
        detail->openCustomer(QVariant::fromValue(*record));
    // When the time runs out the detail is still returned, as far as it has loaded.
    waitUntil([detail] { return !detail->rankName().isEmpty(); });
    return detail;
}

} // namespace

QObject *CustomerDetailGallery::member()
{
    return freshDetail(lan());
}

QObject *CustomerDetailGallery::newCustomer()
{
    // The optional holds an empty record rather than nothing, so a wide pane goes through
    // openCustomer here too.
    CustomerDetailCtrlImp *detail = freshDetail(CustomerResponse::empty());
    detail->setName(QStringLiteral("Phạm Minh Châu"));
    detail->setPhone(QStringLiteral("0983456721"));
    return detail;
}

QObject *CustomerDetailGallery::memberWithChange(int type, const QString &points, const QString &money)
{
    CustomerDetailCtrlImp *detail = freshDetail(lan());
    // The sheet opens once the page under it is drawn.
    QTimer::singleShot(150, detail, [detail, type, points, money] {
        detail->actionCustomer(type);
        // Started after the action, so the fields are filled about 300 ms after the call. If no
        // sheet is registered by then, nothing is typed. With empty points and money "50000", only
        // the money field changes.
        QTimer::singleShot(150, [points, money] {
            if (auto *sheet = Registry::instance().find<ChangePointController>()) {
                if (!points.isEmpty())
                    sheet->pointField()->setText(points);
                if (!money.isEmpty())
                    sheet->moneyField()->setText(money);
            }
        });
    });
    return detail;
}

void CustomerDetailGallery::release()
{
    UiBus::instance().reset();
    Registry::instance().remove<ChangePointController>();
    Registry::instance().remove<CustomerDetailCtrl>();
}
