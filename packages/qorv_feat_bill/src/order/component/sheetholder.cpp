#include "sheetholder.h"

#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"

namespace qorv {

SheetHolder::SheetHolder(QObject *parent)
    : QObject(parent)
    , m_services(Services::process())
{
}

SheetHolder::~SheetHolder()
{
    if (m_release)
        m_release();
}

void SheetHolder::setSheetId(int sheetId)
{
    if (m_sheetId == quint64(sheetId))
        return;
    m_sheetId = quint64(sheetId);
    Q_EMIT sheetIdChanged();
}

void SheetHolder::componentComplete()
{
    if (m_built)
        return;
    m_built = true;
    build();
    Q_EMIT controllerChanged();
}

void SheetHolder::close(const QVariant &result)
{
    // Nothing of this holder is used after the overlay closes the sheet: the page may go with it.
    if (m_sheetId > 0)
        m_services.ui->closeSheet(m_sheetId, result);
    else
        Q_EMIT closeRequested(result);
}

} // namespace qorv
