#include "kitchengallery.h"

#include "billendpoints.h"
#include "controller/processingctrlimp.h"
#include "gallerylogin.h"
#include "gallerysettingssession.h"
#include "kitchenseed.h"
#include "platform/registry/registry.h"
#include "platform/store/localstore.h"
#include "repository/processingrepository.h"
#include "session/appbox/appbox.h"
#include "session/appinfor/appinfor.h"
#include "session/login/login.h"
#include "session/model/sessionadapters.h"
#include "standinbackend.h"
#include "utils/appconfig.h"

#include <QCoroTask>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QScopeGuard>
#include <QTimer>

using namespace qorv;
using qorv::gallery::settleUntil;

namespace {
// Waits for `count` more pages of the queue asked for after `before`, and their answers.
void settlePages(backend::StandInBackend *server, qsizetype before, int count)
{
    settleUntil([&] { return server->requestsTo(ProcessingRepository::kPage).size() >= before + count; });
    QDeadlineTimer answered(300);
    settleUntil([&] { return answered.hasExpired(); });
}
} // namespace

KitchenGallery::KitchenGallery() = default;
KitchenGallery::~KitchenGallery() = default;

KitchenGallery &KitchenGallery::instance()
{
    static KitchenGallery *s = new KitchenGallery;
    return *s;
}

KitchenGallery *KitchenGallery::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

bool KitchenGallery::login()
{
    // The café's cashier.
    return gallery::openGalleryStore(QDir::tempPath() + QStringLiteral("/tillora-gallery-kitchen"), m_store, m_box)
        && gallery::demoLogin(gallery::cashier());
}

QObject *KitchenGallery::kitchen(int viewType, int status, bool empty)
{
    Registry::instance().remove<ProcessingCtrl>();
    auto *server = GallerySettingsSession::instance().server();
    if (!server)
        return nullptr;
    // The afternoon's bills stay only while the page loads: the queue is pulled, never reloaded
    // on its own, and the other pages of the café (its tables) never see them.
    const QList<QJsonObject> bills
        = empty ? QList<QJsonObject>() : test::seedKitchenAfternoon(server->store(), QDateTime::currentDateTime());
    auto forget = qScopeGuard([&] {
        for (const QJsonObject &bill : bills)
            server->store()
                .collection(backend::BillEndpoints::billCollection)
                ->remove(101, bill.value(QStringLiteral("id")).toInteger());
    });
    // An empty queue answers the empty page, whatever other pages of the gallery saved.
    const int emptyQueue = empty
        ? server->addScript(
            backend::Script::on("GET", ProcessingRepository::kPage)
                .json(QJsonObject{{"status", true}, {"data", QJsonArray()}, {"count", 0}, {"message", QJsonArray()}})
                .always())
        : -1;
    auto unscript = qScopeGuard([&] {
        if (emptyQueue >= 0)
            server->removeScript(emptyQueue);
    });
    if (!login())
        return nullptr;

    // A wide layout loads both lists, a phone its first tab.
    const bool wide = AppConfig::instance().isTabletDevice();
    qsizetype asked = server->requestsTo(ProcessingRepository::kPage).size();
    auto *ctrl = ProcessingCtrlImp::findOrRegister();
    QQmlEngine::setObjectOwnership(ctrl, QQmlEngine::CppOwnership);
    settlePages(server, asked, wide ? 2 : 1);
    if (viewType != ctrl->indexTab()) {
        asked = server->requestsTo(ProcessingRepository::kPage).size();
        ctrl->changeIndexTab(viewType);
        settlePages(server, asked, 1);
    }
    if (!wide && status != ctrl->selectedStatus()) {
        asked = server->requestsTo(ProcessingRepository::kPage).size();
        ctrl->selectFilter(status);
        settlePages(server, asked, 1);
    }
    return ctrl;
}
