#include "customerlistgallery.h"

#include "gallerysettingssession.h"

#include "customerdetail/customerdetailctrl.h"
#include "customerlist/customerctrlimp.h"
#include "customerlist/customerroute.h"
#include "history/tabhistoryctrl.h"
#include "repository/customerrepository.h"

#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "script.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissions.h"
#include "standinbackend.h"
#include "utils/appconfig.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace qorv;
using customer::CustomerCtrl;
using customer::CustomerCtrlImp;

namespace {

// The id of the history script on the server, -1 while there is none. It is returned by reference
// so that seedHistory and release can write it.
int &historyScript()
{
    static int id = -1;
    return id;
}

/// What the list page changed in the session, given back when it goes.
struct Borrowed
{
    // True between list and the next release, so a release with no loan open leaves permissions
    // and configuration alone.
    bool held = false;
    QStringList granted;
    QList<DisplayConfigModel> config;
};
Borrowed &borrowed()
{
    static Borrowed b;
    return b;
}

DisplayConfigModel tab(const QString &code, const QString &name, int position)
{
    DisplayConfigModel config;
    config.code = code;
    config.displayName = name;
    config.position = position;
    config.active = true;
    return config;
}

/// Waits until `done` holds or three seconds pass.
template<class F> void waitUntil(F done)
{
    const QDeadlineTimer deadline(3000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QJsonObject change(qint64 id, int type, const QString &typeName, double amount, double point, const QString &bill,
    const QString &description)
{
    return QJsonObject{{"id", id}, {"cardName", "Thẻ Vàng"}, {"usageDate", "07/05/2024 12:30"}, {"typeName", typeName},
        {"billCode", bill}, {"amount", amount}, {"point", point}, {"description", description}, {"type", type}};
}

} // namespace

QObject *CustomerListGallery::list()
{
    // Ends an earlier loan before the new snapshot is taken. Otherwise the widened permissions and
    // added tabs would be saved as the session's own, and the tabs would pile up with repeated
    // calls.
    release();
    // The owner may open and add customers, and the store names the three tabs.
    Borrowed &b = borrowed();
    b.held = true;
    b.config = AppInfor::instance().listDisplayConfig();
    const QVariantMap values = Permissions::instance().values();
    // Only codes whose value is true are kept, as apply is later given a plain list of granted
    // codes.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.value().toBool())
            b.granted << it.key();
    }
    Permissions::instance().apply(b.granted + QStringList{"0301", "0302", "0303", "0304"});
    QList<DisplayConfigModel> config = b.config;
    config << tab("KH", "Khách hàng", 1) << tab("NCC", "Nhà cung cấp", 2)
           << tab("KHCC", "Khách hàng và nhà cung cấp", 3);
    AppInfor::instance().updateDisplayConfig(config);
    // Made once the permissions and tabs are in place, so the controllers find them from the
    // start.
    auto *list = qobject_cast<CustomerCtrl *>(customer::CustomerRoute::controllers());
    QQmlEngine::setObjectOwnership(list, QQmlEngine::CppOwnership);
    waitUntil([list] { return !list->isLoading() && !list->customers().isEmpty(); });
    // The wait may have run out with no customers, so the list is checked again before row 0 is
    // tapped.
    if (AppConfig::instance().isTabletDevice() && !list->customers().isEmpty()) {
        list->onTapCustomer(0);
        QObject *detail = list->detailController();
        // A null detail ends the wait at once; otherwise it lasts until the name is filled or time
        // is up.
        waitUntil([detail] { return !detail || !detail->property("name").toString().isEmpty(); });
    }
    return list;
}

bool CustomerListGallery::seedHistory()
{
    backend::StandInBackend *server = GallerySettingsSession::instance().server();
    if (!server)
        return false;
    // A second call keeps the script already added, so release has just one id to remove.
    if (historyScript() >= 0)
        return true;
    const QJsonArray rows{change(1, 1, "Cộng điểm", 0, 120, "HD000125", "Tích điểm hóa đơn"),
        change(2, 5, "Quy đổi điểm", 50000, 50, "HD000131", {}),
        change(3, 2, "Trừ điểm", 0, 20, {}, "Điều chỉnh theo yêu cầu khách"),
        change(4, 0, "Nạp tiền", 200000, 0, {}, {})};
    const QJsonObject body{
        {"status", true}, {"reason", "Thành công!"}, {"message", QJsonArray()}, {"data", rows}, {"count", rows.size()}};
    historyScript() = server->addScript(backend::Script::on("GET", customer::CustomerRepository::kHistory)
                                            .always()
                                            .json(QJsonDocument(body).toJson(QJsonDocument::Compact)));
    return true;
}

void CustomerListGallery::release()
{
    UiBus::instance().reset();
    // The list and detail controllers leave the registry before the session's values change back.
    Registry::instance().remove<CustomerCtrl>();
    Registry::instance().remove<customer::CustomerDetailCtrl>();
    if (borrowed().held) {
        AppInfor::instance().updateDisplayConfig(borrowed().config);
        Permissions::instance().apply(borrowed().granted);
        // Clears the held flag too, so a repeated release does not put this old snapshot over
        // later changes.
        borrowed() = {};
    }
    Registry::instance().remove<customer::TabHistoryCtrl>();
    if (historyScript() >= 0) {
        if (backend::StandInBackend *server = GallerySettingsSession::instance().server())
            server->removeScript(historyScript());
        // Reset even when the server is gone, so a later seedHistory adds a new script.
        historyScript() = -1;
    }
}
