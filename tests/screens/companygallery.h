#pragma once

#include <QObject>
#include <QQmlEngine>

/// The company-management screens of the gallery, over the owner's stores on the gallery's
/// stand-in back-end: the list grouped by owner company (beside the form on a wide screen) and
/// the form of an addition and of a change.
class CompanyGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The list's controller, loaded, the owner company's group open; on a wide screen the
    /// store `storeId` (0: none) is in the form beside the list.
    Q_INVOKABLE static QObject *list(int storeId);
    /// The form's controller for the store `storeId` (0: an addition); with `checked` the form
    /// has been checked with an empty name and a short phone.
    Q_INVOKABLE static QObject *form(int storeId, bool checked);
};
