#include "loginwidgetutils.h"

namespace qorv {

void LoginWidgetUtils::verticalRotateScreen()
{
    // Desktop windows have no orientation to lock; the phone platforms are not built.
}

} // namespace qorv
