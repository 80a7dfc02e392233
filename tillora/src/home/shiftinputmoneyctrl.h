#pragma once

// The shift money sheet belongs to the shift package; the home screen uses it from there.
#include "component/shiftinputmoneyctrl.h"
