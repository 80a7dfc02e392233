/*
 * Holds the text, roles and error state of the staff form and checks its fields; reading and
 * sending a member are left to the subclass. A member arrives through setStaff, setFields and
 * setCompanies, while typing goes through the text setters, which re-check their own field.
 * validateForm repeats the same checks over the whole form before a save. Changes reach the page
 * through the signals.
 */
#include "staffdetailctrl.h"

#include "platform/record/recordio.h"
#include "platform/tr/tr.h"
#include "utils/validators.h"

namespace qorv::employee {

QVariantMap StaffDetailCtrl::staffMap() const
{
    return rec::toVariantMap(m_staff);
}

QString StaffDetailCtrl::title() const
{
    return isNew() ? QStringLiteral("staffDetail_createStaff") : QStringLiteral("staffDetail_infomationStaff");
}

QString StaffDetailCtrl::buttonText() const
{
    return isNew() ? QStringLiteral("staffDetail_add") : QStringLiteral("staffDetail_update");
}

// staffChanged also refreshes the title, button text, isNew and showDelete, which derive from the
// member.
void StaffDetailCtrl::setStaff(StaffResponse staff)
{
    m_staff = std::move(staff);
    Q_EMIT staffChanged();
}

// m_companies keeps the full records a save sends; the rows are their display form, so a store
// with roles "Cashier" and "Manager" reads "Cashier, Manager".
void StaffDetailCtrl::setCompanies(QList<StaffCompany> companies)
{
    m_companies = std::move(companies);
    QList<RoleBlockRow> rows;
    for (const StaffCompany &company : std::as_const(m_companies)) {
        QStringList names;
        for (const RoleStaff &role : company.roles)
            names << role.roleName;
        rows.append(RoleBlockRow{company.comId, company.companyName, names.join(QStringLiteral(", "))});
    }
    m_rows.setItems(rows);
}

void StaffDetailCtrl::setValidated(bool on)
{
    if (m_validated == on)
        return;
    m_validated = on;
    Q_EMIT validatedChanged();
}

void StaffDetailCtrl::setSaving(bool on)
{
    if (m_saving == on)
        return;
    m_saving = on;
    Q_EMIT savingChanged();
}

QString StaffDetailCtrl::checkName() const
{
    if (m_name.trimmed().isEmpty())
        return m_tr.t(QStringLiteral("staffDetail_staffNameLabel")) + m_tr.t(QStringLiteral("bills_errorEmpty"));
    return {};
}

QString StaffDetailCtrl::checkPhone() const
{
    if (m_phone.trimmed().isEmpty())
        return m_tr.t(QStringLiteral("staffDetail_phoneNumber")) + m_tr.t(QStringLiteral("bills_errorEmpty"));
    return {};
}

QString StaffDetailCtrl::checkEmail() const
{
    // The address is sent trimmed, so it is checked trimmed.
    const QString email = m_email.trimmed();
    if (!email.isEmpty() && !Validators::isEmail(email))
        return m_tr.t(QStringLiteral("bills_errorEmail"));
    return {};
}

void StaffDetailCtrl::setNameText(const QString &text)
{
    if (m_name == text)
        return;
    m_name = text;
    m_nameError = checkName();
    Q_EMIT fieldsChanged();
}

void StaffDetailCtrl::setPhoneText(const QString &text)
{
    // Only digits and "+" can be typed, at most 14 characters.
    QString kept;
    for (const QChar c : text) {
        // QChar::isDigit also accepts digits of other scripts, hence the ASCII bound.
        if ((c.isDigit() && c.unicode() < 128) || c == QLatin1Char('+'))
            kept.append(c);
    }
    kept.truncate(14);
    if (m_phone == kept) {
        // Typing "090a" over "090" leaves the stored value as it was, but the field still shows
        // the "a"; the signal makes it read the kept text again.
        if (kept != text)
            Q_EMIT fieldsChanged();
        return;
    }
    m_phone = kept;
    m_phoneError = checkPhone();
    Q_EMIT fieldsChanged();
}

void StaffDetailCtrl::setEmailText(const QString &text)
{
    if (m_email == text)
        return;
    m_email = text;
    m_emailError = checkEmail();
    Q_EMIT fieldsChanged();
}

// Stored texts are taken as they are, without the typing filter or a check.
void StaffDetailCtrl::setFields(const QString &name, const QString &phone, const QString &email)
{
    m_name = name;
    m_phone = phone;
    m_email = email;
    m_nameError.clear();
    m_phoneError.clear();
    m_emailError.clear();
    Q_EMIT fieldsChanged();
}

bool StaffDetailCtrl::validateForm()
{
    // The checks run before the results are combined, so one failure doesn't hide the others'
    // messages.
    m_nameError = checkName();
    m_phoneError = checkPhone();
    m_emailError = checkEmail();
    Q_EMIT fieldsChanged();
    return m_nameError.isEmpty() && m_phoneError.isEmpty() && m_emailError.isEmpty();
}

} // namespace qorv::employee
