#pragma once

#include "platform/registry/testinstance.h"

#include <QHash>
#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>

namespace qorv {

/// Translation lookup by key for the single locale vi_VN. A text that is not a key is returned
/// unchanged, so callers may pass either. Texts may hold placeholders "@name" that the caller fills.
class Tr : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Tr &instance();
    static Tr *create(QQmlEngine *, QJSEngine *);
    /// Test hook: a table of the test's own (empty until loaded).
    explicit Tr(TestInstance) { }

    /// Loads the table (a JSON object of key -> text) from `path`, usually a resource. Keys whose
    /// value is null are deployment settings (support links) and come from `links/<key>`.
    bool load(const QString &path);

    Q_INVOKABLE QString t(const QString &keyOrText) const;
    Q_INVOKABLE QString t(const QString &keyOrText, const QVariantMap &params) const;
    [[nodiscard]] bool contains(const QString &key) const { return m_table.contains(key); }
    [[nodiscard]] int size() const { return int(m_table.size()); }

    /// Replaces each "@name" of `text` by its value (longer names first, so "@name" never eats
    /// the start of "@nameFull").
    static QString fill(QString text, const QVariantMap &params);

private:
    Tr() = default; // one table per process: instance(); QML gets it through create()
    QHash<QString, QString> m_table;
};

/// C++ shorthand for Tr::instance().t(...).
inline QString tr_(const QString &keyOrText)
{
    return Tr::instance().t(keyOrText);
}
inline QString tr_(const QString &keyOrText, const QVariantMap &params)
{
    return Tr::instance().t(keyOrText, params);
}

} // namespace qorv
