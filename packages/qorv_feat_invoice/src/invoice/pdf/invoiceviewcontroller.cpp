/*
 * Keeps the path of the shown PDF and signals only real changes.
 */
#include "invoiceviewcontroller.h"

namespace qorv::invoice {

void InvoiceViewController::setFilePath(const QString &path)
{
    if (m_filePath == path)
        return;
    m_filePath = path;
    Q_EMIT fileChanged();
}

} // namespace qorv::invoice
