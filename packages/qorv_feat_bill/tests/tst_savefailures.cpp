// A save or a payment that the back-end refuses or that fails on the way (HTTP 500, a time-out,
// a dropped connection, a malformed answer), against the stand-in: the cashier is told, the cart
// stays as it was, the actions work again and nothing is sent twice.
#include "createorder/subcontroller/orderhandlingctrlimp.h"
#include "createorder/subcontroller/producthandlingctrlimp.h"
#include "models/argumentmodel.h"
#include "models/listorderproductmb.h"
#include "print/printentry.h"
#include "utils/orderutils.h"
#include "utils/routepageorder.h"

#include "platform/record/recordio.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>

#include "createordertesthelpers.h"
#include "savetesthelpers.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Fault;
using backend::Script;

// One data-driven test covers a save and a payment alike, since both end in the same create
// request. Each row scripts one failure, checks what is left on the screen, and then saves again
// to show that the failure did not block the next try.
class TestSaveFailures : public QObject, public SaveFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(startCase()); }
    void init() { startTest(); }
    void cleanup() { endTest(); }

    // ---- refused and failed saves ----

    void aFailedSaveKeepsTheCart_data()
    {
        QTest::addColumn<bool>("pay");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("snackBar");
        QTest::addColumn<QString>("dialog");

        // The back-end may give several reasons at once; the snack bar is expected to join their
        // messages with a comma and to leave out the codes.
        const QByteArray refused = J("{'status':false,'reason':'BILL_INVALID','message':[{'code':'BILL',"
                                     "'message':'Hóa đơn không hợp lệ'},{'code':'LINE','message':'Thiếu món'}]}");
        // Five failures for each of the two actions make ten rows. The last column names the exact
        // dialog, "*" stands for one new dialog whatever its text, and empty means no dialog is
        // checked.
        for (const bool pay : {false, true}) {
            const char *what = pay ? "pay" : "save";
            QTest::addRow("%s: refused", what) << pay << 200 << refused << int(Fault::None)
                                               << QStringLiteral("Hóa đơn không hợp lệ,Thiếu món") << QString();
            QTest::addRow("%s: HTTP 500", what) << pay << 500 << QByteArray("oops") << int(Fault::None) << QString()
                                                << QStringLiteral("error_errorInternalServer");
            QTest::addRow("%s: time-out", what) << pay << 200 << QByteArray() << int(Fault::NeverAnswer) << QString()
                                                << QStringLiteral("error_errorConnectTimeOut");
            QTest::addRow("%s: dropped", what)
                << pay << 200 << QByteArray() << int(Fault::DropConnection) << QString() << QStringLiteral("*");
            QTest::addRow("%s: malformed", what)
                << pay << 200 << QByteArray() << int(Fault::MalformedJson) << QString() << QStringLiteral("*");
        }
    }
    void aFailedSaveKeepsTheCart()
    {
        QFETCH(bool, pay);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, fault);
        QFETCH(QString, snackBar);
        QFETCH(QString, dialog);
        // The row that never gets an answer has to run into this limit well within the 10 seconds
        // the test waits for the save to end.
        BaseRequest::setTimeoutMs(700);
        CreateOrderCtrlImp *c = opened();
        pick(c, 2);
        const QByteArrayList before = cartTexts(*c);
        const double total = c->totalAmount();
        // A print choice is set before the attempt, so that the check after the failure can show
        // it was cleared; left in place, it would carry over to the next save.
        c->listTypePrint() = {3};
        // Status and fault are set for every row, and the row's neutral values, 200 and no fault,
        // leave the other one to decide. The body is added only when the row has one.
        Script script = Script::on("POST", kCreate).status(status).fault(Fault(fault));
        if (!body.isEmpty())
            script.raw(body, "application/json");
        server.addScript(script);
        const int dialogsBefore = int(dialogs().size());

        // WHEN the bill is saved (or paid) and the back-end fails
        if (pay) {
            c->pay();
            QVERIFY(closeSheet(sheetPayment(QStringLiteral("Tiền mặt"), total)));
        } else {
            c->save();
        }
        // Saving is marked before the event loop runs again. Without this check, the wait below
        // could pass at once on a save that never started.
        QVERIFY(c->isSaving());
        QTRY_VERIFY_WITH_TIMEOUT(!c->isSaving(), 10000);

        // THEN the cashier is told, the cart is as it was, nothing went twice, no stale ticket
        if (!snackBar.isEmpty()) {
            QCOMPARE(snackBars().last().first, snackBar);
            QCOMPARE(snackBars().last().second, QVariant(false));
        }
        if (dialog == QStringLiteral("*"))
            QCOMPARE(int(dialogs().size()), dialogsBefore + 1);
        else if (!dialog.isEmpty())
            QCOMPARE(dialogs().last(), dialog);
        // A single request shows that the failed one was not repeated on its own, also after a
        // time-out or a dropped connection.
        QCOMPARE(creates().size(), 1);
        QCOMPARE(cartTexts(*c), before);
        QCOMPARE(c->totalAmount(), total);
        QVERIFY(c->listTypePrint().isEmpty());
        QCOMPARE(Router::instance().currentRoute(), kScreen);

        // AND the next try goes through
        while (UiBus::instance().topDialog())
            QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        // The second try is a plain save in the pay rows as well. The script was used up by the
        // first request, so this one is stored, and a single bill shows that the failed attempt
        // left none behind.
        c->save();
        QTRY_COMPARE(creates().size(), 2);
        QTRY_VERIFY(!c->isSaving());
        QCOMPARE(server.bills(101).size(), 1);
    }
};

// These tests run with a QCoreApplication only, without a window system.
QTEST_GUILESS_MAIN(TestSaveFailures)
#include "tst_savefailures.moc"
