/*
 * Turns text keys into display strings from a JSON table and fills @name placeholders. C++ and QML
 * share one instance, so a load changes lookups for both. Until a load succeeds, lookups return
 * their input unchanged.
 */
#include "tr.h"

#include "platform/settings/appsettings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <algorithm>

namespace qorv {

Q_LOGGING_CATEGORY(lcTr, "qorv.tr")

Tr &Tr::instance()
{
    static Tr *tr = new Tr; // lives for the run; QML gets it with C++ ownership
    return *tr;
}

Tr *Tr::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could delete the object C++ still uses.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

bool Tr::load(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcTr) << "cannot open translation table" << path;
        return false;
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        qCWarning(lcTr) << "translation table is not a JSON object:" << err.errorString();
        return false;
    }
    const QJsonObject o = doc.object();
    // Cleared only after parsing succeeds, so a failed load keeps the previous table.
    m_table.clear();
    m_table.reserve(o.size());
    for (auto it = o.begin(); it != o.end(); ++it) {
        // A non-string value marks a key whose text comes from settings: "help": null reads
        // "links/help".
        if (it.value().isString())
            m_table.insert(it.key(), it.value().toString());
        else
            m_table.insert(it.key(), AppSettings::instance().value(QStringLiteral("links/") + it.key()).toString());
    }
    return true;
}

QString Tr::t(const QString &keyOrText) const
{
    const auto it = m_table.constFind(keyOrText);
    return it == m_table.constEnd() ? keyOrText : *it;
}

QString Tr::t(const QString &keyOrText, const QVariantMap &params) const
{
    return fill(t(keyOrText), params);
}

QString Tr::fill(QString text, const QVariantMap &params)
{
    QStringList names = params.keys();
    // Longest names go first: with n=3 and name=Bob, replacing @n first would turn "@name" into
    // "3ame".
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const auto &name : names)
        text.replace(QLatin1Char('@') + name, params.value(name).toString());
    return text;
}

} // namespace qorv
