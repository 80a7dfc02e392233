#include "accountfields.h"

#include "inputs/inputcheck.h"
#include "utils/validators.h"

namespace qorv {

QString AccountFields::defaultError(Kind kind, bool required, const QString &label, const QString &text)
{
    // The shared fields' own default check, so a form reads the same whichever side checks it.
    return InputCheck::defaultError(int(kind), required, label, text);
}

QString AccountFields::passwordError(const QString &text)
{
    return Validators::isPasswordValidate(text) ? QString() : QStringLiteral("login_errorPassword");
}

} // namespace qorv
