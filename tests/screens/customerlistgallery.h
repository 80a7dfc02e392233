#pragma once

#include <QObject>
#include <QQmlEngine>

/// The customer list and the card history in the gallery over the café on the gallery's
/// stand-in: the list (a phone's page, or a wide window's three columns with the first customer
/// in the detail column), and the point history of a member with a few changes.
class CustomerListGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The list's controller, its first page loaded; on a wide window the first customer is
    /// handed to the detail column.
    Q_INVOKABLE static QObject *list();
    /// The stand-in answers the member's history with a few point changes of each kind; true
    /// once it does.
    Q_INVOKABLE static bool seedHistory();
    /// The list and the history's answers go with their page.
    Q_INVOKABLE static void release();
};
