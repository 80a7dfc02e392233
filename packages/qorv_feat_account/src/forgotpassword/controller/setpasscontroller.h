#pragma once

#include "controller/basegetxcontroller.h"

namespace qorv {

/// The new-password page of a reset: the new password twice, their messages, and the request that
/// sets it and logs in with it.
class SetPassController : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("controllers come from their route")
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPasswordText NOTIFY formChanged)
    Q_PROPERTY(QString confirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY formChanged)
    /// The fields' messages of the last validation (translation keys; empty when the field passed).
    Q_PROPERTY(QString newPasswordError READ newPasswordError NOTIFY errorsChanged)
    Q_PROPERTY(QString confirmPasswordError READ confirmPasswordError NOTIFY errorsChanged)

public:
    using BaseGetxController::BaseGetxController;

    /// The Update button and Enter in the repetition.
    Q_INVOKABLE virtual void updatePressed() = 0;

    [[nodiscard]] QString newPassword() const { return m_newPassword; }
    void setNewPasswordText(const QString &text);
    [[nodiscard]] QString confirmPassword() const { return m_confirmPassword; }
    void setConfirmPassword(const QString &text);
    [[nodiscard]] QString newPasswordError() const { return m_newPasswordError; }
    [[nodiscard]] QString confirmPasswordError() const { return m_confirmPasswordError; }

Q_SIGNALS:
    void formChanged();
    void errorsChanged();

protected:
    void setErrors(const QString &newPasswordError, const QString &confirmPasswordError);

private:
    QString m_newPassword;
    QString m_confirmPassword;
    QString m_newPasswordError;
    QString m_confirmPasswordError;
};

} // namespace qorv
