#pragma once

#include <QObject>
#include <QQmlEngine>

/// The report page and the profit page of the gallery, over the gallery's logged-in café: the
/// day's bills (so the dashboard's controllers hold figures) and the café's products sold, in
/// stock and by profit.
class ReportPageGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The report route's controller for the gallery's size, on tab `tab`, the chart controllers
    /// loaded.
    Q_INVOKABLE static QObject *reportPage(int tab);
    /// The profit route's controller for the gallery's size, its lines loaded (on a wide screen
    /// sorted by revenue, descending).
    Q_INVOKABLE static QObject *profit();
};
