/*
 * Stores the sign-up form's texts and messages, and signals only when a value differs from the one
 * held.
 */
#include "registerctrl.h"

namespace qorv {

void RegisterCtrl::set(QString &field, const QString &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT formChanged();
}

void RegisterCtrl::setErrors(const QVariantMap &errors)
{
    if (m_errors == errors)
        return;
    m_errors = errors;
    Q_EMIT errorsChanged();
}

} // namespace qorv
