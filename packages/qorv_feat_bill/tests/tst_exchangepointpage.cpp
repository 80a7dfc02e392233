// The point-exchange sheet as the cashier uses it: opened in the order sheet as the create-order
// screen opens it, at phone and desktop sizes, driven through its objectNames; what it closes with
// is what the opener gets. No QML warning is allowed.
#include "exchangepoint/controller/exchangepointctrlimp.h"
#include "exchangepoint/exchangepoint.h"
#include "models/savepointrequest.h"
#include "topping/controllersheet.h"

#include "platform/registry/registry.h"
#include "utils/appconfig.h"
#include "utils/tapguard.h"

#include "componentfixture.h"
#include "componentwindow.h"

#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_BillPlugin)

using namespace qorv;
using namespace qorv::comptest;
using namespace qorv::test;

namespace {
// A page of this package to stand under the sheet.
const QString kUnderPage = QStringLiteral("qrc:/Qorv/Bill/qml/order/component/OrderDivider.qml");

CardArgument cardOf(qint64 points, std::optional<qint64> rate)
{
    CardArgument a;
    a.pointBalance = points;
    if (rate) {
        CardInformation card;
        card.cardName = *rate > 0 ? QStringLiteral("Thẻ Thân thiết") : QStringLiteral("Thẻ Đồng");
        card.redeemValue = *rate;
        a.cardInformation = card;
    }
    return a;
}
} // namespace

class TestExchangePointPage : public QObject
{
    Q_OBJECT

    QString valueOf(const QString &name) const
    {
        QQuickItem *i = ui->item(name);
        return i ? i->property("valueText").toString() : QStringLiteral("<no %1>").arg(name);
    }
    bool sheetShown()
    {
        return QTest::qWaitFor([this] {
            QQuickItem *confirm = ui->item(QStringLiteral("exchangePoint_confirm"));
            return ui->isShown(QStringLiteral("exchangePointSheet")) && confirm && confirm->width() > 0;
        });
    }
    /// Opens the sheet for `card` as the exchange does; the result lands in the slot.
    std::shared_ptr<Opening<QVariant>> open(const CardArgument &card)
    {
        return launch(showControllerSheet<ExchangePointCtrl>(makeShared<ExchangePointCtrlImp>(card),
            ExchangePoint::sheetPage, QStringLiteral("order_exchangePoint"), {}, Services::process()));
    }
    /// The keypad is on the screen with its keys laid out where the sheet ends.
    bool keypadReady()
    {
        return QTest::qWaitFor([this] {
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
        });
    }
    static ExchangePointCtrl *ctrl() { return Registry::instance().find<ExchangePointCtrl>(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(window.start());
        ui = window.ui.get();
    }
    void init()
    {
        window.clear();
        TapGuard::shared().reset();
        QVERIFY(store.set(std::optional<int>(0)));
    }
    void cleanup()
    {
        window.close();
        store.reset();
    }
    void cleanupTestCase() { window.stop(); }

    // GIVEN 150 points at 100 ₫ WHEN the cashier types 40 points THEN the money shows 4,000 and
    // the confirm closes the sheet with 40 points for 4,000 ₫.
    void fortyPoints_data() { addPhoneAndDesktopRows(); }
    void fortyPoints()
    {
        QFETCH(QSize, size);
        QVERIFY(ui->open(kUnderPage, {}, size));
        auto opening = open(cardOf(150, 100));
        QVERIFY(sheetShown());
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Quy đổi điểm"));
        QCOMPARE(valueOf(QStringLiteral("exchangePoint_balance")), QStringLiteral("150 điểm"));
        QCOMPARE(valueOf(QStringLiteral("exchangePoint_rate")), QStringLiteral("1 điểm tương đương 100 ₫"));
        QVERIFY(!ui->isShown(QStringLiteral("exchangePoint_notice")));
        QCOMPARE(ui->fieldText(QStringLiteral("exchangePoint_money")), QStringLiteral("0"));
        QVERIFY(!ui->item(QStringLiteral("exchangePoint_confirm"))->isEnabled());

        // the points field has the focus: its keypad shows in place of the button
        QVERIFY(keypadReady());
        QVERIFY(!ui->isShown(QStringLiteral("exchangePoint_confirm")));
        QVERIFY(ui->click(QStringLiteral("keypadKey_4")));
        QVERIFY(ui->click(QStringLiteral("keypadKey_0")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("exchangePoint_points")), QStringLiteral("40"));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("exchangePoint_money")), QStringLiteral("4,000"));
        QVERIFY(ui->item(QStringLiteral("exchangePoint_confirm"))->isEnabled());

        QVERIFY(ui->click(QStringLiteral("keypadDone")));
        QTRY_VERIFY(opening->done);
        const auto request = opening->result.value<SavePointRequest>();
        QCOMPARE(request.point, qint64(40));
        QCOMPARE(request.amount, 4000.0);
        QCOMPARE(request.type, 3);
        QTRY_VERIFY(!ui->isShown(QStringLiteral("exchangePointSheet")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The desktop's typed points never pass the balance, and the money follows.
    void typedPointsAreCapped()
    {
        QVERIFY(ui->open(kUnderPage, {}, kDesktop));
        auto opening = open(cardOf(150, 100));
        QVERIFY(sheetShown());
        QVERIFY(window.retype(QStringLiteral("exchangePoint_points"), QStringLiteral("400")));
        QTRY_COMPARE(ctrl()->points(), qint64(150));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("exchangePoint_money")), QStringLiteral("15,000"));
        QCOMPARE(ctrl()->amount(), 15000.0);
        // the field let go: the keypad goes and the button confirms
        ui->window->activeFocusItem()->setFocus(false);
        QTRY_VERIFY(ui->isShown(QStringLiteral("exchangePoint_confirm")));
        QVERIFY(!ui->isShown(QStringLiteral("keypadPanel")));
        QVERIFY(ui->click(QStringLiteral("exchangePoint_confirm")));
        QTRY_VERIFY(opening->done);
        const auto request = opening->result.value<SavePointRequest>();
        QCOMPARE(request.point, qint64(150));
        QCOMPARE(request.amount, 15000.0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Closing the sheet by its close icon gives nothing.
    void closedWithoutAnExchange()
    {
        QVERIFY(ui->open(kUnderPage, {}, kPhone));
        auto opening = open(cardOf(150, 100));
        QVERIFY(sheetShown());
        type(ctrl()->pointField(), QStringLiteral("40"));
        QVERIFY(ui->click(QStringLiteral("bottomSheet_close")));
        QTRY_VERIFY(opening->done);
        QVERIFY(!opening->result.isValid());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void cannotExchange_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QVariant>("rate");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("rateText");
        const QString noPolicy = QStringLiteral("Thẻ [ Thẻ Đồng ] chưa có chính sách quy đổi điểm, không thể quy đổi");
        const QString noCard = QStringLiteral("Khách hàng chưa có thẻ thành viên, không thể quy đổi điểm");
        QTest::newRow("rate 0, phone") << kPhone << QVariant(0) << noPolicy << QStringLiteral("1 điểm tương đương 0 ₫");
        QTest::newRow("rate 0, desktop") << kDesktop << QVariant(0) << noPolicy
                                         << QStringLiteral("1 điểm tương đương 0 ₫");
        QTest::newRow("no card, phone") << kPhone << QVariant() << noCard << QString();
    }
    // GIVEN a card without a rate (or none) THEN the sheet says so in Vietnamese, the points cannot
    // be typed and the confirm is disabled.
    void cannotExchange()
    {
        QFETCH(QSize, size);
        QFETCH(QVariant, rate);
        QFETCH(QString, notice);
        QFETCH(QString, rateText);
        QVERIFY(ui->open(kUnderPage, {}, size));
        auto opening = open(cardOf(60, rate.isValid() ? std::optional<qint64>(rate.toLongLong()) : std::nullopt));
        QVERIFY(sheetShown());
        QVERIFY(ui->isShown(QStringLiteral("exchangePoint_notice")));
        QCOMPARE(ui->text(QStringLiteral("exchangePoint_notice")), notice);
        QCOMPARE(valueOf(QStringLiteral("exchangePoint_rate")), rateText);
        QVERIFY(!ui->item(QStringLiteral("exchangePoint_confirm"))->isEnabled());
        type(ctrl()->pointField(), QStringLiteral("10"));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("exchangePoint_points")), QStringLiteral("10"));
        QCOMPARE(ui->fieldText(QStringLiteral("exchangePoint_money")), QStringLiteral("0"));
        QVERIFY(!ui->item(QStringLiteral("exchangePoint_confirm"))->isEnabled());
        QVERIFY(!opening->done);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

private:
    ComponentWindow window;
    PageHarness *ui = nullptr;
    StoreSession store;
};

QTEST_MAIN(TestExchangePointPage)
#include "tst_exchangepointpage.moc"
