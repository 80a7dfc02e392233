/*
 * Holds the texts and edited flags of three password inputs and works out their messages on
 * demand, so no message is stored that could go stale. The setters, touchAll and resetForm all
 * emit formChanged, and bindings then re-read texts and messages together. The confirmation needs
 * this, as its message also depends on the new password.
 */
#include "changepasswordctr.h"

#include "utils/validators.h"

namespace qorv {

void ChangePasswordCtr::setCurrentPassword(const QString &text)
{
    // An unchanged text returns early only once the input was edited, so an empty text set on a
    // fresh input still marks it and brings up its message.
    if (m_current == text && m_currentTouched)
        return;
    m_current = text;
    m_currentTouched = true;
    Q_EMIT formChanged();
}

void ChangePasswordCtr::setNewPassword(const QString &text)
{
    if (m_new == text && m_newTouched)
        return;
    m_new = text;
    m_newTouched = true;
    Q_EMIT formChanged();
}

void ChangePasswordCtr::setConfirmPassword(const QString &text)
{
    if (m_confirm == text && m_confirmTouched)
        return;
    m_confirm = text;
    m_confirmTouched = true;
    Q_EMIT formChanged();
}

void ChangePasswordCtr::setLogoutAll(bool on)
{
    if (m_isLogoutAll == on)
        return;
    m_isLogoutAll = on;
    Q_EMIT isLogoutAllChanged();
}

QString ChangePasswordCtr::validatePassword(const QString &text)
{
    return Validators::isPasswordValidate(text) ? QString() : QStringLiteral("login_errorPassword");
}

QString ChangePasswordCtr::validateConfirm(const QString &confirm, const QString &newPassword)
{
    QString rule = validatePassword(confirm);
    if (!rule.isEmpty())
        return rule;
    return confirm == newPassword ? QString() : QStringLiteral("changePassword_errorPasswordConfirmIsNotCorrect");
}

void ChangePasswordCtr::touchAll()
{
    m_currentTouched = m_newTouched = m_confirmTouched = true;
    Q_EMIT formChanged();
}

bool ChangePasswordCtr::isFormValid() const
{
    // Ignores the edited flags: untouched inputs count too, but their messages need touchAll.
    return validatePassword(m_current).isEmpty() && validatePassword(m_new).isEmpty()
        && validateConfirm(m_confirm, m_new).isEmpty();
}

void ChangePasswordCtr::setAccountName(const QString &name)
{
    if (m_accountName == name)
        return;
    m_accountName = name;
    Q_EMIT accountNameChanged();
}

void ChangePasswordCtr::resetForm()
{
    // The flags go with the texts, or the emptied inputs would show errors at once.
    m_current.clear();
    m_new.clear();
    m_confirm.clear();
    m_currentTouched = m_newTouched = m_confirmTouched = false;
    Q_EMIT formChanged();
}

} // namespace qorv
