#pragma once
// The session fixture of the tests: a local store in a temporary folder with the application box,
// the in-memory secure store, the router with placeholder pages of the routes the session
// navigates to, and the session globals (the tap guard's memory among them) back at their start
// values.

#include "platform/connectivity/configtillora.h"
#include "platform/router/router.h"
#include "platform/secure/memorysecurestore.h"
#include "platform/secure/securestorage.h"
#include "platform/settings/appsettings.h"
#include "platform/store/localstore.h"
#include "platform/uibus/uibus.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"
#include "session/model/sessionadapters.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"

#include <QCoroTask>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace qorv::test {

/// The machine's connectivity, as the test says.
class FakeConnectivity final : public ConnectivitySource
{
public:
    explicit FakeConnectivity(ConnectivityKind k)
        : kind(k)
    {
    }
    ConnectivityKind kind;
    QCoro::Task<ConnectivityKind> current() override { co_return kind; }
};

/// One run of the application's session: store, application box, secure store and router.
class SessionFixture
{
public:
    SessionFixture();
    ~SessionFixture();
    SessionFixture(const SessionFixture &) = delete;
    SessionFixture &operator=(const SessionFixture &) = delete;

    /// Opens (again, after close) the store of this run and makes its application box current,
    /// as a restart does.
    void openStore();

    /// Wi-Fi or nothing; the offline flag follows.
    static void setNetwork(bool on);

    [[nodiscard]] static QString route();
    [[nodiscard]] static QVariant routeArgument();
    /// The text of the last dialog asked for, or empty.
    [[nodiscard]] static QString lastDialog();

    QTemporaryDir dir;
    std::unique_ptr<LocalStore> store;
    std::shared_ptr<Box> box;
    std::shared_ptr<MemorySecureStore> secure;
};

/// Runs a task to its end (at most 20 s of real time: a guard against a hang).
template<class T> auto finish(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

} // namespace qorv::test
