/*
 * Holds the authenticate answer as plain data, with a field table that ties each member to its
 * JSON key. Login::saveData copies parts of it into the stored session, and the login flows pass
 * the permission codes on to Permissions.
 */
#pragma once

#include "company.h"

namespace qorv {

/// The data of the authenticate answer: the session's token, the user, the stores the user may
/// log into and the granted permission codes.
struct LoginResponse
{
    // Stored twice by saveData: as the session token and as `jwt` in the user record, so a logout
    // has to clear both.
    QString idToken;
    QJsonValue message = QJsonValue(QJsonValue::Null);
    QString fullName;
    QString userName;
    QString role;
    QJsonValue reason = QJsonValue(QJsonValue::Null);
    QString companyName;
    // The login flows hand this to saveData, which needs a store with the same id in `companies`.
    qint64 companyId = 0;
    QString taxCode;
    // A single text kept in the user record; the codes that are granted come from
    // `permissionList`.
    QString permissions;
    // The silent re-login takes 0 as an answer without a user and does not store it.
    qint64 id = 0;
    // The order counts: saveData takes the first entry when no store is asked for.
    QList<Company> companies;
    bool activate = false;
    /// Read, never written back.
    QStringList permissionList;
    bool isParent = false;
    // Optional, so a missing id stays distinct from 0 and is stored as an empty value.
    std::optional<qint64> refId;
    bool shiftManagement = false;
    std::optional<qint64> ownerId;

    static constexpr auto fields()
    {
        using L = LoginResponse;
        // The keys must match the JSON exactly; "id_token" is the one that differs from its member
        // name.
        return std::tuple{
            rec::field("id_token", &L::idToken),
            rec::field("message", &L::message),
            rec::field("fullName", &L::fullName),
            rec::field("userName", &L::userName),
            rec::field("role", &L::role),
            rec::field("reason", &L::reason),
            rec::field("companyName", &L::companyName),
            rec::field("companyId", &L::companyId),
            rec::field("taxCode", &L::taxCode),
            rec::field("permissions", &L::permissions),
            rec::field("id", &L::id),
            rec::field("companies", &L::companies),
            rec::field("activate", &L::activate),
            rec::field("permissionList", &L::permissionList).readOnly(),
            rec::field("isParent", &L::isParent),
            rec::field("refId", &L::refId),
            rec::field("shiftManagement", &L::shiftManagement),
            rec::field("ownerId", &L::ownerId),
        };
    }
};

} // namespace qorv
