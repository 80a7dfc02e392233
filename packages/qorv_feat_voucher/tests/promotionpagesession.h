#pragma once

// The session of the promotion page tests: the café's owner signed in over the stand-in with the
// promotion codes granted (create, update, delete), and the stand-in's promotion list answered.
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/model/lastuser.h"
#include "session/permission/permissions.h"
#include "standinbackend.h"

#include "sessionfixture.h"

#include <QJsonArray>
#include <QJsonObject>

namespace qorv::test {

inline constexpr qint64 kPromoCafe = 101;

inline bool signInForPromotions(backend::StandInBackend &server, SessionFixture &fx,
    const QStringList &codes = {QStringLiteral("0901"), QStringLiteral("0903"), QStringLiteral("0904")})
{
    auto company = std::make_shared<LastCompany>();
    company->id = kPromoCafe;
    auto user = std::make_shared<LastUser>();
    user->comId = kPromoCafe;
    fx.box->put(SessionKeys::token, server.login(QStringLiteral("minhkhoa"), kPromoCafe));
    fx.box->put(SessionKeys::comId, kPromoCafe);
    fx.box->put(SessionKeys::lastCompany, QVariant::fromValue(company));
    fx.box->put(SessionKeys::lastUser, QVariant::fromValue(user));
    if (!finish(AppInfor::instance().initData()))
        return false;
    Permissions::instance().apply(codes);
    return true;
}

/// A promotion as the back-end lists it.
inline QJsonObject promotionRow(qint64 id, const QString &code, const QString &name, int status, int type,
    const QString &start = QStringLiteral("2024-03-05"), const QString &end = QStringLiteral("2024-03-31"))
{
    return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("code"), code}, {QStringLiteral("name"), name},
        {QStringLiteral("startTime"), start},
        {QStringLiteral("endTime"), end.isEmpty() ? QJsonValue() : QJsonValue(end)},
        {QStringLiteral("applyType"), QString()}, {QStringLiteral("status"), status}, {QStringLiteral("type"), type},
        {QStringLiteral("conditions"), QJsonArray()}, {QStringLiteral("extTimeConditions"), QJsonArray()},
        {QStringLiteral("comId"), kPromoCafe}};
}

/// The envelope of a page of promotions.
inline QJsonObject promotionPage(const QJsonArray &rows)
{
    return QJsonObject{{QStringLiteral("status"), true}, {QStringLiteral("message"), QJsonArray()},
        {QStringLiteral("data"), rows}, {QStringLiteral("count"), rows.size()}};
}

} // namespace qorv::test
