#pragma once

#include <QObject>
#include <QQmlEngine>

/// The reservation screens of the gallery: the café's reservations on the stand-in, listed, and
/// one of them opened in the form.
class ReservationGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The reservation controller, its first page loaded; with `editing` the waiting birthday
    /// reservation is in the form.
    Q_INVOKABLE static QObject *reservations(bool editing);
};
