#pragma once

#include <QObject>
#include <QQmlEngine>

/// The member-card screens of the gallery, over the café's kinds on the gallery's stand-in
/// back-end: the management screen (tabs on a phone; on a wide screen a kind in the detail pane)
/// and a kind's detail.
class TagGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The management route's controller, its kinds loaded; on a wide screen the kind `kindId`
    /// (0: none) is in the detail pane.
    Q_INVOKABLE static QObject *manage(int kindId);
    /// The detail route's controller: the kind `kindId` loaded, or a new kind for 0.
    Q_INVOKABLE static QObject *detail(int kindId);
};
