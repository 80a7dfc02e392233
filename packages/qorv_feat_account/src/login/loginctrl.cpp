/*
 * Stores the login form's state and signals only real changes. The page can write the two texts,
 * while the remembered-user flag and the messages are set by derived controllers.
 */
#include "loginctrl.h"

namespace qorv {

void LoginCtrl::setUserName(const QString &text)
{
    if (m_userName == text)
        return;
    m_userName = text;
    Q_EMIT userNameChanged();
}

void LoginCtrl::setPassword(const QString &text)
{
    if (m_password == text)
        return;
    m_password = text;
    Q_EMIT passwordChanged();
}

void LoginCtrl::setHasSavedUser(bool saved)
{
    if (m_hasSavedUser == saved)
        return;
    m_hasSavedUser = saved;
    Q_EMIT hasSavedUserChanged();
}

void LoginCtrl::setFormErrors(const QString &userNameError, const QString &passwordError)
{
    // Both messages are compared and stored before the one signal, so listeners never see a
    // half-updated pair.
    if (m_userNameError == userNameError && m_passwordError == passwordError)
        return;
    m_userNameError = userNameError;
    m_passwordError = passwordError;
    Q_EMIT formErrorsChanged();
}

} // namespace qorv
