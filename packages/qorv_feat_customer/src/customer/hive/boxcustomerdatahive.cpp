/*
 * Keeps the offline copy of the store's customers in one box of the local store. The adapters are
 * registered before the box opens; pullFrom then fetches the full list, replaceAll writes it as
 * one batch, and customers reads back what belongs to the session's store. The generation counter
 * links purge to pullFrom: a purge during the request makes its answer stale.
 */
#include "boxcustomerdatahive.h"

#include "customerlog.h"
#include "model/customerresponse.h"
#include "repository/customerrepository.h"

#include "platform/registry/registry.h"
#include "platform/store/box.h"
#include "platform/store/localstore.h"
#include "session/appbox/appbox.h"

#include <QSet>

namespace qorv::customer {

// An empty comId falls back to the application box, so m_comId can be called without a check. An
// empty store function is dealt with in store(), which then gives null.
BoxCustomerDataHive::BoxCustomerDataHive(StoreOf store, ComIdOf comId)
    : m_store(std::move(store))
    , m_comId(comId ? std::move(comId) : ComIdOf([] { return AppBox::comId(); }))
{
}

std::shared_ptr<BoxCustomerDataHive> BoxCustomerDataHive::registered(const Services &services)
{
    return services.registry ? services.registry->findShared<BoxCustomerDataHive>() : nullptr;
}

QCoro::Task<bool> BoxCustomerDataHive::initHive()
{
    if (!registerAdapters()) {
        qCWarning(lcCustomer) << "the offline customer adapters could not be registered";
        co_return false;
    }
    co_return co_await openBox();
}

bool BoxCustomerDataHive::registerAdapters()
{
    LocalStore *local = store();
    if (!local)
        return false;
    // The call stands before "&& ok" on purpose: the second adapter is registered even when the
    // first one failed, and one failure is enough for false.
    bool ok = true;
    // The nested card first: a customer record writes its card through it.
    if (!local->isAdapterRegistered(41))
        ok = local->registerAdapter(std::make_shared<CardInformationAdapter>()) && ok;
    if (!local->isAdapterRegistered(62))
        ok = local->registerAdapter(std::make_shared<CustomerOfflineAdapter>()) && ok;
    return ok;
}

QCoro::Task<bool> BoxCustomerDataHive::openBox()
{
    LocalStore *local = store();
    if (!local) {
        qCWarning(lcCustomer) << "the offline customer box cannot open: the local store is not open";
        co_return false;
    }
    if (isOpen())
        co_return true;
    auto opened = local->openBox(BoxName);
    if (!opened) {
        qCWarning(lcCustomer) << "the offline customer box did not open:" << local->lastError();
        co_return false;
    }
    // Set only after a successful opening, so isOpen() stays false when the store gave no box.
    m_box = std::move(opened);
    co_return true;
}

bool BoxCustomerDataHive::isOpen() const
{
    return m_box && m_box->isOpen();
}

QCoro::Task<bool> BoxCustomerDataHive::pullFrom(CustomerRepository &repository)
{
    // Both are noted before the wait, to be compared with their values after it. A pull begun at
    // generation 3 for store 10 is dropped when a purge has raised the count to 4, even if store
    // 10 is logged into again by then. The store id catches a change that came without a purge.
    const quint64 generation = m_generation;
    const std::optional<qint64> company = m_comId();
    const auto answer = co_await repository.getCustomersOffline();
    if (!answer || !answer->status)
        co_return false;
    // The session that asked is gone (logout, another store): its customers are not kept.
    if (generation != m_generation || m_comId() != company) {
        qCInfo(lcCustomer) << "an offline customer list of a session that ended was dropped";
        co_return false;
    }
    // An answer with status true and no customers is a valid one: it empties the copy.
    co_return replaceAll(answer->data);
}

bool BoxCustomerDataHive::replaceAll(const QList<CustomerOffline> &customers)
{
    const std::optional<qint64> company = m_comId();
    LocalStore *local = store();
    if (!isOpen() || !local || !company)
        return false;
    // Collects a put for each accepted customer and a remove for each key not among them. With
    // keys 1, 2 and 3 in the box and customers 2 and 4 answered, it puts 2 and 4 and removes 1 and
    // 3.
    QList<BoxChange> changes;
    QSet<qint64> kept;
    for (const CustomerOffline &c : customers) {
        if (c.id < 0) {
            qCWarning(lcCustomer) << "the offline customer list held a customer without a valid id";
            continue;
        }
        // A customer skipped here does not enter the kept ids, so an older record under the same
        // id is removed as well.
        if (c.comId != *company) {
            qCWarning(lcCustomer) << "the offline customer list held customer" << c.id << "of another store";
            continue;
        }
        kept.insert(c.id);
        changes.append(BoxChange::put(m_box, BoxKey(c.id), QVariant::fromValue(std::make_shared<CustomerOffline>(c))));
    }
    for (const BoxKey &key : m_box->keys()) {
        // Keys are customer ids, so a key that is no integer goes too; the test comes first
        // because toInt() suits only integer keys.
        if (!key.isInt() || !kept.contains(key.toInt()))
            changes.append(BoxChange::remove(m_box, key));
    }
    if (local->writeBoxes(changes))
        return true;
    qCWarning(lcCustomer) << "the offline customer copy could not be replaced:" << local->lastError();
    return false;
}

bool BoxCustomerDataHive::purge()
{
    // Counted before anything can return, so that a running pull is dropped even when the box is
    // closed or cannot be cleared.
    ++m_generation;
    if (!isOpen())
        return true; // nothing was opened, so nothing is kept
    if (m_box->clear())
        return true;
    qCWarning(lcCustomer) << "the offline customer copy could not be emptied:" << m_box->lastError();
    return false;
}

std::optional<QList<CustomerOffline>> BoxCustomerDataHive::customers() const
{
    const std::optional<qint64> company = m_comId();
    // Nothing means there is no copy to read, while an empty list means a copy without customers
    // of this store. Callers can tell the two apart.
    if (!isOpen() || !company)
        return std::nullopt;
    QList<CustomerOffline> out;
    for (const BoxKey &key : m_box->keys()) {
        const auto c = m_box->getRecord<CustomerOffline>(key);
        // A record that does not read as a customer is passed over like one of another store.
        if (c && c->comId == *company)
            out.append(*c);
    }
    return out;
}

std::optional<QList<CustomerResponse>> BoxCustomerDataHive::offlineCustomers(int type) const
{
    const auto stored = customers();
    if (!stored)
        return std::nullopt;
    QList<CustomerResponse> out;
    out.reserve(stored->size());
    for (const CustomerOffline &c : *stored) {
        if (type == 0 || c.type == type)
            out.append(c.mapToCustomerBE());
    }
    return out;
}

} // namespace qorv::customer
