#pragma once

#include <QObject>
#include <QQmlEngine>

#include <memory>

namespace qorv {
class Box;
class LocalStore;
} // namespace qorv

/// The table page of the gallery: the café's cashier (its guests seated at three tables) or the
/// fuel station's logged in against the gallery's stand-in back-end (GallerySettingsSession
/// started it), and the page's controller as its route makes it, loaded.
class TableGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static TableGallery &instance();
    static TableGallery *create(QQmlEngine *, QJSEngine *);
    ~TableGallery() override;

    /// The controller of the page for `store` ("cafe" or "fuel"); null when it did not load.
    Q_INVOKABLE QObject *table(const QString &store);
    /// Opens the area picker over the page as its menu does, the second area highlighted.
    Q_INVOKABLE void openFilter();

private:
    TableGallery();

    std::unique_ptr<qorv::LocalStore> m_store;
    std::shared_ptr<qorv::Box> m_box;
    bool m_seeded = false;
};
