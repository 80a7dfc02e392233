#include "createvoucherctrl.h"
