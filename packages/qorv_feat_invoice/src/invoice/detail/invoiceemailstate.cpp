/*
 * Changes the state behind the e-mail sheet and notifies its bindings, the setters staying silent
 * when the value is the same.
 */
#include "invoiceemailstate.h"

namespace qorv::invoice {

void InvoiceEmailState::setEmailText(const QString &text)
{
    if (m_emailText == text)
        return;
    m_emailText = text;
    Q_EMIT emailTextChanged();
}

void InvoiceEmailState::setLoadingEmail(bool on)
{
    if (m_isLoadingEmail == on)
        return;
    m_isLoadingEmail = on;
    Q_EMIT isLoadingEmailChanged();
}

void InvoiceEmailState::append(const QString &address)
{
    m_listResult.append(address);
    Q_EMIT listResultChanged();
}

void InvoiceEmailState::removeAt(int row)
{
    // QStringList::removeAt() needs an index that exists, so a row past the end changes nothing.
    if (row < 0 || row >= m_listResult.size())
        return;
    m_listResult.removeAt(row);
    Q_EMIT listResultChanged();
}

} // namespace qorv::invoice
