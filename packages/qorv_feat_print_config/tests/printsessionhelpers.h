#pragma once
// What the print tests over the stand-in share: the stand-in started for the run, the café
// owner's session put in the application box (bare for the printer screens, or with the company
// and user the templates read), and the kitchen display entry the preview asks about.

#include "demologin.h"
#include "sessionfixture.h"

#include "env/envswitcher.h"
#include "request/baserequest.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/model/lastuser.h"
#include "standinbackend.h"

#include <memory>
#include <optional>

namespace qorv::test {

/// Starts the stand-in and points the requests at it, with the tests' timeout.
inline bool startStandIn(backend::StandInBackend &server)
{
    if (!server.start()) {
        qWarning("the stand-in did not start");
        return false;
    }
    EnvSwitcher::setBaseUrl(server.baseUrl());
    BaseRequest::setTimeoutMs(5000);
    return true;
}

/// The café owner's token for `companyId` and that store in the application box, as the printer
/// screens read them.
inline bool putOwnerSession(backend::StandInBackend &server, SessionFixture &fx, qint64 companyId)
{
    const QString token = server.login(cafeOwner().user, companyId);
    if (token.isEmpty()) {
        qWarning("the stand-in refused the café owner");
        return false;
    }
    if (!fx.box->put(SessionKeys::token, token) || !fx.box->put(SessionKeys::comId, companyId)) {
        qWarning("the session did not go into the application box");
        return false;
    }
    return true;
}

/// The café owner logged into `companyId` with the last company and user the print settings
/// read, and the session globals loaded from them.
inline void putCompanySession(backend::StandInBackend &server, SessionFixture &fx, qint64 companyId)
{
    auto company = std::make_shared<LastCompany>();
    company->id = companyId;
    fx.box->put(SessionKeys::token, server.login(cafeOwner().user, companyId));
    fx.box->put(SessionKeys::comId, companyId);
    fx.box->put(SessionKeys::lastCompany, QVariant::fromValue(company));
    fx.box->put(SessionKeys::lastUser, QVariant::fromValue(std::make_shared<LastUser>()));
    finish(AppInfor::instance().initData());
}

/// The store's "KITCHEN" display entry, active or not; none at all without `active`.
inline void setKitchenDisplay(std::optional<bool> active)
{
    QList<DisplayConfigModel> list;
    if (active) {
        DisplayConfigModel kitchen;
        kitchen.code = QStringLiteral("KITCHEN");
        kitchen.active = *active;
        list.append(kitchen);
    }
    AppInfor::instance().updateDisplayConfig(list);
}

} // namespace qorv::test
