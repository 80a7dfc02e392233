/*
 * Logs a cashier in to one of two demo stores and makes the table page's controller over it. The
 * singleton holds the store and box, so they outlive the call that opened them. table() needs the
 * settings session's server to be running, and openFilter() acts on the controller table() left
 * registered.
 */
#include "tablegallery.h"

#include "areaendpoints.h"
#include "controller/tablectrlimp.h"
#include "gallerylogin.h"
#include "gallerysettingssession.h"
#include "platform/registry/registry.h"
#include "platform/store/localstore.h"
#include "session/appbox/appbox.h"
#include "session/appinfor/appinfor.h"
#include "session/login/login.h"
#include "session/model/sessionadapters.h"
#include "standinbackend.h"

#include <QCoroTask>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QTimer>

using namespace qorv;
using qorv::gallery::settleUntil;

TableGallery::TableGallery() = default;
TableGallery::~TableGallery() = default;

TableGallery &TableGallery::instance()
{
    // Allocated once and never deleted, so it is not torn down with the other statics at exit.
    static TableGallery *s = new TableGallery;
    return *s;
}

TableGallery *TableGallery::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine would own the singleton and delete it along with itself.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

QObject *TableGallery::table(const QString &store)
{
    Registry::instance().remove<TableCtrl>();
    auto *server = GallerySettingsSession::instance().server();
    if (!server)
        return nullptr;
    // One seeding serves every later call, for either store, so reopening the page does not seat
    // the guests again.
    if (!m_seeded) {
        // The café's guests, seated a few minutes to an hour ago.
        backend::AreaEndpoints::seedOpenBills(server->store(), QDateTime::currentDateTime());
        m_seeded = true;
    }
    const bool fuel = store == QLatin1String("fuel");
    // The store's name ends the folder's name, keeping the files of "cafe" and "fuel" apart.
    if (!gallery::openGalleryStore(QDir::tempPath() + QStringLiteral("/tillora-gallery-table-") + store, m_store, m_box)
        || !gallery::demoLogin(gallery::cashier(fuel)))
        return nullptr;

    auto *ctrl = TableCtrlImp::obtain(QVariant());
    QQmlEngine::setObjectOwnership(ctrl, QQmlEngine::CppOwnership);
    settleUntil([ctrl] { return !ctrl->isLoading() && ctrl->areas().size() > 1; });
    return ctrl;
}

void TableGallery::openFilter()
{
    auto *ctrl = Registry::instance().find<TableCtrl>();
    // Index 2 is the third entry, hence the minimum of three areas.
    if (!ctrl || ctrl->areas().size() < 3)
        return;
    ctrl->setFilterAreaId(ctrl->areas().at(2).id);
    ctrl->openAreaMenu();
    // Set again so that the choice stands whatever opening the menu did to it.
    ctrl->setFilterAreaId(ctrl->areas().at(2).id);
}
