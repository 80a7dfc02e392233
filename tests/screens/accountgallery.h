#pragma once

#include <QObject>
#include <QQmlEngine>

/// The account pages' controllers for the gallery: each in the state the page is looked at in
/// (a fresh login form, the messages of a sign-up sent empty, a running code page ...). Nothing
/// here sends a request.
class AccountGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject *login READ login CONSTANT)
    Q_PROPERTY(QObject *loginErrors READ loginErrors CONSTANT)
    Q_PROPERTY(QObject *selectCompany READ selectCompany CONSTANT)
    Q_PROPERTY(QObject *registerForm READ registerForm CONSTANT)
    Q_PROPERTY(QObject *otp READ otp CONSTANT)
    Q_PROPERTY(QObject *forgotPassword READ forgotPassword CONSTANT)
    Q_PROPERTY(QObject *setPassword READ setPassword CONSTANT)

public:
    static AccountGallery &instance();
    static AccountGallery *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] QObject *login() const { return m_login; }
    [[nodiscard]] QObject *loginErrors() const { return m_loginErrors; }
    [[nodiscard]] QObject *selectCompany() const { return m_selectCompany; }
    [[nodiscard]] QObject *registerForm() const { return m_register; }
    [[nodiscard]] QObject *otp() const { return m_otp; }
    [[nodiscard]] QObject *forgotPassword() const { return m_forgot; }
    [[nodiscard]] QObject *setPassword() const { return m_setPassword; }

private:
    AccountGallery();
    QObject *m_login = nullptr;
    QObject *m_loginErrors = nullptr;
    QObject *m_selectCompany = nullptr;
    QObject *m_register = nullptr;
    QObject *m_otp = nullptr;
    QObject *m_forgot = nullptr;
    QObject *m_setPassword = nullptr;
};
