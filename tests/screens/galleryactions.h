#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantMap>

namespace qorv {
class BaseGetxController;
}

/// What the gallery pages ask of C++: dialogs, sheets and snack bars through the real UiBus
/// requests, and a base controller whose busy flags the base-view page shows.
class GalleryActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject *controller READ controller CONSTANT)

public:
    static GalleryActions &instance();
    static GalleryActions *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] QObject *controller() const;

    Q_INVOKABLE void showConfirm(const QString &message);
    Q_INVOKABLE void showError(const QString &message);
    Q_INVOKABLE void showOffline();
    Q_INVOKABLE void showNoInternet();
    Q_INVOKABLE void showSheet(const QUrl &component, const QVariantMap &properties, double maxWidthFraction = 0);
    Q_INVOKABLE void showSnackBar(const QString &text, const QVariant &success);
    Q_INVOKABLE void setOffline(bool offline, bool showOnline);
    /// Closes every dialog and sheet and puts the flags back.
    Q_INVOKABLE void reset();

private:
    GalleryActions();
    qorv::BaseGetxController *m_controller = nullptr;
};
