#include "gallerysettingssession.h"

#include "controller/changepasswordctrimp.h"
#include "controller/displayconfigctrl.h"
#include "controller/displayconfigdetailctrl.h"

#include "env/envswitcher.h"
#include "gallerylogin.h"
#include "notificationendpoints.h"
#include "platform/registry/registry.h"
#include "platform/secure/securestorage.h"
#include "platform/settings/appsettings.h"
#include "platform/store/localstore.h"
#include "request/baserequest.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"
#include "session/login/login.h"
#include "session/model/sessionadapters.h"
#include "standinbackend.h"

#include <QCoroTask>
#include <QDir>
#include <QStandardPaths>

using namespace qorv;

GallerySettingsSession::GallerySettingsSession() = default;
GallerySettingsSession::~GallerySettingsSession() = default;

GallerySettingsSession &GallerySettingsSession::instance()
{
    // Allocated once and never deleted, so the session outlives the QML engine and is not torn
    // down among other statics at exit.
    static GallerySettingsSession *s = new GallerySettingsSession;
    return *s;
}

GallerySettingsSession *GallerySettingsSession::create(QQmlEngine *, QJSEngine *)
{
    // Without this the engine would own the object it gets from create() and delete the shared
    // instance with itself.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

bool GallerySettingsSession::start()
{
    m_server = std::make_unique<backend::StandInBackend>();
    if (!m_server->start())
        return false;
    // Notifications minutes old, as a user sees them.
    backend::NotificationEndpoints::bringTimesTo(m_server->store(), QDateTime::currentDateTime());
    // Has to come before demoLogin() below, whose requests need the running server's address.
    EnvSwitcher::setBaseUrl(m_server->baseUrl());
    AppSettings::instance().setOverride(
        QStringLiteral("links/versionPage"), m_server->url(QStringLiteral("/store/apps/tillora-pos")).toString());

    m_folder = QDir::tempPath() + QStringLiteral("/tillora-gallery-settings");
    if (!gallery::openGalleryStore(m_folder, m_store, m_box))
        return false;
    // The café's owner, with the credentials remembered.
    gallery::DemoAccount owner;
    owner.user = QStringLiteral("minhkhoa");
    owner.password = QStringLiteral("GioBien@2024");
    owner.company = 101;
    owner.keepCredentials = true;
    owner.applyPermissions = false;
    owner.loadConfigs = false;
    return gallery::demoLogin(owner);
}

bool GallerySettingsSession::use()
{
    // The box is filled by start(), so before that there is no session to restore.
    if (!m_box)
        return false;
    AppBox::setBox(m_box);
    // Blocks the caller, with events still running, until the coroutine has finished.
    return QCoro::waitFor(AppInfor::instance().initData());
}

QObject *GallerySettingsSession::forcedPasswordController()
{
    auto *c = Registry::instance().put<ChangePasswordCtr>(makeShared<ChangePasswordCtrImp>(true));
    // A parentless object returned to QML may be garbage collected while the registry still refers
    // to it.
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}

void GallerySettingsSession::releaseForcedPassword()
{
    Registry::instance().remove<ChangePasswordCtr>();
}

void GallerySettingsSession::showDisplayDetail(int row)
{
    auto *list = Registry::instance().find<DisplayConfigCtrl>();
    auto *detail = Registry::instance().find<DisplayConfigDetailCtrl>();
    // A missing controller or a row outside the list leaves the detail as it was.
    if (list && detail && row >= 0 && row < list->parents().size())
        detail->initData({list->parents().at(row), list->record()});
}

void GallerySettingsSession::setRegisteredDevice(bool registered)
{
    if (const auto company = AppInfor::instance().lastCompany()) {
        company->deviceName = registered ? QStringLiteral("Quầy thu ngân 1") : QString();
        company->deviceCode = registered ? std::optional<QString>(QStringLiteral("001")) : std::nullopt;
    }
}
