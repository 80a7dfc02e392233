// The offline copy kept by the offline data controller: pulled from the stand-in's three
// "get-all-for-offline" lists into the boxes (with the walk-in customer's id), pulled again without
// doubling, cancelled by the purge of a logout, and read back offline into the create-order screen.
#include "createorder/controller/getdatactrl.h"
#include "createorder/subcontroller/createorderoffctrimp.h"
#include "data/boxdatahiveimp.h"

#include "env/envswitcher.h"
#include "request/baserequest.h"
#include "session/appbox/sessionkeys.h"
#include "standinbackend.h"

#include <QSignalSpy>
#include <QTest>

#include "createordertesthelpers.h"
#include "demologin.h"

using namespace qorv;
using namespace qorv::test;

namespace {
constexpr qint64 kCafe = 101;

QList<qint64> intKeys(const Box &box)
{
    QList<qint64> out;
    for (const BoxKey &k : box.keys())
        out.append(k.toInt());
    return out;
}
} // namespace

class TestOfflinePull : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<CartSession> session;
    std::shared_ptr<BoxDataHiveImp> hive;

    /// The café's session with the offline boxes open in its local store.
    void openSession()
    {
        session = std::make_unique<CartSession>(kCafe);
        const QString token = server.login(cafeOwner().user, kCafe);
        QVERIFY(!token.isEmpty());
        QVERIFY(session->fx->box->put(SessionKeys::token, token));
        QVERIFY(session->fx->box->put(SessionKeys::comId, kCafe));
        LocalStore *store = session->fx->store.get();
        hive = std::make_shared<BoxDataHiveImp>([store] { return store; });
        QVERIFY(finish(hive->initHiveOrder()));
        Registry::instance().put<BoxDataHive>(hive, {}, true);
    }

    void pull()
    {
        GetDataCtrl pulling(nullptr);
        finish(pulling.getAllFromBE());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(Assets::loadTranslations());
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }
    void init()
    {
        server.reset();
        AppConfig::instance().setIsOffline(false);
        openSession();
    }
    void cleanup()
    {
        AppConfig::instance().setIsOffline(false);
        hive.reset();
        session.reset();
    }

    void thePullFillsTheThreeBoxes()
    {
        pull();
        // Every product unit of the café (its default products too), by product-unit id.
        const QList<qint64> products = intKeys(*hive->productBox());
        QVERIFY(products.contains(11));
        QVERIFY(products.contains(22));
        QVERIFY(products.contains(901));  // "SPCK"
        QVERIFY(!products.contains(961)); // the fuel store's
        const auto coffee = hive->productBox()->getRecord<ProductOffline>(22);
        QVERIFY(coffee);
        QCOMPARE(coffee->productName, QStringLiteral("Cà phê sữa đá"));
        QCOMPARE(coffee->barcode, QStringLiteral("8938505970021"));
        QCOMPARE(coffee->comId, kCafe);
        QVERIFY(!coffee->groups.isEmpty());
        QCOMPARE(coffee->groups.first()->id, 1);
        QCOMPARE(intKeys(*hive->productGroupBox()).size(), 6);
        const auto group = hive->productGroupBox()->getRecord<ProductGroupOffline>(1);
        QVERIFY(group && group->createTime);
        // Customers by id, without the suppliers.
        const QList<qint64> customers = intKeys(*hive->customerBox());
        QVERIFY(customers.contains(1));
        QVERIFY(customers.contains(2));
        QVERIFY(!customers.contains(5)); // a supplier
        QCOMPARE(hive->customerBox()->getRecord<CustomerBo>(2)->phoneNumber, QStringLiteral("0912345678"));
        QCOMPARE(AppBox::integer(session->fx->box->get(SessionKeys::buyerDefaultId)), std::optional<qint64>(1));
    }

    void pullingTwiceKeepsOneRecordPerKey()
    {
        pull();
        const qsizetype products = hive->productBox()->length();
        const qsizetype groups = hive->productGroupBox()->length();
        const qsizetype customers = hive->customerBox()->length();
        pull();
        QCOMPARE(hive->productBox()->length(), products);
        QCOMPARE(hive->productGroupBox()->length(), groups);
        QCOMPARE(hive->customerBox()->length(), customers);
    }

    void thePurgeCancelsARunningPull()
    {
        GetDataCtrl pulling(nullptr);
        QSignalSpy finished(&pulling, &GetDataCtrl::pullFinished);
        pulling.getAllFromBE(); // its first request is on its way
        QVERIFY(!pulling.cancelTokens().isEmpty());
        // A logout purges the boxes while the answer is still to come.
        QVERIFY(finish(hive->deleteBox()));
        QVERIFY(finished.wait(5000));
        QCOMPARE(hive->productBox()->length(), 0);
        QCOMPARE(hive->productGroupBox()->length(), 0);
        QCOMPARE(hive->customerBox()->length(), 0);
        QVERIFY(!session->fx->box->containsKey(SessionKeys::buyerDefaultId));
    }

    void offlineTheCreateOrderScreenIsFilledFromTheCopy()
    {
        pull();
        AppConfig::instance().setIsOffline(true);
        auto c = session->controller();
        c->createOrderOffCtrl().createDataCtrl();
        GetDataCtrl *data = c->createOrderOffCtrl().dataCtrl();
        QVERIFY(data);
        QCOMPARE(Registry::instance().find<GetDataCtrl>(), data);

        // The grid: the café's products without its default ones.
        QList<qint64> grid;
        for (const auto &line : c->state().listProduct) {
            QVERIFY(!line->isDefault);
            grid << line->productProductUnitId;
        }
        QVERIFY(grid.contains(11));
        QVERIFY(grid.contains(22));
        QVERIFY(!grid.contains(900));
        QVERIFY(!grid.contains(961));
        // The tabs: "Tất cả" and the café's groups.
        QCOMPARE(c->listCategory().size(), 1 + 6);
        QVERIFY(!c->listCategory().first().id);
        // The three carriers, the order discount's included.
        QCOMPARE(c->state().productVoucher.productCode, QStringLiteral("SP1"));
        QCOMPARE(c->state().productDiscountOrder.productCode, QStringLiteral("SPCK"));
        QCOMPARE(c->state().productDiscountOrder.productProductUnitId, 911);
        QCOMPARE(c->productTaxReduction().productCode, QStringLiteral("SPGC"));
        // The walk-in customer from the stored id.
        QCOMPARE(c->customerDefault().id, 1);
        QCOMPARE(c->customerDefault().name, QStringLiteral("Khách lẻ"));

        // The search and the group tabs read the copy.
        c->functionSearch(QStringLiteral("SỮA ĐÁ"));
        QTRY_VERIFY(!c->state().listProduct.isEmpty());
        for (const auto &line : c->state().listProduct)
            QVERIFY2(line->productName.toLower().contains(QStringLiteral("sữa đá"))
                    || line->barcode.toLower().contains(QStringLiteral("sữa đá")),
                qPrintable(line->productName));
        QCOMPARE(data->requestOffline().key, QStringLiteral("SỮA ĐÁ"));
    }

    void offlineWithoutAStoredIdTheCopysWalkInCustomer()
    {
        pull();
        QVERIFY(session->fx->box->remove(SessionKeys::buyerDefaultId));
        AppConfig::instance().setIsOffline(true);
        auto c = session->controller();
        c->createOrderOffCtrl().createDataCtrl();
        QCOMPARE(c->customerDefault().id, 1);
        QCOMPARE(c->customerDefault().code, QStringLiteral("KH1"));
    }
};

QTEST_MAIN(TestOfflinePull)
#include "tst_offlinepull.moc"
