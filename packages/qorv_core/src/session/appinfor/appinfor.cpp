/*
 * Holds the running session's store and user records, cached credentials and display
 * configuration. initData takes the records from the application box, which must be set by then,
 * and the display configuration is decoded from a text field of the store record. The list is the
 * source of the map by code, so both are replaced together and the change signal follows. Changes
 * go back to the box through saveLastCompany.
 */
#include "appinfor.h"

#include "platform/record/recordio.h"
#include "platform/secure/securestorage.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/appbox/sessionlog.h"
#include "utils/appconfig.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>

namespace qorv {

AppInfor &AppInfor::instance()
{
    static AppInfor *infor = new AppInfor; // lives for the run; QML shares it
    return *infor;
}

AppInfor *AppInfor::create(QQmlEngine *, QJSEngine *)
{
    // A singleton returned by a create function would otherwise belong to the QML engine, which
    // would delete an object that C++ code still uses.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

std::optional<DisplayConfigModel> AppInfor::displayConfig(const QString &code) const
{
    const auto it = m_displayConfigMap.constFind(code);
    return it == m_displayConfigMap.cend() ? std::nullopt : std::optional(*it);
}

QVariantMap AppInfor::displayConfigMap() const
{
    QVariantMap m;
    for (auto it = m_displayConfigMap.cbegin(); it != m_displayConfigMap.cend(); ++it)
        m.insert(it.key(), rec::toVariantMap(it.value()));
    return m;
}

QCoro::Task<bool> AppInfor::initData()
{
    const auto box = AppBox::box();
    auto company = box ? box->getRecord<LastCompany>(SessionKeys::lastCompany) : nullptr;
    auto user = box ? box->getRecord<LastUser>(SessionKeys::lastUser) : nullptr;
    // Both records are checked before either member is assigned, so a failed load keeps the
    // previous pair.
    if (!company || !user) {
        qCWarning(lcSession) << "no stored session to load:" << (company ? "" : "store record missing")
                             << (user ? "" : "user record missing");
        co_return false;
    }
    m_lastCompany = std::move(company);
    m_lastUser = std::move(user);
    // The result is not passed on: a store without a readable display configuration still loads.
    if (AppConfig::instance().isOffline())
        initDisplayConfig();
    co_return true;
}

QCoro::Task<> AppInfor::getUsenamePassword()
{
    const std::optional<QString> name = co_await SecureStorage::instance().readData(SessionKeys::loginUserName);
    const std::optional<QString> pass = co_await SecureStorage::instance().readData(SessionKeys::loginPassword);
    // Assigned only after both reads, so the name and password change together.
    m_userName = name.value_or(QString());
    m_password = pass.value_or(QString());
}

bool AppInfor::initDisplayConfig()
{
    const QString text = m_lastCompany ? m_lastCompany->displayConfig.value_or(QString()) : QString();
    if (text.isEmpty())
        return false;
    QJsonParseError pe{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &pe);
    // Valid JSON that is not a list, such as an object, is refused too.
    if (pe.error != QJsonParseError::NoError || !doc.isArray()) {
        qCWarning(lcSession) << "display configuration is not a list:" << pe.errorString();
        return false;
    }
    // Decoded into a local list first: if the third of three entries is unreadable, the first two
    // are dropped with it and the current list and map stay as they were.
    QList<DisplayConfigModel> list;
    const QJsonArray a = doc.array();
    for (qsizetype i = 0; i < a.size(); ++i) {
        QString error;
        const auto entry = a.at(i).isObject() ? rec::fromJson<DisplayConfigModel>(a.at(i), &error) : std::nullopt;
        if (!entry) {
            qCWarning(lcSession) << "display configuration entry" << i << "is unreadable:" << error;
            return false;
        }
        list.append(*entry);
    }
    m_listDisplayConfig = std::move(list);
    convertListDisplayConfigToMap();
    return true;
}

bool AppInfor::updateDisplayConfig(const QList<DisplayConfigModel> &list)
{
    m_listDisplayConfig = list;
    convertListDisplayConfigToMap();
    if (!m_lastCompany) {
        qCWarning(lcSession) << "display configuration not stored: no current store record";
        return false;
    }
    // Changes the shared record itself, so other holders of lastCompany() see the new text even
    // when the save below fails.
    m_lastCompany->displayConfig = QString::fromUtf8(rec::listToJsonText(list));
    return saveLastCompany();
}

void AppInfor::convertListDisplayConfigToMap()
{
    QHash<QString, DisplayConfigModel> map;
    // Codes A, B, A give a map of two entries, with A from the third; the list keeps all three.
    for (const auto &entry : std::as_const(m_listDisplayConfig))
        map.insert(entry.code, entry);
    m_displayConfigMap = std::move(map);
    // Emitted after the swap, so a view that reads the map in response gets the new one.
    Q_EMIT displayConfigMapChanged();
}

bool AppInfor::saveLastCompany()
{
    const auto box = AppBox::box();
    if (!box || !m_lastCompany) {
        qCWarning(lcSession) << "store record not stored:" << (box ? "no current record" : "no application box");
        return false;
    }
    // The variant carries the shared pointer, not a copy of the record.
    if (!box->put(SessionKeys::lastCompany, QVariant::fromValue(m_lastCompany))) {
        qCWarning(lcSession) << "store record not stored:" << box->lastError();
        return false;
    }
    return true;
}

void AppInfor::reset()
{
    m_lastCompany.reset();
    m_lastUser.reset();
    m_userName.clear();
    m_password.clear();
    m_listDisplayConfig.clear();
    m_displayConfigMap.clear();
    // These two are bindable properties that emit their own change signals; the plain map needs
    // the explicit one below.
    m_countNoti = 0;
    m_showOpenShift = false;
    Q_EMIT displayConfigMapChanged();
}

} // namespace qorv
