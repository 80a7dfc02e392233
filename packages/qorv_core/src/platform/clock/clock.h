#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <QCoroTask>

#include <functional>
#include <map>
#include <memory>

class QTimer;

namespace qorv {

/// The time source of the application and the timers that follow it. Everything that depends on
/// "now" or waits (presets of the date filter, debouncer, tap guard, connectivity probe) goes
/// through it, so tests move time with a FakeClock instead of sleeping.
class Clock
{
public:
    using TimerId = quint64;

    virtual ~Clock() = default;

    /// Current local date and time.
    [[nodiscard]] virtual QDateTime now() const = 0;
    [[nodiscard]] qint64 nowMs() const { return now().toMSecsSinceEpoch(); }

    /// Runs `callback` after `ms` (every `ms` when `repeat`), as long as `context` lives.
    virtual TimerId startTimer(int ms, bool repeat, QObject *context, std::function<void()> callback) = 0;
    virtual void stopTimer(TimerId id) = 0;

    /// Completes after `ms` of this clock's time.
    QCoro::Task<> sleep(int ms);

    /// The clock in use; a real one until a test installs another.
    static Clock &instance();
    /// Test hook: installs `clock` (not owned) as the process clock; nullptr restores the real one.
    static void setInstance(Clock *clock);
};

/// A single or periodic timer on the process clock; stops when destroyed.
class ClockTimer
{
public:
    ClockTimer() = default;
    ~ClockTimer() { stop(); }
    ClockTimer(const ClockTimer &) = delete;
    ClockTimer &operator=(const ClockTimer &) = delete;

    void start(int ms, bool repeat, QObject *context, std::function<void()> callback);
    void stop();
    [[nodiscard]] bool isActive() const { return m_id != 0; }

private:
    Clock::TimerId m_id = 0;
    Clock *m_clock = nullptr;
};

/// The wall clock with QTimer timers.
class SystemClock final : public Clock
{
public:
    [[nodiscard]] QDateTime now() const override { return QDateTime::currentDateTime(); }
    TimerId startTimer(int ms, bool repeat, QObject *context, std::function<void()> callback) override;
    void stopTimer(TimerId id) override;

private:
    TimerId m_next = 1;
    std::map<TimerId, QTimer *> m_timers;
};

/// Test clock: time stands still until `advance` moves it and fires the timers that came due, in
/// time order.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2024, 5, 7), QTime(9, 0)));

    [[nodiscard]] QDateTime now() const override { return m_now; }
    TimerId startTimer(int ms, bool repeat, QObject *context, std::function<void()> callback) override;
    void stopTimer(TimerId id) override;

    void advance(qint64 ms);
    void setNow(const QDateTime &t) { m_now = t; }
    [[nodiscard]] int pendingTimers() const { return int(m_timers.size()); }

private:
    struct Entry
    {
        qint64 due;
        int interval;
        bool repeat;
        QPointer<QObject> context;
        bool hasContext;
        std::function<void()> callback;
    };
    QDateTime m_now;
    TimerId m_next = 1;
    std::map<TimerId, Entry> m_timers;
};

} // namespace qorv
