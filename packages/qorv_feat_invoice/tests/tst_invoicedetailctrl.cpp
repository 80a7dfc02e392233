// The invoice detail's controller against the in-process stand-in with the invoice endpoints
// scripted: the lines without the default "SP1" lines and the totals as the page shows them, the
// buttons for each stage of an invoice, a load that fails (the reason and a retry, never the
// spinner for good), publishing once at a time with the list reloaded, the e-mail sheet's
// addresses (kept for the whole run, on purpose) and the send of "a,b", and "Xem hóa đơn"
// writing the day's PDF (a shorter one over a longer one) and opening the view.
#include "invoicedetailtesthelpers.h"

#include "platform/router/routeentry.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>

using namespace qorv;
using namespace qorv::invoice;
using namespace qorv::test;
using backend::Script;

// Runs the invoice detail's controller without a page: a test scripts the back-end's answers, logs
// in, opens the detail and then compares texts, flags and side effects. The scripts for a read
// have to be in place before openDetail(), because that call starts the first load and waits for
// it to end. What the controller does outward is read from four places: the server's request log,
// the dialogs, sheets and snack bars recorded on the UiBus, the Router's depth and top entry, and
// the PDF on disk. One server lives for the whole run, while init() and cleanup() build and
// destroy a session around each test.
class TestInvoiceDetailCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Held by pointer so that cleanup() can run the session's destructor, which resets the UiBus,
    // the Router and the Registry. It is declared after the server it refers to, so it is also
    // destroyed before it.
    std::unique_ptr<InvoiceSession> s;

    // The path is worked out from the clock at each call, with the same folder and name functions
    // that the tests expect the controller to agree with.
    static QString todaysPdf()
    {
        return QDir(InvoiceFiles::documentsFolder())
            .filePath(InvoiceFiles::pdfFileName(Clock::instance().now().date()));
    }
    // A file that can't be opened and an empty file both give an empty array. Comparing the result
    // with a real PDF fails in either case, so callers need no separate check that the file is
    // there.
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(InvoiceSession::startCase(server)); }
    void init()
    {
        // The session comes before the removal because its constructor puts QStandardPaths in test
        // mode, and the path should be looked up only after that. Removing the file lets a later
        // check on its existence speak for the current test alone.
        s = std::make_unique<InvoiceSession>(server);
        QFile::remove(todaysPdf());
    }
    void cleanup() { s.reset(); }

    // ---- the lines and the totals ----

    void theTotalsWithoutTheDefaultLines_data()
    {
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("vat");
        QTest::addColumn<QString>("discountText");
        QTest::addColumn<QString>("vatText");
        // Cut, not rounded: 12500.7 rounded would read 12,501 and 990.9 would read 991. The
        // discount carries a minus sign, the VAT does not.
        QTest::newRow("fractions are cut")
            << 12500.7 << 990.9 << QStringLiteral("-12,500 ₫") << QStringLiteral("990 ₫");
        // A discount of zero loses the minus sign, so it must not read "-0 ₫".
        QTest::newRow("no discount") << 0.0 << 8000.0 << QStringLiteral("0 ₫") << QStringLiteral("8,000 ₫");
        // The sign follows the cut value: 0.4 is above zero but is cut to 0 and shows no minus.
        // 0.9 of VAT also becomes 0, where rounding would give 1.
        QTest::newRow("under one") << 0.4 << 0.9 << QStringLiteral("0 ₫") << QStringLiteral("0 ₫");
    }
    void theTotalsWithoutTheDefaultLines()
    {
        QFETCH(double, discount);
        QFETCH(double, vat);
        QFETCH(QString, discountText);
        QFETCH(QString, vatText);
        s->login();
        QJsonObject inv = InvoiceSession::invoiceJson();
        inv["discountAmount"] = discount;
        inv["vatAmount"] = vat;
        s->serveInvoice(inv);
        InvoicesDetailCtrl *d = s->openDetail();
        // The tester checks the model's contract when it is built and stays attached to it until
        // the test ends. With the QtTest mode a breach is reported as a test failure instead of a
        // log line.
        QAbstractItemModelTester tester(d->linesModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(d->hasInvoice());
        QVERIFY(!d->loadFailed());
        // "SP1" is gone; the other three stay in their order.
        QCOMPARE(d->lines().size(), 3);
        QCOMPARE(d->lines().at(0).name, QStringLiteral("Cà phê sữa đá"));
        QCOMPARE(d->lines().at(1).name, QStringLiteral("Ít đường"));
        // The count is of lines, not of quantities: two goods lines and the note line make 3,
        // while the quantities 2 and 1.5 would add up to 3.5.
        QCOMPARE(d->totalBillLabel(), QStringLiteral("Tổng số (3)"));
        // The amount keeps its fraction (88000.4 gives 88,000.4), and so does the total further
        // down. Only the discount and the VAT are cut in this set of totals, so one shared
        // formatter for all of them would break a row here.
        QCOMPARE(d->amountText(), QStringLiteral("88,000.4 ₫"));
        QCOMPARE(d->discountText(), discountText);
        QCOMPARE(d->totalPreTaxText(), QStringLiteral("75,500 ₫"));
        QCOMPARE(d->vatText(), vatText);
        QCOMPARE(d->totalText(), QStringLiteral("76,490.9 ₫"));
        // A goods line shows its quantity with the unit, a note line only its name.
        QCOMPARE(d->lineQuantityText(0), QStringLiteral("SL: 2 (Ly)"));
        // A line's amount is shown without its fraction and without the currency sign: 58000.4
        // becomes 58,000.
        QCOMPARE(d->lineAmountText(0), QStringLiteral("58,000"));
        QCOMPARE(d->lineQuantityText(1), QString());
        QCOMPARE(d->lineAmountText(1), QString());
        // The unit of this line is an empty string, so the brackets go with it, and the quantity
        // keeps its half.
        QCOMPARE(d->lineQuantityText(2), QStringLiteral("SL: 1.5"));
        QCOMPARE(d->lineAmountText(2), QStringLiteral("30,000"));
    }

    void anInvoiceOfOnlyDefaultLines()
    {
        s->login();
        QJsonObject inv = InvoiceSession::invoiceJson();
        // The names differ from the usual default name, yet both lines have to go, so the filter
        // must look at the code "SP1" and not at the name.
        inv["invoiceProducts"]
            = QJsonArray{QJsonObject{{"code", "SP1"}, {"name", "a"}}, QJsonObject{{"code", "SP1"}, {"name", "b"}}};
        s->serveInvoice(inv);
        InvoicesDetailCtrl *d = s->openDetail();
        QVERIFY(d->lines().isEmpty());
        // With no line left the label still shows a count, 0, instead of vanishing.
        QCOMPARE(d->totalBillLabel(), QStringLiteral("Tổng số (0)"));
    }

    // ---- the buttons ----

    void theButtonsFollowTheInvoice_data()
    {
        // The first three columns are QJsonValue so that a row can hold either a number or an
        // explicit JSON null, which is how an invoice that has not got that far is described here.
        QTest::addColumn<QJsonValue>("no");
        QTest::addColumn<QJsonValue>("taxCheck");
        QTest::addColumn<QJsonValue>("status");
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("outlined");
        QTest::addColumn<QString>("outlinedText");
        QTest::addColumn<QString>("filledText");
        const QJsonValue none(QJsonValue::Null);
        // With no number, no tax check and no status, the invoice can still be edited and
        // published.
        QTest::newRow("not sent") << none << none << none << 1 << true << "invoice_edit"
                                  << "invoice_releaseTitle";
        // Method 3 hides the outlined button at this stage, but its text is still "invoice_edit":
        // visibility and text are decided apart.
        QTest::newRow("not sent, token store") << none << none << none << 3 << false << "invoice_edit"
                                               << "invoice_releaseTitle";
        // A number with status 0 shifts the actions: publishing moves to the outlined button and
        // viewing takes the filled one.
        QTest::newRow("numbered, new") << QJsonValue(12) << none << QJsonValue(0) << 1 << true << "invoice_releaseTitle"
                                       << "invoice_viewInvoice";
        QTest::newRow("numbered, published")
            << QJsonValue(12) << QJsonValue(1) << QJsonValue(1) << 1 << true << "invoice_sendEmail"
            << "invoice_viewInvoice";
        // A tax check result alone, even -1 with no number and no status, is enough for e-mail and
        // viewing. The outlined button shows although the method is 3, so that method hides it for
        // editing and not at this stage.
        QTest::newRow("checked, no status") << none << QJsonValue(-1) << none << 3 << true << "invoice_sendEmail"
                                            << "invoice_viewInvoice";
    }
    void theButtonsFollowTheInvoice()
    {
        QFETCH(QJsonValue, no);
        QFETCH(QJsonValue, taxCheck);
        QFETCH(QJsonValue, status);
        QFETCH(int, method);
        QFETCH(bool, outlined);
        QFETCH(QString, outlinedText);
        QFETCH(QString, filledText);
        // The method is written to the session's last company at login, so it has to be set before
        // the detail is opened.
        s->login(InvoiceSession::kPhone, method);
        QJsonObject inv = InvoiceSession::invoiceJson();
        inv["no"] = no;
        inv["taxCheckStatus"] = taxCheck;
        inv["status"] = status;
        s->serveInvoice(inv);
        InvoicesDetailCtrl *d = s->openDetail();
        QCOMPARE(d->showOutlined(), outlined);
        QCOMPARE(d->outlinedText(), outlinedText);
        QCOMPARE(d->filledText(), filledText);
        // The number's row depends on the number alone: "checked, no status" has gone past editing
        // but still shows none.
        QCOMPARE(d->showNo(), !no.isNull());
    }

    // ---- a load that fails ----

    void aFailedLoadSaysWhyAndRetries_data()
    {
        // With `refused` the server answers with status false and `shown` as its reason, so the
        // same text must come back out. Without it the connection drops, there is no reason to
        // pass on, and a general message key is expected.
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("shown");
        QTest::newRow("refused") << true << QStringLiteral("Hóa đơn không tồn tại");
        QTest::newRow("no answer") << false << QStringLiteral("label_loadFailed");
    }
    void aFailedLoadSaysWhyAndRetries()
    {
        QFETCH(bool, refused);
        QFETCH(QString, shown);
        s->login();
        const QString path = InvoiceUrl::byId(7);
        if (refused)
            server.addScript(Script::on("GET", path).json(InvoiceSession::envelope(QJsonValue::Null, false, shown)));
        else
            server.addScript(Script::on("GET", path).fault(backend::Fault::DropConnection).always());
        // openDetail() returns as soon as loading has ended, whether or not it brought an invoice,
        // so a failed load does not hold the test up here.
        InvoicesDetailCtrl *d = s->openDetail();
        // GIVEN a first load that failed: no spinner, the reason and the retry.
        QTRY_VERIFY(d->loadFailed());
        QVERIFY(!d->isLoading());
        QVERIFY(!d->hasInvoice());
        QCOMPARE(d->loadError(), shown);
        // WHEN the retry finds the invoice THEN it shows.
        s->serveInvoice(InvoiceSession::invoiceJson());
        UiBus::instance().reset();
        // The dropped connection was scripted for every request, so in that row the retry succeeds
        // only if the answer added afterwards takes precedence over it.
        d->retry();
        QTRY_VERIFY(d->hasInvoice());
        QVERIFY(!d->loadFailed());
        QCOMPARE(d->lines().size(), 3);
    }

    // ---- publishing ----

    void publishingOnceReloadsTheList()
    {
        // On a tablet the detail sits in a pane beside the list, so success is expected to call
        // closeDetailPane; the phone case below checks the Router instead.
        s->login(InvoiceSession::kTablet);
        s->serveInvoice(InvoiceSession::invoiceJson());
        // The delay keeps the first publish in flight while the test presses again. The answer is
        // repeatable so that a wrongly sent second request would also succeed and show up in the
        // count.
        server.addScript(Script::on("POST", InvoiceUrl::kPublish)
                             .json(InvoiceSession::envelope(true, true, QStringLiteral("Phát hành thành công")))
                             .delay(200)
                             .always());
        int refreshed = 0;
        int paneClosed = 0;
        QList<bool> loading;
        InvoiceListLink link;
        // The refresh is a coroutine that ends at once, so it adds no waiting of its own. The
        // three callbacks capture locals by reference, which is why the test lets publishing
        // finish before it returns.
        link.onRefresh = [&refreshed]() -> QCoro::Task<> {
            ++refreshed;
            co_return;
        };
        link.closeDetailPane = [&paneClosed] { ++paneClosed; };
        link.setLoading = [&loading](bool on) { loading << on; };
        auto *d = static_cast<InvoicesDetailCtrlImp *>(s->openDetail(7, link));
        // "Phát hành" asks first; confirming publishes.
        d->pressFilled();
        QCOMPARE(dialogs().last(), QStringLiteral("invoice_messageConfirmPublishAInvoice"));
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        // A second press while it runs does nothing.
        d->publishInvoice();
        d->pressFilled();
        QTRY_VERIFY_WITH_TIMEOUT(refreshed == 1, 5000);
        // A second request could still be on its way when the list has reloaded once. Waiting
        // until the log stops growing makes the count of 1 mean something.
        s->waitIdle();
        QCOMPARE(server.requestsTo(InvoiceUrl::kPublish).size(), 1);
        // The body is an array even for a single invoice. The comparison is on bytes, so the
        // names, their order and the spacing are all part of what is checked.
        QCOMPARE(s->lastBody(InvoiceUrl::kPublish), QByteArray(R"([{"invoiceId":7,"invoiceIKey":"IK-7"}])"));
        QTRY_COMPARE(paneClosed, 1);
        // Exactly one on and one off: the ignored presses must not touch the list's loading state,
        // and it must not be left on.
        QCOMPARE(loading, (QList<bool>{true, false}));
        QVERIFY(!d->isBusy());
        const auto bars = snackBars();
        // Checked first because last() on an empty list is not allowed.
        QVERIFY(!bars.isEmpty());
        QCOMPARE(bars.last().first, QStringLiteral("Phát hành thành công"));
        QCOMPARE(bars.last().second, QVariant(true));
    }

    // A refusal on a phone: the page closes and the reason shows in red; the list is not reloaded.
    void aRefusedPublishOnAPhone()
    {
        s->login(InvoiceSession::kPhone);
        s->serveInvoice(InvoiceSession::invoiceJson());
        server.addScript(Script::on("POST", InvoiceUrl::kPublish)
                             .json(InvoiceSession::envelope(false, false, QStringLiteral("Chưa cấu hình chữ ký số"))));
        int refreshed = 0;
        InvoiceListLink link;
        link.onRefresh = [&refreshed]() -> QCoro::Task<> {
            ++refreshed;
            co_return;
        };
        // Two pages are pushed so that there is one to close and one left beneath it. openDetail()
        // here only provides the controller, so the page that gets closed is the top "/asker".
        Router::instance().push(QStringLiteral("/asker"));
        Router::instance().push(QStringLiteral("/asker"));
        auto *d = static_cast<InvoicesDetailCtrlImp *>(s->openDetail(7, link));
        const int depth = Router::instance().depth();
        // Called directly, which skips the confirmation that pressFilled() would ask for.
        d->publishInvoice();
        QTRY_COMPARE(Router::instance().depth(), depth - 1);
        QCOMPARE(refreshed, 0);
        QCOMPARE(snackBars().last().first, QStringLiteral("Chưa cấu hình chữ ký số"));
        QCOMPARE(snackBars().last().second, QVariant(false));
    }

    // ---- the e-mail sheet ----

    void addingAnAddress_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("chips");
        QTest::addColumn<QString>("message");
        // The blanks are trimmed before the address is checked and stored.
        QTest::newRow("blanks around") << QStringList{"  an@quan.vn  "} << QStringList{"an@quan.vn"} << QString();
        // Blank input is dropped silently; it is not treated as a wrong address.
        QTest::newRow("only blanks") << QStringList{"   "} << QStringList{} << QString();
        QTest::newRow("not an address") << QStringList{"an@"} << QStringList{} << "invoice_errorEmail";
        // The second attempt adds no chip and reports the duplicate, so the list still holds one.
        QTest::newRow("the same twice") << QStringList{"an@quan.vn", "an@quan.vn"} << QStringList{"an@quan.vn"}
                                        << "invoice_invoiceNotifyEmailExist";
        // Duplicates are compared with letter case, so these two count as different addresses and
        // both stay.
        QTest::newRow("other letter case")
            << QStringList{"an@quan.vn", "An@quan.vn"} << QStringList{"an@quan.vn", "An@quan.vn"} << QString();
    }
    void addingAnAddress()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, chips);
        QFETCH(QString, message);
        s->login();
        s->serveInvoice(InvoiceSession::invoiceJson());
        InvoicesDetailCtrl *d = s->openDetail();
        for (const QString &t : typed) {
            d->emailState()->setEmailText(t);
            d->addEmail(t);
        }
        // The whole list is compared, which works because the address state is obtained from the
        // Registry and the previous session's destructor reset that. Chips outlive a detail, but
        // not a session of this suite.
        QCOMPARE(d->emailState()->listResult(), chips);
        if (message.isEmpty()) {
            // An empty `message` means that no snack bar may have appeared at all.
            QCOMPARE(countShown(QStringLiteral("snackbar")), 0);
        } else {
            QCOMPARE(snackBars().last().first, message);
            QCOMPARE(snackBars().last().second, QVariant(false));
        }
    }

    // A chip and a typed address: "Gửi" adds the typed one and sends "a,b"; the sheet closes and
    // the chips stay (on purpose) for the next invoice's sheet.
    void sendingToTwoAddresses()
    {
        s->login();
        s->serveInvoice(InvoiceSession::invoiceJson(7));
        s->serveInvoice(InvoiceSession::invoiceJson(8));
        server.addScript(Script::on("POST", InvoiceUrl::kSendMail).json(InvoiceSession::envelope(true)));
        QJsonObject published = InvoiceSession::invoiceJson(7);
        auto *d = static_cast<InvoicesDetailCtrlImp *>(s->openDetail(7));
        QVERIFY(d->addEmail(QStringLiteral("a@quan.vn")));
        // The two names are close: sendEmail() opens the sheet, while sendEmails() posts the
        // addresses.
        d->sendEmail();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        QCOMPARE(sheets().last(), QStringLiteral("InvoiceEmailSheet.qml"));
        d->emailState()->setEmailText(QStringLiteral(" b@quan.vn "));
        d->sendEmails();
        // A second "Gửi" while the first runs sends nothing more.
        d->sendEmails();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        s->waitIdle();
        QCOMPARE(server.requestsTo(InvoiceUrl::kSendMail).size(), 1);
        // The addresses travel as one comma-joined string, not as an array. The key is called
        // "ikey" here, but "invoiceIKey" when publishing.
        QCOMPARE(s->lastBody(InvoiceUrl::kSendMail),
            QByteArray(R"({"invoiceId":7,"ikey":"IK-7","emails":"a@quan.vn,b@quan.vn"})"));
        QCOMPARE(snackBars().last().first, QStringLiteral("invoice_invoiceDetailMailSuccess"));
        QVERIFY(!d->emailState()->isLoadingEmail());
        // Another invoice's sheet opens with the same chips.
        InvoicesDetailCtrl *other = s->openDetail(8);
        // This compares pointers: both details must share one state object, not merely hold equal
        // lists.
        QCOMPARE(other->emailState(), d->emailState());
        QCOMPARE(other->emailState()->listResult(), (QStringList{"a@quan.vn", "b@quan.vn"}));
    }

    void sendingWithNothingToSendTo()
    {
        s->login();
        s->serveInvoice(InvoiceSession::invoiceJson());
        InvoicesDetailCtrl *d = s->openDetail();
        d->emailState()->setEmailText(QStringLiteral("   "));
        d->sendEmails();
        // Read straight after the call without waiting, so the message must come before
        // sendEmails() gives control back to the event loop.
        QCOMPARE(snackBars().last().first, QStringLiteral("invoice_customerNotifyEmailNull"));
        QVERIFY(server.requestsTo(InvoiceUrl::kSendMail).isEmpty());
    }

    // A refused send keeps the sheet open with its chips, and the sheet usable again.
    void aRefusedSendKeepsTheSheet()
    {
        s->login();
        s->serveInvoice(InvoiceSession::invoiceJson());
        server.addScript(Script::on("POST", InvoiceUrl::kSendMail)
                             .json(InvoiceSession::envelope(false, false, QStringLiteral("Máy chủ thư bận"))));
        auto *d = static_cast<InvoicesDetailCtrlImp *>(s->openDetail());
        d->sendEmail();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        // The typed address becomes a chip before the request goes out, and the refusal must not
        // take it back. The user can then press send again without typing it anew.
        d->emailState()->setEmailText(QStringLiteral("c@quan.vn"));
        d->sendEmails();
        QTRY_VERIFY(!snackBars().isEmpty());
        QCOMPARE(snackBars().last().first, QStringLiteral("Máy chủ thư bận"));
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        QVERIFY(!d->emailState()->isLoadingEmail());
        QVERIFY(d->emailState()->listResult().contains(QStringLiteral("c@quan.vn")));
    }

    // Without a network "Gửi email" opens nothing and says nothing.
    void noSheetWithoutANetwork()
    {
        s->login();
        s->serveInvoice(InvoiceSession::invoiceJson());
        auto *d = static_cast<InvoicesDetailCtrlImp *>(s->openDetail());
        // The network goes off only after the load; earlier, there would be no invoice to send.
        SessionFixture::setNetwork(false);
        d->sendEmail();
        // An absence has no event to wait for, so a fixed time is given for a sheet or a message
        // to turn up.
        QTest::qWait(100);
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(countShown(QStringLiteral("snackbar")), 0);
        // A failed comparison above returns before this line. The next session's constructor
        // switches the network on as well, so the other tests do not depend on it.
        SessionFixture::setNetwork(true);
    }

    // ---- the PDF ----

    // "Xem hóa đơn" writes the day's file and opens the view with it; the next invoice of the day
    // replaces it, a shorter PDF keeping nothing of the longer one.
    void viewingWritesTheDaysPdf()
    {
        s->login();
        QJsonObject inv = InvoiceSession::invoiceJson(7);
        // The number and status 1 make viewing the filled button's action, as in the row
        // "numbered, published" above.
        inv["no"] = 12;
        inv["status"] = 1;
        s->serveInvoice(inv);
        const QByteArray longPdf = InvoiceSession::pdfBytes(QString(200, QLatin1Char('A')));
        // Only 15 bytes long. Had the file been overwritten without being truncated, the longer
        // PDF's bytes from the 16th on would still follow it.
        const QByteArray shortPdf = QByteArray("%PDF-1.4\n%%EOF\n");
        // The PDF arrives as base64 text in the envelope's data and has to be decoded before it is
        // written.
        server.addScript(Script::on("GET", InvoiceUrl::kViewPdf)
                             .json(InvoiceSession::envelope(QString::fromLatin1(longPdf.toBase64()))));
        auto *d = static_cast<InvoicesDetailCtrlImp *>(s->openDetail());
        const int depth = Router::instance().depth();
        d->pressFilled();
        QTRY_COMPARE(SessionFixture::route(), InvoiceViewControllerImp::kRoute);
        const QVariantMap args = Router::instance().top()->arguments().toMap();
        QCOMPARE(args.value(QStringLiteral("filePath")).toString(), todaysPdf());
        QCOMPARE(args.value(QStringLiteral("idInvoice")).toString(), QStringLiteral("7"));
        QCOMPARE(readFile(todaysPdf()), longPdf);
        const auto query = server.requestsTo(InvoiceUrl::kViewPdf).last().query;
        QCOMPARE(query.queryItemValue(QStringLiteral("invoiceId")), QStringLiteral("7"));
        QCOMPARE(query.queryItemValue(QStringLiteral("ikey")), QStringLiteral("IK-7"));
        // WHEN the next viewing of the day brings a shorter PDF THEN the file is exactly it.
        server.addScript(Script::on("GET", InvoiceUrl::kViewPdf)
                             .json(InvoiceSession::envelope(QString::fromLatin1(shortPdf.toBase64()))));
        d->viewInvoice();
        // Two levels above the start: each viewing pushes a view of its own, and the second does
        // not replace the first. The view opens after the file is written, so the depth is also
        // the signal that the file can be read.
        QTRY_COMPARE(Router::instance().depth(), depth + 2);
        QCOMPARE(readFile(todaysPdf()), shortPdf);
    }

    void noPdfNoFile_data()
    {
        QTest::addColumn<QJsonValue>("data");
        QTest::newRow("no data") << QJsonValue(QJsonValue::Null);
        // Qt's default base64 decoding skips characters outside its alphabet and would make some
        // bytes out of this page's letters. The text has to be rejected as a whole, or those bytes
        // would be saved as a PDF.
        QTest::newRow("not base64") << QJsonValue(QStringLiteral("<html>Lỗi máy chủ</html>"));
        QTest::newRow("empty") << QJsonValue(QString());
    }
    void noPdfNoFile()
    {
        QFETCH(QJsonValue, data);
        s->login();
        s->serveInvoice(InvoiceSession::invoiceJson());
        server.addScript(Script::on("GET", InvoiceUrl::kViewPdf).json(InvoiceSession::envelope(data)));
        auto *d = static_cast<InvoicesDetailCtrlImp *>(s->openDetail());
        const int depth = Router::instance().depth();
        d->viewInvoice();
        QTRY_COMPARE(dialogs().size(), 1);
        QCOMPARE(dialogs().last(), QStringLiteral("invoice_errorInvoiceNotFound"));
        // init() removed the day's file, so one found here would have been written by this
        // viewing.
        QVERIFY(!QFile::exists(todaysPdf()));
        QCOMPARE(Router::instance().depth(), depth);
        // The failure path has to release the busy flag too, or the page would stay blocked after
        // the dialog.
        QVERIFY(!d->isBusy());
    }

    // "Sửa" opens the editor with the invoice.
    void editOpensTheEditor()
    {
        s->login();
        s->serveInvoice(InvoiceSession::invoiceJson());
        InvoicesDetailCtrl *d = s->openDetail();
        // The scripted invoice has no number, status or tax check and the method is 1, so the
        // outlined button means editing.
        d->pressOutlined();
        QTRY_COMPARE(SessionFixture::route(), InvoicesEditCtrlImp::kRoute);
        // The invoice itself travels in the route's arguments. invoiceOf() returns an optional,
        // hence the check before it is read.
        const auto arg = InvoicesEditCtrlImp::invoiceOf(Router::instance().top()->arguments());
        QVERIFY(arg.has_value());
        QCOMPARE(arg->id, 7);
        QCOMPARE(arg->customerName, QStringLiteral("Nguyễn Văn An"));
    }
};

// The macro creates the application object before the slots run. The PDF helper draws text with
// QPainter, which needs a GUI application.
QTEST_MAIN(TestInvoiceDetailCtrl)
#include "tst_invoicedetailctrl.moc"
