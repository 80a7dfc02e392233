#pragma once

#include "controller/basegetxcontroller.h"

namespace qorv {

/// The account page of a password reset: the account typed (an e-mail address or a telephone
/// number) and the request of the one-time code.
class ForgotPassCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("controllers come from their route")
    Q_PROPERTY(QString account READ account WRITE setAccount NOTIFY accountChanged)
    /// The field's message of the last validation (a translation key; empty when it passed).
    Q_PROPERTY(QString accountError READ accountError NOTIFY accountErrorChanged)

public:
    using BaseGetxController::BaseGetxController;

    /// The Continue button and Enter in the field.
    Q_INVOKABLE virtual void continuePressed() = 0;

    [[nodiscard]] QString account() const { return m_account; }
    void setAccount(const QString &account);
    [[nodiscard]] QString accountError() const { return m_accountError; }

Q_SIGNALS:
    void accountChanged();
    void accountErrorChanged();

protected:
    void setAccountError(const QString &error);

private:
    QString m_account;
    QString m_accountError;
};

} // namespace qorv
