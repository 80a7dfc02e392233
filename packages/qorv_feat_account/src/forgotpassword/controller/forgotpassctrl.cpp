/*
 * Keeps the typed account and its message, and signals only when a value really changes, so
 * bindings are not re-evaluated needlessly.
 */
#include "forgotpassctrl.h"

namespace qorv {

void ForgotPassCtrl::setAccount(const QString &account)
{
    if (m_account == account)
        return;
    m_account = account;
    Q_EMIT accountChanged();
}

void ForgotPassCtrl::setAccountError(const QString &error)
{
    if (m_accountError == error)
        return;
    m_accountError = error;
    Q_EMIT accountErrorChanged();
}

} // namespace qorv
