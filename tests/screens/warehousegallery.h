#pragma once

#include <QObject>
#include <QQmlEngine>

/// The warehouse screens of the gallery, over documents of the café seeded on the gallery's
/// stand-in back-end (today, yesterday and three days ago): the document list (on a wide screen
/// with the first document in the detail pane), a document's detail and the discount page.
class WarehouseGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The list route's controller, its first page loaded and today's documents shown; on a wide
    /// screen the newest of them is in the detail pane.
    Q_INVOKABLE static QObject *list();
    /// The detail route's controller with the receipt of this morning loaded.
    Q_INVOKABLE static QObject *detail();
    /// Opens the discount page as the document form does (a discount of 10 % of 250,000).
    Q_INVOKABLE static void openDiscount();
};
