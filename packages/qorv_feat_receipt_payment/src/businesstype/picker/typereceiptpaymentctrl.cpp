/*
 * Keeps the name and message of the picker's addition and rename sheets, plus the sending flag.
 * Typing a name rechecks it only while a message shows, so an untouched sheet stays quiet.
 */
#include "typereceiptpaymentctrl.h"

#include "platform/tr/tr.h"

namespace qorv::receiptpayment {

QString TypeReceiptPaymentCtrl::checkName(const QString &name) const
{
    // Trimmed for the test only: "  " fails, while " a " passes and is stored with its spaces.
    if (!name.trimmed().isEmpty())
        return {};
    return m_tr.t(QStringLiteral("receiptPayment_typeName")) + m_tr.t(QStringLiteral("bills_errorEmpty"));
}

void TypeReceiptPaymentCtrl::setCreateName(const QString &text)
{
    if (m_createName == text)
        return;
    m_createName = text;
    // A message shown goes as soon as the name passes.
    if (!m_createNameError.isEmpty())
        m_createNameError = checkName(text);
    // Name and message share this signal, so both must be set before it goes out.
    Q_EMIT createNameChanged();
}

void TypeReceiptPaymentCtrl::setEditName(const QString &text)
{
    if (m_editName == text)
        return;
    m_editName = text;
    if (!m_editNameError.isEmpty())
        m_editNameError = checkName(text);
    Q_EMIT editNameChanged();
}

void TypeReceiptPaymentCtrl::setCreateNameError(const QString &text)
{
    if (m_createNameError == text)
        return;
    m_createNameError = text;
    Q_EMIT createNameChanged();
}

void TypeReceiptPaymentCtrl::setEditNameError(const QString &text)
{
    if (m_editNameError == text)
        return;
    m_editNameError = text;
    Q_EMIT editNameChanged();
}

void TypeReceiptPaymentCtrl::setSending(bool on)
{
    // Setting the same value again emits nothing.
    if (m_sending == on)
        return;
    m_sending = on;
    Q_EMIT sendingChanged();
}

} // namespace qorv::receiptpayment
