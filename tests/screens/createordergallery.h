#pragma once

#include <QObject>
#include <QQmlEngine>

#include <memory>

namespace qorv {
class Box;
class LocalStore;
} // namespace qorv

/// The create-order screen of the gallery: a cashier of the café or of the fuel station logged in
/// against the gallery's stand-in back-end (GallerySettingsSession started it), in a store folder
/// of its own, and the screen's controller as its route makes it, loaded, with an empty cart or
/// with three products picked.
class CreateOrderGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static CreateOrderGallery &instance();
    static CreateOrderGallery *create(QQmlEngine *, QJSEngine *);
    ~CreateOrderGallery() override;

    /// The controller of the screen for `store` ("cafe" or "fuel"); with `full`, three products are
    /// in the cart and, with `showCart`, the phone shows the order panel and the payment details are open. Null when it
    /// did not load.
    Q_INVOKABLE QObject *createOrder(const QString &store, bool full, bool showCart = false);

private:
    CreateOrderGallery();

    std::unique_ptr<qorv::LocalStore> m_store;
    std::shared_ptr<qorv::Box> m_box;
    QString m_folder;
};
