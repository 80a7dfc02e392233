/*
 * Posts the device request as JSON and reads the answer into an optional envelope, keeping its own
 * copy of the request across the await.
 */
#include "devicenamerepository.h"

#include "repository/envelopereader.h"

namespace qorv {

QCoro::Task<std::optional<BaseResponsePos<DeviceResponse>>> DeviceNameRepository::registerDevice(DeviceRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/common/register-owner-device"), RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<DeviceResponse>(answer, "register-owner-device");
}

} // namespace qorv
