#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QTime>

namespace qorv {

/// What the time-of-day picker shows while it is open: the hour (0 to 23) and the minute (0 to 59)
/// turned so far, and the time they make as "HH:mm" (two digits each, 24-hour). It opens on
/// `initialTime` ("HH:mm" or "H:mm"), or on the current time of day when that is empty or
/// unreadable.
class TimePickerState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString initialTime READ initialTime WRITE setInitialTime NOTIFY initialTimeChanged)
    Q_PROPERTY(int hour READ hour WRITE setHour NOTIFY timeChanged)
    Q_PROPERTY(int minute READ minute WRITE setMinute NOTIFY timeChanged)
    Q_PROPERTY(QString text READ text NOTIFY timeChanged)

public:
    explicit TimePickerState(QObject *parent = nullptr);

    [[nodiscard]] QString initialTime() const { return m_initialTime; }
    void setInitialTime(const QString &time);
    [[nodiscard]] int hour() const { return m_time.hour(); }
    void setHour(int hour);
    [[nodiscard]] int minute() const { return m_time.minute(); }
    void setMinute(int minute);
    [[nodiscard]] QString text() const { return format(m_time); }
    [[nodiscard]] QTime time() const { return m_time; }

    /// "HH:mm" of a time; "" for an invalid one.
    [[nodiscard]] static QString format(const QTime &time);
    /// A time from "HH:mm" or "H:mm"; invalid for any other text.
    [[nodiscard]] static QTime parse(const QString &text);

Q_SIGNALS:
    void initialTimeChanged();
    void timeChanged();

private:
    void setTime(const QTime &time);

    QString m_initialTime;
    QTime m_time;
};

} // namespace qorv
