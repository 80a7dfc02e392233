#pragma once

#include <QString>

namespace qorv {

class AppRegistration;

/// The development entry "/": nothing in the application opens it. Opened by a developer on a
/// build with TILLORA_DEV_ROUTES, it logs in with the development account of the developer's
/// environment (TILLORA_DEV_USER, TILLORA_DEV_PASSWORD and TILLORA_DEV_STORE, never the source
/// or the settings file) and opens the start page of one package: TILLORA_DEV_START names it
/// ("order", the default: the bills list; "setting": the store configuration; "account": the
/// login page; "voucher": the voucher management page; "customer": the customer book; "tag": the
/// member-card kinds).
struct RoutePageDev
{
    /// The page a start name leads to; the bills list for an unknown or empty name.
    [[nodiscard]] static QString startRoute(const QString &start);
};

/// Adds "/" to the application's own routes on a build with TILLORA_DEV_ROUTES; nothing otherwise.
void registerDev(AppRegistration &app);

} // namespace qorv
