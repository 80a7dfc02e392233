#pragma once

#include <QObject>
#include <QQmlEngine>

#include <memory>

namespace qorv {
class Box;
class LocalStore;
} // namespace qorv

/// The shift screens of the gallery: the fuel station's cashier logged in on the gallery's
/// stand-in back-end (a store of its own in a scratch folder), the shift list (on a wide screen
/// with a shift in the detail pane), a shift's detail and who may open shifts.
class ShiftGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Makes the fuel station's session the current one; false when it could not be made.
    Q_INVOKABLE static bool use();
    /// The shift list's controller, its shifts loaded, the open-shift banner shown when `banner`;
    /// on a wide screen the shift `shiftId` (0: none) is in the detail pane.
    Q_INVOKABLE static QObject *list(int shiftId, bool banner);
    /// The detail route's controller with the shift `shiftId` loaded.
    Q_INVOKABLE static QObject *detail(int shiftId);
    /// Who may open shifts, the employees loaded.
    Q_INVOKABLE static QObject *permissions();
};
