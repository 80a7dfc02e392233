#pragma once

#include "forgotpassword/model/getotprequest.h"

#include <QMetaType>

namespace qorv {

/// The route argument of "/otp": a sign-up's form (isRegister true) or the account of a password
/// reset (its userName).
struct OtpArgument
{
    QString userName;
    QString fullName;
    QString companyName;
    QString companyTaxCode;
    QString phoneNumber;
    QString email;
    bool isRegister = false;

    /// The sign-up's code request: tax code, e-mail and telephone number, no user name.
    [[nodiscard]] GetOtpRequest mapToGetOtpRequest() const { return {{}, companyTaxCode, email, phoneNumber}; }
};

} // namespace qorv

Q_DECLARE_METATYPE(qorv::OtpArgument)
