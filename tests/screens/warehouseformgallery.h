#pragma once

#include <QObject>
#include <QQmlEngine>

/// The warehouse document form, product picker and line sheet of the gallery, over the café's
/// products on the gallery's stand-in back-end: a receipt being completed.
class WarehouseFormGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The form's controller over two chosen lines with a 10 % discount and other costs.
    Q_INVOKABLE static QObject *form();
    /// The picker's controller, its products loaded and the first one chosen (on a wide screen
    /// with the form beside it).
    Q_INVOKABLE static QObject *picker();
    /// Opens the line sheet of the picker's product `row`.
    Q_INVOKABLE static void openLine(QObject *picker, int row);
};
