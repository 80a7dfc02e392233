#include "receiptcapture.h"

#include <QQuickItem>

namespace qorv {

QCoro::Task<std::optional<QImage>> captureReceipt(QQuickItem *view)
{
    Q_UNUSED(view)
    co_return std::nullopt;
}

} // namespace qorv
