#pragma once

#include <QObject>
#include <QQmlEngine>

/// The roles screens of the gallery, over the café's roles on the gallery's stand-in back-end:
/// the staff-and-roles frame on its roles tab (on a wide screen a role in the editor column) and
/// the role editor alone.
class RoleGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The frame's controller on the roles tab, the roles loaded; on a wide screen the role
    /// `roleId` (0: a new one) is in the editor column.
    Q_INVOKABLE static QObject *frame(int roleId);
    /// The editor's controller with the role `roleId` loaded (0: a new role), its first groups
    /// opened.
    Q_INVOKABLE static QObject *editor(int roleId);
};
