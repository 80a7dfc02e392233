#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The device lookup: the store's tax code and the name given to this machine.
struct DeviceRequest
{
    QString taxCode;
    QString name;

    static constexpr auto fields()
    {
        return std::tuple{rec::field("taxCode", &DeviceRequest::taxCode), rec::field("name", &DeviceRequest::name)};
    }
};

} // namespace qorv
