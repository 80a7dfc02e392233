#pragma once

#include "offlinecatalogrecords.h"
#include "request/baserepository.h"
#include "response/baseresponsebolist.h"

#include <QCoroTask>

#include <optional>

namespace qorv {

/// Pulls the whole catalogue and customer book of the session's store for the offline copy. Each
/// pull sends one GET without body or query (the back-end answers for the token's store) and
/// gives the answer's envelope, the back-end's error envelope included; nothing when no JSON
/// came back (no network, time-out, cancelled) or it could not be read. A failed pull is silent:
/// the offline copy just keeps what it held.
class OfflineFromBERepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    static inline const QString productsPath = QStringLiteral("/api/client/page/product/get-all-for-offline");
    static inline const QString groupsPath = QStringLiteral("/api/client/page/product-group/get-all-for-offline");
    static inline const QString customersPath = QStringLiteral("/api/client/page/customer/get-all-for-offline");

    QCoro::Task<std::optional<BaseResponseBoList<ProductOffline>>> getListProductOffline();
    QCoro::Task<std::optional<BaseResponseBoList<ProductGroupOffline>>> getListProductGroupOffline();
    QCoro::Task<std::optional<BaseResponseBoList<CustomerBo>>> getCustomersOffline();

private:
    template<class T> QCoro::Task<std::optional<BaseResponseBoList<T>>> pull(QString path);
};

} // namespace qorv
