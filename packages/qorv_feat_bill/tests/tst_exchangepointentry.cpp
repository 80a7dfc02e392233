// The point exchange from the create-order screen, logged in as the café's cashier against the
// stand-in: the member's points on the order panel, which open the exchange, the sheet it opens, and the
// panel showing the new balances once the exchange went through. No QML warning is allowed.

#include "createorder/controller/createorderctrl.h"
#include "exchangepoint/controller/exchangepointctrl.h"
#include "routepagebill.h"
#include "utils/routepageorder.h"

#include "assets.h"
#include "env/envswitcher.h"
#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "request/baserequest.h"
#include "session/login/login.h"
#include "standinbackend.h"
#include "utils/tapguard.h"

#include <QQuickStyle>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "demologin.h"
#include "pagesuite.h"
#include "uibusreader.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_BillPlugin)

using namespace qorv;
using namespace qorv::test;

namespace {
const QString kSavePoint = QStringLiteral("/api/client/page/card/save-point");
} // namespace

class TestExchangePointEntry : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    std::unique_ptr<PageHarness> ui;

    static CreateOrderCtrl *controller() { return Registry::instance().find<CreateOrderCtrl>(); }
    CustomerResponse member(qint64 id)
    {
        const std::optional<QJsonObject> record = server.collection(QStringLiteral("customer"))->get(101, id);
        return record ? rec::fromJson<CustomerResponse>(*record).value_or(CustomerResponse::empty())
                      : CustomerResponse::empty();
    }

    /// Logs the café's cashier in and opens "/createorder" as the home tile does.
    bool open(QSize size)
    {
        if (!loginAs(QStringLiteral("thungan.giobien"), QStringLiteral("Kant@907"), 101))
            return false;
        finish(Login::login().getAppInfoConfigs());
        Router::instance().push(RoutePageOrder::createOrderRoute);
        RouteEntry *entry = Router::instance().top();
        if (!entry || entry->name() != RoutePageOrder::createOrderRoute || !controller())
            return false;
        if (!ui->open(QStringLiteral("qrc:/Qorv/Bill/qml/order/createorder/CreateOrderPage.qml"),
                {{QStringLiteral("controller"), QVariant::fromValue(entry->controller())},
                    {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(entry)}},
                size))
            return false;
        return waitFor([] { return !controller()->isLoading(); });
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        server.reset();
        fx = std::make_unique<SessionFixture>();
        Router::instance().addRoutes(RoutePageBill::route());
        TapGuard::shared().reset();
        ui->warnings.clear();
    }
    void cleanup()
    {
        UiBus::instance().reset();
        ui->close();
        QTest::qWait(20);
        fx.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // GIVEN the desktop's order panel with a member holding 150 points at 100 ₫, WHEN the cashier
    // taps the member's points, types 40 and confirms, THEN 40 points for 4,000 ₫ go to
    // the back-end and the panel shows 110 points and 24,000 ₫ of card money without a reload.
    void exchangeFromTheOrderPanel()
    {
        QVERIFY(open(kDesktop));
        QVERIFY(!ui->isShown(QStringLiteral("createOrder_exchangePoint_tap"))); // the walk-in customer
        controller()->setCustomer(member(18));
        QTRY_VERIFY(ui->isShown(QStringLiteral("createOrder_exchangePoint_tap")));
        QCOMPARE(ui->text(QStringLiteral("createOrder_pointsText")), QStringLiteral("150 điểm"));
        QCOMPARE(ui->text(QStringLiteral("createOrder_cardMoney")), QStringLiteral("20,000 ₫"));

        QVERIFY(ui->click(QStringLiteral("createOrder_exchangePoint_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("exchangePointSheet")));
        ExchangePointCtrl *sheet = Registry::instance().find<ExchangePointCtrl>();
        QVERIFY(sheet);
        QVERIFY(QTest::qWaitFor([this] {
            QQuickItem *key = ui->item(QStringLiteral("keypadKey_0"));
            QQuickItem *box = ui->item(QStringLiteral("bottomSheet_box"));
            if (!ui->isShown(QStringLiteral("keypadPanel")) || !key || !box || key->width() <= 0)
                return false;
            const QRectF inBox = box->mapRectFromItem(key, QRectF(0, 0, key->width(), key->height()));
            if (!QRectF(0, 0, box->width(), box->height()).contains(inBox))
                return false;
            // The sheet has finished sliding in: a tap lands where the key is drawn.
            const QPointF at = box->mapToScene(QPointF(0, 0));
            QTest::qWait(50);
            return box->mapToScene(QPointF(0, 0)) == at;
        }));
        QVERIFY(ui->click(QStringLiteral("keypadKey_4")));
        QVERIFY(ui->click(QStringLiteral("keypadKey_0")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("exchangePoint_money")), QStringLiteral("4,000"));
        QCOMPARE(sheet->amount(), 4000.0);
        QVERIFY(ui->click(QStringLiteral("keypadDone")));

        QTRY_COMPARE(server.requestsTo(kSavePoint).size(), 1);
        QTRY_VERIFY(!ui->isShown(QStringLiteral("exchangePointSheet")));
        QTRY_COMPARE(ui->text(QStringLiteral("createOrder_cardMoney")), QStringLiteral("24,000 ₫"));
        QCOMPARE(ui->text(QStringLiteral("createOrder_pointsText")), QStringLiteral("110 điểm"));
        QCOMPARE(controller()->customer().pointBalance, qint64(110));
        QVERIFY(shownTexts(QStringLiteral("snackbar")).contains(QStringLiteral("order_pointExchangeSuccess")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestExchangePointEntry)
#include "tst_exchangepointentry.moc"
