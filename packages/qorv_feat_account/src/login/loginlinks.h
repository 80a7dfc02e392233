#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace qorv {

/// The contact buttons of the login page: the user group, the chat group and the hotline. Each
/// link is a translation entry whose value is an installation setting (`links/<key>`).
class LoginLinks : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LoginLinks(QObject *parent = nullptr);

    /// The address of the link `key`, or an empty URL when the installation gives none usable.
    [[nodiscard]] static QUrl urlOf(const QString &key);
    /// Whether the link `key` can be opened.
    Q_INVOKABLE static bool canOpen(const QString &key);
    /// Opens the link when it can be opened; answers whether it was handed to the system.
    Q_INVOKABLE static bool open(const QString &key);
};

} // namespace qorv
