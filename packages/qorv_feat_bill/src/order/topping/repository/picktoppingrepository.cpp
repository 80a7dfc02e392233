#include "picktoppingrepository.h"

#include "repository/envelopereader.h"

namespace qorv {

QCoro::Task<std::optional<BaseResponseBoList<ToppingResponse>>> PickToppingRepository::getProductTopping(
    qint64 productId)
{
    // The id is a number, so the path holds nothing but digits after the prefix.
    const QString path = QStringLiteral("/api/client/page/product/get-product-topping/%1").arg(productId);
    const auto answer = co_await baseSendRequest(path, RequestMethod::GET);
    if (!answer)
        co_return std::nullopt;
    QString error;
    auto page = BaseResponseBoList<ToppingResponse>::fromJson(*answer, {}, &error);
    if (!page)
        qCWarning(lcRepository) << "product/get-product-topping answered something unreadable:" << error;
    co_return page;
}

} // namespace qorv
