#pragma once

#include "controller/basegetxcontroller.h"

namespace qorv {

/// The sign-up form: the owner's name, the store's name, tax code, e-mail and telephone, their
/// messages, and the request of the one-time code.
class RegisterCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("controllers come from their route")
    Q_PROPERTY(QString fullName READ fullName WRITE setFullName NOTIFY formChanged)
    Q_PROPERTY(QString storeName READ storeName WRITE setStoreName NOTIFY formChanged)
    Q_PROPERTY(QString taxCode READ taxCode WRITE setTaxCode NOTIFY formChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY formChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY formChanged)
    /// The messages of the last validation, by field (empty when it passed): a text ready to show.
    Q_PROPERTY(QVariantMap errors READ errors NOTIFY errorsChanged)

public:
    using BaseGetxController::BaseGetxController;

    /// The sign-up button and Enter in the telephone field.
    Q_INVOKABLE virtual void registerPressed() = 0;

    [[nodiscard]] QString fullName() const { return m_fullName; }
    void setFullName(const QString &v) { set(m_fullName, v); }
    [[nodiscard]] QString storeName() const { return m_storeName; }
    void setStoreName(const QString &v) { set(m_storeName, v); }
    [[nodiscard]] QString taxCode() const { return m_taxCode; }
    void setTaxCode(const QString &v) { set(m_taxCode, v); }
    [[nodiscard]] QString email() const { return m_email; }
    void setEmail(const QString &v) { set(m_email, v); }
    [[nodiscard]] QString phone() const { return m_phone; }
    void setPhone(const QString &v) { set(m_phone, v); }
    [[nodiscard]] QVariantMap errors() const { return m_errors; }

Q_SIGNALS:
    void formChanged();
    void errorsChanged();

protected:
    void setErrors(const QVariantMap &errors);

private:
    void set(QString &field, const QString &value);

    QString m_fullName;
    QString m_storeName;
    QString m_taxCode;
    QString m_email;
    QString m_phone;
    QVariantMap m_errors;
};

} // namespace qorv
