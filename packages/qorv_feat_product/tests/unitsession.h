#pragma once

// The session of the unit tests: the café's owner signed in over the stand-in, with the products
// area's create code granted.
#include "unit/unitdetailctrlimp.h"

#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/model/lastuser.h"
#include "session/permission/permissions.h"
#include "standinbackend.h"

#include "sessionfixture.h"

namespace qorv::test {

inline constexpr qint64 kUnitCafe = 101;

/// Signs the café's owner in; `userStore` is the store of the user record (none: a user record
/// without a store).
inline bool signInForUnits(
    backend::StandInBackend &server, SessionFixture &fx, std::optional<qint64> userStore = kUnitCafe)
{
    auto company = std::make_shared<LastCompany>();
    company->id = kUnitCafe;
    auto user = std::make_shared<LastUser>();
    user->comId = userStore;
    fx.box->put(SessionKeys::token, server.login(QStringLiteral("minhkhoa"), kUnitCafe));
    fx.box->put(SessionKeys::comId, kUnitCafe);
    fx.box->put(SessionKeys::lastCompany, QVariant::fromValue(company));
    fx.box->put(SessionKeys::lastUser, QVariant::fromValue(user));
    if (!finish(AppInfor::instance().initData()))
        return false;
    Permissions::instance().apply({product::UnitDetailCtrlImp::kCodeCreate});
    return true;
}

} // namespace qorv::test
