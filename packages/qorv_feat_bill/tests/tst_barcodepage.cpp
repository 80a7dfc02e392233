// The barcode selling sheet as the selling screen opens it, against the stand-in: a hand scanner
// types each code into the field and presses Enter; the lines, the continue bar and the cart the
// sheet hands back.

#include "barcode/barcodectrl.h"

#include "env/envswitcher.h"
#include "request/baserequest.h"
#include "standinbackend.h"
#include "utils/tapguard.h"

#include <QGuiApplication>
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

class TestBarcodePage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<CartSession> s;
    std::unique_ptr<PageHarness> ui;

    /// What a hand scanner does: the code's keystrokes into the focused field, then Enter.
    void scanWithKeys(const QString &code)
    {
        for (const QChar ch : code)
            QTest::keyClick(ui->window, ch.toLatin1());
        QTest::keyClick(ui->window, Qt::Key_Return);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        server.reset();
        s = std::make_unique<CartSession>();
        s->fx->box->put(SessionKeys::token, server.login(QStringLiteral("minhkhoa"), 101));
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

    void scannerKeystrokes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << kPhone;
        QTest::newRow("desktop") << kDesktop;
    }
    // GIVEN the selling screen, WHEN the barcode button opens the sheet and a scanner types three
    // codes (one twice) with Enter, THEN the sheet lists two products with the bar's count and
    // total, and "Tiếp tục" puts them in the cart.
    void scannerKeystrokes()
    {
        QFETCH(QSize, size);
        QVERIFY(ui->showWindow(size));
        auto c = s->controller();
        c->setPageCheck({});
        c->createOrderWithBarcode();
        QTRY_VERIFY(ui->isShown(QStringLiteral("barcodePage_code")));
        QCOMPARE(PageHarness::textOf(ui->item(QStringLiteral("bottomSheet_title"))), QStringLiteral("Bán hàng"));
        QVERIFY(ui->isShown(QStringLiteral("barcodePage_empty")));
        QVERIFY(!ui->isShown(QStringLiteral("barcodePage_continue")));
        QVERIFY(ui->isShown(QStringLiteral("barcodePage_noCamera")));
        QTRY_VERIFY(ui->item(QStringLiteral("barcodePage_code"))->hasActiveFocus());

        scanWithKeys(QStringLiteral("8935049500308"));
        QTRY_VERIFY(ui->isShown(QStringLiteral("barcodePage_line_0")));
        QCOMPARE(PageHarness::textOf(ui->item(QStringLiteral("barcodePage_code"))), QString()); // cleared for the next
        scanWithKeys(QStringLiteral("8935049500308"));
        QTRY_COMPARE(PageHarness::textOf(ui->item(QStringLiteral("barcodePage_line_0_quantity"))), QStringLiteral("2"));
        scanWithKeys(QStringLiteral("8938505970021"));
        QTRY_VERIFY(ui->isShown(QStringLiteral("barcodePage_line_1")));
        QCOMPARE(
            PageHarness::textOf(ui->item(QStringLiteral("barcodePage_line_0_name"))), QStringLiteral("Coca-Cola lon"));
        QCOMPARE(
            PageHarness::textOf(ui->item(QStringLiteral("barcodePage_line_1_name"))), QStringLiteral("Cà phê sữa đá"));
        QVERIFY(PageHarness::textOf(ui->item(QStringLiteral("barcodePage_continue_label")))
                    .contains(QStringLiteral("Tiếp tục"))
            || ui->isShown(QStringLiteral("barcodePage_continue")));
        auto *holder = Registry::instance().find<BarcodeCtrl>();
        QVERIFY(holder);
        QCOMPARE(holder->countProductScan(), 2);
        QCOMPARE(holder->totalAmountScan(), 2 * 18000 + 79000);

        QVERIFY(ui->click(QStringLiteral("barcodePage_continue")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("barcodePage")));
        QTRY_COMPARE(c->state().listProductOrder.size(), 2);
        QCOMPARE(c->state().listProductOrder.at(0)->productProductUnitId, 321);
        QCOMPARE(c->state().listProductOrder.at(0)->quantity, 2.0);
        QCOMPARE(c->state().listProductOrder.at(1)->productProductUnitId, 22);
        QCOMPARE(c->state().listProductOrder.at(1)->quantity, 1.0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void backHandsTheLinesBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << QStringLiteral("escape");
        QTest::newRow("close button") << QStringLiteral("close");
    }
    // GIVEN two scanned products, the second's box set to 0 with its minus, WHEN the sheet is left
    // by the back key or its close button, THEN the cart holds what the sheet showed.
    void backHandsTheLinesBack()
    {
        QFETCH(QString, how);
        QVERIFY(ui->showWindow(kDesktop));
        auto c = s->controller();
        c->setPageCheck({});
        c->createOrderWithBarcode();
        QTRY_VERIFY(ui->isShown(QStringLiteral("barcodePage_code")));
        QTRY_VERIFY(ui->item(QStringLiteral("barcodePage_code"))->hasActiveFocus());
        scanWithKeys(QStringLiteral("8935049500308"));
        QTRY_VERIFY(ui->isShown(QStringLiteral("barcodePage_line_0")));
        scanWithKeys(QStringLiteral("8938505970021"));
        QTRY_VERIFY(ui->isShown(QStringLiteral("barcodePage_line_1")));
        QTRY_COMPARE(PageHarness::textOf(ui->item(QStringLiteral("barcodePage_continue_count"))), QStringLiteral("2"));
        QCOMPARE(
            PageHarness::textOf(ui->item(QStringLiteral("barcodePage_line_1_amount"))), QStringLiteral("79,000 ₫"));
        QVERIFY(ui->isShown(QStringLiteral("barcodePage_line_1_image")));
        QVERIFY(ui->click(PageHarness::inside(
            ui->item(QStringLiteral("barcodePage_line_1_quantity")), QStringLiteral("quantityMinus"))));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("barcodePage_line_1")));
        QTRY_COMPARE(PageHarness::textOf(ui->item(QStringLiteral("barcodePage_continue_count"))), QStringLiteral("1"));
        QCOMPARE(
            PageHarness::textOf(ui->item(QStringLiteral("barcodePage_continue_money"))), QStringLiteral("18,000 ₫"));

        if (how == QLatin1String("escape")) {
            ui->item(QStringLiteral("barcodePage_code"))->forceActiveFocus();
            QTest::keyClick(ui->window, Qt::Key_Escape);
        } else {
            QVERIFY(ui->click(QStringLiteral("bottomSheet_close")));
        }
        QTRY_VERIFY(!ui->isShown(QStringLiteral("barcodePage")));
        QTRY_COMPARE(c->state().listProductOrder.size(), 1);
        QCOMPARE(c->state().listProductOrder.at(0)->productProductUnitId, 321);
        QCOMPARE(c->state().listProductOrder.at(0)->quantity, 1.0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestBarcodePage)
#include "tst_barcodepage.moc"
