#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The body of the authenticate request.
struct LoginModel
{
    QString username;
    QString password;
    /// The store to log into, when known.
    std::optional<qint64> companyId;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("username", &LoginModel::username),
            rec::field("password", &LoginModel::password),
            rec::field("companyId", &LoginModel::companyId),
        };
    }
};

} // namespace qorv
