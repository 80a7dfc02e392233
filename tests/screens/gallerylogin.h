#pragma once
// The start-up of the galleries: a fresh store of the gallery's own with its box current, a demo
// account of the stand-in logged in as the login screen does, without navigating, and waiting for
// what the login set off.

#include "platform/store/box.h"
#include "platform/store/localstore.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QString>
#include <QTimer>

#include <memory>

namespace qorv::gallery {

/// A demo account of the stand-in (tests/backend/README.md) and what the login keeps of it.
struct DemoAccount
{
    QString user;
    QString password;
    qint64 company = 101;
    /// The credentials go to the secure store, as a remembered login leaves them.
    bool keepCredentials = false;
    /// The permissions of the answer apply.
    bool applyPermissions = true;
    /// The store's configuration and display configuration are loaded, as the login's loaders
    /// leave them.
    bool loadConfigs = true;
};

/// The café's cashier (store 101) or the fuel station's (store 102).
DemoAccount cashier(bool fuel = false);

/// Closes what `store` held and opens it afresh in the emptied `folder`, its box current.
bool openGalleryStore(const QString &folder, std::unique_ptr<LocalStore> &store, std::shared_ptr<Box> &box);

/// Logs `account` in on the stand-in and stores the session with its globals loaded.
bool demoLogin(const DemoAccount &account);

/// Runs the event loop until `done` holds, at most 10 s; whether it holds.
template<class F> bool settleUntil(F done)
{
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired()) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

} // namespace qorv::gallery
