#pragma once

#include <QObject>
#include <QQmlEngine>

/// The report screens of the gallery, over the gallery's logged-in café on its stand-in: the
/// café's bills of today (so the cards show figures) and its e-invoices by state.
class ReportGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Stores today's bills of the café once (five sold through the day, one in progress) and an
    /// answer of e-invoices by state; true when the session's stand-in is running.
    Q_INVOKABLE static bool seedToday();
};
