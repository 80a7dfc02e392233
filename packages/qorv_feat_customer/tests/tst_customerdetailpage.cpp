// The customer detail page as the staff use it, over the stand-in: an existing member on a phone
// (title, tabs, balances, the card tab, the action menu), a new customer typed and added through
// the page (the name's error first), a supplier without tabs, the empty and the filled pane of a
// wide window, and the point sheet opened from the menu: points typed on its keypad, confirmed,
// and the new balance on the page. No QML warning is allowed.
#include "changepoint/changepointcontroller.h"
#include "customerdetail/customerdetailctrlimp.h"

#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"

#include "pagesuite.h"
#include "testjson.h"
#include "uibusreader.h"

#include <QJsonObject>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_CustomerPlugin)

using namespace qorv;
using namespace qorv::customer;
using namespace qorv::test;
using backend::Script;

namespace {
constexpr qint64 kCafe = 101;
const QString kPage = QStringLiteral("qrc:/Qorv/Customer/qml/customer/customerdetail/CustomerDetailPage.qml");
const QString kCardKinds = QStringLiteral("/api/client/page/card/get-all");
const QString kDefaultCard = QStringLiteral("/api/client/page/card/get-default/101");
const QString kCreate = QStringLiteral("/api/client/page/customer/create");
const QString kSavePoint = QStringLiteral("/api/client/page/card/save-point");
const QStringList kOwnerCodes{
    QStringLiteral("0301"), QStringLiteral("0302"), QStringLiteral("0303"), QStringLiteral("0304")};

CustomerResponse lan()
{
    return *rec::fromJsonText<CustomerResponse>(
        J("{'id':2,'comId':101,'code':'KH2','name':'Nguyễn Thị Lan','phoneNumber':'0912345678',"
          "'address':'Phường Hồng Hải, TP. Hạ Long','type':1,'active':true,'pointBalance':120,'moneyBalance':150000,"
          "'cardInformation':{'cardId':1,'cardCode':1001,'cardName':'Thẻ Vàng','point':120,'amount':150000,"
          "'redeemValue':1000}}"));
}
} // namespace

class TestCustomerDetailPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<StoreTestSession> s;
    std::unique_ptr<PageHarness> ui;
    ClosingPtr<CustomerDetailCtrlImp> ctrl;

    /// The page for `argument` (a customer, or nothing) at `size`, once its opening is done.
    bool openPage(QSize size, const QVariant &argument = {})
    {
        ui->close();
        AppConfig::instance().setViewSize(size);
        ctrl.reset(new CustomerDetailCtrlImp(argument, Services::process(), s->fx->box));
        ctrl->onInit();
        if (!QTest::qWaitFor([&] { return server.requestsTo(kCardKinds).size() > 0; }, 5000))
            return false;
        if (argument.isValid() && !QTest::qWaitFor([&] { return server.requestsTo(kDefaultCard).size() > 0; }, 5000))
            return false;
        QTest::qWait(30);
        return ui->open(kPage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(ctrl.get())}}, size)
            != nullptr
            && ui->drawn();
    }

    [[nodiscard]] QString valueOf(const QString &name) const
    {
        QQuickItem *i = ui->item(name);
        return i ? i->property("value").toString() : QStringLiteral("<no item>");
    }

    /// The sheet's keypad shown and laid out at the bottom of the window.
    bool keypadReady()
    {
        return QTest::qWaitFor([&] {
            QQuickItem *key = ui->item(QStringLiteral("keypadKey_9"));
            return ui->isShown(QStringLiteral("changePoint_keypad")) && key
                && key->mapToScene(QPointF(0, 0)).y() > ui->window->height() / 2;
        });
    }

    /// The item `name` of a sheet shown and come to rest (the sheet has finished moving in).
    bool sheetShown(const QString &name)
    {
        double lastY = -1;
        return QTest::qWaitFor([&] {
            QQuickItem *i = ui->item(name);
            if (!i || !ui->isShown(name) || i->width() <= 0)
                return false;
            const double y = i->mapToScene(QPointF(0, 0)).y();
            const bool still = y == lastY;
            lastY = y;
            QTest::qWait(20);
            return still;
        });
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }

    void init()
    {
        beginPageTest(*ui);
        s = std::make_unique<StoreTestSession>(server, StoreTestSession::Time::Real);
        s->enterStore(kCafe, QStringLiteral("minhkhoa"));
        StoreTestSession::grant(kOwnerCodes);
        AppConfig::instance().setIsOffline(false);
        server.addScript(Script::on("GET", kCardKinds).json(J("{'status':true,'data':[{'id':1}],'count':1}")).always());
        server.addScript(Script::on("GET", kDefaultCard)
                             .json(J("{'status':true,'data':{'id':3,'name':'Thẻ Thân thiết'}}"))
                             .always());
    }

    void cleanup()
    {
        endPageTest(*ui);
        ctrl.reset();
        s.reset();
    }

    // GIVEN a member opened on a phone THEN the detail title, three tabs, her balances, the "more"
    // icon and the update and cancel buttons show; the card tab shows her card's rank.
    void existingMemberOnAPhone()
    {
        QVERIFY(openPage(kPhone, QVariant::fromValue(lan())));
        QCOMPARE(ui->text(QStringLiteral("customerDetail_appBar_title")), QStringLiteral("Chi tiết khách hàng"));
        for (const char *tab : {"customerDetail_tab_0", "customerDetail_tab_1", "customerDetail_tab_2"})
            QVERIFY2(ui->isShown(QString::fromLatin1(tab)), tab);
        QCOMPARE(valueOf(QStringLiteral("customerDetail_moneyBalance")), QStringLiteral("150,000"));
        QCOMPARE(valueOf(QStringLiteral("customerDetail_pointBalance")), QStringLiteral("120"));
        QVERIFY(ui->isShown(QStringLiteral("customerDetail_more")));
        QVERIFY(ui->isShown(QStringLiteral("multiButton_second")));
        QCOMPARE(ui->fieldText(QStringLiteral("customerDetail_name")), QStringLiteral("Nguyễn Thị Lan"));
        QVERIFY(ui->tap(QStringLiteral("customerDetail_tab_1")));
        QTRY_COMPARE(ctrl->tabIndex(), 1);
        QTRY_VERIFY(ui->isShown(QStringLiteral("customerDetail_rankName")));
        QCOMPARE(ui->text(QStringLiteral("customerDetail_rankName")), QStringLiteral("Thẻ Vàng"));
        QCOMPARE(ui->fieldText(QStringLiteral("customerDetail_cardCode")), QStringLiteral("1,001"));
        // The third tab: her card history.
        QVERIFY(ui->tap(QStringLiteral("customerDetail_tab_2")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("transactionHistory")));
        QCOMPARE(ui->item(QStringLiteral("transactionHistory"))->property("customerId").toLongLong(), 2);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // A new customer: "Thêm khách hàng", two tabs, no balances; an empty name is refused under its
    // field; the name typed is what the create sends.
    void newCustomerTypedIntoThePage()
    {
        server.addScript(Script::on("POST", kCreate).json(J("{'status':true,'reason':'Thêm thành công','data':null}")));
        QVERIFY(openPage(kPhone));
        QCOMPARE(ui->text(QStringLiteral("customerDetail_appBar_title")), QStringLiteral("Thêm khách hàng"));
        QVERIFY(!ui->isShown(QStringLiteral("customerDetail_tab_2")));
        QVERIFY(!ui->isShown(QStringLiteral("customerDetail_moneyBalance")));
        QVERIFY(!ui->isShown(QStringLiteral("customerDetail_more")));
        QVERIFY(ui->tap(QStringLiteral("multiButton_main")));
        QTRY_COMPARE(ui->fieldError(QStringLiteral("customerDetail_name")),
            QStringLiteral("Tên khách hàng không được để trống!"));
        QVERIFY(server.requestsTo(kCreate).isEmpty());
        QVERIFY(ui->type(QStringLiteral("customerDetail_name"), QStringLiteral("Vu Hoang")));
        QCOMPARE(ctrl->name(), QStringLiteral("Vu Hoang"));
        QTRY_COMPARE(ui->fieldError(QStringLiteral("customerDetail_name")), QString());
        ctrl->setPoint(QStringLiteral("0"));
        ctrl->setAmount(QStringLiteral("0"));
        QVERIFY(ui->tap(QStringLiteral("multiButton_main")));
        QVERIFY(QTest::qWaitFor([&] { return server.requestsTo(kCreate).size() == 1; }, 5000));
        QCOMPARE(server.requestsTo(kCreate).last().jsonObject().value(QStringLiteral("name")).toString(),
            QStringLiteral("Vu Hoang"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // A supplier shows no tab bar and no balances; the menu keeps only the delete.
    void supplierWithoutTabs()
    {
        CustomerResponse supplier = lan();
        supplier.type = 3;
        supplier.cardInformation.reset();
        QVERIFY(openPage(kPhone, QVariant::fromValue(supplier)));
        QVERIFY(!ui->isShown(QStringLiteral("customerDetail_tabBar")));
        QVERIFY(!ui->isShown(QStringLiteral("customerDetail_moneyBalance")));
        QVERIFY(ui->tap(QStringLiteral("customerDetail_more")));
        QVERIFY(sheetShown(QStringLiteral("customerDetailMenu_delete")));
        QVERIFY(!ui->isShown(QStringLiteral("customerDetailMenu_recharge")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // A wide window: the hint until the list hands a customer over, then her form without the
    // back and cancel buttons.
    void widePane()
    {
        QVERIFY(openPage(kDesktop));
        QVERIFY(ui->isShown(QStringLiteral("customerDetail_emptyPane")));
        QCOMPARE(ui->text(QStringLiteral("customerDetail_emptyPane")),
            QStringLiteral("Nhấn vào khách hàng để xem chi tiết"));
        QVERIFY(!ui->isShown(QStringLiteral("customerDetail_bottomBar")));
        ctrl->openCustomer(QVariant::fromValue(lan()));
        QTRY_VERIFY(ui->isShown(QStringLiteral("customerDetail_name")));
        QVERIFY(!ui->isShown(QStringLiteral("customerDetail_emptyPane")));
        QVERIFY(!ui->isShown(QStringLiteral("multiButton_second")));
        QVERIFY(!ui->isShown(QStringLiteral("customerDetail_appBar_back")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("customerDetail_name")), QStringLiteral("Nguyễn Thị Lan"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The menu's "Cộng điểm": the sheet with its picture and point input, 25 typed on its keypad,
    // its done key asks, confirming sends 25 points and the page shows 145.
    void pointSheetFromTheMenu()
    {
        server.addScript(Script::on("POST", kSavePoint).json(J("{'status':true,'reason':'Cộng điểm thành công'}")));
        QVERIFY(openPage(kPhone, QVariant::fromValue(lan())));
        QVERIFY(ui->tap(QStringLiteral("customerDetail_more")));
        QVERIFY(sheetShown(QStringLiteral("customerDetailMenu_addPoint")));
        QVERIFY(ui->tap(QStringLiteral("customerDetailMenu_addPoint")));
        QVERIFY(sheetShown(QStringLiteral("changePoint_point")));
        QVERIFY(ui->isShown(QStringLiteral("changePoint_picture")));
        QVERIFY(!ui->isShown(QStringLiteral("changePoint_money")));
        QVERIFY(!ui->isShown(QStringLiteral("changePoint_currentPoint")));
        QVERIFY(keypadReady());
        QVERIFY(ui->click(QStringLiteral("keypadKey_2")));
        QVERIFY(ui->click(QStringLiteral("keypadKey_5")));
        auto *sheet = Registry::instance().find<ChangePointController>();
        QVERIFY(sheet);
        QCOMPARE(sheet->pointField()->text(), QStringLiteral("25"));
        sheet->pointField()->done();
        QVERIFY(QTest::qWaitFor([] { return UiBus::instance().openDialogCount() == 1; }, 2000));
        QCOMPARE(dialogs().last(), QStringLiteral("Bạn có chắc chắn muốn cộng 25 điểm không?"));
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QVERIFY(QTest::qWaitFor([&] { return server.requestsTo(kSavePoint).size() == 1; }, 5000));
        QCOMPARE(server.requestsTo(kSavePoint).last().jsonObject().value(QStringLiteral("point")).toInteger(), 25);
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QTRY_COMPARE(valueOf(QStringLiteral("customerDetail_pointBalance")), QStringLiteral("145"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Subtracting on a phone: the current points in the sheet, and 999 typed on the keypad
    // becomes the balance.
    void subtractCappedOnTheKeypad()
    {
        QVERIFY(openPage(kPhone, QVariant::fromValue(lan())));
        ctrl->actionCustomer(int(PointChange::SubtractPoint));
        QVERIFY(sheetShown(QStringLiteral("changePoint_point")));
        QCOMPARE(ui->text(QStringLiteral("changePoint_currentPoint")), QStringLiteral("Số điểm hiện tại: 120"));
        QVERIFY(keypadReady());
        auto *sheet = Registry::instance().find<ChangePointController>();
        QVERIFY(sheet);
        for (const char *key : {"keypadKey_9", "keypadKey_9", "keypadKey_9"}) {
            QVERIFY(ui->click(QString::fromLatin1(key)));
        }
        QCOMPARE(sheet->pointField()->text(), QStringLiteral("120"));
        QVERIFY(ui->tap(QStringLiteral("changePoint_close")));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QTRY_VERIFY(!ctrl->isBusy());
        QCOMPARE(valueOf(QStringLiteral("customerDetail_pointBalance")), QStringLiteral("120"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestCustomerDetailPage)
#include "tst_customerdetailpage.moc"
