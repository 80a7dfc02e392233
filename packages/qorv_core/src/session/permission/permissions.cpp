/*
 * Keeps the permission map as a hash for lookup and a list for order. Both are filled from
 * knownCodes() and grow together in apply(), so each code in one is in the other. Every change
 * ends in changed(), which makes QML read values() again.
 */
#include "permissions.h"

#include <QJSEngine>

namespace qorv {

namespace {
QStringList buildKnownCodes()
{
    // Area -> the actions it has. Most areas number their actions from 01; the exceptions are
    // written out (14 keeps its own order, 17 is a single code, there is no area 28).
    QStringList codes;
    // Appends area and action as two digits each: range(3, 5) adds "0301" to "0305".
    const auto range = [&codes](int area, int last) {
        for (int action = 1; action <= last; ++action)
            codes.append(
                QStringLiteral("%1%2").arg(area, 2, 10, QLatin1Char('0')).arg(action, 2, 10, QLatin1Char('0')));
    };
    range(1, 4);
    range(2, 5);
    range(3, 5);
    range(4, 5);
    range(5, 4);
    range(6, 6);
    range(7, 7);
    range(8, 7);
    range(9, 5);
    range(10, 5);
    range(11, 2);
    range(12, 4);
    range(13, 3);
    codes << QStringLiteral("1401") << QStringLiteral("1402") << QStringLiteral("1404") << QStringLiteral("1403");
    range(15, 4);
    range(16, 5);
    codes << QStringLiteral("17");
    range(18, 4);
    range(19, 2);
    // Area 20 has five actions, areas 21 to 26 have four.
    for (int area = 20; area <= 26; ++area)
        range(area, area == 20 ? 5 : 4);
    range(27, 3);
    range(29, 5);
    range(30, 2);
    return codes;
}
} // namespace

Permissions::Permissions()
{
    reset();
}

Permissions &Permissions::instance()
{
    static Permissions *permissions = new Permissions; // lives for the run; QML shares it
    return *permissions;
}

Permissions *Permissions::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could take ownership and delete the object that C++ still uses.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

const QStringList &Permissions::knownCodes()
{
    static const QStringList codes = buildKnownCodes();
    return codes;
}

std::optional<bool> Permissions::value(const QString &code) const
{
    const auto it = m_values.constFind(code);
    return it == m_values.cend() ? std::nullopt : std::optional(*it);
}

QVariantMap Permissions::values() const
{
    QVariantMap m;
    // QVariantMap sorts by key, so the order of codes() is not kept here.
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        m.insert(it.key(), it.value());
    return m;
}

void Permissions::apply(const QStringList &granted)
{
    // Set to false instead of removed, because shows() treats an absent code as granted.
    for (auto it = m_values.begin(); it != m_values.end(); ++it)
        it.value() = false;
    for (const QString &code : granted) {
        // Must run before the insert, which would make every code look known. A code listed twice
        // is therefore appended once.
        if (!m_values.contains(code))
            m_order.append(code);
        m_values.insert(code, true);
    }
    // Emitted once after all values are set, so listeners do not see the half-applied map.
    Q_EMIT changed();
}

void Permissions::denyAll()
{
    apply({});
}

void Permissions::reset()
{
    m_order = knownCodes();
    m_values.clear();
    for (const QString &code : std::as_const(m_order))
        m_values.insert(code, false);
    Q_EMIT changed();
}

} // namespace qorv
