#include "tablegallery.h"

#include "areaendpoints.h"
#include "controller/tablectrlimp.h"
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
} // namespace

TableGallery::TableGallery() = default;
TableGallery::~TableGallery() = default;

TableGallery &TableGallery::instance()
{
    static TableGallery *s = new TableGallery;
    return *s;
}

TableGallery *TableGallery::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

QObject *TableGallery::table(const QString &store)
{
    Registry::instance().remove<TableCtrl>();
    auto *server = GallerySettingsSession::instance().server();
    if (!server)
        return nullptr;
    if (!m_seeded) {
        // The café's guests, seated a few minutes to an hour ago.
        backend::AreaEndpoints::seedOpenBills(server->store(), QDateTime::currentDateTime());
        m_seeded = true;
    }
    const bool fuel = store == QLatin1String("fuel");
    // The demo accounts of the stand-in (tests/backend/README.md).
    const QString user = fuel ? QStringLiteral("thungan.baichay") : QStringLiteral("thungan.giobien");
    const QString password = fuel ? QStringLiteral("BaiChay@2024") : QStringLiteral("Kant@907");
    const qint64 company = fuel ? 102 : 101;

    m_box.reset();
    if (m_store)
        m_store->close();
    const QString folder = QDir::tempPath() + QStringLiteral("/tillora-gallery-table-") + store;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    m_store = std::make_unique<LocalStore>();
    if (!m_store->open(folder) || !session::registerAdapters(*m_store))
        return nullptr;
    m_box = m_store->openBox(QStringLiteral("Tillora"));
    if (!m_box)
        return nullptr;
    AppBox::setBox(m_box);
    LoginModel model{user, password, std::nullopt};
    const auto answer = QCoro::waitFor(Login::login().loginRepository().getAuthenticate(model, company));
    if (!answer || !answer->status || !answer->data)
        return nullptr;
    Login::login().getPermission(answer->data->permissionList);
    if (!QCoro::waitFor(Login::login().saveData(*answer->data, company))
        || !QCoro::waitFor(AppInfor::instance().initData()))
        return nullptr;
    QCoro::waitFor(Login::login().getAppInfoConfigs());

    auto *ctrl = TableCtrlImp::obtain(QVariant());
    QQmlEngine::setObjectOwnership(ctrl, QQmlEngine::CppOwnership);
    settleUntil([ctrl] { return !ctrl->isLoading() && ctrl->areas().size() > 1; });
    return ctrl;
}

void TableGallery::openFilter()
{
    auto *ctrl = Registry::instance().find<TableCtrl>();
    if (!ctrl || ctrl->areas().size() < 3)
        return;
    ctrl->setFilterAreaId(ctrl->areas().at(2).id);
    ctrl->openAreaMenu();
    ctrl->setFilterAreaId(ctrl->areas().at(2).id);
}
