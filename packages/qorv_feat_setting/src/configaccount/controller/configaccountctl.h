#pragma once

#include "controller/basegetxcontroller.h"

#include <QCoroTask>
#include <QVariantList>

namespace qorv {

/// The e-invoice account link page's controller, registered by this type: the form (service,
/// account, password, portal URL), its validation messages and the link operation. The settings
/// screen refills a registered one from the session with initAccount.
class ConfigAccountCtl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("controllers come from their route")
    Q_PROPERTY(QString service READ service NOTIFY serviceChanged)
    /// The translation key of the chosen service's label; empty for a code without one.
    Q_PROPERTY(QString serviceLabel READ serviceLabel NOTIFY serviceChanged)
    /// The URL field is read-only while the service is "VTE".
    Q_PROPERTY(bool urlReadOnly READ urlReadOnly NOTIFY serviceChanged)
    Q_PROPERTY(QString url READ url NOTIFY formChanged)
    Q_PROPERTY(QString account READ account NOTIFY formChanged)
    Q_PROPERTY(QString password READ password NOTIFY formChanged)
    /// Validation messages (translation keys) under the fields; empty when valid or not checked.
    Q_PROPERTY(QString accountError READ accountError NOTIFY errorsChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY errorsChanged)
    /// The portal URL stored in the session when the form was filled; the header shows only with one.
    Q_PROPERTY(QString storedUrl READ storedUrl NOTIFY storedUrlChanged)
    /// The services in the picker's order: a list of {value: code, key: label key}.
    Q_PROPERTY(QVariantList services READ services CONSTANT)
    /// False when the user may not link an e-invoice account ("1801"): the page shows no form.
    Q_PROPERTY(bool accessGranted READ accessGranted CONSTANT)

public:
    explicit ConfigAccountCtl(const Services &services = Services::process(), QObject *parent = nullptr);

    [[nodiscard]] QString service() const { return m_service; }
    [[nodiscard]] QString serviceLabel() const;
    [[nodiscard]] bool urlReadOnly() const;
    [[nodiscard]] QString url() const { return m_url; }
    [[nodiscard]] QString account() const { return m_account; }
    [[nodiscard]] QString password() const { return m_password; }
    [[nodiscard]] QString accountError() const { return m_accountError; }
    [[nodiscard]] QString passwordError() const { return m_passwordError; }
    [[nodiscard]] QString storedUrl() const { return m_storedUrl; }
    [[nodiscard]] QVariantList services() const;
    [[nodiscard]] virtual bool accessGranted() const = 0;

    /// The user's edits: each sets its field and checks it.
    Q_INVOKABLE void editAccount(const QString &text);
    Q_INVOKABLE void editPassword(const QString &text);
    Q_INVOKABLE void editUrl(const QString &text);
    /// Checks every field; true when all are valid.
    Q_INVOKABLE bool validateForm();
    /// The messages of the rules: account not blank, password of 6 to 50 characters.
    [[nodiscard]] static QString accountRule(const QString &text);
    [[nodiscard]] static QString passwordRule(const QString &text);
    /// The same rules for the fields' own checks (a translation key, empty when valid).
    Q_INVOKABLE QString checkAccount(const QString &text) const { return accountRule(text); }
    Q_INVOKABLE QString checkPassword(const QString &text) const { return passwordRule(text); }
    /// Whether a page with this route argument is embedded in the settings screen's detail pane.
    Q_INVOKABLE bool isEmbedded(const QVariant &routeArgument) const;

    /// Fills the form from the session: service ("BILLEXA" when none), URL, account, decrypted password.
    Q_INVOKABLE virtual void initAccount() = 0;
    /// Validates, verifies with the back-end, renews the session and stores the account; leaves
    /// the page when `closeAfterLink`.
    virtual QCoro::Task<> verifyAccount(bool closeAfterLink) = 0;
    /// The update button (or the password's done key) of a page with this route argument.
    Q_INVOKABLE virtual void tapVerify(const QVariant &routeArgument) = 0;
    /// Asks whether to leave without linking.
    Q_INVOKABLE virtual void forLater() = 0;
    /// Opens the service picker; the service it closes with goes to selectService.
    Q_INVOKABLE virtual void openServicePicker() = 0;
    /// Chooses the service.
    Q_INVOKABLE virtual void selectService(const QString &code) = 0;
    /// Opens the stored portal URL when the platform can (http and https only).
    Q_INVOKABLE virtual void openStoredUrl() = 0;

Q_SIGNALS:
    void serviceChanged();
    void formChanged();
    void errorsChanged();
    void storedUrlChanged();

private:
    AppConfig &m_appConfig;

protected:
    void setService(const QString &code);
    void setUrl(const QString &url);
    void setAccount(const QString &account);
    void setPassword(const QString &password);
    void setErrors(const QString &account, const QString &password);
    void setStoredUrl(const QString &url);

    QString m_service = QStringLiteral("BILLEXA");
    QString m_url;
    QString m_account;
    QString m_password;
    QString m_accountError;
    QString m_passwordError;
    QString m_storedUrl;
};

} // namespace qorv
