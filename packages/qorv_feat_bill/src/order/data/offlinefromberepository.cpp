/*
 * Fetches the three offline lists through one shared pull(), which sends the GET and reads the
 * answer into a typed envelope. The public methods differ just in record type and path.
 */
#include "offlinefromberepository.h"

#include "controller/basegetxcontroller.h"
#include "offlinelog.h"
#include "platform/record/recordio.h"

namespace qorv {

// The path is taken by value: the coroutine still needs it for the log after the wait, when a
// caller's string could be gone.
template<class T> QCoro::Task<std::optional<BaseResponseBoList<T>>> OfflineFromBERepository::pull(QString path)
{
    RequestOptions options;
    options.functionError = std::function<void()>(); // nothing is shown: the copy keeps what it held
    const std::optional<QJsonValue> answer = co_await baseSendRequest(path, RequestMethod::GET, std::move(options));
    // No answer ends here without a log line; an answer that came but cannot be read is logged
    // below.
    if (!answer)
        co_return std::nullopt;
    QString error;
    std::optional<BaseResponseBoList<T>> list = BaseResponseBoList<T>::fromJson(*answer, {}, &error);
    if (!list)
        qCWarning(lcOffline) << path << "answered something unreadable:" << error;
    co_return list;
}

QCoro::Task<std::optional<BaseResponseBoList<ProductOffline>>> OfflineFromBERepository::getListProductOffline()
{
    return pull<ProductOffline>(productsPath);
}

QCoro::Task<std::optional<BaseResponseBoList<ProductGroupOffline>>>
OfflineFromBERepository::getListProductGroupOffline()
{
    return pull<ProductGroupOffline>(groupsPath);
}

QCoro::Task<std::optional<BaseResponseBoList<CustomerBo>>> OfflineFromBERepository::getCustomersOffline()
{
    return pull<CustomerBo>(customersPath);
}

} // namespace qorv
