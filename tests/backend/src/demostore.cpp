/*
 * Holds the demo data in memory and answers lookups on it. loadSeed() reads one JSON object and
 * fills the permission codes, then the companies, then the users, because a user's permissions are
 * worked out from the codes and his store ids are checked against the companies. The user and
 * company lookups hand out pointers into the lists themselves, so a change made through them
 * changes the store, and such a pointer must not be kept across a call that grows or reloads the
 * list. Collections stand apart from that seed: each loads its own when it is added.
 */
#include "demostore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>

namespace qorv::backend {

namespace {
QString str(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toString();
}

// A missing key, or a value that is not a whole number, gives 0.
qint64 num(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toInteger();
}
} // namespace

DemoStore::DemoStore() = default;
DemoStore::~DemoStore() = default;

// `error` must point to a string, since the failure branches write to it directly; success leaves
// it untouched.
bool DemoStore::loadSeed(QString *error, const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1").arg(file);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &parseError);
    if (!doc.isObject()) {
        *error = QStringLiteral("%1 is not a JSON object (%2)").arg(file, parseError.errorString());
        return false;
    }
    const QJsonObject root = doc.object();

    // Replacement of the old content starts here; the two failures above leave the store as it
    // was.
    m_permissionCodes.clear();
    for (const QJsonValue &v : root.value(QLatin1String("permissionCodes")).toArray())
        m_permissionCodes << v.toString();

    const QJsonObject owner = root.value(QLatin1String("owner")).toObject();
    m_companies.clear();
    for (const QJsonValue &v : root.value(QLatin1String("companies")).toArray()) {
        const QJsonObject c = v.toObject();
        DemoCompany company;
        company.id = num(c, "id");
        company.name = str(c, "name");
        company.phone = str(c, "phone");
        company.address = str(c, "address");
        company.taxCode = str(c, "taxCode");
        company.isParent = c.value(QLatin1String("isParent")).toBool();
        company.service = c.value(QLatin1String("service"));
        // Putting an undefined value into a QJsonObject drops the key, whereas null keeps it.
        if (company.service.isUndefined())
            company.service = QJsonValue(QJsonValue::Null);
        company.taxMachineCode = str(c, "companyOwnerTaxMachineCode");
        // A null and a missing key both leave refId unset, which the configuration below writes as
        // an explicit null.
        if (c.value(QLatin1String("refId")).isDouble())
            company.refId = num(c, "refId");
        company.shiftManagement = c.value(QLatin1String("shiftManagement")).toBool();
        company.unreadNotifications = num(c, "unreadNotifications");
        company.ownerId = num(owner, "id");
        company.ownerName = str(owner, "name");
        company.ownerAddress = str(owner, "address");

        // The configuration keeps the display configuration as JSON text, as the wire carries it;
        // the seed writes it as a list so that it reads well.
        QJsonObject config = c.value(QLatin1String("config")).toObject();
        // These inserts overwrite whatever the seed's config has under the same keys, so it cannot
        // disagree with the company's own fields.
        config.insert(QStringLiteral("comId"), company.id);
        config.insert(QStringLiteral("taxCode"), company.taxCode);
        config.insert(QStringLiteral("displayConfig"),
            QString::fromUtf8(
                QJsonDocument(c.value(QLatin1String("displayConfig")).toArray()).toJson(QJsonDocument::Compact)));
        config.insert(
            QStringLiteral("refId"), company.refId ? QJsonValue(*company.refId) : QJsonValue(QJsonValue::Null));
        company.config = config;

        QJsonObject ownerInfo = c.value(QLatin1String("ownerInfo")).toObject();
        ownerInfo.insert(QStringLiteral("comId"), company.id);
        ownerInfo.insert(QStringLiteral("name"), company.ownerName);
        ownerInfo.insert(QStringLiteral("taxCode"), str(owner, "taxCode"));
        company.ownerInfo = ownerInfo;
        m_companies << company;
    }

    m_users.clear();
    for (const QJsonValue &v : root.value(QLatin1String("users")).toArray()) {
        const QJsonObject u = v.toObject();
        DemoUser user;
        user.id = num(u, "id");
        user.username = str(u, "username");
        user.password = str(u, "password");
        user.fullName = str(u, "fullName");
        user.role = str(u, "role");
        user.activate = u.value(QLatin1String("activate")).toBool(true);
        for (const QJsonValue &id : u.value(QLatin1String("companyIds")).toArray())
            user.companyIds << id.toInteger();
        // Permissions are either the codes granted or {"allExcept": [codes refused]}.
        const QJsonValue perms = u.value(QLatin1String("permissions"));
        if (perms.isArray()) {
            for (const QJsonValue &p : perms.toArray())
                user.permissions << p.toString();
        } else {
            // With codes 0101, 0103 and 0104 and {"allExcept": ["0104"]}, the user gets 0101 and
            // 0103. A user without any "permissions" entry also lands here with nothing refused,
            // and so gets every code.
            QStringList refused;
            for (const QJsonValue &p : perms.toObject().value(QLatin1String("allExcept")).toArray())
                refused << p.toString();
            for (const QString &code : std::as_const(m_permissionCodes)) {
                if (!refused.contains(code))
                    user.permissions << code;
            }
        }
        // Looks the ids up in the companies filled above, so this loop cannot run before they are
        // loaded.
        for (qint64 id : std::as_const(user.companyIds)) {
            if (!company(id)) {
                *error = QStringLiteral("user %1 names an unknown store %2").arg(user.username).arg(id);
                return false;
            }
        }
        m_users << user;
    }

    m_devices.clear();
    for (const QJsonValue &v : root.value(QLatin1String("devices")).toArray())
        m_devices << v.toObject();
    // Sessions refer to users and stores by id, and those have just been replaced, so earlier
    // tokens end here.
    m_sessions.clear();
    return true;
}

// The match is exact, including case and blanks; the first user with the name wins.
DemoUser *DemoStore::user(const QString &username)
{
    for (DemoUser &u : m_users) {
        if (u.username == username)
            return &u;
    }
    return nullptr;
}

DemoUser *DemoStore::userById(qint64 id)
{
    for (DemoUser &u : m_users) {
        if (u.id == id)
            return &u;
    }
    return nullptr;
}

DemoCompany *DemoStore::company(qint64 id)
{
    for (DemoCompany &c : m_companies) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

// Neither id is checked here; the session just records the pair for later lookups by token.
QString DemoStore::issueToken(qint64 userId, qint64 companyId)
{
    // Opaque to the client; random so that a token of one run means nothing to another.
    QByteArray bytes(24, Qt::Uninitialized);
    // Fills the 24 bytes as six 32-bit words, so the size has to stay a multiple of 4 for every
    // byte to be set. They encode to 32 characters.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    const QString token
        = QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    m_sessions.insert(token, Session{token, userId, companyId});
    return token;
}

// The pointer leads into the hash, so use it before another token is issued or the tokens are
// revoked.
const Session *DemoStore::session(const QString &token) const
{
    const auto it = m_sessions.constFind(token);
    return it == m_sessions.constEnd() ? nullptr : &it.value();
}

// The collection is registered even when its seed fails to load. `error` may be null and is
// written on failure only, so a caller that tests it must pass an empty string. Replacing a name
// destroys the former collection and with it the references handed out earlier.
Collection &DemoStore::addCollection(CollectionSpec shape, QString *error)
{
    const QString name = shape.name;
    auto collection = std::make_unique<Collection>(std::move(shape));
    QString loadError;
    if (!collection->loadSeed(&loadError) && error)
        *error = loadError;
    // Taken before the pointer is moved into the map; the object stays where it is on the heap, so
    // the reference remains good.
    Collection &ref = *collection;
    m_collections[name] = std::move(collection);
    return ref;
}

Collection &DemoStore::addStateCollection(const QString &name, const QString &seedFile, const QStringList &keywordKeys)
{
    CollectionSpec shape;
    shape.name = name;
    shape.seedFile = seedFile;
    shape.keywordKeys = keywordKeys;
    shape.createTimeKey.clear();
    shape.updateTimeKey.clear();
    shape.endpoints.clear();
    QString error;
    Collection &added = addCollection(std::move(shape), &error);
    if (!error.isEmpty())
        qWarning("stand-in back-end: %s", qPrintable(error));
    return added;
}

Collection *DemoStore::collection(const QString &name)
{
    const auto it = m_collections.find(name);
    return it == m_collections.end() ? nullptr : it->second.get();
}

// Comes in name order, since the map is sorted by key. The store keeps ownership of the pointers.
QList<Collection *> DemoStore::collections()
{
    QList<Collection *> out;
    for (auto &entry : m_collections)
        out << entry.second.get();
    return out;
}

} // namespace qorv::backend
