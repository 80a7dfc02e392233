#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The new password after a reset, with the verified code and the request digest.
struct SetNewPasswordRequest
{
    QString username;
    QString newPassword;
    QString confirmPassword;
    QString otp;
    QString hash;

    static constexpr auto fields()
    {
        using S = SetNewPasswordRequest;
        return std::tuple{
            rec::field("username", &S::username),
            rec::field("newPassword", &S::newPassword),
            rec::field("confirmPassword", &S::confirmPassword),
            rec::field("otp", &S::otp),
            rec::field("hash", &S::hash),
        };
    }
};

} // namespace qorv
