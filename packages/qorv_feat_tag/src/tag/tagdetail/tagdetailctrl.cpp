/*
 * Holds the state of the kind form and announces its changes; the requests are left to the
 * subclass. The page writes the name and the switches through the public setters, while the
 * subclass fills the form through the protected ones, and tagRequest turns the result into the
 * body of a save. Most setters return early on an equal value, so a binding that writes back what
 * it read raises no further signal.
 */
#include "tagdetailctrl.h"

#include "platform/tr/tr.h"

namespace qorv::tag {

QVariantMap TagDetailCtrl::tagMap() const
{
    return rec::toVariantMap(m_tagModel);
}

QString TagDetailCtrl::title() const
{
    if (!m_argument)
        return {};
    return m_tr.t(m_isCreate ? QStringLiteral("tag_create") : QStringLiteral("tag_update"));
}

QString TagDetailCtrl::buttonText() const
{
    return m_tr.t(m_isCreate ? QStringLiteral("tag_createBtn") : QStringLiteral("tag_updateBtn"));
}

TagRequest TagDetailCtrl::tagRequest() const
{
    TagRequest request;
    // The id comes from the loaded kind, not from the argument, so setTagModel must have run
    // before an update is built.
    if (!m_isCreate)
        request.id = m_tagModel.id;
    request.name = m_nameText.trimmed();
    request.isDefault = m_isDefault;
    request.status = m_isActive ? TagModel::kActive : TagModel::kInactive;
    return request;
}

void TagDetailCtrl::setNameText(const QString &text)
{
    if (m_nameText == text)
        return;
    m_nameText = text;
    Q_EMIT nameTextChanged();
    // The message goes once the text holds more than blanks: typing "   " keeps it, "G" clears it.
    if (!m_nameError.isEmpty() && !text.trimmed().isEmpty())
        setNameError({});
}

void TagDetailCtrl::setIsActive(bool on)
{
    // The default kind's switches are locked.
    if (m_isActive == on || (m_tagModel.isDefault && hasArgument()))
        return;
    m_isActive = on;
    Q_EMIT switchesChanged();
}

void TagDetailCtrl::setIsDefault(bool on)
{
    // The lock looks at the loaded kind's mark, not at the switch, so a default just switched on
    // here can be switched off again before saving.
    if (m_isDefault == on || (m_tagModel.isDefault && hasArgument()))
        return;
    m_isDefault = on;
    Q_EMIT switchesChanged();
}

void TagDetailCtrl::setSwitches(bool active, bool isDefaultOn)
{
    if (m_isActive == active && m_isDefault == isDefaultOn)
        return;
    m_isActive = active;
    m_isDefault = isDefaultOn;
    Q_EMIT switchesChanged();
}

void TagDetailCtrl::setIsVisibleNoti(bool on)
{
    if (m_isVisibleNoti == on)
        return;
    m_isVisibleNoti = on;
    Q_EMIT isVisibleNotiChanged();
}

void TagDetailCtrl::setArgument(std::optional<TagDetailArgument> argument)
{
    m_argument = argument;
    Q_EMIT formChanged();
}

void TagDetailCtrl::setIsCreate(bool on)
{
    if (m_isCreate == on)
        return;
    m_isCreate = on;
    Q_EMIT formChanged();
}

void TagDetailCtrl::setTagModel(TagModel model)
{
    // Status and holders are read here because the move below leaves `model` without usable
    // contents.
    m_loadedActive = model.isActive();
    m_customers.setItems(model.customers);
    m_tagModel = std::move(model);
    Q_EMIT formChanged();
}

void TagDetailCtrl::setNameError(const QString &text)
{
    if (m_nameError == text)
        return;
    m_nameError = text;
    Q_EMIT nameErrorChanged();
}

void TagDetailCtrl::setSaving(bool on)
{
    if (m_saving == on)
        return;
    m_saving = on;
    Q_EMIT savingChanged();
}

} // namespace qorv::tag
