#include "baserepository.h"

#include "controller/basegetxcontroller.h"
#include "platform/registry/registry.h"

namespace qorv {

BaseRepository::BaseRepository(BaseGetxController *controller)
    : m_baseRequest(Registry::instance().find<BaseRequest>())
    , m_controller(controller)
{
}

QCoro::Task<std::optional<QJsonValue>> BaseRepository::baseSendRequest(
    QString path, RequestMethod method, RequestOptions options)
{
    // A repository made before the splash registered the service still works: the service has
    // no state of its own beyond the shared client.
    static BaseRequest fallback;
    BaseRequest *service = m_baseRequest ? m_baseRequest : &fallback;
    // Named result: GCC 12 mishandles `co_return co_await` chains.
    std::optional<QJsonValue> answer
        = co_await service->sendRequest(std::move(path), method, m_controller, std::move(options));
    co_return answer;
}

} // namespace qorv
