#pragma once

#include "keypad/numerickeyboard.h"

#include <QtQml/qqml.h>

namespace qorv {

/// Makes the keypad's logic creatable from QML as `NumericKeyboard`: a page declares one per
/// keypad-edited field and hands it to the field and to the keypad panel.
struct NumericKeyboardForeign
{
    Q_GADGET
    QML_FOREIGN(qorv::NumericKeyboard)
    QML_NAMED_ELEMENT(NumericKeyboard)
};

} // namespace qorv
