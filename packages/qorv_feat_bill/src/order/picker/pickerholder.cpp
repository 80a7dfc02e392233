/*
 * Hands a controller's result to the overlay when the page has a sheet id, and otherwise emits it
 * so that the page can close itself.
 */
#include "pickerholder.h"

#include "platform/uibus/uibus.h"

namespace qorv {

PickerHolder::PickerHolder(const Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
}

void PickerHolder::setSheetId(int sheetId)
{
    if (m_sheetId == quint64(sheetId))
        return;
    m_sheetId = quint64(sheetId);
    Q_EMIT sheetIdChanged();
}

void PickerHolder::close(const QVariant &result)
{
    if (m_sheetId > 0)
        m_services.ui->closeSheet(m_sheetId, result);
    else
        Q_EMIT closeRequested(result);
}

} // namespace qorv
