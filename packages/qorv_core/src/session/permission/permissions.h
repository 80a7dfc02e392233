#pragma once

#include "platform/registry/testinstance.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace qorv {

/// What the logged-in user may do: permission code ("0302": area 03, action 02) -> granted. It
/// starts with the 121 known codes refused; a login grants the codes the back-end lists (adding
/// codes it did not know); logout refuses them all. Codes are never removed. One instance.
class Permissions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Code -> granted, for bindings that must follow a change of user.
    Q_PROPERTY(QVariantMap values READ values NOTIFY changed)

public:
    static Permissions &instance();
    static Permissions *create(QQmlEngine *, QJSEngine *);
    /// Test hook: a permission map of the test's own: the known codes, all refused.
    explicit Permissions(TestInstance)
        : Permissions()
    {
    }

    /// The 121 codes the map starts with, in their order.
    [[nodiscard]] static const QStringList &knownCodes();

    /// Every code of the map, known ones first, then the added ones in the order they came.
    [[nodiscard]] const QStringList &codes() const { return m_order; }
    /// The value of `code`; nothing for a code the map does not hold. This is the `isAccess` of
    /// the action guard (form 1: absent or true runs the action).
    [[nodiscard]] std::optional<bool> value(const QString &code) const;
    /// Form 2, showing a tile, tab or section: absent counts as granted.
    Q_INVOKABLE bool shows(const QString &code) const { return value(code).value_or(true); }
    /// Form 3, where only a granted code may pass: present and true.
    Q_INVOKABLE bool isGranted(const QString &code) const { return value(code).value_or(false); }
    [[nodiscard]] QVariantMap values() const;

    /// Refuses every code, then grants those of `granted` (adding the unknown ones).
    void apply(const QStringList &granted);
    /// Refuses every code.
    void denyAll();
    /// Test hook: the 121 codes again, all refused, nothing added.
    void reset();

Q_SIGNALS:
    void changed();

private:
    Permissions();

    QStringList m_order;
    QHash<QString, bool> m_values;
};

} // namespace qorv
