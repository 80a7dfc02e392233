#pragma once

#include "collection.h"
#include "democompany.h"
#include "demouser.h"
#include "session.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace qorv::backend {

/// The in-memory state of the stand-in: the demo owner's stores, users and registered devices,
/// the sessions issued by authenticate and the named collections. Seeded from the JSON files
/// under data/ (compiled in as resources); tests change it freely.
class DemoStore
{
public:
    DemoStore();
    ~DemoStore();
    DemoStore(const DemoStore &) = delete;
    DemoStore &operator=(const DemoStore &) = delete;

    /// Loads the owner, stores, users and devices from `file` (a JSON object; the default is the
    /// compiled-in demo store), replacing what was there. Collections load their own seeds.
    bool loadSeed(QString *error, const QString &file = QStringLiteral(":/backend/data/store.json"));

    [[nodiscard]] QList<DemoUser> &users() { return m_users; }
    [[nodiscard]] QList<DemoCompany> &companies() { return m_companies; }
    [[nodiscard]] QList<QJsonObject> &devices() { return m_devices; } ///< {taxCode, name, deviceCode}
    [[nodiscard]] const QStringList &permissionCodes() const { return m_permissionCodes; }

    [[nodiscard]] DemoUser *user(const QString &username);
    [[nodiscard]] DemoUser *userById(qint64 id);
    [[nodiscard]] DemoCompany *company(qint64 id);

    /// A new token for `userId` logged into `companyId`.
    QString issueToken(qint64 userId, qint64 companyId);
    [[nodiscard]] const Session *session(const QString &token) const;
    /// Forgets every token, as a restarted back-end or expired sessions do.
    void revokeTokens() { m_sessions.clear(); }

    /// Adds (or replaces) a collection and loads its seed.
    Collection &addCollection(CollectionSpec shape, QString *error = nullptr);
    /// Adds a collection that only holds state: its endpoints are an endpoint class's own, so it
    /// has no generic routes and no time stamps. A seed that does not load is logged.
    Collection &addStateCollection(const QString &name, const QString &seedFile, const QStringList &keywordKeys);
    [[nodiscard]] Collection *collection(const QString &name);
    [[nodiscard]] QList<Collection *> collections();

    [[nodiscard]] QDateTime now() const { return m_now ? m_now() : QDateTime::currentDateTime(); }
    /// Test hook: the back-end's clock (shift times, time stamps); empty restores the wall clock.
    void setTimeSource(std::function<QDateTime()> now) { m_now = std::move(now); }

private:
    QList<DemoUser> m_users;
    QList<DemoCompany> m_companies;
    QList<QJsonObject> m_devices;
    QStringList m_permissionCodes;
    QHash<QString, Session> m_sessions;
    std::map<QString, std::unique_ptr<Collection>> m_collections;
    std::function<QDateTime()> m_now;
};

} // namespace qorv::backend
