#pragma once

#include "desktopnotification.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <memory>

namespace qorv {

/// Desktop notifications: the freedesktop notification service on Linux, the system tray
/// elsewhere, a recording backend in tests. Showing never blocks and never fails loudly: where
/// the machine has no notification service the backend logs it once and shows nothing.
class Notifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /// Prepares the backend; `appName` is the name the notification server shows.
    virtual void setup(const QString &appName) = 0;
    /// Shows one notification; true when the system took it.
    virtual QCoro::Task<bool> show(DesktopNotification notification) = 0;

    /// The backend of this platform.
    static std::shared_ptr<Notifier> createDefault();

Q_SIGNALS:
    /// The user clicked the notification `id`.
    void clicked(const QString &id);
    /// The user chose the action `index` of the notification `id`.
    void actionClicked(const QString &id, int index);
};

} // namespace qorv
