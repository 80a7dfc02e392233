// Selling without a network from the create-order screen: the cashier's bills are stored in the
// offline boxes with their lines and payment, numbered "DH1", "DH2" ..., waiting to be sent; the
// store's settings apply as online; a double tap stores one bill; a save the store refuses keeps
// the cart and says why; the bills outlive a restart of the store.
#include "createorder/subcontroller/createorderoffctrimp.h"
#include "data/boxdatahiveimp.h"
#include "data/createorderofflinerepository.h"
#include "data/offlinemappers.h"
#include "data/orderutilsdbrepository.h"

#include "session/appinfor/displayconfigmodel.h"

#include "platform/clock/clock.h"

#include <QTemporaryDir>

#include "createordertesthelpers.h"
#include "offlinefixture.h"
#include "savetesthelpers.h"
#include "storetesthelpers.h"

using namespace qorv;
using namespace qorv::test;

namespace {
const QString kBillsBox = QStringLiteral("OrderOfflineAdaptertillorav.2.7.2");
} // namespace

class TestOfflineSave : public QObject, public SaveFixture
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<LocalStore> m_store;
    std::shared_ptr<BoxDataHiveImp> m_hive;

    /// The offline boxes on their own store, registered as the application registers them.
    bool openOfflineStore()
    {
        m_store = std::make_unique<LocalStore>();
        if (!m_store->open(m_dir.path()))
            return false;
        m_hive = std::make_shared<BoxDataHiveImp>([this] { return m_store.get(); });
        Registry::instance().put<BoxDataHive>(m_hive, {}, true);
        return finish(m_hive->initHiveOrder());
    }
    void closeOfflineStore()
    {
        m_store->close();
        m_store.reset();
    }

    /// The offline screen of store 101 with two products of the copied catalogue in its grid.
    CreateOrderCtrlImp *openedOffline()
    {
        CreateOrderCtrlImp *c = opened();
        if (c) {
            showProducts(*c,
                {product(1201, QStringLiteral("Cà phê sữa đá"), 29000, 8),
                    product(1202, QStringLiteral("Trà đào cam sả"), 35000, 8)});
        }
        return c;
    }

    QList<std::shared_ptr<OrderModelOffline>> storedBills() const
    {
        QList<std::shared_ptr<OrderModelOffline>> out;
        for (const QVariant &v : m_hive->orderBox()->values())
            out << v.value<std::shared_ptr<OrderModelOffline>>();
        std::sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a->code2 < b->code2; });
        return out;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startCase()); }
    void init()
    {
        QVERIFY(m_dir.isValid());
        startTest();
        SessionFixture::setNetwork(false);
        QVERIFY(openOfflineStore());
    }
    void cleanup()
    {
        endTest();
        SessionFixture::setNetwork(true);
        closeOfflineStore();
        m_hive.reset();
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    // GIVEN a cashier offline WHEN two bills are saved and paid on the screen
    // THEN they are "DH1" and "DH2", in the boxes with their lines and payment, waiting to be sent
    void billsSavedOfflineAreNumberedAndStored()
    {
        CreateOrderCtrlImp *c = openedOffline();
        QVERIFY(c);
        c->selectProduct(0);
        c->selectProduct(1);
        c->selectProduct(1);
        c->setDescription(QStringLiteral("Ít đá"));
        const double first = c->totalAmount();
        c->save();
        QTRY_VERIFY(!c->isSaving());
        QCOMPARE(snackBars().last().first, QStringLiteral("Lưu đơn hàng thành công"));
        QVERIFY(c->state().listProductOrder.isEmpty()); // the screen is ready for the next sale

        // The grid is refilled from the copied catalogue after a sale.
        showProducts(*c, {product(1203, QStringLiteral("Bánh mì thịt"), 25000, 8)});
        c->selectProduct(0);
        c->pay();
        QTRY_VERIFY(!sheets().isEmpty() && sheets().last() == QStringLiteral("PayBottomSheet.qml"));
        QVERIFY(closeSheet(sheetPayment(QStringLiteral("Tiền mặt"), 50000)));
        QTRY_VERIFY(!c->isSaving());
        QCOMPARE(snackBars().last().first, QStringLiteral("Tạo đơn hàng thành công"));

        QVERIFY(creates().isEmpty()); // nothing went to the back-end
        // Nor did the screen ask it for products to get ready for the next sale.
        QVERIFY(server.requestsTo(QStringLiteral("/api/client/page/product/get-with-paging")).isEmpty());
        const auto bills = storedBills();
        QCOMPARE(bills.size(), 2);
        QCOMPARE(bills.at(0)->code2, QStringLiteral("DH1"));
        QCOMPARE(bills.at(1)->code2, QStringLiteral("DH2"));
        QCOMPARE(c->createOrderOffCtrl().numberBillOffline(), 2);
        const QList<qint64> statuses{bills.at(0)->status, bills.at(1)->status};
        QCOMPARE(statuses, QList<qint64>({0, 1}));
        QCOMPARE(bills.at(0)->totalAmount, first);
        QCOMPARE(bills.at(0)->description, QStringLiteral("Ít đá"));
        for (const auto &bill : bills) {
            QCOMPARE(bill->active, qint64(1));
            QCOMPARE(bill->comId, qint64(101));
            const auto lines = offlinetest::recordsOfBill<OrderProductOffline>(*m_hive->orderProductBox(), *bill->id);
            QCOMPARE(lines.size(), bill == bills.at(0) ? 2 : 1);
            QCOMPARE(bill->products.size(), lines.size());
            const auto payments = offlinetest::recordsOfBill<PaymentOffline>(*m_hive->orderPaymentBox(), *bill->id);
            QCOMPARE(payments.size(), 1);
        }
        const auto paid = offlinetest::recordsOfBill<PaymentOffline>(*m_hive->orderPaymentBox(), *bills.at(1)->id);
        QCOMPARE(paid.first()->paymentMethod, std::optional<QString>(QStringLiteral("Tiền mặt")));
        QCOMPARE(paid.first()->amount, 50000.0);

        // AND the bills are still there after a restart of the store
        closeOfflineStore();
        QVERIFY(openOfflineStore());
        const auto again = storedBills();
        QCOMPARE(again.size(), 2);
        QCOMPARE(again.at(0)->code2, QStringLiteral("DH1"));
        QCOMPARE(again.at(1)->code2, QStringLiteral("DH2"));
        QCOMPARE(
            offlinetest::recordsOfBill<OrderProductOffline>(*m_hive->orderProductBox(), *again.at(0)->id).size(), 2);
        QCOMPARE(offlinetest::recordsOfBill<PaymentOffline>(*m_hive->orderPaymentBox(), *again.at(1)->id).size(), 1);
    }

    // GIVEN a store with VAT by line, no order discount and the kitchen display WHEN the screen
    // starts offline THEN those settings apply, and the stored bill carries them
    void theStoresSettingsApplyOffline()
    {
        DisplayConfigModel kitchen;
        kitchen.code = QStringLiteral("KITCHEN");
        kitchen.active = true;
        QVERIFY(AppInfor::instance().updateDisplayConfig({kitchen}));
        s->company->invoiceType = 1;
        s->company->discountType = 1;
        QVERIFY(AppInfor::instance().saveLastCompany());

        CreateOrderCtrlImp *c = openedOffline();
        QVERIFY(c);
        QCOMPARE(c->typeInv(), 1);
        QVERIFY(c->isKitchen());
        QVERIFY(!c->isDiscountOrder());
        QVERIFY(c->isDiscountProduct());

        c->selectVatRate(8);
        c->selectProduct(0);
        QCOMPARE(c->vatRateLine().value(QStringLiteral("shown")), QVariant(true));
        c->save();
        QTRY_VERIFY(!c->isSaving());
        const auto bills = storedBills();
        QCOMPARE(bills.size(), 1);
        QCOMPARE(bills.first()->typeInv, qint64(1));
        QCOMPARE(bills.first()->vatRate, qint64(8)); // the bill's rate, not "no VAT" (-1)
        QCOMPARE(bills.first()->vatAmount, 2320.0);
        QCOMPARE(bills.first()->totalAmount, 31320.0);
    }

    void aDoubleTapStoresOneBill()
    {
        CreateOrderCtrlImp *c = openedOffline();
        QVERIFY(c);
        c->selectProduct(0);
        c->save();
        c->save();
        c->pay();
        QTRY_VERIFY(!c->isSaving());
        QCOMPARE(storedBills().size(), 1);
        QCOMPARE(storedBills().first()->code2, QStringLiteral("DH1"));
    }

    // GIVEN a bill stored offline WHEN it is stored again (edited) THEN it keeps its number and
    // the store's counter does not move
    void aStoredBillStoredAgainKeepsItsNumber()
    {
        CreateOrderCtrlImp *c = openedOffline();
        QVERIFY(c);
        c->selectProduct(0);
        c->save();
        QTRY_VERIFY(!c->isSaving());
        const auto stored = storedBills();
        QCOMPARE(stored.size(), 1);

        OrderModelBE again = mapToOrderModelBE(*stored.first());
        again.code2.clear(); // as the screen builds it
        again.description = QStringLiteral("Thêm một ly mang về");
        const auto printed = finish(c->createOrderOffCtrl().createOrderOff(again, true));
        QVERIFY(printed);
        QCOMPARE(printed->code, std::optional<QString>(QStringLiteral("DH1")));
        const auto bills = storedBills();
        QCOMPARE(bills.size(), 1);
        QCOMPARE(bills.first()->id, stored.first()->id);
        QCOMPARE(bills.first()->code2, QStringLiteral("DH1"));
        QCOMPARE(bills.first()->description, QStringLiteral("Thêm một ly mang về"));
        OrderUtilsDbRepository numbers(*m_hive);
        QCOMPARE(numbers.getOrderLatestCode2(101).data, std::optional<qint64>(1));
    }

    // GIVEN a bill the back-end keeps (its id is no offline bill's) WHEN it is saved offline
    // THEN it is refused: stored, it could overwrite an offline bill and be sent twice
    void aBackEndBillIsNotStoredOffline()
    {
        CreateOrderCtrlImp *c = openedOffline();
        QVERIFY(c);
        c->selectProduct(0);
        c->save();
        QTRY_VERIFY(!c->isSaving());
        const auto local = storedBills();
        QCOMPARE(local.size(), 1);

        OrderModelBE online;
        online.comId = 101;
        online.id = *local.first()->id + 1;
        online.customerName = QStringLiteral("Khách lẻ");
        QTest::ignoreMessage(QtWarningMsg, "an offline save of a bill the back-end keeps was refused");
        QVERIFY(!finish(c->createOrderOffCtrl().createOrderOff(online, true)));
        // Nor one whose id is an offline bill of another store.
        online.comId = 102;
        online.id = local.first()->id;
        QTest::ignoreMessage(QtWarningMsg, "an offline save of a bill the back-end keeps was refused");
        QVERIFY(!finish(c->createOrderOffCtrl().createOrderOff(online, true)));
        QCOMPARE(snackBars().last(),
            std::make_pair(
                tr_(QStringLiteral("Đơn hàng đã lưu trên máy chủ chỉ sửa được khi có mạng")), QVariant(false)));
        const auto bills = storedBills();
        QCOMPARE(bills.size(), 1);
        QCOMPARE(bills.first()->comId, qint64(101));
        QCOMPARE(bills.first()->customerName, local.first()->customerName);
    }

    // GIVEN the store's counter damaged on disk WHEN a bill is saved offline
    // THEN nothing is stored, the cart stays and the cashier is told why
    void aRefusedSaveKeepsTheCart()
    {
        {
            CreateOrderOfflineRepository repo(*m_hive, Clock::instance());
            auto bill = std::make_shared<OrderModelOffline>();
            bill->comId = 101;
            QVERIFY(finish(repo.importBillOfflineDb(bill, {}, std::make_shared<PaymentOffline>())).ok());
        }
        closeOfflineStore();
        QVERIFY(qorvtest::tamper(
            m_dir.path(), "UPDATE entries SET value = x'09' WHERE box = 'OrderUtilsAdaptertillorav.2.7.2'"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("entry 1 unreadable")));
        QVERIFY(openOfflineStore());

        CreateOrderCtrlImp *c = openedOffline();
        QVERIFY(c);
        c->selectProduct(0);
        c->selectProduct(1);
        const QByteArrayList cart = cartTexts(*c);
        QTest::ignoreMessage(QtWarningMsg, "the offline counter of store 101 cannot be read");
        QTest::ignoreMessage(QtWarningMsg, "an offline bill was not saved: its number cannot be taken");
        QTest::ignoreMessage(QtWarningMsg, "an offline bill was refused by the store");
        c->save();
        QTRY_VERIFY(!c->isSaving());

        QCOMPARE(storedBills().size(), 1); // only the one stored before
        QCOMPARE(cartTexts(*c), cart);
        const auto last = snackBars().last();
        QCOMPARE(last.first,
            QStringLiteral("Mã lỗi :") + tr_(QStringLiteral("Không đọc được số thứ tự đơn offline: dữ liệu bị hỏng")));
        QCOMPARE(last.second, QVariant(false));
        QVERIFY(c->listTypePrint().isEmpty());
    }
};

QTEST_MAIN(TestOfflineSave)
#include "tst_offlinesave.moc"
