#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The sign-up request: the new store, its owner and the digest that signs them.
struct AccountRegisterModel
{
    QString companyName;
    QString companyTaxCode;
    QString fullName;
    QString username;
    QString email;
    QString phoneNumber;
    QString hashCode;

    static constexpr auto fields()
    {
        using A = AccountRegisterModel;
        return std::tuple{
            rec::field("companyName", &A::companyName),
            rec::field("companyTaxCode", &A::companyTaxCode),
            rec::field("fullName", &A::fullName),
            rec::field("username", &A::username),
            rec::field("email", &A::email),
            rec::field("phoneNumber", &A::phoneNumber),
            rec::field("hashCode", &A::hashCode),
        };
    }
};

} // namespace qorv
