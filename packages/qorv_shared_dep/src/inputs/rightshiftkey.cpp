/*
 * Tells right Shift from left by native scan code, since Qt::Key_Shift covers both keys.
 */
#include "rightshiftkey.h"

#include <Qt>

namespace qorv {

bool RightShiftKey::matches(int key, quint32 nativeScanCode)
{
    if (key != Qt::Key_Shift)
        return false;
#if defined(Q_OS_WIN)
    return nativeScanCode == kWindowsScanCode;
#else
    return nativeScanCode == kXkbScanCode;
#endif
}

} // namespace qorv
