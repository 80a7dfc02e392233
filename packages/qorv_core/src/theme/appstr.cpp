/*
 * Joins fixed Vietnamese text with the caller's code, or brackets a looked-up label; only
 * percentExt goes through tr_, so the other two texts are not translated.
 */
#include "appstr.h"

#include "platform/tr/tr.h"

namespace qorv {

QString AppStr::percentExt()
{
    return QStringLiteral(" (") + tr_(QStringLiteral("tag_default")) + QStringLiteral(")");
}

QString AppStr::noteDeleteBillOffline(const QString &orderCode)
{
    return QStringLiteral("Đơn hàng ") + orderCode
        + QStringLiteral(" sẽ bị xoá vĩnh viễn và không thể khôi phục. Bạn có tiếp tục?");
}

QString AppStr::deviceCodeSuccess(const QString &deviceCode)
{
    return QStringLiteral("Đăng ký thành công. Mã thiết bị của bạn là ") + deviceCode;
}

} // namespace qorv
