#pragma once

#include "controller/basegetxcontroller.h"
#include "devicerequest.h"
#include "deviceresponse.h"
#include "request/baserepository.h"
#include "response/baseresponsepos.h"

namespace qorv {

/// The device code registered for this machine's name at the back-end.
class DeviceRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// The envelope's data is the device, or absent when no device has that name for that tax code.
    QCoro::Task<std::optional<BaseResponsePos<DeviceResponse>>> getDeviceCode(DeviceRequest request);
};

} // namespace qorv
