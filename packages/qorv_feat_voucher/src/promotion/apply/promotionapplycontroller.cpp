#include "promotionapplycontroller.h"
