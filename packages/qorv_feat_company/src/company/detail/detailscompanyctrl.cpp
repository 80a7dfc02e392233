/*
 * Holds the state behind the store form and turns it into a save request. Whether an edited store
 * is present decides the mode, and with it the title, the button text and the owner and id that
 * are sent. Setters change the state first and then emit the one signal shared by their group of
 * properties, so the view reads a consistent form. Field messages stay empty until validateForm
 * has run, and setFields starts that cycle afresh.
 */
#include "detailscompanyctrl.h"

#include "platform/tr/tr.h"
#include "utils/validators.h"

#include <QVariantMap>

namespace qorv::company {

QString DetailsCompanyCtrl::title() const
{
    return isAdding() ? QStringLiteral("companyManage_addStore") : QStringLiteral("companyManage_editStore");
}

QString DetailsCompanyCtrl::buttonText() const
{
    return isAdding() ? QStringLiteral("companyManage_confirm") : QStringLiteral("companyManage_save");
}

QVariantList DetailsCompanyCtrl::ownerChoices() const
{
    // One entry per owner identity, the first of the list's owners of that identity.
    QVariantList out;
    // Ids already listed: owners with ids 5, 7, 5 give two entries, and the label for 5 is the
    // first one's name.
    QList<qint64> seen;
    for (const CompanyOwner &owner : m_owners) {
        if (seen.contains(owner.id))
            continue;
        seen.append(owner.id);
        // Keys as the view's numbers are, so that the drop-down finds the chosen one among them.
        out.append(QVariantMap{{QStringLiteral("key"), double(owner.id)}, {QStringLiteral("label"), owner.name}});
    }
    return out;
}

QVariant DetailsCompanyCtrl::chosenOwnerIdValue() const
{
    return m_chosenOwnerId ? QVariant(double(*m_chosenOwnerId)) : QVariant();
}

void DetailsCompanyCtrl::changeCompanyOwner(qint64 ownerId)
{
    if (m_chosenOwner) {
        // Stops at the first owner with this id, the same one ownerChoices lists, so the tax code
        // shown belongs to the entry the user sees.
        for (const CompanyOwner &owner : std::as_const(m_owners)) {
            if (owner.id == ownerId) {
                m_chosenOwner = owner;
                break;
            }
        }
    }
    m_chosenOwnerId = ownerId;
    m_ownerError.clear();
    Q_EMIT ownersChanged();
}

// Takes the list by value, so a caller may pass ownerList() itself: the copy exists before
// m_owners is overwritten. An empty list leaves no owner chosen, which confirm() reports as an
// error.
void DetailsCompanyCtrl::setOwners(QList<CompanyOwner> owners)
{
    m_owners = std::move(owners);
    if (!m_owners.isEmpty()) {
        m_chosenOwner = m_owners.first();
        m_chosenOwnerId = m_owners.first().id;
    } else {
        m_chosenOwner.reset();
        m_chosenOwnerId.reset();
    }
    m_ownerError.clear();
    Q_EMIT ownersChanged();
}

void DetailsCompanyCtrl::setOwnerError(const QString &message)
{
    if (m_ownerError == message)
        return;
    m_ownerError = message;
    Q_EMIT ownersChanged();
}

// Changes the mode only. The four texts stay as they are, so the caller fills or clears them
// separately.
void DetailsCompanyCtrl::setEditedStore(std::optional<Company> store)
{
    m_editedStore = std::move(store);
    Q_EMIT modeChanged();
}

void DetailsCompanyCtrl::setSaving(bool on)
{
    if (m_saving == on)
        return;
    m_saving = on;
    Q_EMIT savingChanged();
}

void DetailsCompanyCtrl::setFields(
    const QString &name, const QString &address, const QString &phone, const QString &description)
{
    m_name = name;
    m_address = address;
    m_phone = phone;
    m_description = description;
    m_nameError.clear();
    m_phoneError.clear();
    // Back to unchecked, so typing in the newly filled form shows no message before the next
    // validateForm.
    m_checked = false;
    Q_EMIT fieldsChanged();
}

void DetailsCompanyCtrl::clearForm()
{
    setFields({}, {}, {}, {});
}

void DetailsCompanyCtrl::setNameText(const QString &text)
{
    if (m_name == text)
        return;
    m_name = text;
    // Before the first check the user can type without seeing an error; afterwards the message
    // follows each change.
    if (m_checked)
        m_nameError = checkName();
    Q_EMIT fieldsChanged();
}

void DetailsCompanyCtrl::setAddressText(const QString &text)
{
    if (m_address == text)
        return;
    m_address = text;
    Q_EMIT fieldsChanged();
}

void DetailsCompanyCtrl::setPhoneText(const QString &text)
{
    if (m_phone == text)
        return;
    m_phone = text;
    if (m_checked)
        m_phoneError = checkPhone();
    Q_EMIT fieldsChanged();
}

void DetailsCompanyCtrl::setDescriptionText(const QString &text)
{
    if (m_description == text)
        return;
    m_description = text;
    Q_EMIT fieldsChanged();
}

QString DetailsCompanyCtrl::checkName() const
{
    // A name of spaces only counts as empty, in line with the trimmed text that is sent.
    if (!m_name.trimmed().isEmpty())
        return {};
    return m_tr.t(QStringLiteral("companyManage_nameStore")) + m_tr.t(QStringLiteral("bills_errorEmpty"));
}

QString DetailsCompanyCtrl::checkPhone() const
{
    // The phone is optional, so an empty one passes without reaching the validator.
    if (m_phone.isEmpty() || Validators::isPhoneValidate(m_phone))
        return {};
    return m_tr.t(QStringLiteral("bills_errorPhoneNumberType"));
}

bool DetailsCompanyCtrl::validateForm()
{
    m_checked = true;
    // Both checks run before the result is formed, so a bad name does not hide a bad phone.
    m_nameError = checkName();
    m_phoneError = checkPhone();
    Q_EMIT fieldsChanged();
    return m_nameError.isEmpty() && m_phoneError.isEmpty();
}

CompanyBaseRequest DetailsCompanyCtrl::companyRequest() const
{
    if (isAdding())
        return CompanyBaseRequest::fromForm(m_chosenOwnerId, std::nullopt, m_name, m_address, m_phone, m_description);
    // The owner comes from the edited store here; the drop-down's choice matters only for an
    // addition.
    return CompanyBaseRequest::fromForm(
        m_editedStore->comOwnerId, m_editedStore->id, m_name, m_address, m_phone, m_description);
}

} // namespace qorv::company
