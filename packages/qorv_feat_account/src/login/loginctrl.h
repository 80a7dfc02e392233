#pragma once

#include "controller/basegetxcontroller.h"

#include <QCoroTask>

namespace qorv {

/// The login controller, registered by this type: the login page's form (the two field texts, the
/// remembered user, the field messages) and its actions; the splash uses it for the silent
/// re-login of a stored session.
class LoginCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("controllers come from their route")
    /// The text of the user-name field.
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    /// The text of the password field.
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    /// True while the secure storage holds a user name: the page shows it as text, without the
    /// user-name field, and offers the change of user.
    Q_PROPERTY(bool hasSavedUser READ hasSavedUser NOTIFY hasSavedUserChanged)
    /// The field messages of the last validation (translation keys; empty when the field passed).
    Q_PROPERTY(QString userNameError READ userNameError NOTIFY formErrorsChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY formErrorsChanged)

public:
    using BaseGetxController::BaseGetxController;

    /// Logs in again with the stored credentials and enters the application; ends on
    /// "/page_builder", or on "/login" when the re-login fails. Raises nothing.
    virtual QCoro::Task<> funcQuickLoginPos() = 0;

    /// The page's login (the button, Enter in the password field).
    Q_INVOKABLE virtual void loginPressed() = 0;
    /// The change-of-user button: asks, then forgets the stored credentials.
    Q_INVOKABLE virtual void changeUser() = 0;
    /// The hidden gesture on the logo: the environment selector, when the clipboard allows it.
    Q_INVOKABLE virtual void showEnvSwitcher() = 0;

    [[nodiscard]] QString userName() const { return m_userName; }
    void setUserName(const QString &text);
    [[nodiscard]] QString password() const { return m_password; }
    void setPassword(const QString &text);
    [[nodiscard]] bool hasSavedUser() const { return m_hasSavedUser; }
    [[nodiscard]] QString userNameError() const { return m_userNameError; }
    [[nodiscard]] QString passwordError() const { return m_passwordError; }

Q_SIGNALS:
    void userNameChanged();
    void passwordChanged();
    void hasSavedUserChanged();
    void formErrorsChanged();

protected:
    void setHasSavedUser(bool saved);
    void setFormErrors(const QString &userNameError, const QString &passwordError);

private:
    QString m_userName;
    QString m_password;
    bool m_hasSavedUser = false;
    QString m_userNameError;
    QString m_passwordError;
};

} // namespace qorv
