/*
 * Holds both password texts and their messages, and signals only real changes. The two texts share
 * one signal and the two messages another, so a validation that changes both messages is reported
 * once, after both are stored.
 */
#include "setpasscontroller.h"

namespace qorv {

void SetPassController::setNewPasswordText(const QString &text)
{
    if (m_newPassword == text)
        return;
    m_newPassword = text;
    Q_EMIT formChanged();
}

void SetPassController::setConfirmPassword(const QString &text)
{
    if (m_confirmPassword == text)
        return;
    m_confirmPassword = text;
    Q_EMIT formChanged();
}

void SetPassController::setErrors(const QString &newPasswordError, const QString &confirmPasswordError)
{
    if (m_newPasswordError == newPasswordError && m_confirmPasswordError == confirmPasswordError)
        return;
    m_newPasswordError = newPasswordError;
    m_confirmPasswordError = confirmPasswordError;
    Q_EMIT errorsChanged();
}

} // namespace qorv
