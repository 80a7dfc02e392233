/*
 * Sends the device lookup through baseSendRequest and lets EnvelopeReader turn the answer into an
 * envelope, or into nothing when there is no answer or it cannot be read.
 */
#include "devicerepository.h"

#include "platform/record/recordio.h"
#include "repository/envelopereader.h"

namespace qorv {

QCoro::Task<std::optional<BaseResponsePos<DeviceResponse>>> DeviceRepository::getDeviceCode(DeviceRequest request)
{
    RequestOptions options;
    options.jsonMap = rec::toJsonObject(request); // a GET: the fields go in the query
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/common/get-device-code/by-name"), RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::pos<DeviceResponse>(answer, "get-device-code/by-name");
}

} // namespace qorv
