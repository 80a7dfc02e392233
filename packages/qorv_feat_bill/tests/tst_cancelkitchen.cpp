// The kitchen-cancel sheet's controller: the quantity it starts from, the field held to what was
// sent to the kitchen, the question, and the confirmation that sets the line's quantity and
// cancelled quantity or refuses a cancel that would leave less than what was served.
#include "assets.h"
#include "cancelkitchensheet.h"
#include "controller/cancelkitchenctrlimp.h"
#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "session/model/lastcompany.h"
#include "utils/appconfig.h"

#include "componentfixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace qorv;
using namespace qorv::comptest;

namespace {

// Stands for a store with no quantity scale set. Data columns carry plain ints, so setStore()
// turns this value into an empty optional.
constexpr int kNoScale = -1;
// Kept apart from the empty string because an emptied field is itself a case under test. With this
// value cancel() leaves the field alone.
const QString kUntouched = QStringLiteral("<untouched>");

// A line the kitchen was told about in full: quantity and notifiedQuantity start equal, so what
// remains after a cancel is `notified` minus the cancelled quantity. `delivered` is the floor that
// this rest may not go below.
OrderProductMB sentLine(double notified, double delivered)
{
    OrderProductMB l;
    l.id = 41;
    l.productId = 7;
    l.productName = QStringLiteral("Phở bò tái");
    l.imageUrl = QStringLiteral("https://img.example/pho.png");
    l.quantity = notified;
    l.notifiedQuantity = notified;
    l.deliveredQuantity = delivered;
    l.salePrice = 45000;
    return l;
}

} // namespace

// Drives the controller without its page. A test sets up the store, builds a controller with
// make(), edits the text of its quantity controller, then calls submit() or back() and reads the
// outcome from closeRequested and the UiBus history. The store, the UiBus and the Registry outlive
// a single test, so cleanup() resets them after every test and every data row. The last two tests
// cover the code around the controller: the opener that shows the sheet and the holder that the
// page creates.
class TestCancelKitchen : public QObject
{
    Q_OBJECT

    StoreSession store;

    /// A store with these quantity decimals and business type.
    bool setStore(int quantityScale, int businessType = 0)
    {
        auto company = std::make_shared<LastCompany>();
        company->roundScaleQuantity = quantityScale == kNoScale ? std::nullopt : std::optional<int>(quantityScale);
        company->roundScaleAmount = 0;
        company->businessType = businessType;
        return store.set(company);
    }

    // Goes through CancelKitchenSheet::properties() so that the controller receives the line as a
    // map of keys, the same form the sheet's page gets. The store must be set before this call,
    // since the text the field starts with depends on its decimals. onInit() is called by hand
    // because the controller is built directly here.
    static std::shared_ptr<CancelKitchenCtrlImp> make(const OrderProductMB &line, double quantity)
    {
        const QVariantMap properties = CancelKitchenSheet::properties(line, quantity);
        auto c = makeShared<CancelKitchenCtrlImp>(
            properties.value(QStringLiteral("line")).toMap(), properties.value(QStringLiteral("quantity")).toDouble());
        c->onInit();
        return c;
    }

private Q_SLOTS:
    // Needed because several checks compare translated wording, such as the question and the
    // refusal message, and not just the keys.
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }
    void cleanup()
    {
        // cancel() expects an empty history, or exactly one entry, so nothing shown by an earlier
        // row may remain.
        UiBus::instance().reset();
        Registry::instance().remove<CancelKitchenCtrl>();
        store.reset();
    }

    // The proposal, what the cashier types, the confirmation.
    void cancel_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("notified");
        QTest::addColumn<double>("delivered");
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("startText");
        // Separate from startText because the two can differ: with nothing proposed the field
        // shows 1 while 0 is cancelled.
        QTest::addColumn<double>("startCancel");
        QTest::addColumn<QString>("typed"); ///< kUntouched: nothing typed
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<double>("cancelQuantity");
        QTest::addColumn<bool>("accepted");
        // This column and the next are read only for accepted rows. Refused rows fill them with 0.
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("canceled");

        // Cancelling 5 of 5 leaves 0, less than the 2 served.
        QTest::newRow("removed, served 2: refused")
            << 0 << 5.0 << 2.0 << 5.0 << "5" << 5.0 << kUntouched << "5" << 5.0 << false << 0.0 << 0.0;
        // Cancelling 3 of 5 leaves 2, equal to what was served, which is still allowed.
        QTest::newRow("removed, served 2, 3 typed") << 0 << 5.0 << 2.0 << 5.0 << "5" << 5.0 << "3"
                                                    << "3" << 3.0 << true << 2.0 << 3.0;
        QTest::newRow("lowered to 3: 2 proposed")
            << 0 << 5.0 << 0.0 << 2.0 << "2" << 2.0 << kUntouched << "2" << 2.0 << true << 3.0 << 2.0;
        // The 9 is cut to the 5 that were sent, both in the field and in the cancelled quantity,
        // so the line ends at 0.
        QTest::newRow("9 typed shows the sent 5") << 0 << 5.0 << 0.0 << 2.0 << "2" << 2.0 << "9"
                                                  << "5" << 5.0 << true << 0.0 << 5.0;
        QTest::newRow("the sent quantity typed") << 0 << 5.0 << 0.0 << 2.0 << "2" << 2.0 << "5"
                                                 << "5" << 5.0 << true << 0.0 << 5.0;
        QTest::newRow("all of it, nothing served")
            << 0 << 4.0 << 0.0 << 4.0 << "4" << 4.0 << kUntouched << "4" << 4.0 << true << 0.0 << 4.0;
        // Submitting goes by the cancelled quantity and not by the text: the shown 1 is not taken
        // off, and the line stays at 5.
        QTest::newRow("nothing proposed: the field shows 1, nothing cancelled yet")
            << 0 << 5.0 << 0.0 << 0.0 << "1" << 0.0 << kUntouched << "1" << 0.0 << true << 5.0 << 0.0;
        QTest::newRow("nothing proposed, then 2 typed") << 0 << 5.0 << 0.0 << 0.0 << "1" << 0.0 << "2"
                                                        << "2" << 2.0 << true << 3.0 << 2.0;
        QTest::newRow("0 typed cancels nothing") << 0 << 5.0 << 1.0 << 3.0 << "3" << 3.0 << "0"
                                                 << "0" << 0.0 << true << 5.0 << 0.0;
        // The field stays empty instead of being refilled with 0, yet it counts as 0.
        QTest::newRow("emptied field cancels nothing") << 0 << 5.0 << 1.0 << 3.0 << "3" << 3.0 << ""
                                                       << "" << 0.0 << true << 5.0 << 0.0;
        QTest::newRow("rest equal to what was served")
            << 0 << 5.0 << 2.0 << 3.0 << "3" << 3.0 << kUntouched << "3" << 3.0 << true << 2.0 << 3.0;
        // Without the grouping comma the typed text is 15000, above the 2500 sent, so the field is
        // cut to 2500 and grouped again.
        QTest::newRow("large quantities grouped") << 0 << 2500.0 << 0.0 << 1200.0 << "1,200" << 1200.0 << "1,5000"
                                                  << "2,500" << 2500.0 << true << 0.0 << 2500.0;
        QTest::newRow("fractions at the store's decimals") << 2 << 2.5 << 0.5 << 0.75 << "0.75" << 0.75 << "1.25"
                                                           << "1.25" << 1.25 << true << 1.25 << 1.25;
        // 2.5 less 1.1 leaves 1.4, just under the 1.5 served, so the check has to work on
        // fractions too.
        QTest::newRow("fractions, served more than the rest") << 2 << 2.5 << 1.5 << 0.75 << "0.75" << 0.75 << "1.1"
                                                              << "1.1" << 1.1 << false << 0.0 << 0.0;
    }
    void cancel()
    {
        QFETCH(int, scale);
        QFETCH(double, notified);
        QFETCH(double, delivered);
        QFETCH(double, start);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QVERIFY(setStore(scale));
        auto c = make(sentLine(notified, delivered), start);
        QCOMPARE(c->quantityDecimals(), scale);
        // QTEST looks up the expected value by column name, which is why some columns have no
        // QFETCH above.
        QTEST(c->quantityController()->text(), "startText");
        QTEST(c->cancelQuantity(), "startCancel");
        if (typed != kUntouched)
            c->quantityController()->setText(typed);
        QTEST(c->quantityController()->text(), "fieldText");
        QTEST(c->cancelQuantity(), "cancelQuantity");
        // The limit is strict: with all 5 of 5 cancelled, plus is no longer available.
        QCOMPARE(c->canPlus(), c->cancelQuantity() < notified);

        // The spy has to exist before submit(), and the count is checked with no event loop in
        // between, so the signal must be sent during the call.
        QSignalSpy closed(c.get(), &CancelKitchenCtrl::closeRequested);
        c->submit();
        QCOMPARE(closed.count(), 1);
        const QVariant result = closed.first().first();
        const QList<UiBus::Shown> &shown = UiBus::instance().history();
        // A refusal closes the sheet as well, but with an invalid value and one failure snackbar,
        // so the opener receives no line.
        if (!accepted) {
            QVERIFY(!result.isValid());
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown.first().kind, QStringLiteral("snackbar"));
            QCOMPARE(shown.first().text, QStringLiteral("order_cannot_cancel_delivered"));
            QCOMPARE(shown.first().details.value(QStringLiteral("text")).toString(),
                QStringLiteral("Không thể hủy món đã cung ứng"));
            QCOMPARE(shown.first().details.value(QStringLiteral("success")), QVariant(false));
            QVERIFY(!CancelKitchenSheet::resultOf(result));
            return;
        }
        QVERIFY(shown.isEmpty());
        const std::optional<OrderProductMB> line = CancelKitchenSheet::resultOf(result);
        QVERIFY(line);
        QTEST(line->quantity, "quantity");
        QTEST(line->canceledQuantity, "canceled");
        // The rest of the line is as it came (as its keys read back).
        OrderProductMB expected = *rec::fromJson<OrderProductMB>(rec::toJsonObject(sentLine(notified, delivered)));
        // Both quantities were checked against the row above. Copying them here leaves the
        // comparison to catch a change in any other key.
        expected.quantity = line->quantity;
        expected.canceledQuantity = line->canceledQuantity;
        QCOMPARE(rec::toJsonText(*line), rec::toJsonText(expected));
    }

    // The question redraws with what is cancelled; the name is shown as text, never as markup.
    void question()
    {
        QVERIFY(setStore(0));
        OrderProductMB line = sentLine(5, 0);
        line.productName = QStringLiteral("Bún <b>chả</b> & nem");
        auto c = make(line, 2);
        QCOMPARE(c->questionText(),
            QStringLiteral("Bạn có chắc muốn huỷ 2/<b>5</b> <b>Bún &lt;b&gt;chả&lt;/b&gt; &amp; nem</b>"));
        // Created after make(), so only the edit below is counted: one text change must give
        // exactly one redraw.
        QSignalSpy redraw(c.get(), &CancelKitchenCtrl::cancelQuantityChanged);
        c->quantityController()->setText(QStringLiteral("4"));
        QCOMPARE(redraw.count(), 1);
        QVERIFY(c->questionText().startsWith(QStringLiteral("Bạn có chắc muốn huỷ 4/<b>5</b>")));
        // Only the question escapes the name; productName() returns it as it was given.
        QCOMPARE(c->productName(), line.productName);
        QCOMPARE(c->imageUrl(), QStringLiteral("https://img.example/pho.png"));
    }

    // The picture placeholder is the gas cylinder in a fuel store only.
    void picture_data()
    {
        QTest::addColumn<int>("businessType");
        QTest::addColumn<bool>("isGas");
        QTest::newRow("café") << 0 << false;
        QTest::newRow("shop") << 1 << false;
        QTest::newRow("fuel") << 4 << true;
    }
    void picture()
    {
        QFETCH(int, businessType);
        QVERIFY(setStore(0, businessType));
        auto c = make(sentLine(3, 0), 3);
        QTEST(c->isGas(), "isGas");
    }

    // "Quay lại" closes with nothing and leaves the line as it was.
    void back()
    {
        QVERIFY(setStore(0));
        auto c = make(sentLine(5, 2), 3);
        c->quantityController()->setText(QStringLiteral("1"));
        QSignalSpy closed(c.get(), &CancelKitchenCtrl::closeRequested);
        c->back();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!closed.first().first().isValid());
        // Typing 1 changed the field but not the line, which still holds its 5 and no cancelled
        // quantity.
        QCOMPARE(c->line().value(QStringLiteral("quantity")).toDouble(), 5.0);
        QCOMPARE(c->line().value(QStringLiteral("canceledQuantity")).toDouble(), 0.0);
        QVERIFY(UiBus::instance().history().isEmpty());
    }

    // The opener: the sheet at its address, titled "Xác nhận huỷ", half the window high; the line
    // it closes with, nothing when dismissed.
    void opener_data()
    {
        QTest::addColumn<bool>("dismissed");
        QTest::newRow("confirmed") << false;
        QTest::newRow("dismissed") << true;
    }
    void opener()
    {
        QFETCH(bool, dismissed);
        QVERIFY(setStore(0));
        // Set before the sheet opens because its height derives from it: 800 / 2 = 400.
        AppConfig::instance().setViewSize(QSizeF(1280, 800));
        auto opening = launch(CancelKitchenSheet::show(sentLine(5, 0), 2));
        const QVariantList sheets = UiBus::instance().sheets();
        QCOMPARE(sheets.size(), 1);
        const QVariantMap sheet = sheets.first().toMap();
        QCOMPARE(sheet.value(QStringLiteral("component")).toUrl(), CancelKitchenSheet::sheetPage());
        QCOMPARE(sheet.value(QStringLiteral("title")).toString(), QStringLiteral("Xác nhận huỷ"));
        const QVariantMap properties = sheet.value(QStringLiteral("properties")).toMap();
        QCOMPARE(properties.value(QStringLiteral("miniSizeHeight")).toDouble(), 400.0);
        QCOMPARE(properties.value(QStringLiteral("quantity")).toDouble(), 2.0);
        QCOMPARE(properties.value(QStringLiteral("line")).toMap().value(QStringLiteral("productName")).toString(),
            QStringLiteral("Phở bò tái"));
        // Builds the answer from the line the sheet was given, changing just the two quantities as
        // a confirmation would: 5 less 2 cancelled leaves 3.
        QVariantMap changed = properties.value(QStringLiteral("line")).toMap();
        changed.insert(QStringLiteral("quantity"), 3.0);
        changed.insert(QStringLiteral("canceledQuantity"), 2.0);
        UiBus::instance().closeTopSheet(dismissed ? QVariant() : QVariant(changed));
        // The opener may resume only through the event loop, so the test waits for it before
        // reading the result.
        QTRY_VERIFY(opening->done);
        QCOMPARE(opening->result.has_value(), !dismissed);
        if (!dismissed) {
            QCOMPARE(opening->result->quantity, 3.0);
            QCOMPARE(opening->result->canceledQuantity, 2.0);
        }
    }

    // The holder made by the sheet's page: registered while the page lives.
    void holder()
    {
        QVERIFY(setStore(0));
        const QVariantMap properties = CancelKitchenSheet::properties(sentLine(5, 0), 2);
        {
            // The inner scope ends the holder's life before the last check, which expects the
            // registration to go with it.
            CancelKitchenHolder h;
            h.setLine(properties.value(QStringLiteral("line")));
            h.setQuantity(2);
            // The line and the quantity are set first, in the order QML uses: properties, then
            // completion. The field text of 2 below shows that the quantity reached the
            // controller.
            h.componentComplete();
            QVERIFY(h.controller());
            QCOMPARE(Registry::instance().find<CancelKitchenCtrl>(), h.controller());
            QCOMPARE(h.controller()->quantityController()->text(), QStringLiteral("2"));
        }
        QVERIFY(!Registry::instance().isRegistered<CancelKitchenCtrl>());
    }
};

QTEST_MAIN(TestCancelKitchen)
#include "tst_cancelkitchen.moc"
