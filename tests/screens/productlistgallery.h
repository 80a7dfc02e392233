#pragma once

#include <QObject>
#include <QQmlEngine>

/// The product lists in the gallery over the café on the gallery's stand-in: the phone list with
/// its group chips, the desktop list pane of the management page, and the phone list's group
/// sheet with a group chosen.
class ProductListGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The phone list, its chips, first page and sheet page loaded.
    Q_INVOKABLE static QObject *phoneList();
    /// The desktop list pane of a management controller, its groups and first page loaded.
    Q_INVOKABLE static QObject *pane();
    /// Opens the phone list's group sheet with its second group chosen.
    Q_INVOKABLE static void openGroupSheet();
    /// The lists go with their page.
    Q_INVOKABLE static void release();
};
