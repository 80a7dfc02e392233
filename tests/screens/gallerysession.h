#pragma once

#include <QObject>
#include <QQmlEngine>

#include <memory>

class QTemporaryDir;

namespace qorv {
class Box;
class LocalStore;
} // namespace qorv

/// A made-up session for the gallery's frame pages: a store of the demo (the café or the fuel
/// store, with its display configuration from the stand-in back-end's seed), every permission,
/// and the main frame's controllers as the frame's route makes them. Nothing reaches a network.
class GallerySession : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static GallerySession &instance();
    static GallerySession *create(QQmlEngine *, QJSEngine *);
    ~GallerySession() override;

    /// The frame controller over the session of `store` ("cafe" or "fuel").
    Q_INVOKABLE QObject *frame(const QString &store);
    /// Opens the home screen's money sheet as the overdue-shift offer does (close mode).
    Q_INVOKABLE void openCloseShiftSheet();

private:
    GallerySession();
    void openStore();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<qorv::LocalStore> m_store;
    std::shared_ptr<qorv::Box> m_box;
};
