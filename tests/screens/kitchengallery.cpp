#include "kitchengallery.h"

#include "billendpoints.h"
#include "controller/processingctrlimp.h"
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

namespace {
template<class F> bool settleUntil(F done)
{
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired()) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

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
    m_box.reset();
    if (m_store)
        m_store->close();
    const QString folder = QDir::tempPath() + QStringLiteral("/tillora-gallery-kitchen");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    m_store = std::make_unique<LocalStore>();
    if (!m_store->open(folder) || !session::registerAdapters(*m_store))
        return false;
    m_box = m_store->openBox(QStringLiteral("Tillora"));
    if (!m_box)
        return false;
    AppBox::setBox(m_box);
    // The café's cashier, a demo account of the stand-in (tests/backend/README.md).
    LoginModel model{QStringLiteral("thungan.giobien"), QStringLiteral("Kant@907"), std::nullopt};
    const auto answer = QCoro::waitFor(Login::login().loginRepository().getAuthenticate(model, 101));
    if (!answer || !answer->status || !answer->data)
        return false;
    Login::login().getPermission(answer->data->permissionList);
    if (!QCoro::waitFor(Login::login().saveData(*answer->data, 101))
        || !QCoro::waitFor(AppInfor::instance().initData()))
        return false;
    QCoro::waitFor(Login::login().getAppInfoConfigs());
    return true;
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
