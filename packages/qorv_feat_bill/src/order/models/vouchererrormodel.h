#pragma once

#include "platform/record/record.h"

namespace qorv {

/// One voucher the back-end's check refused, and why.
struct VoucherErrorModel
{
    qint64 id = 0;
    QString name;
    QString errorMessage;

    static constexpr auto fields()
    {
        using V = VoucherErrorModel;
        return std::tuple{
            rec::field("id", &V::id),
            rec::field("name", &V::name),
            rec::field("errorMessage", &V::errorMessage),
        };
    }
};

} // namespace qorv
