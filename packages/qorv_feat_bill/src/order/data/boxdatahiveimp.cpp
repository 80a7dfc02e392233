/*
 * Opens the boxes of the offline order store and empties them again without losing bills that
 * still have to be sent. initHiveOrder registers the record adapters first and opens the boxes
 * second; the bill index is attached only when all of them are open. deleteBox cancels the running
 * catalogue pulls, checks that every box is open, purges the synchronised bills through purgeBills
 * and then clears the catalogue boxes. The box handles are shared with the repositories and stay
 * in place after a purge.
 */
#include "boxdatahiveimp.h"

#include "offlinecatalogrecords.h"
#include "offlinelog.h"
#include "offlineorderrecords.h"
#include "platform/registry/registry.h"
#include "platform/store/localstore.h"
#include "session/appbox/appbox.h"

#include <set>

namespace qorv {

std::shared_ptr<BoxDataHiveImp> BoxDataHiveImp::registered(const Services &services)
{
    // The cast yields null when another BoxDataHive implementation is registered, so callers must
    // check the result in that case too.
    return services.registry ? std::dynamic_pointer_cast<BoxDataHiveImp>(services.registry->findShared<BoxDataHive>())
                             : nullptr;
}

BoxDataHiveImp::BoxDataHiveImp(StoreOf store, ComIdOf comId)
    : m_store(std::move(store))
    , m_comId(comId ? std::move(comId) : ComIdOf([] { return AppBox::comId(); }))
{
}

QString BoxDataHiveImp::boxName(const char *prefix)
{
    return QLatin1String(prefix) + QLatin1String(BoxSuffix);
}

QCoro::Task<bool> BoxDataHiveImp::initHiveOrder()
{
    // The adapters come first because the boxes hold records that need them to be read and
    // written.
    if (!registerAdapters()) {
        qCWarning(lcOffline) << "the offline record adapters could not be registered";
        co_return false;
    }
    co_return co_await openBox();
}

bool BoxDataHiveImp::registerAdapters()
{
    LocalStore *local = store();
    if (!local)
        return false;
    bool ok = true;
    auto add = [&](int typeId, auto adapter) {
        // A second start of the splash (a retry) finds them registered.
        if (!local->isAdapterRegistered(typeId))
            ok = local->registerAdapter(std::move(adapter)) && ok;
    };
    add(54, std::make_shared<CustomerOfflineAdapter>());
    add(58, std::make_shared<ProductOffAdapter>());
    add(59, std::make_shared<ProductGroupAdapter>());
    add(55, std::make_shared<OrderModelOfflineAdapter>());
    add(56, std::make_shared<OrderProductOfflineAdapter>());
    add(60, std::make_shared<OrderPaymentOfflineAdapter>());
    add(57, std::make_shared<OrderUtilsAdapter>());
    add(61, std::make_shared<GroupToppingAdapter>());
    return ok;
}

QCoro::Task<bool> BoxDataHiveImp::openBox()
{
    LocalStore *local = store();
    if (!local) {
        qCWarning(lcOffline) << "the offline boxes cannot open: the local store is not open";
        co_return false;
    }
    // The prefixes are stored names, independent of the adapter class names (the bills use
    // "OrderOfflineAdapter"). Changing one would open a different box and leave the existing
    // records behind.
    const std::pair<const char *, std::shared_ptr<Box> *> boxes[] = {
        {"CustomerOfflineAdapter", &m_customer},
        {"ProductOffAdapter", &m_product},
        {"ProductGroupAdapter", &m_productGroup},
        {"OrderOfflineAdapter", &m_order},
        {"OrderProductOfflineAdapter", &m_orderProduct},
        {"OrderPaymentOfflineAdapter", &m_orderPayment},
        {"OrderUtilsAdapter", &m_orderUtils},
    };
    for (const auto &[prefix, handle] : boxes) {
        auto opened = local->openBox(boxName(prefix));
        if (!opened) {
            qCWarning(lcOffline) << "the offline box" << prefix << "did not open:" << local->lastError();
            // Boxes opened before the failure keep their handles; a later call runs through the
            // whole list again.
            co_return false;
        }
        *handle = std::move(opened);
    }
    m_index->attach(m_order, m_orderProduct, m_orderPayment);
    co_return true;
}

bool BoxDataHiveImp::purgeBills(LocalStore &local)
{
    // Read once, so the whole purge is decided for a single store. Without a store id no bill is
    // removed.
    const std::optional<qint64> company = m_comId();
    QList<BoxChange> changes;
    std::set<qint64> storesWaiting; // stores that still have a waiting or failed bill
    std::set<qint64> purged;
    for (const BoxKey &key : m_order->keys()) {
        const auto bill = m_order->getRecord<OrderModelOffline>(key);
        // A record that cannot be read is kept, since its state is unknown.
        if (!bill)
            continue;
        const bool synchronised = bill->active == 0;
        // Only `active` 0 counts as synchronised. Other bills, and those of other stores, are
        // kept; 1 and 2 also mark their store as still waiting, which protects its counter below.
        if (!synchronised || !company || bill->comId != *company) {
            if (bill->active == 1 || bill->active == 2)
                storesWaiting.insert(bill->comId);
            continue;
        }
        purged.insert(bill->id.value_or(0));
        changes.append(BoxChange::remove(m_order, key));
    }
    // The whole set is chosen before anything goes; a line whose bill is unknown stays.
    auto dropBelonging = [&](const std::shared_ptr<Box> &box, auto billIdOf) {
        for (const BoxKey &key : box->keys()) {
            const std::optional<qint64> billId = billIdOf(key);
            if (billId && purged.count(*billId) > 0)
                changes.append(BoxChange::remove(box, key));
        }
    };
    // Lines and payments are matched by the bill id they carry, so this must run after the loop
    // above has filled `purged`.
    dropBelonging(m_orderProduct, [this](const BoxKey &key) -> std::optional<qint64> {
        const auto line = m_orderProduct->getRecord<OrderProductOffline>(key);
        return line ? std::optional<qint64>(line->billId) : std::nullopt;
    });
    dropBelonging(m_orderPayment, [this](const BoxKey &key) -> std::optional<qint64> {
        const auto payment = m_orderPayment->getRecord<PaymentOffline>(key);
        return payment ? std::optional<qint64>(payment->billId) : std::nullopt;
    });
    // A counter goes only with the last unsent bill of its store: numbers restarting at 1 would
    // give a new bill the number of one still waiting, and the synchronisation matches by number.
    for (const BoxKey &key : m_orderUtils->keys()) {
        const auto counter = m_orderUtils->getRecord<OrderUtilsDb>(key);
        // If store 7 has a bill with `active` 2, its counter stays; if store 9 has only bills with
        // `active` 0, its counter goes.
        if (counter && counter->comId && storesWaiting.count(*counter->comId) > 0)
            continue;
        changes.append(BoxChange::remove(m_orderUtils, key));
    }
    // One write for all changes, so a failure does not leave lines or payments without their bill.
    if (local.writeBoxes(changes))
        return true;
    qCWarning(lcOffline) << "the synchronised offline bills could not be deleted:" << local.lastError();
    return false;
}

QCoro::Task<bool> BoxDataHiveImp::deleteBox()
{
    // A pull of the leaving session that answered after the purge would refill the boxes with
    // its store's catalogue.
    m_pulls->cancelAll();
    LocalStore *local = store();
    const std::shared_ptr<Box> *all[]
        = {&m_customer, &m_product, &m_productGroup, &m_order, &m_orderProduct, &m_orderPayment, &m_orderUtils};
    // All handles are checked before anything is removed, so a missing box stops the purge with
    // the data untouched.
    for (const auto *handle : all) {
        if (!local || !*handle || !(*handle)->isOpen()) {
            qCWarning(lcOffline) << "the offline boxes cannot be purged: they are not open";
            co_return false;
        }
    }
    bool ok = purgeBills(*local);
    // The catalogue is cleared even if the bill purge failed, and one box failing does not stop
    // the others; the result still reports the failure. These boxes hold only a copy, so they need
    // no selection like the bills.
    for (const auto &box : {m_customer, m_product, m_productGroup}) {
        if (!box->clear()) {
            qCWarning(lcOffline) << "the offline box" << box->name() << "could not be emptied:" << box->lastError();
            ok = false;
        }
    }
    co_return ok;
}

} // namespace qorv
