/*
 * Guards the detail's edit state: each setter emits its signal only on a real change.
 */
#include "displayconfigdetailctrl.h"

namespace qorv {

void DisplayConfigDetailCtrl::setParentName(const QString &text)
{
    if (m_parentName == text)
        return;
    m_parentName = text;
    Q_EMIT parentNameChanged();
}

void DisplayConfigDetailCtrl::setParentActive(bool on)
{
    if (m_parentActive == on)
        return;
    m_parentActive = on;
    Q_EMIT parentActiveChanged();
}

void DisplayConfigDetailCtrl::setEditingIndex(int index)
{
    if (m_editingIndex == index)
        return;
    m_editingIndex = index;
    Q_EMIT editingIndexChanged();
}

QString DisplayConfigDetailCtrl::validateName(const QString &text)
{
    // Only the test is trimmed: "  " gives the message key, while " Menu " is valid and keeps its
    // spaces.
    return text.trimmed().isEmpty() ? QStringLiteral("config_errorEmptyContent") : QString();
}

} // namespace qorv
