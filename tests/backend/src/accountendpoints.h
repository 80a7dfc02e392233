#pragma once

#include "backendoptions.h"
#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The account endpoints under "/api/client/common/": authenticate, the owner information and
/// the device code by name. None of them needs a token.
class AccountEndpoints
{
public:
    static void add(RouteTable &routes, DemoStore &store, const BackendOptions &options);

    /// The login data (LoginResponse) of `user` in `company`, listing `companies`.
    [[nodiscard]] static QJsonObject loginData(DemoStore &store, const DemoUser &user, const DemoCompany &company,
        const QList<qint64> &companies, const QString &token);
    /// One entry of the login's "companies".
    [[nodiscard]] static QJsonObject companyEntry(const DemoCompany &company);

    /// The permission codes `user` holds in the store `companyId`. An owner holds his own codes,
    /// and so does a seeded account whose roles there are as seeded. A member whose account was
    /// made by the staff endpoints, or one of whose roles there was written by the role editor,
    /// holds the codes of his roles in that store, so a changed role reaches him at his next
    /// login.
    [[nodiscard]] static QStringList codesOf(DemoStore &store, const DemoUser &user, qint64 companyId);
    /// Whether the login `session` holds `code` (the rights the stand-in's writes check).
    [[nodiscard]] static bool grants(DemoStore &store, const Session &session, const QString &code);

private:
    static Reply authenticate(DemoStore &store, const BackendOptions &options, const Call &call);
    static Reply ownerInfo(DemoStore &store, const Call &call);
    static Reply deviceCode(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
