#include "accountfields.h"

#include "platform/tr/tr.h"
#include "utils/validators.h"

namespace qorv {

QString AccountFields::defaultError(Kind kind, bool required, const QString &label, const QString &text)
{
    const bool blank = text.trimmed().isEmpty();
    if (required)
        return blank ? tr_(label) + tr_(QStringLiteral("bills_errorEmpty")) : QString();
    if (blank)
        return {};
    switch (kind) {
    case Kind::Phone:
        return Validators::isPhoneValidate(text) ? QString() : tr_(QStringLiteral("bills_errorPhoneNumberType"));
    case Kind::Email:
        return Validators::isEmail(text) ? QString() : tr_(QStringLiteral("bills_errorEmail"));
    case Kind::TaxCode:
        return text.size() >= 10 ? QString() : tr_(QStringLiteral("bills_errorTaxCodeCount"));
    case Kind::Plain:
    case Kind::Password:
        break;
    }
    return {};
}

QString AccountFields::passwordError(const QString &text)
{
    return Validators::isPasswordValidate(text) ? QString() : QStringLiteral("login_errorPassword");
}

} // namespace qorv
