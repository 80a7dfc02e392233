#pragma once

#include "controller/basegetxcontroller.h"

#include <QCoroTask>

namespace qorv {

/// The password change page's state and actions: the three password inputs with their messages,
/// the sign-out-others flag and whether the page was forced by a login with the default password.
/// A message shows once its input was edited, and on every input after a confirm.
class ChangePasswordCtr : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("controllers come from their route")
    Q_PROPERTY(QString currentPassword READ currentPassword WRITE setCurrentPassword NOTIFY formChanged)
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY formChanged)
    Q_PROPERTY(QString confirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY formChanged)
    /// Translation keys of the inputs' messages; empty when the input is valid or not yet edited.
    Q_PROPERTY(QString currentPasswordError READ currentPasswordError NOTIFY formChanged)
    Q_PROPERTY(QString newPasswordError READ newPasswordError NOTIFY formChanged)
    Q_PROPERTY(QString confirmPasswordError READ confirmPasswordError NOTIFY formChanged)
    Q_PROPERTY(bool isLogoutAll READ isLogoutAll WRITE setLogoutAll NOTIFY isLogoutAllChanged)
    /// The page was opened by the login with the default password (its route carries an argument).
    Q_PROPERTY(bool changePasswordFromLogin READ changePasswordFromLogin CONSTANT)
    /// The remembered user name, for the account line.
    Q_PROPERTY(QString accountName READ accountName NOTIFY accountNameChanged)

public:
    explicit ChangePasswordCtr(
        bool fromLogin, const Services &services = Services::process(), QObject *parent = nullptr)
        : BaseGetxController(services, parent)
        , m_fromLogin(fromLogin)
    {
    }

    [[nodiscard]] QString currentPassword() const { return m_current; }
    [[nodiscard]] QString newPassword() const { return m_new; }
    [[nodiscard]] QString confirmPassword() const { return m_confirm; }
    void setCurrentPassword(const QString &text);
    void setNewPassword(const QString &text);
    void setConfirmPassword(const QString &text);
    [[nodiscard]] QString currentPasswordError() const
    {
        return m_currentTouched ? validatePassword(m_current) : QString();
    }
    [[nodiscard]] QString newPasswordError() const { return m_newTouched ? validatePassword(m_new) : QString(); }
    [[nodiscard]] QString confirmPasswordError() const
    {
        return m_confirmTouched ? validateConfirm(m_confirm, m_new) : QString();
    }
    [[nodiscard]] bool isLogoutAll() const { return m_isLogoutAll; }
    void setLogoutAll(bool on);
    [[nodiscard]] bool changePasswordFromLogin() const { return m_fromLogin; }
    [[nodiscard]] QString accountName() const { return m_accountName; }

    /// The rule of every password input: a non-blank text of 6 to 50 characters. Empty when valid,
    /// else the message key.
    Q_INVOKABLE static QString validatePassword(const QString &text);
    /// The confirmation's rule: the password rule, then equal to the new password exactly.
    Q_INVOKABLE static QString validateConfirm(const QString &confirm, const QString &newPassword);

    /// Validates all three inputs (showing every message) and sends the change.
    virtual QCoro::Task<> confirm() = 0;
    /// The forced mode's cancel: ends the session on the login page.
    virtual QCoro::Task<> skip() = 0;
    /// Empties the three inputs and hides their messages.
    Q_INVOKABLE virtual void clearForm() = 0;

    /// The page's button and the confirmation input's done key.
    Q_INVOKABLE void onConfirm() { confirm(); }
    /// The forced mode's cancel button.
    Q_INVOKABLE void onCancel() { skip(); }

Q_SIGNALS:
    void formChanged();
    void isLogoutAllChanged();
    void accountNameChanged();

protected:
    /// Shows every input's message, as a confirm does.
    void touchAll();
    [[nodiscard]] bool isFormValid() const;
    void setAccountName(const QString &name);
    void resetForm();

private:
    const bool m_fromLogin;
    QString m_current;
    QString m_new;
    QString m_confirm;
    bool m_currentTouched = false;
    bool m_newTouched = false;
    bool m_confirmTouched = false;
    bool m_isLogoutAll = false;
    QString m_accountName;
};

} // namespace qorv
