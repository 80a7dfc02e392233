// The product-group page and the customer picker as the selling screen opens them, in a window
// with the overlay, driven by their objectNames as a cashier taps and types, at a phone and a
// desktop size, against the stand-in; no QML warning is allowed.

#include "createorder/subcontroller/customerandcategoryhanlingctrl.h"
#include "picker/controller/categoryctrl.h"
#include "picker/controller/selectcustomerctrl.h"
#include "utils/routepageorder.h"

#include "env/envswitcher.h"
#include "platform/router/pendingscreen.h"
#include "request/baserequest.h"
#include "standinbackend.h"
#include "utils/tapguard.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "createordertesthelpers.h"
#include "pagesuite.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_BillPlugin)

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
const QString kGroupPage = QStringLiteral("/api/client/page/product-group/get-with-paging");
const QString kCustomers = QStringLiteral("/api/client/page/customer/get-all-with-paging");
const QString kProducts = QStringLiteral("/api/client/page/product/get-with-paging");

} // namespace

class TestPickerPages : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<CartSession> s;
    std::unique_ptr<PageHarness> ui;

    /// The selling screen's controller with the café's group tabs loaded.
    std::unique_ptr<CreateOrderCtrlImp> sellingScreen()
    {
        auto c = s->controller();
        c->setPageCheck({}); // the pages are built: they open for real
        finish(c->customerAndCategoryHanlingCtrl().getListCategory());
        return c;
    }
    QString chipText(int row) const
    {
        return PageHarness::textOf(ui->item(QStringLiteral("categoryPage_group_%1_chip_button_label").arg(row)));
    }
    bool chipSelected(int row) const
    {
        QQuickItem *chip = ui->item(QStringLiteral("categoryPage_group_%1_chip").arg(row));
        return chip && chip->property("isSelected").toBool();
    }
    QStringList customerNames() const
    {
        QStringList out;
        for (int i = 0; i < 40; ++i) {
            QQuickItem *row = ui->item(QStringLiteral("selectCustomerPage_customer_%1_name").arg(i));
            if (!row)
                break;
            out << PageHarness::textOf(row);
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        server.reset();
        s = std::make_unique<CartSession>();
        s->fx->box->put(SessionKeys::token, server.login(QStringLiteral("minhkhoa"), 101));
        Router::instance().addRoutes(
            {PendingScreen::route(SelectCustomerCtrl::customerRoute, QStringLiteral("home_customer")),
                PendingScreen::route(SelectCustomerCtrl::customerDetailRoute, QStringLiteral("Chi tiết khách hàng"))});
        TapGuard::shared().reset();
        ui->warnings.clear();
    }
    void cleanup()
    {
        UiBus::instance().reset();
        QTest::qWait(20);
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    void sizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << kPhone;
        QTest::newRow("desktop") << kDesktop;
    }

    // GIVEN the café's groups, WHEN the group icon opens the page on "Bánh ngọt", THEN the chips
    // come Z to A with that one marked; "Áp dụng" without a tap gives it back; tapping "Cà phê" and
    // applying shows that tab and loads its products; "Tất cả" then clears the filter; "Bỏ qua"
    // changes nothing.
    void categoryPage_data() { sizes_data(); }
    void categoryPage()
    {
        QFETCH(QSize, size);
        QVERIFY(ui->showWindow(size));
        auto c = sellingScreen();
        const QList<ProductGroups> &tabs = c->listCategory();
        int cakeTab = -1;
        for (int i = 0; i < tabs.size(); ++i) {
            if (tabs.at(i).name == QStringLiteral("Bánh ngọt"))
                cakeTab = i;
        }
        QVERIFY(cakeTab > 0);
        c->selectFilter(cakeTab);
        QTRY_COMPARE(c->selectedGroupIndex(), cakeTab);
        const qint64 cakeId = *tabs.at(cakeTab).id;

        // Apply without a tap: the group it was opened with.
        c->openCategoryPage();
        QTRY_VERIFY(ui->isShown(QStringLiteral("categoryPage_group_0_chip")));
        QVERIFY(ui->drawn());
        QCOMPARE(PageHarness::textOf(ui->item(QStringLiteral("bottomSheet_title"))), QStringLiteral("Nhóm sản phẩm"));
        QStringList names;
        for (int i = 0; ui->item(QStringLiteral("categoryPage_group_%1_chip").arg(i)); ++i)
            names << chipText(i);
        // Z to A by the names in lower case, letter by letter ("đ" comes after "z").
        QCOMPARE(
            names, (QStringList{"Đồ ăn nhẹ", "Trà & Trà sữa", "Topping", "Sinh tố - Nước ép", "Cà phê", "Bánh ngọt"}));
        const int cakeChip = int(names.indexOf(QStringLiteral("Bánh ngọt")));
        const int coffeeChip = int(names.indexOf(QStringLiteral("Cà phê")));
        QVERIFY(chipSelected(cakeChip));
        QVERIFY(!chipSelected(coffeeChip));
        QCOMPARE(PageHarness::textOf(ui->item(QStringLiteral("categoryPage_apply_label"))), QStringLiteral("Áp dụng"));
        QCOMPARE(PageHarness::textOf(ui->item(QStringLiteral("categoryPage_skip_label"))), QStringLiteral("Bỏ qua"));
        QVERIFY(ui->click(QStringLiteral("categoryPage_apply")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("categoryPage")));
        QCOMPARE(c->groupId(), std::optional<qint64>(cakeId));

        // A tap on "Cà phê", then apply: its tab, and its products asked for.
        c->openCategoryPage();
        QTRY_VERIFY(ui->isShown(QStringLiteral("categoryPage_group_0_chip")));
        QVERIFY(ui->drawn());
        QVERIFY(ui->click(QStringLiteral("categoryPage_group_%1_chip").arg(coffeeChip)));
        QTRY_VERIFY(chipSelected(coffeeChip));
        QVERIFY(!chipSelected(cakeChip));
        QVERIFY(ui->click(QStringLiteral("categoryPage_group_%1_chip").arg(coffeeChip))); // a second tap keeps it
        QVERIFY(chipSelected(coffeeChip));
        server.clearRequests();
        TapGuard::shared().reset();
        QVERIFY(ui->click(QStringLiteral("categoryPage_apply")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("categoryPage")));
        QTRY_COMPARE(c->listCategory().at(c->selectedGroupIndex()).name, QStringLiteral("Cà phê"));
        const qint64 coffeeId = *c->groupId();
        QTRY_VERIFY(!server.requestsTo(kProducts).isEmpty());
        QCOMPARE(server.requestsTo(kProducts).last().queryValue(QStringLiteral("groupId")), QString::number(coffeeId));
        QVERIFY(!Registry::instance().isRegistered<CategoryCtrl>()); // gone with its page

        // "Tất cả" (the first tab, without an id) clears the filter.
        server.clearRequests();
        c->selectFilter(0);
        QTRY_VERIFY(!server.requestsTo(kProducts).isEmpty());
        QVERIFY(!c->groupId());
        QCOMPARE(server.requestsTo(kProducts).last().queryValue(QStringLiteral("groupId")), QString());

        // Skip after a tap: nothing changes.
        c->selectFilter(cakeTab);
        QTRY_COMPARE(c->groupId(), std::optional<qint64>(cakeId));
        c->openCategoryPage();
        QTRY_VERIFY(ui->isShown(QStringLiteral("categoryPage_group_0_chip")));
        QVERIFY(ui->drawn());
        QVERIFY(ui->click(QStringLiteral("categoryPage_group_%1_chip").arg(coffeeChip)));
        QVERIFY(ui->click(QStringLiteral("categoryPage_skip")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("categoryPage")));
        QCOMPARE(c->groupId(), std::optional<qint64>(cakeId));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The search field reloads page 0 with the text (a second after the last key stroke) and the
    // chips follow.
    void categorySearch()
    {
        QVERIFY(ui->showWindow(kDesktop));
        auto c = sellingScreen();
        c->openCategoryPage();
        QTRY_VERIFY(ui->isShown(QStringLiteral("categoryPage_group_5_chip")));
        QVERIFY(ui->drawn());
        QVERIFY(ui->type(QStringLiteral("categoryPage_search_input_field"), QStringLiteral("tra")));
        QTRY_COMPARE(server.requestsTo(kGroupPage).last().queryValue(QStringLiteral("keyword")), QStringLiteral("tra"));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("categoryPage_group_1_chip")));
        QCOMPARE(chipText(0), QStringLiteral("Trà & Trà sữa"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the café's customers, WHEN the customer line opens the picker, THEN it lists them
    // without the walk-in customer, with their phone numbers; a search narrows the list; a tap
    // makes that customer the bill's.
    void customerPicker_data() { sizes_data(); }
    void customerPicker()
    {
        QFETCH(QSize, size);
        QVERIFY(ui->showWindow(size));
        auto c = sellingScreen();
        c->getCustomerItem();
        QTRY_VERIFY(ui->isShown(QStringLiteral("selectCustomerPage_customer_0")));
        QVERIFY(ui->drawn());
        QCOMPARE(PageHarness::textOf(ui->item(QStringLiteral("bottomSheet_title"))), QStringLiteral("Chọn khách hàng"));
        // Store 101's customers of type 1 (the supplier is not one), without "Khách lẻ".
        QCOMPARE(customerNames(),
            (QStringList{"Nguyễn Thị Lan", "Phạm Văn Đức", "Vũ Thị Hồng Nhung", "Trần Thu Trang", "Lê Minh Tuấn",
                "Đặng Thị Hoa"}));
        QCOMPARE(PageHarness::textOf(ui->item(QStringLiteral("selectCustomerPage_customer_0_phone"))),
            QStringLiteral("0912345678"));
        QVERIFY(ui->isShown(QStringLiteral("selectCustomerPage_add")));

        QVERIFY(ui->type(QStringLiteral("selectCustomerPage_search_input_field"), QStringLiteral("Duc")));
        QTRY_COMPARE(customerNames(), (QStringList{"Phạm Văn Đức"}));
        QCOMPARE(server.requestsTo(kCustomers).last().queryValue(QStringLiteral("keyword")), QStringLiteral("Duc"));

        QVERIFY(ui->click(QStringLiteral("selectCustomerPage_customer_0_tap")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("selectCustomerPage")));
        QTRY_COMPARE(c->customer().name, QStringLiteral("Phạm Văn Đức"));
        QCOMPARE(c->state().orderModel.customerId, c->customer().id);
        QVERIFY(!Registry::instance().isRegistered<SelectCustomerCtrl>());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // "+" opens the customer list on a desktop and the customer form on a phone (pending pages for
    // now); a customer added there shows when they close; the picker closed with its close icon
    // changes nothing.
    void customerAdd_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("route");
        QTest::newRow("phone") << kPhone << SelectCustomerCtrl::customerDetailRoute;
        QTest::newRow("desktop") << kDesktop << SelectCustomerCtrl::customerRoute;
    }
    void customerAdd()
    {
        QFETCH(QSize, size);
        QFETCH(QString, route);
        QVERIFY(ui->showWindow(size));
        auto c = sellingScreen();
        c->getCustomerItem();
        QTRY_VERIFY(ui->isShown(QStringLiteral("selectCustomerPage_customer_2")));
        QVERIFY(ui->drawn());
        QVERIFY(ui->click(QStringLiteral("selectCustomerPage_add_tap")));
        QTRY_COMPARE(SessionFixture::route(), route);
        server.collection(QStringLiteral("customer"))
            ->insert({{"id", 30}, {"comId", 101}, {"code", "KH30"}, {"name", "Đặng Minh Anh"}, {"type", 1}});
        Router::instance().back();
        QTRY_COMPARE(customerNames().size(), 7);
        QCOMPARE(customerNames().last(), QStringLiteral("Đặng Minh Anh"));

        QVERIFY(ui->click(QStringLiteral("bottomSheet_close")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("selectCustomerPage")));
        QCOMPARE(c->customer().id, 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // A refused customer page shows its first message in an error snack bar over the picker.
    void customerRefused()
    {
        QVERIFY(ui->showWindow(kPhone));
        auto c = sellingScreen();
        server.addScript(
            Script::on("GET", kCustomers)
                .json(QJsonObject{{"status", false},
                    {"message", QJsonArray{QJsonObject{{"code", "E1"}, {"message", "Không tải được khách hàng"}}}}}));
        UiBus::instance().clearHistory();
        c->getCustomerItem();
        QTRY_VERIFY(ui->isShown(QStringLiteral("selectCustomerPage")));
        QTRY_VERIFY(!snackBars().isEmpty());
        QCOMPARE(snackBars().last().first, QStringLiteral("Không tải được khách hàng"));
        QVERIFY(!ui->isShown(QStringLiteral("selectCustomerPage_customer_0")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestPickerPages)
#include "tst_pickerpages.moc"
