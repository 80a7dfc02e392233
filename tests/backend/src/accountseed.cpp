/*
 * Loads the demo account data compiled in as a Qt resource and answers lookups from it.
 * AccountSeed::demo() builds one shared read-only copy through load() on its first call, and
 * userOf() tries an account text as a user name in the store before it walks the seeded contacts.
 * A resource that cannot be opened, or that fails the checks in load(), ends the process through
 * qFatal.
 */
#include "accountseed.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qorv::backend {

namespace {
AccountSeed load()
{
    QFile file(QStringLiteral(":/backend/data/account.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("stand-in back-end: data/account.json is missing");
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    AccountSeed seed;
    seed.digestConstant = root.value(QLatin1String("digestConstant")).toString();
    seed.timeSlotMs = root.value(QLatin1String("timeSlotMs")).toInteger();
    seed.otpCode = root.value(QLatin1String("otpCode")).toString();
    seed.defaultPassword = root.value(QLatin1String("defaultPassword")).toString();
    for (const QJsonValue v : root.value(QLatin1String("contacts")).toArray()) {
        const QJsonObject c = v.toObject();
        seed.contacts.append({c.value(QLatin1String("username")).toString(), c.value(QLatin1String("phone")).toString(),
            c.value(QLatin1String("email")).toString()});
    }
    // Unreadable JSON yields an empty object, whose missing keys read as empty text and 0, so this
    // test catches a broken file as well as a wrong length.
    if (seed.digestConstant.size() != 32 || seed.timeSlotMs <= 0 || seed.otpCode.size() != 6)
        qFatal("stand-in back-end: data/account.json is incomplete");
    return seed;
}
} // namespace

const AccountSeed &AccountSeed::demo()
{
    static const AccountSeed seed = load();
    return seed;
}

DemoUser *AccountSeed::userOf(DemoStore &store, const QString &account) const
{
    if (DemoUser *u = store.user(account))
        return u;
    for (const Contact &c : contacts) {
        // Without the guard an empty account would match a contact that has no telephone or
        // e-mail. Telephones must match exactly; e-mails may differ in case.
        if (!account.isEmpty() && (c.phone == account || c.email.compare(account, Qt::CaseInsensitive) == 0))
            return store.user(c.username);
    }
    return nullptr;
}

QString AccountSeed::md5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace qorv::backend
