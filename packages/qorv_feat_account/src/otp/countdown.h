#pragma once

#include "platform/clock/clock.h"

#include <QObject>
#include <QQmlEngine>

namespace qorv {

/// The resend countdown: starts at its length, takes one step off at each tick while time
/// remains, and at the first tick that finds none left stops and fires `finished`. A 60-second
/// countdown of 1-second steps shows 01:00 at first, 00:00 during its last second and ends 61
/// seconds after its start. Runs on the process clock; stops when destroyed.
class Countdown : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the one-time code page's controller owns it")
    Q_PROPERTY(int remaining READ remaining NOTIFY remainingChanged)
    Q_PROPERTY(QString text READ text NOTIFY remainingChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit Countdown(QObject *parent = nullptr);

    /// Starts again from `lengthSeconds`, one tick every `stepSeconds`.
    void start(int lengthSeconds = 60, int stepSeconds = 1);
    void stop();

    [[nodiscard]] int remaining() const { return m_remaining; }
    [[nodiscard]] QString text() const;
    [[nodiscard]] bool running() const { return m_timer.isActive(); }

Q_SIGNALS:
    void remainingChanged();
    void runningChanged();
    void finished();

private:
    void onTick();

    int m_remaining = 0;
    int m_step = 1;
    ClockTimer m_timer;
};

} // namespace qorv
