#pragma once
// Test helpers of the account package: the session fixture of the core with the stand-in back-end,
// the account routes on the router, and readers of what the user was shown.

#include "routepageaccount.h"
#include "sessionfixture.h"
#include "standinbackend.h"
#include "uibusreader.h"

#include "env/envswitcher.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "request/baserequest.h"

#include <QTest>

namespace qorv::test {

/// A run of the session against the stand-in, with the account package's pages on the router.
class AccountFixture : public SessionFixture
{
public:
    explicit AccountFixture(backend::StandInBackend &server)
    {
        server.reset();
        Router::instance().addRoutes(RoutePageAccount::route());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
        AppSettings::instance().clearOverrides();
    }
    ~AccountFixture()
    {
        Router::instance().clear();
        Registry::instance().reset();
        AppSettings::instance().clearOverrides();
        Clock::setInstance(nullptr);
    }

    /// The controller of the page on top, as its type.
    template<class T> [[nodiscard]] static T *top()
    {
        const auto *entry = Router::instance().top();
        return entry ? qobject_cast<T *>(entry->controller()) : nullptr;
    }

    /// Snack bars shown, oldest first: the text as given (a key or a text) and its style.
    struct Snack
    {
        QString text;
        QVariant success;
    };
    [[nodiscard]] static QList<Snack> snacks()
    {
        QList<Snack> out;
        for (const auto &[text, success] : snackBars())
            out.append({text, success});
        return out;
    }
    [[nodiscard]] static QString lastSnack()
    {
        const auto all = snacks();
        return all.isEmpty() ? QString() : all.last().text;
    }
};

} // namespace qorv::test
