#pragma once

// Helpers of the tests of the shared order views and the money editor: the session's store
// record, the keypad typed key by key, and a sheet opened by a coroutine whose result lands in a
// shared slot.

#include "keypad/numerickeyboard.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"

#include "sessionfixture.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace qorv::comptest {

/// The store record of the login, put through the application box as the login does.
struct StoreSession
{
    std::unique_ptr<test::SessionFixture> fx;

    bool set(const std::shared_ptr<LastCompany> &company)
    {
        // One run at a time: the previous one goes (and takes its store away) first.
        reset();
        fx = std::make_unique<test::SessionFixture>();
        fx->box->put(SessionKeys::lastCompany, QVariant::fromValue(company));
        fx->box->put(SessionKeys::lastUser, QVariant::fromValue(std::make_shared<LastUser>()));
        return test::finish(AppInfor::instance().initData());
    }
    /// A store with these unit-price decimals and discount-name flag (amounts in whole units).
    bool set(std::optional<int> unitScale, int dynamicDiscountName = 0, int businessType = 0)
    {
        auto company = std::make_shared<LastCompany>();
        company->roundScaleUnitPrice = unitScale;
        company->roundScaleAmount = 0;
        company->invDynamicDiscountName = dynamicDiscountName;
        company->businessType = businessType;
        return set(company);
    }
    void reset()
    {
        AppInfor::instance().reset();
        fx.reset();
    }
};

inline void type(NumericKeyboard *keyboard, const QString &keys)
{
    for (const QChar c : keys)
        keyboard->insertText(QString(c));
}

/// Where an awaited sheet's result lands.
template<class T> struct Opening
{
    bool done = false;
    T result{};
};

/// Starts `task` and returns the slot its result lands in when it completes.
template<class T> std::shared_ptr<Opening<T>> launch(QCoro::Task<T> task)
{
    auto out = std::make_shared<Opening<T>>();
    [](QCoro::Task<T> t, std::shared_ptr<Opening<T>> r) -> QCoro::Task<> {
        r->result = co_await std::move(t);
        r->done = true;
    }(std::move(task), out);
    return out;
}

/// The same for a task that gives nothing: `done` says it completed.
inline std::shared_ptr<Opening<bool>> launch(QCoro::Task<> task)
{
    auto out = std::make_shared<Opening<bool>>();
    [](QCoro::Task<> t, std::shared_ptr<Opening<bool>> r) -> QCoro::Task<> {
        co_await std::move(t);
        r->result = true;
        r->done = true;
    }(std::move(task), out);
    return out;
}

} // namespace qorv::comptest
