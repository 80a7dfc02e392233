#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The endpoints of the store settings: the e-invoice account link ("config/login/billexa"), the
/// renewal of the session ("change-session", a bare store id as the body) and the customer and
/// supplier query of the warehouse documents ("customer/get-all-with-paging", filtered by type).
/// Its seeds are two collections: "einvoice_account" (the accounts the e-invoice services know)
/// and "customer".
class SettingEndpoints
{
public:
    static void add(RouteTable &routes, DemoStore &store);

    /// The stored form the back-end keeps of an e-invoice password, under the same key and IV
    /// as the shipped installation settings (AES-128-CBC, PKCS#7, base64).
    [[nodiscard]] static QString storedPassword(const QString &password);

private:
    static Reply loginBillexa(DemoStore &store, const Call &call);
    static Reply changeSession(DemoStore &store, const Call &call);
    static Reply customers(DemoStore &store, const Call &call);
    static Reply customer(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
