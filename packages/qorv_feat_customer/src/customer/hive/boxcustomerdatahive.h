#pragma once

#include "customeroffline.h"

#include "controller/services.h"

#include <QCoroTask>
#include <QList>

#include <functional>
#include <memory>
#include <optional>

namespace qorv {
class Box;
class LocalStore;
} // namespace qorv

namespace qorv::customer {

class CustomerRepository;
struct CustomerResponse;

/// The offline copy of the store's customers: one box of the local store (separate from the
/// order side's customer box), records of types 62 and 41, keyed by customer id. It holds the
/// customers of the store logged into only: each full pull replaces the whole copy (customers
/// deleted on the back-end go with it), a pull that answers after a logout or a change of store
/// is dropped, the copy is emptied at logout and at a change of store, and reading leaves out
/// any record of another store. Registered once in the registry for the run.
class BoxCustomerDataHive
{
public:
    /// The local store the box lives in (the splash's, once it is open).
    using StoreOf = std::function<LocalStore *()>;
    /// The store logged into (`key_com_id` of the application box), or nothing.
    using ComIdOf = std::function<std::optional<qint64>()>;

    /// The box's name: the adapter's name followed by the product name, without separator.
    static inline const QString BoxName = QStringLiteral("CustomerOfflineAdaptertillora");

    explicit BoxCustomerDataHive(StoreOf store, ComIdOf comId = {});

    /// The copy registered for this run, or none.
    [[nodiscard]] static std::shared_ptr<BoxCustomerDataHive> registered(const Services &services);

    /// Registers the two adapters and opens the box. A second call finds both done and changes
    /// nothing. False when the local store is not open or the box does not open.
    QCoro::Task<bool> initHive();
    /// Registers adapters 62 and 41 (those already registered stay).
    bool registerAdapters();
    /// Opens the box (the open box when it already is).
    QCoro::Task<bool> openBox();
    [[nodiscard]] bool isOpen() const;

    /// Asks the back-end for every customer of the store and, when it answers with status true,
    /// replaces the copy with them. Nothing changes without an answer, on status false, or when
    /// the session ended or changed store while it waited. True when the copy was replaced.
    QCoro::Task<bool> pullFrom(CustomerRepository &repository);
    /// Replaces the whole copy by `customers` in one transaction (those of another store than
    /// the session's are left out). False when the box is closed, there is no store in the session
    /// or the write failed (the copy is then as it was).
    bool replaceAll(const QList<CustomerOffline> &customers);
    /// Empties the copy; the logout and the change of store call it. True when it is empty.
    bool purge();

    /// The stored customers of the session's store, in ascending id order; nothing when the box is
    /// closed or there is no store in the session.
    [[nodiscard]] std::optional<QList<CustomerOffline>> customers() const;
    /// The same, as the offline customer list shows them (CustomerOffline::mapToCustomerBE): all
    /// of them for type 0, else those of that customer type.
    [[nodiscard]] std::optional<QList<CustomerResponse>> offlineCustomers(int type = 0) const;

    [[nodiscard]] const std::shared_ptr<Box> &box() const { return m_box; }
    /// Counts the purges: a pull started before one does not store its answer.
    [[nodiscard]] quint64 generation() const { return m_generation; }

private:
    [[nodiscard]] LocalStore *store() const { return m_store ? m_store() : nullptr; }

    StoreOf m_store;
    ComIdOf m_comId;
    std::shared_ptr<Box> m_box;
    quint64 m_generation = 0;
};

} // namespace qorv::customer
