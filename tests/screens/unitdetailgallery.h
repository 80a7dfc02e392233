#pragma once

#include <QObject>
#include <QQmlEngine>

/// The unit creation sheet of the gallery, opened as the unit choice sheets' quick add opens it.
class UnitDetailGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Opens the sheet with `typed` in its name field.
    Q_INVOKABLE static void openUnitDetail(const QString &typed);
};
