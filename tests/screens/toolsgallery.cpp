/*
 * Feeds the settings screen, the hidden tools, the date filter and the HTTP log viewer with fixed
 * demo data. The three controller functions each delete the controller they made before and keep
 * the new one in a member, so at most one of each kind is alive. Both log functions refill the
 * shared log pool first and build their controller on it, whereas the sheets are opened through
 * the application's own managers.
 */
#include "toolsgallery.h"

#include "gallerysession.h"

#include "datefilter/datefiltercontroller.h"
#include "datefilter/datefiltermanager.h"
#include "datefilter/datefilterviews.h"
#include "list/httploglistctrl.h"
#include "overlay/diologoverlay.h"
#include "page/logdetailctrl.h"
#include "platform/registry/registry.h"
#include "platform/secure/memorysecurestore.h"
#include "platform/secure/securestorage.h"
#include "platform/settings/appsettings.h"
#include "session/appbox/sessionkeys.h"
#include "setting/settingctrlimp.h"
#include "tools/envswitchersheet.h"
#include "utils/appconfig.h"
#include "utils/logpoolmanager.h"

#include <QClipboard>
#include <QCoroTask>
#include <QGuiApplication>
#include <QJsonDocument>

using namespace qorv;

namespace {

// Turns literal JSON into the variant form the log options carry. Malformed text gives an invalid
// variant, not an error, so a typing slip shows up as an empty body.
QVariant json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).toVariant();
}

} // namespace

ToolsGallery &ToolsGallery::instance()
{
    // Lives until the process ends; the controllers below are its children.
    static ToolsGallery *g = new ToolsGallery;
    return *g;
}

ToolsGallery *ToolsGallery::create(QQmlEngine *, QJSEngine *)
{
    // Keeps the QML engine from deleting an object that C++ code also reaches through instance().
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

QObject *ToolsGallery::settingController()
{
    const bool desktop = AppConfig::instance().isTabletDevice();
    GallerySession::instance().frame(QStringLiteral("cafe"));
    // The memory store has to be installed before the save below, so that the demo user name lands
    // there and not in the store used until then.
    SecureStorage::instance().setStore(std::make_shared<MemorySecureStore>());
    QCoro::waitFor(SecureStorage::instance().saveData(SessionKeys::loginUserName, QStringLiteral("minhkhoa")));
    // The change of password shows in the pane; the panes whose pages load from the back-end at
    // once show their pending page here (they have gallery pages of their own).
    for (int pane : {1, 3, 4, 5})
        SettingCtrlImp::setPaneUrl(pane, QUrl(QStringLiteral("qrc:/gallery/no-request.qml")));
    // Deletes the controller of an earlier call, so a page still bound to it must be gone by now.
    // On the first call the pointer is null and this does nothing.
    delete m_setting;
    auto *ctrl = new SettingCtrlImp(Services::process(), this);
    // Waits for init() to finish before a pane is chosen. Pane 2 is the one left out of the loop
    // above, so it keeps its real page.
    QCoro::waitFor(ctrl->init());
    if (desktop)
        ctrl->selectPane(2);
    QQmlEngine::setObjectOwnership(ctrl, QQmlEngine::CppOwnership);
    m_setting = ctrl;
    return ctrl;
}

void ToolsGallery::showEnvSwitcher()
{
    // Copied before the sheet opens, and it replaces whatever the clipboard held. The code is read
    // from the settings, so the two cannot differ.
    QGuiApplication::clipboard()->setText(AppSettings::instance().text(QStringLiteral("tools/environmentCode")));
    EnvSwitcherSheet::showEnvSwitcher([] {});
}

void ToolsGallery::showDateFilter(bool customise)
{
    DateFilterManager &manager = DateFilterManager::instance();
    manager.init();
    // The manager is shared by the whole process, so a range picked on an earlier page is cleared
    // before this one opens.
    manager.resetSelection();
    DateFilterViews::install(manager);
    // Stays a default model if no suggestion bears the name. The loop compares the display text,
    // so renaming that suggestion means changing the literal here too.
    DateFilterModel month;
    for (const auto &m : manager.suggestModels()) {
        if (m.name == QStringLiteral("Tháng này"))
            month = m;
    }
    // The month goes in as the current result, and the empty callback discards whatever is picked.
    manager.pickTime({{DateFilterManager::kResultKey, QVariant::fromValue(month)}}, [](const QVariant &) {});
    // Looked up only after pickTime(); without a registered controller neither the chip nor the
    // month sheet is touched.
    if (auto *c = Registry::instance().find<DateFilterController>()) {
        c->pickTimeFilterModel(std::optional<DateFilterModel>(month)); // its chip highlighted
        if (customise)
            DateFilterViews::instance().openCustomize(c);
    }
}

// Records four exchanges in the shared pool, one for each state the viewer has to show. Request,
// response and error are tied together by `id`, so the ids 101 to 104 must stay distinct and agree
// within an exchange.
void ToolsGallery::fillPool()
{
    LogPoolManager *pool = LogPoolManager::getInstance();
    // Makes refilling repeatable: without it a second call would record the same ids again.
    pool->clear();
    // A fixed moment, 09:03:05.007, from which all the times below are offset, so the pages look
    // the same on every run.
    const QDateTime at(QDate(2024, 5, 15), QTime(9, 3, 5, 7));
    // A login, answered: recorded here unmasked on purpose, the viewer masks what it shows.
    ReqOptions login;
    login.id = 101;
    login.url = QStringLiteral("https://api.tillora.vn/api/client/common/authenticate");
    login.method = QStringLiteral("POST");
    login.requestTime = at;
    login.data = json(R"({"username":"minhkhoa","password":"GioBien@2024","companyId":null})");
    login.headers = {{QStringLiteral("Content-Type"), QStringLiteral("application/json")},
        {QStringLiteral("x-platform"), QStringLiteral("linux")}};
    pool->onRequest(login);
    ResOptions answer;
    answer.id = 101;
    answer.statusCode = 200;
    // 184 ms after the request, so 09:03:05.191. The `date` header below gives the same second as
    // 02:03:05 GMT, which is 09:03:05 seven hours ahead of it.
    answer.responseTime = at.addMSecs(184);
    answer.data = json(
        R"({"message":[],"reason":"","status":true,"data":{"id_token":"eyJhbGciOiJIUzUxMiJ9.x","fullName":"Trần Minh Khoa","companyId":101,"companies":[{"id":101,"name":"Cà phê Gió Biển"},{"id":102,"name":"Cửa hàng xăng dầu Bãi Cháy"}],"permissionList":["0302","0701","2902"]}})");
    answer.headers = {{QStringLiteral("content-type"), QStringList{QStringLiteral("application/json")}},
        {QStringLiteral("date"), QStringList{QStringLiteral("Wed, 15 May 2024 02:03:05 GMT")}}};
    pool->onResponse(answer);
    // A product page, answered.
    ReqOptions products;
    products.id = 102;
    products.url = QStringLiteral("https://api.tillora.vn/api/client/page/product/get-with-paging?page=0&size=20");
    products.method = QStringLiteral("GET");
    products.requestTime = at.addSecs(2);
    products.params = {{QStringLiteral("page"), 0}, {QStringLiteral("size"), 20}};
    products.headers = {{QStringLiteral("Authorization"), QStringLiteral("Bearer eyJhbGciOiJIUzUxMiJ9.x")}};
    pool->onRequest(products);
    ResOptions page;
    page.id = 102;
    page.statusCode = 200;
    // Both offsets count from `at`: the request went out 2 s after it and the answer came 96 ms
    // later, at 09:03:07.103.
    page.responseTime = at.addSecs(2).addMSecs(96);
    page.data = json(R"({"status":true,"count":17,"data":[{"id":1,"name":"Cà phê đen đá","salePrice":25000.0}]})");
    pool->onResponse(page);
    // A bill that does not exist: a failure with the server's answer.
    ReqOptions bill;
    bill.id = 103;
    bill.url = QStringLiteral("https://api.tillora.vn/api/client/page/bill/by-id/9999");
    bill.method = QStringLiteral("GET");
    bill.requestTime = at.addSecs(5);
    bill.headers = products.headers;
    pool->onRequest(bill);
    // This exchange gets both an error and a response under id 103: the error brings the failure
    // text, the response the 404 status and the server's body.
    pool->onError(ErrOptions{103, QStringLiteral("[bad response] 404 Not Found")});
    ResOptions missing;
    missing.id = 103;
    missing.statusCode = 404;
    missing.responseTime = at.addSecs(5).addMSecs(41);
    missing.data = json(R"({"message":[{"code":"NOT_FOUND","message":"Không tìm thấy đơn hàng"}],"status":false})");
    pool->onResponse(missing);
    // A synchronisation still in flight.
    ReqOptions sync;
    sync.id = 104;
    sync.url = QStringLiteral("https://api.tillora.vn/api/client/page/offline-bill/sync");
    sync.method = QStringLiteral("POST");
    sync.requestTime = at.addSecs(9);
    sync.headers = products.headers;
    sync.data = json(R"([{"code":"DH0001"},{"code":"DH0002"}])");
    // No response or error follows for 104, which is what keeps it pending; adding one would lose
    // that state.
    pool->onRequest(sync);
}

QObject *ToolsGallery::logListController()
{
    fillPool();
    // Deleting the old child also removes it from this object's children, so nothing is freed
    // twice.
    delete m_list;
    auto *ctrl = new HttpLogListCtrl({}, nullptr, Services::process(), this);
    QQmlEngine::setObjectOwnership(ctrl, QQmlEngine::CppOwnership);
    m_list = ctrl;
    return ctrl;
}

QObject *ToolsGallery::logDetailController(int tab)
{
    fillPool();
    delete m_detail;
    // The pool is asked for its entry by text, "101", which has to match the numeric id of the
    // login in fillPool(). That is also why the pool is filled first.
    auto *ctrl
        = new LogDetailCtrl(LogPoolManager::getInstance()->entry(QStringLiteral("101")), Services::process(), this);
    ctrl->bodyTree()->setExpandAll(true);
    ctrl->headerTree()->setExpandAll(true);
    // The response tree is unfolded only when tab 1 is asked for, while the request's body and
    // header trees are unfolded for every tab.
    ctrl->setResponseExpandAll(tab == 1);
    ctrl->setSelectedTab(tab);
    QQmlEngine::setObjectOwnership(ctrl, QQmlEngine::CppOwnership);
    m_detail = ctrl;
    return ctrl;
}

void ToolsGallery::dismissLogButton()
{
    DioLogOverlay::instance().dismissDebugBtn();
}
