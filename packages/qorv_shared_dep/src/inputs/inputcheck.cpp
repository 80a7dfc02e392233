/*
 * Picks the built-in error text for a field. Blank text is settled first, so the checks by code
 * run only for optional fields that hold something.
 */
#include "inputcheck.h"

#include "platform/tr/tr.h"
#include "utils/stringutils.h"
#include "utils/validators.h"

namespace qorv {

QString InputCheck::emptyMessage(const QString &label)
{
    return tr_(label) + tr_(QStringLiteral("bills_errorEmpty"));
}

QString InputCheck::defaultError(int code, bool required, const QString &label, const QString &text)
{
    const bool blank = StringUtils::isNullOrEmpty(text);
    if (required)
        return blank ? emptyMessage(label) : QString(); // the code's own check is not made
    // An optional field may stay empty, whatever its code.
    if (blank)
        return {};
    switch (code) {
    // Only a minimum length is checked: nine characters give the error, ten or more pass.
    case 2:
        // The whole text counts, the dash of the mask included.
        return text.size() < 10 ? tr_(QStringLiteral("bills_errorTaxCodeCount")) : QString();
    case 7: return Validators::isIdentityCard(text) ? QString() : tr_(QStringLiteral("bills_errorIdentityCard"));
    case 8: return Validators::isPhoneValidate(text) ? QString() : tr_(QStringLiteral("bills_errorPhoneNumberType"));
    case 9: return Validators::isEmail(text) ? QString() : tr_(QStringLiteral("bills_errorEmail"));
    // A code without a check of its own accepts the text.
    default: return {};
    }
}

} // namespace qorv
