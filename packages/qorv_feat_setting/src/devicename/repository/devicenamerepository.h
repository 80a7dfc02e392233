#pragma once

#include "repository/device/devicerepository.h"

namespace qorv {

/// The device calls of the device-name page: the core's lookup by name, and the registration of
/// a new name.
class DeviceNameRepository : public DeviceRepository
{
public:
    using DeviceRepository::DeviceRepository;

    /// POST "/api/client/common/register-owner-device" with {"taxCode", "name"}; the envelope's
    /// data is the registered device with its code.
    QCoro::Task<std::optional<BaseResponsePos<DeviceResponse>>> registerDevice(DeviceRequest request);
};

} // namespace qorv
