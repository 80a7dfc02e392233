#pragma once

#include <QObject>
#include <QQmlEngine>

/// The staff screens of the gallery, over the café's members on the gallery's stand-in back-end:
/// the list (beside the detail pane on a wide screen), a member's detail, the empty form of a
/// new member and the role picker over a member's detail.
class StaffGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The list's controller, loaded; `selectedId` (0: none) is highlighted and, on a wide
    /// screen, in the detail pane.
    Q_INVOKABLE static QObject *list(int selectedId);
    /// The detail's controller, for the member `id` (0: a new member).
    Q_INVOKABLE static QObject *detail(int id);
    /// Opens the role picker over the detail of the member `id`.
    Q_INVOKABLE static void openPicker(int id);
};
