/*
 * Keeps the editor's form state and tells the page when it changes. The setters for one text, the
 * saving mark and the role state skip an unchanged value, while those that write both texts or
 * both messages signal each time.
 */
#include "permissiondetailctrl.h"

namespace qorv::employee {

QString PermissionDetailCtrl::title() const
{
    if (!m_isCreate)
        return {};
    return *m_isCreate ? QStringLiteral("permission_createPermission") : QStringLiteral("permission_updatePermission");
}

QString PermissionDetailCtrl::saveText() const
{
    // With no role chosen this also gives the update key.
    return m_isCreate.value_or(false) ? QStringLiteral("permission_add") : QStringLiteral("permission_update");
}

void PermissionDetailCtrl::setCodeText(const QString &text)
{
    if (m_code == text)
        return;
    // An error message already shown stays while the user types; the next `setErrors` or
    // `setFields` replaces it.
    m_code = text;
    Q_EMIT fieldsChanged();
}

void PermissionDetailCtrl::setNameText(const QString &text)
{
    if (m_name == text)
        return;
    m_name = text;
    Q_EMIT fieldsChanged();
}

void PermissionDetailCtrl::toggleCollapsed(int row)
{
    if (row < 0 || row >= m_tree.count())
        return;
    // Edits a copy and hands it back through `replace`, so that the model learns of the change.
    PermissionAllRespone group = m_tree.at(row);
    group.collapsed = !group.collapsed;
    m_tree.replace(row, std::move(group));
}

void PermissionDetailCtrl::setState(std::optional<bool> isCreate, bool editable)
{
    if (m_isCreate == isCreate && m_isEditable == editable)
        return;
    m_isCreate = isCreate;
    m_isEditable = editable;
    Q_EMIT stateChanged();
}

void PermissionDetailCtrl::setSaving(bool on)
{
    if (m_saving == on)
        return;
    m_saving = on;
    Q_EMIT savingChanged();
}

void PermissionDetailCtrl::setFields(const QString &code, const QString &name)
{
    m_code = code;
    m_name = name;
    m_codeError.clear();
    m_nameError.clear();
    Q_EMIT fieldsChanged();
}

void PermissionDetailCtrl::setErrors(const QString &code, const QString &name)
{
    m_codeError = code;
    m_nameError = name;
    Q_EMIT fieldsChanged();
}

} // namespace qorv::employee
