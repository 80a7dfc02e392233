/*
 * Latches the first cancellation, storing state before the signal so listeners see it.
 */
#include "canceltoken.h"

namespace qorv {

void CancelToken::cancel(const QString &reason)
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    m_reason = reason;
    Q_EMIT cancelled(reason);
}

} // namespace qorv
