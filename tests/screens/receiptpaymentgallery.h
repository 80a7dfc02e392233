#pragma once

#include <QObject>
#include <QQmlEngine>

/// The cash book of the gallery, over receipts and payments of the café seeded on the gallery's
/// stand-in back-end (today, yesterday and three days ago): the list with its balance and totals
/// and today's entries shown; on a wide screen the form beside it.
class ReceiptPaymentGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The list route's controller, its first page loaded and today's entries shown; on a wide
    /// screen the newest entry in the form.
    Q_INVOKABLE static QObject *list();
};
