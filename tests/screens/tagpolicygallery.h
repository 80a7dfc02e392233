#pragma once

#include <QObject>
#include <QQmlEngine>

/// The member-card ordering and upgrade-policy screens of the gallery, over the café's kinds and
/// policy on the gallery's stand-in back-end.
class TagPolicyGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Opens the ordering sheet with its kinds loaded and the last kind moved up below the default
    /// one.
    Q_INVOKABLE static void openSortSheet();
    /// The policy controller, the policy loaded; with `edited` the last kind edited and ticked.
    Q_INVOKABLE static QObject *policy(bool edited);
    /// Opens the edit sheet of the kind at `row` of the registered policy, a value typed.
    Q_INVOKABLE static void openEditSheet(int row);
    /// Opens the phone's upgrade-type chooser of the registered policy.
    Q_INVOKABLE static void openTypeSheet();
};
