/*
 * Makes up a logged-in session for the gallery's frame pages and builds the frame's controllers on
 * it. One temporary store is opened on first use and serves later frames. Each frame first drops
 * the old controllers, logs a cashier in, then writes its own company and user over the session
 * and reloads the globals from it. Only then are the new controllers made, so they start on
 * finished data.
 */
#include "gallerysession.h"

#include "frame/pagebuildercontroller.h"
#include "gallerylogin.h"
#include "home/homectrl.h"
#include "platform/registry/registry.h"
#include "platform/store/localstore.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"
#include "session/model/sessionadapters.h"
#include "session/permission/permissions.h"

#include <QCoroTask>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace qorv;

namespace {
/// The seed store of the stand-in back-end with id `id`.
QJsonObject seedCompany(qint64 id)
{
    // An unreadable file or an unknown id gives an empty object, and the fields read from it are
    // then empty rather than an error.
    QFile f(QStringLiteral(GALLERY_BACKEND_DATA_DIR "/store.json"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray companies
        = QJsonDocument::fromJson(f.readAll()).object().value(QLatin1String("companies")).toArray();
    for (const auto &c : companies) {
        if (c.toObject().value(QLatin1String("id")).toInteger() == id)
            return c.toObject();
    }
    return {};
}
} // namespace

GallerySession::GallerySession() = default;
// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them.
GallerySession::~GallerySession() = default;

GallerySession &GallerySession::instance()
{
    static GallerySession *s = new GallerySession;
    return *s;
}

GallerySession *GallerySession::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void GallerySession::openStore()
{
    // Opened once per process; a set box means the store is ready.
    if (m_box)
        return;
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<LocalStore>();
    if (!m_store->open(m_dir->path()) || !session::registerAdapters(*m_store))
        qFatal("gallery: cannot open a local store");
    m_box = m_store->openBox(QStringLiteral("Tillora"));
    AppBox::setBox(m_box);
}

QObject *GallerySession::frame(const QString &store)
{
    auto &registry = Registry::instance();
    // The old controllers go first, so they are not registered while the session under them is
    // replaced.
    registry.remove<HomeCtrl>();
    registry.remove<PageBuilderController>();
    openStore();
    // Repeated although openStore sets it, because openStore returns early on later calls and
    // another gallery may have made its own box current since.
    AppBox::setBox(m_box);

    const bool fuel = store == QLatin1String("fuel");
    // The home's dashboard asks the stand-in for the day's figures: the frame's box holds a real
    // token of that store's cashier, so its cards show figures, not an expired session.
    gallery::DemoAccount cashier = gallery::cashier(fuel);
    // Permissions and configuration are set by hand further down, so the login leaves them out.
    cashier.applyPermissions = false;
    cashier.loadConfigs = false;
    // A failed login is only a warning: the frame is still built on the made-up session.
    if (!gallery::demoLogin(cashier))
        qWarning("gallery: the frame's cashier could not log in");
    const QJsonObject seed = seedCompany(fuel ? 102 : 101);
    auto company = std::make_shared<LastCompany>();
    // For "fuel" this gives store 102, business type 4, shift management on and no notifications;
    // another value, such as "cafe", gives 101, 2, off and 5.
    company->id = fuel ? 102 : 101;
    company->name = seed.value(QLatin1String("name")).toString();
    company->taxCode = seed.value(QLatin1String("taxCode")).toString();
    company->businessType = fuel ? 4 : 2;
    company->deviceName = fuel ? QStringLiteral("Máy bán hàng cột 1") : QStringLiteral("Quầy thu ngân 1");
    company->displayConfig = QString::fromUtf8(
        QJsonDocument(seed.value(QLatin1String("displayConfig")).toArray()).toJson(QJsonDocument::Compact));
    auto user = std::make_shared<LastUser>();
    user->fullname = fuel ? QStringLiteral("Phạm Quốc Bảo") : QStringLiteral("Trần Minh Khoa");
    // Put after the login, so these values stand over whatever it stored under the same keys, and
    // before initData, which loads the globals.
    m_box->put(SessionKeys::lastCompany, QVariant::fromValue(company));
    m_box->put(SessionKeys::lastUser, QVariant::fromValue(user));
    m_box->put(SessionKeys::comId, QVariant::fromValue(*company->id));
    m_box->put(SessionKeys::shiftManagement, fuel);
    QCoro::waitFor(AppInfor::instance().initData());
    AppInfor::instance().initDisplayConfig();
    Permissions::instance().apply(Permissions::knownCodes());
    // Set after initData, so loading the session cannot overwrite them.
    AppInfor::instance().setCountNoti(fuel ? 0 : 5);
    AppInfor::instance().setShowOpenShift(fuel);

    // As the frame's route makes them; outside a route scope, so nothing gets onReady and the
    // home screen sends no request.
    auto *frame = registry.put(makeShared<PageBuilderController>());
    // Called for its effect: the home controller is made now, and openCloseShiftSheet can find it.
    frame->homeController();
    QQmlEngine::setObjectOwnership(frame, QQmlEngine::CppOwnership);
    return frame;
}

void GallerySession::openCloseShiftSheet()
{
    // Does nothing until frame has been called, as there is no home controller to show the sheet.
    if (auto *home = Registry::instance().find<HomeCtrl>())
        home->showMoneyInput(ShiftActionEnum::close);
}
