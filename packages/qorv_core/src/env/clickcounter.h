#pragma once

#include "platform/clock/clock.h"

#include <QObject>
#include <QQmlEngine>

namespace qorv {

/// Counts taps for a hidden gesture: the first tap opens a window of 2 seconds at whose end the
/// count goes back to 0; the tap that reaches `targetCount` within the window fires
/// `countReached` and starts again from 0. Time comes from the process clock.
class ClickCounter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int targetCount READ targetCount WRITE setTargetCount NOTIFY targetCountChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    static constexpr int WindowMs = 2000;

    explicit ClickCounter(QObject *parent = nullptr);

    [[nodiscard]] int targetCount() const { return m_targetCount; }
    void setTargetCount(int count);
    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] bool windowRunning() const { return m_window.isActive(); }

    /// One tap on the wrapped view.
    Q_INVOKABLE void tap();
    /// Back to 0, the window cancelled (the page leaves).
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void countReached();
    void targetCountChanged();
    void countChanged();

private:
    void setCount(int count);

    int m_targetCount = 7;
    int m_count = 0;
    ClockTimer m_window;
};

} // namespace qorv
