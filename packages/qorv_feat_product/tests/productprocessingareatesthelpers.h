/*
 * Builds a signed-in session around a shared server and drives the picker from opening to closing.
 * A test case starts the server once with startCase(), then makes a PickerSession, calls login(),
 * seeds areas if needed and calls open(). The session works on process-wide objects (registry,
 * router, UI bus, configuration), so two sessions must not live at once.
 */
#pragma once
// Test helpers of the processing-area picker: a session of a demo store on the in-process stand-in
// on the layout the test chooses, the management routes registered without pages, and the picker
// opened as the product form opens it.

#include "processingarea/productprocessingareactrlimp.h"

#include "assets.h"
#include "env/envswitcher.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "processingareaendpoints.h"
#include "request/baserequest.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/model/lastuser.h"
#include "session/permission/permissions.h"
#include "standinbackend.h"
#include "utils/appconfig.h"

#include "sessionfixture.h"
#include "tryverify.h"

#include <QTest>

namespace qorv::test {

struct PickerSession
{
    static inline const QSize kPhone{390, 844};
    static inline const QSize kTablet{1280, 800};
    static inline const QString kPage = product::ProductProcessingAreaRepository::kPage;

    explicit PickerSession(backend::StandInBackend &backendServer)
        : server(backendServer)
    {
        server.reset();
        Registry::instance().reset();
        // Each entry gives a route name with an empty page URL and an empty controller factory.
        Router::instance().addRoutes({{product::ProductProcessingAreaCtrlImp::kListRoute, {}, {}},
            {product::ProductProcessingAreaCtrlImp::kDetailRoute, {}, {}}});
    }
    ~PickerSession()
    {
        // Closing a sheet lets a pending open() coroutine finish and write through its result and
        // closed pointers, so those variables must outlive the session.
        while (UiBus::instance().closeTopSheet()) { }
        Router::instance().clear();
        Registry::instance().reset();
        // The event loop runs briefly so that deferred work ends while the fixture still exists;
        // the fixture goes last.
        QTest::qWait(50);
        fx.reset();
    }

    /// Logs `user` into `companyId`, on a phone or a tablet.
    void login(qint64 companyId, QSize layout = kPhone, const QString &user = QStringLiteral("minhkhoa"))
    {
        AppConfig::instance().setViewSize(layout);
        auto company = std::make_shared<LastCompany>();
        company->id = companyId;
        company->businessType = 2;
        // The token is issued for the same store as the comId entry, and the box is filled before
        // initData() runs.
        fx->box->put(SessionKeys::token, server.login(user, companyId));
        fx->box->put(SessionKeys::comId, companyId);
        fx->box->put(SessionKeys::lastCompany, QVariant::fromValue(company));
        fx->box->put(SessionKeys::lastUser, QVariant::fromValue(std::make_shared<LastUser>()));
        QVERIFY(finish(AppInfor::instance().initData()));
    }

    /// Adds an area to store `comId`.
    qint64 seedArea(const QString &name, qint64 comId = 101, int active = 1)
    {
        const QJsonObject area = server.collection(backend::ProcessingAreaEndpoints::areaCollection)
                                     ->insert(QJsonObject{{"comId", comId}, {"name", name}, {"setting", 0},
                                         {"active", active}, {"createTime", "2024-01-10T08:00:00"}});
        return area.value("id").toInteger();
    }

    [[nodiscard]] static product::ProductProcessingAreaCtrl *picker()
    {
        return Registry::instance().find<product::ProductProcessingAreaCtrl>();
    }

    /// Opens the picker as the product form does; `result` is set when the sheet closes.
    product::ProductProcessingAreaCtrl *open(std::optional<ProcessingAreaModel> current, QVariant *result, bool *closed)
    {
        // Counted before opening, so requests of an earlier open() do not satisfy the wait: with
        // one already sent, it waits for a second.
        const int loads = int(server.requestsTo(kPage).size());
        // The lambda captures nothing and takes parameters instead, because the closure is a
        // temporary while parameters live on in the coroutine frame. The value is written before
        // the flag, so a set flag means the result can be read.
        [](std::optional<ProcessingAreaModel> area, QVariant *out, bool *done) -> QCoro::Task<> {
            *out = co_await product::ProductProcessingAreaCtrlImp::openPicker(std::move(area));
            *done = true;
        }(std::move(current), result, closed);
        tryVerify([&] { return server.requestsTo(kPage).size() > loads; }, "the first page");
        waitIdle();
        return picker();
    }

    /// Lets the requests of the moment end.
    void waitIdle(int ms = 60)
    {
        // Starting at -1 forces at least one wait. With counts 3, 4, 4 it waits three times and
        // ends after a window without a new request; it counts requests, not answers.
        int before = -1;
        while (before != int(server.requests().size())) {
            before = int(server.requests().size());
            QTest::qWait(ms);
        }
    }

    static bool startCase(backend::StandInBackend &backendServer)
    {
        if (!Assets::loadTranslations() || !backendServer.start())
            return false;
        EnvSwitcher::setBaseUrl(backendServer.baseUrl());
        BaseRequest::setTimeoutMs(5000);
        return true;
    }

    backend::StandInBackend &server;
    // Initialised before the constructor's body, so the fixture exists when the server and
    // registry are reset there.
    std::unique_ptr<SessionFixture> fx = std::make_unique<SessionFixture>();
};

inline ProcessingAreaModel area(qint64 id, const QString &name)
{
    ProcessingAreaModel a;
    a.id = id;
    a.name = name;
    return a;
}

} // namespace qorv::test
