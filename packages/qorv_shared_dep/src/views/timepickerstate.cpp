/*
 * Keeps the time being chosen as a single QTime, from which hour, minute and text are all read.
 * Changes after construction pass through setTime, which emits timeChanged only for a different
 * time.
 */
#include "timepickerstate.h"

#include "platform/clock/clock.h"

#include <QDateTime>

namespace qorv {

TimePickerState::TimePickerState(QObject *parent)
    : QObject(parent)
{
    const QTime now = Clock::instance().now().time();
    // Seconds are dropped so that times equal on screen compare equal in setTime; 08:15:30 would
    // differ from 08:15.
    m_time = QTime(now.hour(), now.minute());
}

void TimePickerState::setInitialTime(const QString &time)
{
    if (m_initialTime != time) {
        m_initialTime = time;
        Q_EMIT initialTimeChanged();
    }
    // This runs even when the text is unchanged, so writing the same initial time again discards
    // what the user has turned.
    const QTime given = parse(time);
    if (given.isValid()) {
        setTime(given);
    } else {
        const QTime now = Clock::instance().now().time();
        setTime(QTime(now.hour(), now.minute()));
    }
}

void TimePickerState::setHour(int hour)
{
    if (hour < 0 || hour > 23)
        return;
    setTime(QTime(hour, m_time.minute()));
}

void TimePickerState::setMinute(int minute)
{
    if (minute < 0 || minute > 59)
        return;
    setTime(QTime(m_time.hour(), minute));
}

void TimePickerState::setTime(const QTime &time)
{
    if (time == m_time)
        return;
    m_time = time;
    Q_EMIT timeChanged();
}

QString TimePickerState::format(const QTime &time)
{
    return time.isValid() ? time.toString(QStringLiteral("HH:mm")) : QString();
}

QTime TimePickerState::parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    // "HH" needs two digits, so "7:05" fails here and is read by the second pattern.
    QTime t = QTime::fromString(trimmed, QStringLiteral("HH:mm"));
    if (!t.isValid())
        t = QTime::fromString(trimmed, QStringLiteral("H:mm"));
    return t;
}

} // namespace qorv
