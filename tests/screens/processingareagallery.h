#pragma once

#include <QObject>
#include <QQmlEngine>

/// The processing-area screens of the gallery, over the café's kitchen and bar on the gallery's
/// stand-in back-end: the list (on a wide screen with an area in the pane beside it), an area's
/// form in edit and create mode, and its product picker.
class ProcessingAreaGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The list route's controller, its first page loaded; with `withDetail` the first area is
    /// in the detail pane (a wide screen has one).
    Q_INVOKABLE static QObject *list(bool withDetail);
    /// The list route's controller after a search for `text`.
    Q_INVOKABLE static QObject *searchedList(const QString &text);
    /// The detail route's controller: the area named `areaName` loaded with its products, or a
    /// new area when the name is empty; `search` filters its products.
    Q_INVOKABLE static QObject *detail(const QString &areaName, const QString &search);
    /// Opens the product picker over the registered detail, the catalogue's first page loaded
    /// and its two first units ticked.
    Q_INVOKABLE static void openPicker();
};
