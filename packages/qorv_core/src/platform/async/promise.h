#pragma once

#include <QCoroTask>

#include <coroutine>
#include <memory>
#include <optional>
#include <vector>

namespace qorv {

/// A value that arrives later, awaitable by any number of coroutines: the router's page results
/// and the UiBus dialog and sheet results are Promises. Resolving twice keeps the first value.
template<class T> class Promise
{
    struct State
    {
        std::optional<T> value;
        std::vector<std::coroutine_handle<>> waiters;
    };

public:
    Promise()
        : m_state(std::make_shared<State>())
    {
    }

    void resolve(T v) const
    {
        if (m_state->value)
            return;
        m_state->value = std::move(v);
        auto waiters = std::move(m_state->waiters);
        m_state->waiters.clear();
        // Keep the state alive while waiters run: one of them may drop the last Promise copy.
        const auto keep = m_state;
        for (auto h : waiters)
            h.resume();
    }

    [[nodiscard]] bool isResolved() const { return m_state->value.has_value(); }
    [[nodiscard]] const std::optional<T> &value() const { return m_state->value; }

    struct Awaiter
    {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->value.has_value(); }
        void await_suspend(std::coroutine_handle<> h) { state->waiters.push_back(h); }
        T await_resume() const { return *state->value; }
    };
    Awaiter operator co_await() const { return Awaiter{m_state}; }

    /// The value as a task, for APIs that return QCoro::Task.
    QCoro::Task<T> task() const
    {
        const Promise self = *this;
        T value = co_await self;
        co_return value;
    }

private:
    std::shared_ptr<State> m_state;
};

} // namespace qorv
