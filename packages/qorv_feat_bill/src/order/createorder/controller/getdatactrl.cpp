/*
 * Online, three back-end lists (products, product groups, customers) are pulled one after another
 * into the offline store; offline, the stored records are read back and handed to the create-order
 * screen. onInit picks the direction. The pull methods are coroutines with one shared pattern:
 * note the store's generation and company before the request, compare both after it, and write
 * only when neither has moved. The read-back methods run straight through and reach the screen by
 * createOrderCtrl, so they do nothing without an owner. Both directions also share the walk-in
 * customer's id, which the customer pull puts in the app box.
 */
#include "getdatactrl.h"

#include "createorder/subcontroller/createorderoffctrimp.h"
#include "createorder/subcontroller/customerandcategoryhanlingctrl.h"
#include "createorder/subcontroller/producthandlingctrlimp.h"
#include "createorderctrlimp.h"
#include "data/boxdatahiveimp.h"
#include "data/offlinelog.h"
#include "data/offlinemapping.h"
#include "platform/registry/registry.h"
#include "platform/store/box.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "utils/appconfig.h"

#include <QPointer>

#include <limits>

namespace qorv {

namespace {
/// A default product as its carrier line; a missing one is the empty line, as online.
OrderProductMB carrierLine(const BaseResponseHive<OfflineRepository::Product> &read)
{
    // Tested from the outside in, since each later test dereferences what the one before has
    // proved present. A record with an empty productCode counts as missing too.
    if (!read.ok() || !read.data || !*read.data || (*read.data)->productCode.isEmpty())
        return OrderProductMB();
    return *OfflineMapping::mapToOrderProductMB(**read.data);
}
} // namespace

// Members are initialised in the order the class declares them, and m_offlineRepository is built
// from m_hive, so m_hive has to stay declared before it.
GetDataCtrl::GetDataCtrl(CreateOrderOffCtrImp *owner, const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_owner(owner)
    , m_appConfig(*services.appConfig)
    , m_hive(BoxDataHiveImp::registered(services))
    , m_appBox(AppBox::box())
    , m_offlineRepository(m_hive)
{
    if (m_hive)
        m_hive->pulls().track(this);
}

CreateOrderCtrlImp *GetDataCtrl::createOrderCtrl() const
{
    // Null once the owner is gone or when there never was one; every read-back step tests for this
    // before it reads anything.
    return m_owner ? &m_owner->createOrderCtrl() : nullptr;
}

// The task of getAllFromBE is dropped, not awaited: QCoro starts it at once, and after its first
// suspension it goes on from the event loop, when onInit has long returned.
void GetDataCtrl::onInit()
{
    BaseGetxController::onInit();
    if (m_appConfig.isOffline())
        getAllFromHive();
    else
        getAllFromBE();
}

// ---- the pulls ----

QCoro::Task<> GetDataCtrl::getAllFromBE()
{
    if (!m_hive)
        co_return; // no offline store in this run: nothing to keep a copy in
    // The controller can be deleted while a pull is suspended. This pointer lives in the
    // coroutine's frame and turns null then, so it must be tested after each co_await before a
    // member is touched.
    const QPointer<GetDataCtrl> self(this);
    m_pulling = true;
    bool ok = co_await getProductOffFromBE();
    // A failed pull skips the later ones but still falls through to the end, where the flag is
    // reset and the signal sent.
    if (self && ok)
        ok = co_await getProductGroupOffFromBE();
    if (self && ok)
        co_await getCustomerOffFromBE();
    if (!self)
        co_return;
    // Cleared before the signal, so a slot that asks isPulling() already gets false.
    m_pulling = false;
    Q_EMIT pullFinished();
}

// Both marks must match: a pull begun at generation 4 for company 12 may no longer write at
// generation 5, nor for company 13. Two absent company ids compare equal.
bool GetDataCtrl::stillCurrent(quint64 generation, std::optional<qint64> comId) const
{
    return m_hive && m_hive->pulls().generation() == generation && m_hive->comId() == comId;
}

// Stores one answer under the keys that keyOf takes from the records. The result is false when the
// box is closed or refuses the write, and that stops the chain in getAllFromBE.
template<class T, class Key>
bool GetDataCtrl::putAll(const std::shared_ptr<Box> &box, const QList<T> &records, Key keyOf)
{
    if (!box || !box->isOpen()) {
        qCWarning(lcOffline) << "the pulled records cannot be stored: the offline boxes are not open";
        return false;
    }
    // One transaction: a read sees all or none of one answer, and a crash leaves no half copy.
    QList<std::pair<BoxKey, QVariant>> entries;
    entries.reserve(records.size());
    // The QVariant holds a std::shared_ptr<T>, not a T, so a reader of the box has to ask for
    // exactly that type.
    for (const T &record : records)
        entries.append({BoxKey(keyOf(record)), QVariant::fromValue(std::make_shared<T>(record))});
    // An empty answer is a success without a write: a store with no product groups still gets its
    // customers pulled.
    if (entries.isEmpty() || box->putAll(entries))
        return true;
    qCWarning(lcOffline) << "the pulled records could not be stored in" << box->name() << ":" << box->lastError();
    return false;
}

QCoro::Task<bool> GetDataCtrl::getProductOffFromBE()
{
    const QPointer<GetDataCtrl> self(this);
    // Both marks have to be taken before the co_await; taken after it, they would match themselves
    // and a purge during the request would go unnoticed. Without a store they are mere
    // placeholders, as stillCurrent then refuses anyway.
    const quint64 generation = m_hive ? m_hive->pulls().generation() : 0;
    const std::optional<qint64> comId = m_hive ? m_hive->comId() : std::nullopt;
    const auto answer = co_await m_offlineFromBERepository.getListProductOffline();
    // self comes first because stillCurrent reads members, which are gone if the controller was
    // deleted during the request.
    if (!self || !answer || !stillCurrent(generation, comId))
        co_return false;
    co_return putAll(
        m_hive->productBox(), answer->data, [](const ProductOffline &p) { return p.productProductUnitId; });
}

QCoro::Task<bool> GetDataCtrl::getProductGroupOffFromBE()
{
    const QPointer<GetDataCtrl> self(this);
    const quint64 generation = m_hive ? m_hive->pulls().generation() : 0;
    const std::optional<qint64> comId = m_hive ? m_hive->comId() : std::nullopt;
    const auto answer = co_await m_offlineFromBERepository.getListProductGroupOffline();
    if (!self || !answer || !stillCurrent(generation, comId))
        co_return false;
    co_return putAll(m_hive->productGroupBox(), answer->data, [](const ProductGroupOffline &g) { return g.id; });
}

QCoro::Task<bool> GetDataCtrl::getCustomerOffFromBE()
{
    const QPointer<GetDataCtrl> self(this);
    const quint64 generation = m_hive ? m_hive->pulls().generation() : 0;
    const std::optional<qint64> comId = m_hive ? m_hive->comId() : std::nullopt;
    const auto answer = co_await m_offlineFromBERepository.getCustomersOffline();
    if (!self || !answer || !stillCurrent(generation, comId))
        co_return false;
    qint64 walkIn = 0; // also when the answer has no "KH1"
    // The first match wins: for ids 7 and 31, where only 31 has the walk-in code, 31 is stored.
    // Without a match 0 is put, replacing the id of an earlier pull.
    for (const CustomerBo &c : answer->data) {
        if (c.code == CustomerResponse::walkInCode) {
            walkIn = c.id;
            break;
        }
    }
    // A failure here is only logged; the customers are still written, and the method's result
    // depends on them alone.
    if (!m_appBox || !m_appBox->put(SessionKeys::buyerDefaultId, walkIn))
        qCWarning(lcOffline) << "the walk-in customer's id could not be stored";
    co_return putAll(m_hive->customerBox(), answer->data, [](const CustomerBo &c) { return c.id; });
}

// ---- the read-back ----

void GetDataCtrl::getAllFromHive()
{
    getListProductFromHive();
    getListProductGroupFromHive();
    // This step and the next each set all three default lines and pass on unchanged the ones they
    // did not read, so neither undoes the other.
    getProductDefaultFromHive();
    getProductNoteFromHive();
    getCustomerDefaultFromHive();
}

void GetDataCtrl::getListProductFromHive()
{
    CreateOrderCtrlImp *c = createOrderCtrl();
    if (!c)
        return;
    const auto read = m_offlineRepository.getListProduct(m_requestOffline);
    if (!read.ok()) {
        qCWarning(lcOffline) << "the offline products could not be read:" << read.message;
        c->showSnackBar(read.message, 2000, false);
        return;
    }
    // An empty page leaves the grid as it is, without a message.
    if (!read.data || read.data->listResult.isEmpty())
        return;
    QList<CreateOrderCtrl::Line> lines;
    lines.reserve(read.data->listResult.size());
    for (const auto &p : read.data->listResult) {
        // A record without the flag counts as an ordinary product. A page of 10 with 2 flagged
        // records gives 8 lines.
        if (!p->isDefault.value_or(false))
            lines.append(OfflineMapping::mapToOrderProductMB(*p));
    }
    c->productHandlingCtrl().updateListSelected(lines);
    c->syncLists();
}

void GetDataCtrl::getListProductGroupFromHive()
{
    CreateOrderCtrlImp *c = createOrderCtrl();
    if (!c)
        return;
    const auto read = m_offlineRepository.getListProductGroup(m_requestOffline);
    if (!read.ok() || !read.data)
        return; // the tabs stay as they were
    QList<ProductGroups> groups;
    groups.reserve(read.data->listResult.size());
    for (const auto &g : read.data->listResult)
        groups.append(OfflineMapping::mapToProductGroupMB(*g));
    // Unlike the product read, a successful but empty answer is passed on here.
    c->customerAndCategoryHanlingCtrl().addListCategory(groups);
}

void GetDataCtrl::getProductDefaultFromHive()
{
    CreateOrderCtrlImp *c = createOrderCtrl();
    if (!c)
        return;
    const auto voucherRead = m_offlineRepository.getProductDefault();
    const auto discountRead = m_offlineRepository.getProductDiscountOrder();
    const CreateOrderState &state = c->state();
    // A failed read keeps the line the screen has, while a successful read that found nothing
    // replaces it with the empty line from carrierLine.
    OrderProductMB voucher = voucherRead.ok() ? carrierLine(voucherRead) : state.productVoucher;
    voucher.productName = state.productVoucher.productName; // the caption stays, as online
    // The order discount travels on its own carrier line: without it an offline bill loses it.
    const OrderProductMB discountOrder = discountRead.ok() ? carrierLine(discountRead) : state.productDiscountOrder;
    c->setDefaultProducts(voucher, discountOrder, c->productTaxReduction());
}

void GetDataCtrl::getProductNoteFromHive()
{
    CreateOrderCtrlImp *c = createOrderCtrl();
    if (!c)
        return;
    const auto read = m_offlineRepository.getProductNote();
    if (!read.ok())
        return;
    c->setDefaultProducts(c->state().productVoucher, c->state().productDiscountOrder, carrierLine(read));
}

void GetDataCtrl::getCustomerDefaultFromHive()
{
    CreateOrderCtrlImp *c = createOrderCtrl();
    if (!c)
        return;
    CustomerBo walkIn;
    walkIn.name = m_tr.t(QStringLiteral("order_buyerDefaultOrder"));
    walkIn.code = CustomerResponse::walkInCode;
    // The key is looked up first, so that "never stored" stays distinct from a stored number and
    // leads to the search below.
    const std::optional<qint64> stored = m_appBox && m_appBox->containsKey(SessionKeys::buyerDefaultId)
        ? AppBox::integer(m_appBox->get(SessionKeys::buyerDefaultId))
        : std::nullopt;
    if (stored) {
        walkIn.id = *stored;
    } else {
        // No pull stored it yet: the store's own walk-in customer of the copy, if there is one.
        BaseRequestWithItem byCode;
        byCode.key = CustomerResponse::walkInCode;
        // No page limit, so the exact match looked for below cannot be cut off on a later page.
        byCode.pageSize = std::numeric_limits<qint64>::max();
        const auto read = m_offlineRepository.getListCustomer(byCode);
        if (read.ok() && read.data) {
            for (const auto &customer : read.data->listResult) {
                if (customer->code == CustomerResponse::walkInCode) {
                    walkIn.id = customer->id;
                    break;
                }
            }
        }
    }
    if (m_hive && m_hive->comId())
        walkIn.comId = *m_hive->comId();
    c->setCustomerDefault(OfflineMapping::mapToCustomerBE(walkIn));
}

} // namespace qorv
