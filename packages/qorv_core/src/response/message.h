#pragma once

#include "platform/record/record.h"

namespace qorv {

/// One message of a back-end envelope.
struct Message
{
    QString code;
    QString message;

    static constexpr auto fields()
    {
        return std::tuple{rec::field("code", &Message::code), rec::field("message", &Message::message)};
    }
};

} // namespace qorv
