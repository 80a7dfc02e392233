#pragma once

#include <QObject>
#include <QQmlEngine>

#include <memory>

namespace qorv {
class Box;
class LocalStore;
} // namespace qorv

/// The kitchen page of the gallery: the café's cashier logged in against the gallery's stand-in
/// back-end (GallerySettingsSession started it), an afternoon of drinks waiting at the bar (or an
/// empty queue), and the page's controller as its route makes it, loaded at a view type.
class KitchenGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static KitchenGallery &instance();
    static KitchenGallery *create(QQmlEngine *, QJSEngine *);
    ~KitchenGallery() override;

    /// The controller of the page showing the preparation list at `viewType` (and, on a phone,
    /// the tab of `status`); the queue is empty when `empty`. Null when it did not load.
    Q_INVOKABLE QObject *kitchen(int viewType, int status = 0, bool empty = false);

private:
    KitchenGallery();
    bool login();

    std::unique_ptr<qorv::LocalStore> m_store;
    std::shared_ptr<qorv::Box> m_box;
};
