#pragma once
// Test helpers of the settings package: a session on a demo store of the in-process stand-in
// back-end, the store's display configuration, and what the UI bus last showed.

#include "env/envswitcher.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "request/baserequest.h"
#include "routepagesetting.h"
#include "session/appinfor/appinfor.h"
#include "standinbackend.h"
#include "storeconfig/utils/configutils.h"

#include "sessionfixture.h"
#include "tryverify.h"
#include "uibusreader.h"

#include <QTest>

namespace qorv::test {

/// The stand-in back-end, a fresh session fixture and clean registries for each test.
struct SettingSession
{
    explicit SettingSession(backend::StandInBackend &backendServer)
        : server(backendServer)
    {
        server.reset();
        // The fixture names the settings routes with placeholders: the package's own pages replace them.
        Router::instance().addRoutes(RoutePageSetting::route());
        Registry::instance().reset();
        ConfigUtils::resetCipher();
        AppConfig::instance().setViewSize(QSizeF(390, 844));
    }
    ~SettingSession()
    {
        fx.reset();
        Registry::instance().reset();
        AppConfig::instance().setViewSize(QSizeF(390, 844));
    }

    /// Logs `user` into `companyId` on the stand-in and loads the session record `company`.
    std::shared_ptr<LastCompany> login(
        qint64 companyId, std::shared_ptr<LastCompany> company = {}, const QString &user = QStringLiteral("minhkhoa"))
    {
        if (!company) {
            company = std::make_shared<LastCompany>();
            company->id = companyId;
        }
        fx->box->put(SessionKeys::token, server.login(user, companyId));
        fx->box->put(SessionKeys::lastCompany, QVariant::fromValue(company));
        fx->box->put(SessionKeys::lastUser, QVariant::fromValue(std::make_shared<LastUser>()));
        finish(AppInfor::instance().initData());
        return AppInfor::instance().lastCompany();
    }

    /// The store record as the application box holds it after a restart.
    std::shared_ptr<LastCompany> storedCompany()
    {
        fx->openStore();
        return fx->box->getRecord<LastCompany>(SessionKeys::lastCompany);
    }

    static void startBackend(backend::StandInBackend &backendServer)
    {
        QVERIFY(backendServer.start());
        EnvSwitcher::setBaseUrl(backendServer.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }

    backend::StandInBackend &server;
    std::unique_ptr<SessionFixture> fx = std::make_unique<SessionFixture>();
};

/// A display-configuration entry of a section of the store-configuration page.
inline DisplayConfigModel section(const QString &code, int position, bool active = true)
{
    DisplayConfigModel m;
    m.code = code;
    m.displayName = code;
    m.position = position;
    m.active = active;
    return m;
}

} // namespace qorv::test
