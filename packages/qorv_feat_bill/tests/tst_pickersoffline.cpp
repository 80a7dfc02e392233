// The product-group page and the customer picker without a network: both read the offline copy
// that the pull from the stand-in stored (groups by name without diacritics, ten at most;
// customers newest first, twenty at most, never the walk-in "KH1"), search it, ask nothing of the
// back-end, and a copy that cannot be read keeps the groups and says why for the customers. The
// selling screen offers no "Thêm sản phẩm" entry offline.
#include "createorder/controller/getdatactrl.h"
#include "createorder/subcontroller/createorderoffctrimp.h"
#include "data/boxdatahiveimp.h"
#include "picker/categoryholder.h"
#include "picker/controller/categoryctrlimp.h"
#include "picker/controller/selectcustomerctrl.h"
#include "picker/selectcustomerholder.h"

#include "env/envswitcher.h"
#include "platform/store/box.h"
#include "request/baserequest.h"
#include "session/appbox/sessionkeys.h"
#include "standinbackend.h"

#include <QAbstractItemModelTester>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "createordertesthelpers.h"

using namespace qorv;
using namespace qorv::test;

namespace {
constexpr qint64 kCafe = 101;
const QString kGroupPage = QStringLiteral("/api/client/page/product-group/get-with-paging");
const QString kCustomers = QStringLiteral("/api/client/page/customer/get-all-with-paging");

/// KH`from` down to KH`to`.
QStringList codesDown(int from, int to)
{
    QStringList out;
    for (int i = from; i >= to; --i)
        out << QStringLiteral("KH%1").arg(i);
    return out;
}

/// The seed's date text at `minute` past eight on one day (the stand-in answers it as ISO).
QString updatedAt(int minute)
{
    return QStringLiteral("2026-12-01 08:%1:00").arg(minute, 2, 10, QLatin1Char('0'));
}

/// Twelve groups, coded NH01..NH12 in this order.
const QStringList kGroupNames{
    "Trà sữa", "Cà phê", "Đồ uống", "Bánh ngọt", "Ăn vặt", "Kem", "Sinh tố", "Nước ép", "Yaourt", "Xôi", "Lẩu", "Mì"};
} // namespace

class TestPickersOffline : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<CartSession> s;
    std::shared_ptr<BoxDataHiveImp> hive;
    std::unique_ptr<CategoryHolder> categoryHolder;
    std::unique_ptr<SelectCustomerHolder> customerHolder;

    /// The café's groups on the stand-in replaced by kGroupNames.
    void seedGroups()
    {
        backend::Collection *groups = server.collection(QStringLiteral("product_group"));
        QVERIFY(groups);
        groups->clear();
        for (int i = 0; i < kGroupNames.size(); ++i) {
            groups->insert({{"id", i + 1}, {"comId", kCafe}, {"name", kGroupNames.at(i)},
                {"code", QStringLiteral("NH%1").arg(i + 1, 2, 10, QLatin1Char('0'))}});
        }
    }
    /// The café's customers on the stand-in: KH2..KH26 updated at minutes 2..26 (a greater number
    /// is newer; `undated` has no update time), and the walk-in "KH1" updated at `walkInMinute`.
    void seedCustomers(int walkInMinute, const QString &undated = {})
    {
        backend::Collection *book = server.collection(QStringLiteral("customer"));
        QVERIFY(book);
        book->clear();
        auto one = [&](int id, const QString &name, int minute) {
            const QString code = QStringLiteral("KH%1").arg(id);
            QJsonObject r{{"id", id}, {"comId", kCafe}, {"code", code}, {"name", name}, {"type", 1},
                {"phoneNumber", QStringLiteral("09000000%1").arg(id, 2, 10, QLatin1Char('0'))},
                {"taxCode", QStringLiteral("03000000%1").arg(id, 2, 10, QLatin1Char('0'))}};
            if (code != undated)
                r.insert(QStringLiteral("updateTime"), updatedAt(minute));
            book->insert(r);
        };
        one(1, QStringLiteral("Khách lẻ"), walkInMinute);
        for (int i = 2; i <= 26; ++i)
            one(i, QStringLiteral("Khách %1").arg(i), i);
    }
    /// The pull an online start runs, then the network gone.
    void pullThenGoOffline()
    {
        GetDataCtrl pulling(nullptr);
        finish(pulling.getAllFromBE());
        QVERIFY(hive->productGroupBox()->length() > 0);
        QVERIFY(hive->customerBox()->length() > 0);
        SessionFixture::setNetwork(false);
        QVERIFY(AppConfig::instance().isOffline());
    }

    /// The pages' controllers as the sheets get them: offline the first list is read at once.
    CategoryCtrl *openCategory()
    {
        categoryHolder = std::make_unique<CategoryHolder>();
        categoryHolder->componentComplete();
        return categoryHolder->controller();
    }
    SelectCustomerCtrl *openCustomers()
    {
        customerHolder = std::make_unique<SelectCustomerHolder>();
        customerHolder->componentComplete();
        return customerHolder->controller();
    }
    [[nodiscard]] qsizetype pickerRequests() const
    {
        return server.requestsTo(kGroupPage).size() + server.requestsTo(kCustomers).size();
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
        SessionFixture::setNetwork(true);
        s = std::make_unique<CartSession>(kCafe);
        QVERIFY(s->fx->box->put(SessionKeys::token, server.login(QStringLiteral("minhkhoa"), kCafe)));
        QVERIFY(s->fx->box->put(SessionKeys::comId, kCafe));
        LocalStore *store = s->fx->store.get();
        hive = std::make_shared<BoxDataHiveImp>([store] { return store; });
        QVERIFY(finish(hive->initHiveOrder()));
        Registry::instance().put<BoxDataHive>(hive, {}, true);
    }
    void cleanup()
    {
        SessionFixture::setNetwork(true);
        UiBus::instance().reset();
        categoryHolder.reset();
        customerHolder.reset();
        hive.reset();
        s.reset();
    }

    // ---- the group page ----

    // Ten groups at most, in the copy's order (name without diacritics, A before Z), filtered by
    // name or code regardless of case; the search keeps that order.
    void groupsFromTheCopy_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("the first ten") << QString()
                                       << QStringList{"Ăn vặt", "Bánh ngọt", "Cà phê", "Đồ uống", "Kem", "Lẩu", "Mì",
                                              "Nước ép", "Sinh tố", "Trà sữa"};
        QTest::newRow("by name, any case") << QStringLiteral("TRÀ") << QStringList{"Trà sữa"};
        QTest::newRow("by a part of names") << QStringLiteral("ng") << QStringList{"Bánh ngọt", "Đồ uống"};
        QTest::newRow("by code") << QStringLiteral("nh1") << QStringList{"Lẩu", "Mì", "Xôi"};
        QTest::newRow("none") << QStringLiteral("xyz") << QStringList();
    }
    void groupsFromTheCopy()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, shown);
        seedGroups();
        pullThenGoOffline();
        const qsizetype asked = pickerRequests();
        CategoryCtrl *c = openCategory();
        QVERIFY(c);
        QAbstractItemModelTester tester(c->listProductGroupModel());
        QCOMPARE(c->listProductGroup().size(), 10);
        QCOMPARE(c->requestOffline().pageSize, 10);
        finish(c->functionSearch(key));
        QCOMPARE(c->requestOffline().key, key);
        QCOMPARE(namesOf(c->listProductGroup()), shown);
        // A group of the copy keeps its id and code, so choosing it selects the screen's tab.
        for (const ProductGroups &g : c->listProductGroup()) {
            QVERIFY(g.id);
            QCOMPARE(g.name, kGroupNames.at(int(*g.id - 1)));
        }
        finish(c->onLoadMore()); // nothing more offline
        QCOMPARE(namesOf(c->listProductGroup()), shown);
        QVERIFY(!c->isLoadingMore());
        finish(c->onRefresh());
        QVERIFY(!c->isRefreshing());
        QCOMPARE(pickerRequests(), asked);
    }

    // A copy that cannot be read leaves the groups shown, without a message.
    void aGroupReadThatFailsKeepsTheList()
    {
        seedGroups();
        pullThenGoOffline();
        CategoryCtrl *c = openCategory();
        QCOMPARE(c->listProductGroup().size(), 10);
        UiBus::instance().clearHistory();
        hive->productGroupBox()->close();
        finish(c->functionSearch(QStringLiteral("trà")));
        QCOMPARE(c->listProductGroup().size(), 10);
        QCOMPARE(countShown(QStringLiteral("snackbar")), 0);
    }

    // Choosing a group of the copy closes the page with its id.
    void aGroupOfTheCopyIsChosen()
    {
        seedGroups();
        pullThenGoOffline();
        CategoryCtrl *c = openCategory();
        QSignalSpy closed(c, &CategoryCtrl::closeRequested);
        c->tapGroup(2); // "Cà phê"
        c->applyChoice();
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.first().first().value<QVariant>().toLongLong(), 2);
    }

    // ---- the customer picker ----

    // Twenty customers at most, newest update first (those without one last), by name, phone,
    // code or tax code regardless of case, the text trimmed; never the walk-in "KH1".
    void customersFromTheCopy_data()
    {
        QTest::addColumn<int>("walkInMinute");
        QTest::addColumn<QString>("undated");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("the twenty newest") << 0 << QString() << QString() << codesDown(26, 7);
        QTest::newRow("the walk-in among them is left out") << 59 << QString() << QString() << codesDown(26, 8);
        QTest::newRow("by name, any case") << 59 << QString() << QStringLiteral("KHÁCH 1") << codesDown(19, 10);
        QTest::newRow("by phone") << 0 << QString() << QStringLiteral("0900000012") << QStringList{"KH12"};
        QTest::newRow("by tax code") << 0 << QString() << QStringLiteral("0300000007") << QStringList{"KH7"};
        QTest::newRow("by code, trimmed")
            << 0 << QString() << QStringLiteral("  kh2 ") << (codesDown(26, 20) << QStringLiteral("KH2"));
        QTest::newRow("the walk-in's own code") << 59 << QString() << QStringLiteral("KH1") << codesDown(19, 10);
        QTest::newRow("the walk-in's own name") << 59 << QString() << QStringLiteral("khách lẻ") << QStringList();
        QTest::newRow("without an update time last")
            << 0 << QStringLiteral("KH23") << QStringLiteral("kh2")
            << QStringList{"KH26", "KH25", "KH24", "KH22", "KH21", "KH20", "KH2", "KH23"};
        QTest::newRow("none") << 0 << QString() << QStringLiteral("xyz") << QStringList();
    }
    void customersFromTheCopy()
    {
        QFETCH(int, walkInMinute);
        QFETCH(QString, undated);
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        seedCustomers(walkInMinute, undated);
        pullThenGoOffline();
        const qsizetype asked = pickerRequests();
        SelectCustomerCtrl *c = openCustomers();
        QVERIFY(c);
        QAbstractItemModelTester tester(c->listCustomerModel());
        QCOMPARE(c->requestOffline().pageSize, 20);
        if (!search.isEmpty()) {
            QCOMPARE(c->listCustomer().size(), walkInMinute > 26 ? 19 : 20);
            finish(c->functionSearch(search));
            QCOMPARE(c->requestOffline().key, search.trimmed());
        }
        QCOMPARE(codesOf(c->listCustomer()), shown);
        QVERIFY(!codesOf(c->listCustomer()).contains(QStringLiteral("KH1")));
        // Load more does nothing offline; pull-to-refresh ends; the back-end is never asked.
        finish(c->onLoadMore());
        QCOMPARE(codesOf(c->listCustomer()), shown);
        QCOMPARE(c->page, 0);
        QVERIFY(!c->isLoadingMore());
        finish(c->onRefresh());
        QVERIFY(!c->isRefreshing());
        QCOMPARE(pickerRequests(), asked);
        QCOMPARE(countShown(QStringLiteral("snackbar")), 0);
    }

    // The tapped customer of the copy closes the picker with its record.
    void aCustomerOfTheCopyIsChosen()
    {
        seedCustomers(0);
        pullThenGoOffline();
        SelectCustomerCtrl *c = openCustomers();
        QSignalSpy closed(c, &SelectCustomerCtrl::closeRequested);
        c->tapCustomer(0);
        QCOMPARE(closed.size(), 1);
        const auto picked = closed.first().first().value<QVariant>().value<CustomerResponse>();
        QCOMPARE(picked.id, 26);
        QCOMPARE(picked.code, QStringLiteral("KH26"));
        QCOMPARE(picked.name, QStringLiteral("Khách 26"));
        QCOMPARE(picked.phoneNumber, QStringLiteral("0900000026"));
        QCOMPARE(picked.taxCode, QStringLiteral("0300000026"));
    }

    // A copy that cannot be read says so in an error snack bar, "Mã lỗi :" and the failure; the
    // list keeps what it showed.
    void aCustomerReadThatFailsSaysWhy_data()
    {
        QTest::addColumn<bool>("atOpening");
        QTest::newRow("when the picker opens") << true;
        QTest::newRow("at a search") << false;
    }
    void aCustomerReadThatFailsSaysWhy()
    {
        QFETCH(bool, atOpening);
        seedCustomers(0);
        pullThenGoOffline();
        SelectCustomerCtrl *c = nullptr;
        if (!atOpening) {
            c = openCustomers();
            QCOMPARE(c->listCustomer().size(), 20);
        }
        UiBus::instance().clearHistory();
        hive->customerBox()->close();
        if (atOpening) {
            c = openCustomers();
        } else {
            finish(c->functionSearch(QString())); // an empty text keeps the list until the answer
        }
        QCOMPARE(c->listCustomer().size(), atOpening ? 0 : 20);
        const auto bars = snackBars();
        QCOMPARE(bars.size(), 1);
        QVERIFY2(bars.first().first.startsWith(QStringLiteral("Mã lỗi :")), qPrintable(bars.first().first));
        QVERIFY(bars.first().first.size() > QStringLiteral("Mã lỗi :").size());
        QCOMPARE(bars.first().second, QVariant(false));
    }

    // ---- the selling screen ----

    // Offline the grid holds the copied products only; online the "Thêm sản phẩm" entry leads.
    void noAddProductEntryOffline_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("online") << true;
        QTest::newRow("offline") << false;
    }
    void noAddProductEntryOffline()
    {
        QFETCH(bool, online);
        auto c = s->controller();
        SessionFixture::setNetwork(online);
        showProducts(*c,
            {product(1201, QStringLiteral("Cà phê sữa đá"), 29000), product(1202, QStringLiteral("Trà đào"), 35000)});
        QCOMPARE(c->listProductModel()->count(), online ? 3 : 2);
        QCOMPARE(c->listProductModel()->lineAt(0)->isAddProduct, online);
        for (int row = 1; row < c->listProductModel()->count(); ++row)
            QVERIFY(!c->listProductModel()->lineAt(row)->isAddProduct);
    }

    // The offline start fills the grid from the copy, without the entry.
    void theOfflineStartShowsNoAddProductEntry()
    {
        seedGroups();
        pullThenGoOffline();
        auto c = s->controller();
        c->createOrderOffCtrl().createDataCtrl();
        QVERIFY(c->listProductModel()->count() > 0);
        QCOMPARE(c->listProductModel()->count(), c->state().listProduct.size());
        for (int row = 0; row < c->listProductModel()->count(); ++row)
            QVERIFY(!c->listProductModel()->lineAt(row)->isAddProduct);
        // The group tabs: "Tất cả" first, then ten of the copy's groups.
        QCOMPARE(c->listCategory().size(), 1 + 10);
        QVERIFY(!c->listCategory().first().id);
    }
};

QTEST_MAIN(TestPickersOffline)
#include "tst_pickersoffline.moc"
