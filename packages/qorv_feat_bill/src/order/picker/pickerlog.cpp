#include "pickerlog.h"

namespace qorv {

Q_LOGGING_CATEGORY(lcPicker, "qorv.bill.picker")

} // namespace qorv
