#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The body that links the store to its e-invoice account. It carries the account's password to
/// the back end: send it, never log or keep it.
struct LoginBillexa
{
    QString username;
    QString password;
    QString service;
    QString url;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("username", &LoginBillexa::username),
            rec::field("password", &LoginBillexa::password),
            rec::field("url", &LoginBillexa::url),
            rec::field("service", &LoginBillexa::service),
        };
    }
};

} // namespace qorv
