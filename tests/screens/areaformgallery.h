#pragma once

#include <QObject>
#include <QQmlEngine>

/// The area and table forms of the gallery, over a table controller loaded from the café of the
/// stand-in (its two areas and their tables), opened through the controller as edit mode does.
class AreaFormGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The form of the garden area, to rename or delete it.
    Q_INVOKABLE static void openAreaForm();
    /// The form of a new table of the first floor, its name typed.
    Q_INVOKABLE static void openTableForm();
    /// The new-table form's area picker over it, starting from the form's area.
    Q_INVOKABLE static void openAreaPicker();
};
