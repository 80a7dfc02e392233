#pragma once

#include "controller/services.h"
#include "offlinebillindex.h"
#include "offlinepulls.h"
#include "repository/hive/boxdatahive.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace qorv {

class Box;
class LocalStore;

/// The seven boxes of the offline order store: the catalogue copy (customers, products, product
/// groups) and the offline bills with their lines, payments and per-store counters. Registered in
/// the registry as BoxDataHive; the repositories of the offline store reach the boxes through it.
class BoxDataHiveImp final : public BoxDataHive
{
public:
    /// The local store the boxes live in (the splash's, once it is open).
    using StoreOf = std::function<LocalStore *()>;
    /// The current store id (`key_com_id` of the application box).
    using ComIdOf = std::function<std::optional<qint64>()>;

    /// Every box name is its prefix followed directly by this.
    static constexpr const char *BoxSuffix = "tillorav.2.7.2";

    explicit BoxDataHiveImp(StoreOf store, ComIdOf comId = {});

    /// The offline store registered for this run, or none (every read through it then fails).
    [[nodiscard]] static std::shared_ptr<BoxDataHiveImp> registered(const Services &services);

    QCoro::Task<bool> initHiveOrder() override;
    QCoro::Task<bool> deleteBox() override;

    /// Registers the eight offline adapters (those a retry finds registered stay).
    bool registerAdapters();
    /// Opens the seven boxes one after the other; false at the first that does not open.
    QCoro::Task<bool> openBox();

    [[nodiscard]] static QString boxName(const char *prefix);

    [[nodiscard]] LocalStore *store() const { return m_store ? m_store() : nullptr; }
    [[nodiscard]] std::optional<qint64> comId() const { return m_comId(); }
    [[nodiscard]] const std::shared_ptr<Box> &customerBox() const { return m_customer; }
    [[nodiscard]] const std::shared_ptr<Box> &productBox() const { return m_product; }
    [[nodiscard]] const std::shared_ptr<Box> &productGroupBox() const { return m_productGroup; }
    [[nodiscard]] const std::shared_ptr<Box> &orderBox() const { return m_order; }
    [[nodiscard]] const std::shared_ptr<Box> &orderProductBox() const { return m_orderProduct; }
    [[nodiscard]] const std::shared_ptr<Box> &orderPaymentBox() const { return m_orderPayment; }
    [[nodiscard]] const std::shared_ptr<Box> &orderUtilsBox() const { return m_orderUtils; }
    /// Lines and payments by bill, numbers by store; valid once the boxes are open.
    [[nodiscard]] const OfflineBillIndex &billIndex() const { return *m_index; }
    /// The running catalogue pulls: deleteBox cancels them before it empties the boxes.
    [[nodiscard]] OfflinePulls &pulls() const { return *m_pulls; }

private:
    /// Removes the store's synchronised bills (lines and payments with them) and the counters of
    /// stores left without a waiting or failed bill, in one transaction.
    bool purgeBills(LocalStore &store);

    StoreOf m_store;
    ComIdOf m_comId;
    std::shared_ptr<Box> m_customer;
    std::shared_ptr<Box> m_product;
    std::shared_ptr<Box> m_productGroup;
    std::shared_ptr<Box> m_order;
    std::shared_ptr<Box> m_orderProduct;
    std::shared_ptr<Box> m_orderPayment;
    std::shared_ptr<Box> m_orderUtils;
    std::unique_ptr<OfflineBillIndex> m_index = std::make_unique<OfflineBillIndex>();
    std::unique_ptr<OfflinePulls> m_pulls = std::make_unique<OfflinePulls>();
};

} // namespace qorv
