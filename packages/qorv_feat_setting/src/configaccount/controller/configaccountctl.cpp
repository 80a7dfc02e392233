/*
 * Keeps the state and validation of the account link form, while session and network work is left
 * to the derived controller. The user's edits store the text first and then replace that field's
 * message. Each protected setter returns early on an equal value, so its signal means a real
 * change.
 */
#include "configaccountctl.h"

#include "storeconfig/controller/configctl.h"
#include "storeconfig/values/configcollection.h"

#include <QVariantMap>

namespace qorv {

ConfigAccountCtl::ConfigAccountCtl(const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_appConfig(*services.appConfig)
{
}

QString ConfigAccountCtl::serviceLabel() const
{
    return ConfigCollection::serviceLabel(m_service);
}

bool ConfigAccountCtl::urlReadOnly() const
{
    return m_service == QLatin1String("VTE");
}

QVariantList ConfigAccountCtl::services() const
{
    QVariantList out;
    for (const auto &s : ConfigCollection::listInvoiceService())
        out.append(QVariantMap{{QStringLiteral("value"), s.code}, {QStringLiteral("key"), s.key}});
    return out;
}

bool ConfigAccountCtl::isEmbedded(const QVariant &routeArgument) const
{
    return ConfigCtl::isEmbedded(routeArgument, m_appConfig);
}

QString ConfigAccountCtl::accountRule(const QString &text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("configAccount_errorUserName") : QString();
}

// Counts the text as typed, spaces included: 5 characters fail, 6 and 50 pass, 51 fail.
QString ConfigAccountCtl::passwordRule(const QString &text)
{
    return text.size() < 6 || text.size() > 50 ? QStringLiteral("configAccount_errorPassword") : QString();
}

void ConfigAccountCtl::editAccount(const QString &text)
{
    setAccount(text);
    // The other field's message is passed back unchanged, so editing one field neither checks nor
    // clears the other.
    setErrors(accountRule(text), m_passwordError);
}

void ConfigAccountCtl::editPassword(const QString &text)
{
    setPassword(text);
    setErrors(m_accountError, passwordRule(text));
}

void ConfigAccountCtl::editUrl(const QString &text)
{
    // The URL has no rule.
    setUrl(text);
}

bool ConfigAccountCtl::validateForm()
{
    // Both rules run before the result is formed, so two bad fields show both messages at once.
    setErrors(accountRule(m_account), passwordRule(m_password));
    return m_accountError.isEmpty() && m_passwordError.isEmpty();
}

void ConfigAccountCtl::setService(const QString &code)
{
    // Choosing the current service again emits nothing, so handlers of serviceChanged don't run
    // and a URL typed by the user stays.
    if (m_service == code)
        return;
    m_service = code;
    Q_EMIT serviceChanged();
}

void ConfigAccountCtl::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    m_url = url;
    Q_EMIT formChanged();
}

void ConfigAccountCtl::setAccount(const QString &account)
{
    if (m_account == account)
        return;
    m_account = account;
    Q_EMIT formChanged();
}

void ConfigAccountCtl::setPassword(const QString &password)
{
    if (m_password == password)
        return;
    m_password = password;
    Q_EMIT formChanged();
}

void ConfigAccountCtl::setErrors(const QString &account, const QString &password)
{
    // The two messages share one signal, which fires once even when both change.
    if (m_accountError == account && m_passwordError == password)
        return;
    m_accountError = account;
    m_passwordError = password;
    Q_EMIT errorsChanged();
}

void ConfigAccountCtl::setStoredUrl(const QString &url)
{
    if (m_storedUrl == url)
        return;
    m_storedUrl = url;
    Q_EMIT storedUrlChanged();
}

} // namespace qorv
