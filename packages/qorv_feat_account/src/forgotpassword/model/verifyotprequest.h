#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The check of a one-time code: whom it was sent to and the code typed.
struct VerifyOtpRequest
{
    QString username;
    QString otp;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("username", &VerifyOtpRequest::username), rec::field("otp", &VerifyOtpRequest::otp)};
    }
};

} // namespace qorv
