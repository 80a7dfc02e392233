#pragma once

#include <QObject>
#include <QQmlEngine>

#include <memory>

namespace qorv {
class BoxDataHiveImp;
class LocalStore;
} // namespace qorv

/// The bills list of the gallery: the café's bills on the gallery's stand-in back-end (the
/// settings session's), with or without bills taken offline and still waiting in an offline store
/// of its own, and the list's controller as the frame registers it, loaded.
class BillsListGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static BillsListGallery &instance();
    static BillsListGallery *create(QQmlEngine *, QJSEngine *);
    ~BillsListGallery() override;

    /// The list's controller; with `offline` two bills wait to be sent (the banner shows), with
    /// `selected` the first row is opened (the detail pane of a wide window). Null when it did
    /// not load.
    Q_INVOKABLE QObject *bills(bool offline, bool selected);

private:
    BillsListGallery();
    void seedBackEnd();
    bool openOfflineStore(bool withBills);

    std::unique_ptr<qorv::LocalStore> m_store;
    std::shared_ptr<qorv::BoxDataHiveImp> m_hive;
    bool m_seeded = false;
};
