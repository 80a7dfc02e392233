#pragma once

#include <QObject>
#include <QQmlEngine>

/// The print pages of the gallery over the logged-in session: a template box of its own, filled
/// as a first start fills it (the default bill templates), with a kitchen ticket added from the
/// bill's rows as the back-end would send one.
class PrintGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The template editor's controller, as its route makes it, editing template `type`.
    Q_INVOKABLE static QObject *editorController(int type);
};
