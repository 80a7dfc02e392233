#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The body of a password change: the three texts as typed and whether every other device of the
/// account is signed out.
struct ChangePasswordRequest
{
    QString oldPassword;
    QString newPassword;
    QString confirmPassword;
    bool isLogoutAll = false;

    static constexpr auto fields()
    {
        using R = ChangePasswordRequest;
        return std::tuple{
            rec::field("oldPassword", &R::oldPassword),
            rec::field("newPassword", &R::newPassword),
            rec::field("confirmPassword", &R::confirmPassword),
            rec::field("isLogoutAll", &R::isLogoutAll),
        };
    }
};

} // namespace qorv
