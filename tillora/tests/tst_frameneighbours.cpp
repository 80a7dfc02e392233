// The frame's neighbours as the application builds them: the bills list they register when the
// bills tab first opens, and the calls of the frame and the home screen reaching the list that is
// registered.
#include "frame/frameneighbours.h"
#include "orderview/controller/orderviewctrlimp.h"
#include "orderview/controller/orderviewofflinectrl.h"
#include "platform/registry/registry.h"
#include "utils/appconfig.h"

#include <QTest>

using namespace qorv;

namespace {

/// A bills list that notes what reaches it.
class FakeOrderView final : public OrderViewCtrl
{
public:
    // The offline controller is a real one built over this list, so calls meant for it run its own
    // code.
    FakeOrderView()
        : offline(std::make_unique<OrderViewOfflineCtrl>(*this, Services::process()))
    {
    }

    QStringList calls;
    // Mutable because offlineCtrl() is const and still has to count.
    mutable int offlineAsked = 0;
    RecordListModel<OrderResponse> rows;
    OrderRequest query;
    // Declared last, so it is built after the members above and destroyed before them, while the
    // list it refers to is still whole.
    std::unique_ptr<OrderViewOfflineCtrl> offline;

    RecordListModel<OrderResponse> &items() override { return rows; }
    [[nodiscard]] bool isShowListOffline() const override { return false; }
    [[nodiscard]] const OrderRequest &request() const override { return query; }
    [[nodiscard]] std::optional<int> selectedStatus() const override { return std::nullopt; }
    [[nodiscard]] OrderViewOfflineCtrl *offlineCtrl() const override
    {
        // The real controller keeps no log, so reaching for it is what gets counted.
        ++offlineAsked;
        return offline.get();
    }
    QCoro::Task<> onRefresh() override
    {
        calls << QStringLiteral("onRefresh");
        co_return;
    }
    QCoro::Task<> checkUpdateOrder(qint64, Continuation, bool) override { co_return; }
    QCoro::Task<QList<VoucherErrorModel>> checkValidOrder(OrderResponse) override { co_return {}; }
    QCoro::Task<> printOrder(qint64) override { co_return; }
    QCoro::Task<> changePageAndChangeTab(int status) override
    {
        // The status goes into the entry, so the test checks the argument as well as the call.
        calls << QStringLiteral("changePageAndChangeTab %1").arg(status);
        co_return;
    }
};

} // namespace

class TestFrameNeighbours : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The registry is shared by the process; emptying it makes each test start with no list
        // registered.
        Registry::instance().reset();
        AppConfig::instance().setIsOffline(true); // the list made here reads the local store only
    }
    void cleanup()
    {
        Registry::instance().reset();
        // The offline flag is process-wide too, so it is put back after each test.
        AppConfig::instance().setIsOffline(false);
    }

    void theCallsReachTheRegisteredList()
    {
        const std::shared_ptr<FrameNeighbours> neighbours = FrameNeighbours::current();
        auto fake = std::make_shared<FakeOrderView>();
        // None registered: nothing to reach, nothing breaks.
        QVERIFY(!neighbours->isOrderViewRegistered());
        neighbours->refreshOfflineOrders();
        neighbours->fetchOfflineOrderCount();
        neighbours->changeOrderTab(0);
        QCoro::waitFor(neighbours->refreshOrders());

        // The neighbours object was obtained before this list existed, so the calls below pass
        // only if it looks the list up at call time.
        Registry::instance().put<OrderViewCtrl>(fake);
        QVERIFY(neighbours->isOrderViewRegistered());
        neighbours->findOrRegisterOrderView();
        QCOMPARE(Registry::instance().find<OrderViewCtrl>(), fake.get()); // found, not replaced
        QCoro::waitFor(neighbours->refreshOrders());
        neighbours->changeOrderTab(0);
        // Exactly two entries, in call order: the calls made before the registration weren't kept
        // and replayed.
        QCOMPARE(fake->calls, (QStringList{"onRefresh", "changePageAndChangeTab 0"}));
        neighbours->refreshOfflineOrders();
        neighbours->fetchOfflineOrderCount();
        // One for each of the two offline calls; the online calls don't ask for the offline
        // controller.
        QCOMPARE(fake->offlineAsked, 2);
    }

    void theBillsTabRegistersTheList()
    {
        const std::shared_ptr<FrameNeighbours> neighbours = FrameNeighbours::current();
        neighbours->findOrRegisterOrderView();
        QVERIFY(neighbours->isOrderViewRegistered());
        // The cast gives null for any other kind of list, so the next check also proves which
        // class was registered.
        auto *list = dynamic_cast<OrderViewCtrlImp *>(Registry::instance().find<OrderViewCtrl>());
        QVERIFY(list);
        QVERIFY(list->offlineCtrl());
        // The offline controller is registered under its own type too, and must be the list's own
        // object, not a second one with separate state.
        QCOMPARE(Registry::instance().find<OrderViewOfflineCtrl>(), list->offlineCtrl());
        neighbours->findOrRegisterOrderView();
        // The same pointer after a second call: opening the tab again keeps the list and its
        // state.
        QCOMPARE(Registry::instance().find<OrderViewCtrl>(), list); // once
    }
};

QTEST_MAIN(TestFrameNeighbours)
#include "tst_frameneighbours.moc"
