#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The request for a one-time code. It has two bodies: the password reset names the account
/// ({"username"}), the sign-up names the new store's contacts ({"companyTaxCode", "email",
/// "phoneNumber"}).
struct GetOtpRequest
{
    QString username;
    QString companyTaxCode;
    QString email;
    QString phoneNumber;

    /// The password reset's body.
    struct ByAccount
    {
        QString username;
        static constexpr auto fields() { return std::tuple{rec::field("username", &ByAccount::username)}; }
    };
    /// The sign-up's body.
    struct ByContact
    {
        QString companyTaxCode;
        QString email;
        QString phoneNumber;
        static constexpr auto fields()
        {
            using B = ByContact;
            return std::tuple{rec::field("companyTaxCode", &B::companyTaxCode), rec::field("email", &B::email),
                rec::field("phoneNumber", &B::phoneNumber)};
        }
    };

    [[nodiscard]] ByAccount toMap() const { return {username}; }
    [[nodiscard]] ByContact toJson() const { return {companyTaxCode, email, phoneNumber}; }
};

} // namespace qorv
