#pragma once
// The offline bills' tests: a bills list standing in for the real one, the offline boxes of a
// logged-in café (store 101) registered as the application registers them, offline bills stored
// as the selling screen stores them, and the stand-in back-end they are sent to.

#include "orderview/controller/orderviewctrl.h"
#include "orderview/controller/orderviewofflinectrl.h"
#include "orderview/repository/orderrepository.h"

#include "data/boxdatahiveimp.h"
#include "data/createorderofflinerepository.h"

#include "env/envswitcher.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/store/localstore.h"
#include "request/baserequest.h"
#include "session/appbox/sessionkeys.h"
#include "standinbackend.h"

#include <QJsonDocument>
#include <QPointer>
#include <QTemporaryDir>

#include "createordertesthelpers.h"
#include "offlinefixture.h"
#include "savetesthelpers.h"

namespace qorv::test {

/// The bills list as far as the offline controller reaches it: its rows, its offline-list flag
/// and a refresh that loads the first page from the back-end (online) and then puts the offline
/// rows in front, as the list does.
class FakeOrderViewCtrl final : public OrderViewCtrl
{
public:
    explicit FakeOrderViewCtrl(const Services &services = Services::process())
        : OrderViewCtrl(services)
        , m_offline(new OrderViewOfflineCtrl(*this, services, this))
    {
    }

    // Its requests end with it, as a closed page's do.
    ~FakeOrderViewCtrl() override { onClose(); }

    RecordListModel<OrderResponse> &items() override { return m_items; }
    [[nodiscard]] bool isShowListOffline() const override { return showListOffline; }
    [[nodiscard]] const OrderRequest &request() const override { return m_request; }
    [[nodiscard]] std::optional<int> selectedStatus() const override { return m_request.status; }
    [[nodiscard]] OrderViewOfflineCtrl *offlineCtrl() const override { return m_offline; }

    QCoro::Task<> onRefresh() override
    {
        ++refreshes;
        const QPointer<FakeOrderViewCtrl> alive(this);
        if (!AppConfig::instance().isOffline()) {
            const auto first = co_await m_repository.getListOrderFromBE(m_request);
            if (!alive)
                co_return;
            if (first && first->status)
                m_items.setItems(first->data);
        }
        co_await m_offline->fetchListOrderFromHive();
    }
    QCoro::Task<> checkUpdateOrder(qint64, Continuation, bool) override { co_return; }
    QCoro::Task<QList<VoucherErrorModel>> checkValidOrder(OrderResponse) override { co_return {}; }
    QCoro::Task<> printOrder(qint64) override { co_return; }

    bool showListOffline = false;
    int refreshes = 0;

private:
    RecordListModel<OrderResponse> m_items;
    OrderRequest m_request;
    OrderRepository m_repository{this};
    OrderViewOfflineCtrl *m_offline;
};

/// A café bill as the selling screen stores it offline: two lines, a payment, a table and a
/// reservation, sold at `minute` past nine.
inline std::shared_ptr<OrderModelOffline> cafeBill(qint64 comId, int minute = 30)
{
    auto b = std::make_shared<OrderModelOffline>();
    b->comId = comId;
    b->areaUnitId = 1101;
    b->reservationId = 31;
    b->customerId = 1;
    b->customerName = QStringLiteral("Khách lẻ");
    b->taxAuthorityCode = QStringLiteral("M1-26-GB001-000123");
    b->billDate = QStringLiteral("2026-12-27 09:%1:00").arg(minute, 2, 10, QLatin1Char('0'));
    b->deliveryType = 1;
    b->quantity = 4;
    b->amount = 116000;
    b->discountAmount = 6000;
    b->totalPreTax = 110000;
    b->vatRate = 8;
    b->vatAmount = 8800;
    b->totalAmount = 118800;
    b->status = 1;
    b->typeInv = 0;
    b->areaName = QStringLiteral("Tầng 1");
    b->areaUnitName = QStringLiteral("Bàn 1");
    b->description = QStringLiteral("Ít đá");
    return b;
}

/// The offline boxes of the café on a store of their own, registered as BoxDataHive, the café's
/// session on the stand-in, and offline bills stored through the selling screen's repository.
class OfflineSyncFixture : public SaveFixture
{
public:
    static constexpr qint64 kCafe = 101;
    static constexpr qint64 kFuel = 102;

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<LocalStore> store;
    std::shared_ptr<BoxDataHiveImp> hive;
    std::unique_ptr<FakeOrderViewCtrl> list;

    /// A logged-in café with empty offline boxes and a bills list.
    bool startTest()
    {
        SaveFixture::startTest();
        s->fx->box->put(SessionKeys::token, server.login(QStringLiteral("minhkhoa"), kCafe));
        s->fx->box->put(SessionKeys::comId, kCafe);
        dir = std::make_unique<QTemporaryDir>();
        if (!openStore())
            return false;
        list = std::make_unique<FakeOrderViewCtrl>();
        return true;
    }
    void endTest()
    {
        list.reset();
        closeStore();
        hive.reset();
        SaveFixture::endTest();
        dir.reset();
    }

    /// Opens (again) the offline boxes, as a start of the application does.
    bool openStore()
    {
        store = std::make_unique<LocalStore>();
        if (!store->open(dir->path()))
            return false;
        hive = std::make_shared<BoxDataHiveImp>([this] { return store.get(); });
        Registry::instance().put<BoxDataHive>(hive, {}, true);
        return finish(hive->initHiveOrder());
    }
    void closeStore()
    {
        if (store)
            store->close();
    }

    /// Stores `bill` as the selling screen does (numbered "DH" + the store's next number) with
    /// `lines` lines and a payment; returns it as stored.
    std::shared_ptr<OrderModelOffline> storeBill(std::shared_ptr<OrderModelOffline> bill, int lines = 2)
    {
        QList<std::shared_ptr<OrderProductOffline>> stored;
        for (int i = 0; i < lines; ++i) {
            auto l = offlinetest::line(0, 0, i + 1);
            l->comId = bill->comId;
            l->productProductUnitId = 21 + i;
            stored.append(l);
        }
        bill->products = stored;
        auto pay = offlinetest::payment(0, 0);
        pay->comId = bill->comId;
        bill->payment = pay;
        CreateOrderOfflineRepository repo(*hive, Clock::instance());
        const auto saved = repo.saveBill(*bill, stored, *pay);
        return saved.ok() ? hive->orderBox()->getRecord<OrderModelOffline>(*bill->id) : nullptr;
    }
    /// `n` café bills waiting to be sent, "DH1" to "DH<n>".
    QList<std::shared_ptr<OrderModelOffline>> storeBills(int n)
    {
        QList<std::shared_ptr<OrderModelOffline>> out;
        for (int i = 0; i < n; ++i)
            out.append(storeBill(cafeBill(kCafe, i % 60)));
        return out;
    }

    [[nodiscard]] std::shared_ptr<OrderModelOffline> stored(const QString &code2) const
    {
        for (const QVariant &v : hive->orderBox()->values()) {
            auto b = v.value<std::shared_ptr<OrderModelOffline>>();
            if (b && b->code2 == code2)
                return b;
        }
        return nullptr;
    }
    [[nodiscard]] qint64 stateOf(const QString &code2) const
    {
        const auto b = stored(code2);
        return b ? b->active : -1;
    }

    [[nodiscard]] OrderViewOfflineCtrl &offline() const { return *list->offlineCtrl(); }
    [[nodiscard]] QList<backend::RecordedRequest> syncs() const
    {
        return server.requestsTo(OrderOffToOnlineRepository::SyncPath);
    }
    /// The bills of the last synchronisation request, as sent.
    [[nodiscard]] QJsonArray lastSyncBody() const
    {
        const auto sent = syncs();
        return sent.isEmpty() ? QJsonArray() : QJsonDocument::fromJson(sent.last().body).array();
    }
    /// The offline numbers of the café's bills on the back-end, sorted (a number twice: two
    /// bills).
    [[nodiscard]] QStringList backEndNumbers()
    {
        QStringList out;
        for (const QJsonObject &bill : server.bills(kCafe)) {
            const QString code2 = bill.value(QLatin1String("code2")).toString();
            if (!code2.isEmpty())
                out.append(code2);
        }
        out.sort();
        return out;
    }
    /// The row of the offline list showing `code2`; -1 when none.
    [[nodiscard]] int offlineRowOf(const QString &code2) const
    {
        const auto &rows = list->offlineCtrl()->offlineList().items();
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i).code2 == code2)
                return i;
        }
        return -1;
    }

    /// Runs one of the controller's operations to its end, the synchronisation flag down again.
    void settle()
    {
        tryVerify([this] { return !offline().isSyncing(); }, "!offline().isSyncing()");
    }
};

} // namespace qorv::test
