// The invoice detail, e-mail sheet, PDF view and editor pages as a user sees them, over the
// in-process stand-in with the invoice endpoints scripted, at phone and desktop sizes: the cards
// and totals, the buttons, a failed load's reason and retry, chips typed and sent as "a,b", a PDF
// written by "Xem hóa đơn" and drawn, its share storing "invoice_7.png" (an id of digits only),
// and "Sửa" saving and reloading. No QML warning is allowed.
#include "invoicedetailtesthelpers.h"
#include "routepageinvoice.h"

#include "platform/router/routeentry.h"

#include <QDir>
#include <QFile>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

#include "pagesuite.h"

// Puts the real QML pages in a window and checks what is shown, clicked and typed, with the same
// scripted back-end behind the controllers. A test logs in, scripts the answers, opens a
// controller, hands it to a page through openPage() or the harness, and then finds items by their
// object names. Where a button leads to another route, the test takes the new Router entry and
// opens its page itself. The harness and the server last for the whole run, the session for one
// test. The tests of whole pages end by checking the collected QML warnings, so that check covers
// all the steps before it.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_InvoicePlugin)

using namespace qorv;
using namespace qorv::invoice;
using namespace qorv::test;
using backend::Script;

class TestInvoiceDetailPages : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Made anew for each test, unlike the harness below, which initTestCase() fills once and
    // cleanupTestCase() destroys.
    std::unique_ptr<InvoiceSession> s;
    std::unique_ptr<PageHarness> ui;

    // The controller is passed as the page's "controller" property when it is created, so bindings
    // have it from the start. The result is false both when the page can't be created and when it
    // isn't drawn; drawn() is asked only if there is a page.
    bool openPage(const QUrl &page, QObject *controller, QSize size)
    {
        return ui->open(page.toString(), {{QStringLiteral("controller"), QVariant::fromValue(controller)}}, size)
            != nullptr
            && ui->drawn();
    }
    static QString documents() { return InvoiceFiles::documentsFolder(); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        s = std::make_unique<InvoiceSession>(server);
        beginPageTest(*ui);
    }
    // The reverse order of init(): the UI side ends first, because the session's destructor resets
    // the Registry with the controllers that the page is bound to.
    void cleanup()
    {
        endPageTest(*ui);
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // The cards, lines and totals of a new invoice, with "Sửa" and "Phát hành".
    void theDetail_data() { addPhoneAndDesktopRows(); }
    void theDetail()
    {
        QFETCH(QSize, size);
        // The same size goes to the session and to the window. The controller's layout and the
        // page's must agree, or the app bar check below would compare two different layouts.
        s->login(size);
        QJsonObject inv = InvoiceSession::invoiceJson();
        inv["errorPublish"] = QStringLiteral("Chưa cấu hình chứng thư số");
        s->serveInvoice(inv);
        InvoicesDetailCtrl *d = s->openDetail();
        QVERIFY(openPage(InvoicesDetailCtrlImp::page(), d, size));
        // The app bar belongs to the phone layout; on the desktop size it must be hidden.
        QCOMPARE(ui->isShown(QStringLiteral("invoiceDetail_appBar")), size == kPhone);
        QCOMPARE(ui->text(QStringLiteral("invoiceDetail_errorPublish")), QStringLiteral("Chưa cấu hình chứng thư số"));
        QCOMPARE(ui->text(QStringLiteral("invoiceDetail_status_text")), QStringLiteral("Chưa phát hành"));
        // The scripted invoice has neither a tax check status nor a number, so both places must
        // stay hidden instead of showing empty labels.
        QVERIFY(!ui->isShown(QStringLiteral("invoiceDetail_taxCheckStatus")));
        QCOMPARE(ui->text(QStringLiteral("invoiceDetail_pattern_value")), QStringLiteral("1C24TAA"));
        QVERIFY(!ui->isShown(QStringLiteral("invoiceDetail_no")));
        QCOMPARE(ui->text(QStringLiteral("invoiceDetail_customerName_text")), QStringLiteral("Nguyễn Văn An"));
        QCOMPARE(ui->text(QStringLiteral("invoiceDetail_billCode_text")), QStringLiteral("HD000123"));
        QCOMPARE(ui->text(QStringLiteral("invoiceDetail_line_0_name")), QStringLiteral("Cà phê sữa đá"));
        QCOMPARE(ui->text(QStringLiteral("invoiceDetail_line_0_quantity")), QStringLiteral("SL: 2 (Ly)"));
        QCOMPARE(ui->text(QStringLiteral("invoiceDetail_line_1_name")), QStringLiteral("Ít đường"));
        QVERIFY(!ui->isShown(QStringLiteral("invoiceDetail_line_1_quantity")));
        // Four lines were sent and the "SP1" line is dropped, leaving indexes 0 to 2. Here the
        // item must not exist at all, which is stricter than being hidden.
        QVERIFY(!ui->item(QStringLiteral("invoiceDetail_line_3")));
        QCOMPARE(ui->text(QStringLiteral("invoiceDetail_totalBill_label")), QStringLiteral("Tổng số (3)"));
        QCOMPARE(ui->text(QStringLiteral("invoiceDetail_discount_value")), QStringLiteral("-12,500 ₫"));
        QCOMPARE(ui->text(QStringLiteral("invoiceDetail_vat_value")), QStringLiteral("990 ₫"));
        QCOMPARE(ui->text(QStringLiteral("invoiceDetail_total_value")), QStringLiteral("76,490.9 ₫"));
        // The texts on screen are translated, whereas the controller's own tests compare the keys
        // behind them.
        QCOMPARE(ui->text(QStringLiteral("backConfirmButton_skip_label")), QStringLiteral("Sửa"));
        QCOMPARE(ui->text(QStringLiteral("backConfirmButton_apply_label")), QStringLiteral("Phát hành"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // A failed load: the reason and "Thử lại", never the spinner; the retry shows the invoice.
    void aFailedLoad()
    {
        s->login();
        server.addScript(
            Script::on("GET", InvoiceUrl::byId(7))
                .json(InvoiceSession::envelope(QJsonValue::Null, false, QStringLiteral("Hóa đơn không tồn tại"))));
        InvoicesDetailCtrl *d = s->openDetail();
        QVERIFY(openPage(InvoicesDetailCtrlImp::page(), d, kPhone));
        QTRY_VERIFY(ui->isShown(QStringLiteral("invoiceDetail_loadFailed")));
        QCOMPARE(ui->text(QStringLiteral("invoiceDetail_loadFailed_message")), QStringLiteral("Hóa đơn không tồn tại"));
        QVERIFY(!ui->isShown(QStringLiteral("baseGetWidget_spinnerPage")));
        // The refusal was scripted without always(), and the good answer is added only after the
        // error has been seen, so the retry is the request that gets it.
        s->serveInvoice(InvoiceSession::invoiceJson());
        UiBus::instance().reset();
        QVERIFY(ui->click(QStringLiteral("invoiceDetail_loadFailed_retry")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("invoiceDetail_body")));
        QVERIFY(!ui->isShown(QStringLiteral("invoiceDetail_loadFailed")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // "Gửi email": a chip typed with Enter, a second address typed, "Gửi" sends "a,b".
    void sendingFromTheSheet()
    {
        s->login(kDesktop);
        QJsonObject inv = InvoiceSession::invoiceJson();
        // The number, the status and the tax check together put the invoice at the e-mail stage,
        // where the left button reads "Gửi email".
        inv["no"] = 12;
        inv["status"] = 1;
        inv["taxCheckStatus"] = 1;
        s->serveInvoice(inv);
        server.addScript(Script::on("POST", InvoiceUrl::kSendMail).json(InvoiceSession::envelope(true)));
        InvoicesDetailCtrl *d = s->openDetail();
        QVERIFY(openPage(InvoicesDetailCtrlImp::page(), d, kDesktop));
        QCOMPARE(ui->text(QStringLiteral("backConfirmButton_skip_label")), QStringLiteral("Gửi email"));
        QCOMPARE(ui->text(QStringLiteral("invoiceDetail_taxCheckStatus_text")), QStringLiteral("Hợp lệ"));
        QVERIFY(ui->click(QStringLiteral("backConfirmButton_skip")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("invoiceEmailSheet_field")));
        QVERIFY(ui->type(QStringLiteral("invoiceEmailSheet_field"), QStringLiteral(" a@quan.vn ")));
        // The key goes to the window, not to the field, so it reaches the field only while typing
        // has left the focus there.
        QTest::keyClick(ui->window, Qt::Key_Return);
        QTRY_COMPARE(ui->text(QStringLiteral("invoiceEmailSheet_chip_0_text")), QStringLiteral("a@quan.vn"));
        // Adding the chip has to empty the field; otherwise the next address would be typed behind
        // the old one.
        QCOMPARE(d->emailState()->emailText(), QString());
        QVERIFY(ui->type(QStringLiteral("invoiceEmailSheet_field"), QStringLiteral("b@quan.vn")));
        // The page behind the sheet has a "backConfirmButton_apply" too. Looking inside the
        // sheet's own buttons keeps the click from hitting the detail's button.
        QVERIFY(ui->click(ui->inside(
            ui->item(QStringLiteral("invoiceEmailSheet_buttons")), QStringLiteral("backConfirmButton_apply"))));
        QTRY_COMPARE(server.requestsTo(InvoiceUrl::kSendMail).size(), 1);
        QCOMPARE(s->lastBody(InvoiceUrl::kSendMail),
            QByteArray(R"({"invoiceId":7,"ikey":"IK-7","emails":"a@quan.vn,b@quan.vn"})"));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // "Xem hóa đơn" writes the day's PDF and the view draws it; the share stores the image.
    void viewingAndSharingThePdf()
    {
        s->login(kDesktop);
        QJsonObject inv = InvoiceSession::invoiceJson();
        inv["no"] = 12;
        inv["status"] = 1;
        s->serveInvoice(inv);
        server.addScript(
            Script::on("GET", InvoiceUrl::kViewPdf)
                .json(InvoiceSession::envelope(QString::fromLatin1(InvoiceSession::pdfBytes().toBase64()))));
        // Registering the feature's routes lets the Router entry supply the view's controller,
        // which is read from it below.
        Router::instance().addRoutes(RoutePageInvoice::route());
        InvoicesDetailCtrl *d = s->openDetail();
        d->pressFilled();
        QTRY_COMPARE(SessionFixture::route(), InvoiceViewControllerImp::kRoute);
        RouteEntry *entry = Router::instance().top();
        // The cast gives null if the route created some other controller, so it is checked before
        // use.
        auto *view = qobject_cast<InvoiceViewControllerImp *>(entry->controller());
        QVERIFY(view);
        const QString pdf = QDir(documents()).filePath(InvoiceFiles::pdfFileName(Clock::instance().now().date()));
        QCOMPARE(view->filePath(), pdf);
        QVERIFY(openPage(InvoiceViewControllerImp::page(), view, kDesktop));
        QCOMPARE(ui->text(QStringLiteral("pdfViewer_appBar_title")), QStringLiteral("XEM HÓA ĐƠN"));
        QQuickItem *docItem = ui->page()->findChild<QQuickItem *>();
        Q_UNUSED(docItem)
        QObject *document = ui->page()->findChild<QObject *>(QStringLiteral("pdfViewer_document"));
        QVERIFY(document);
        // The document loads after the page is drawn, so the page count is waited for. Reaching 1
        // shows that the file written from the base64 answer can be read as a PDF.
        QTRY_COMPARE(document->property("pageCount").toInt(), 1);
        const QString png = QDir(documents()).filePath(QStringLiteral("invoice_7.png"));
        // Removed before the click, so that the file waited for below comes from this share and
        // not from an earlier run.
        QFile::remove(png);
        QVERIFY(ui->isShown(QStringLiteral("pdfViewer_share")));
        QVERIFY(ui->click(QStringLiteral("pdfViewer_share_tap")));
        QTRY_VERIFY(QFile::exists(png));
        QImage shot(png);
        QVERIFY(!shot.isNull());
        // Three times the capture area's size.
        QQuickItem *area = ui->item(QStringLiteral("pdfViewer_captureArea"));
        // The capture is scaled by 3 and its width rounded to whole pixels: an area 400 wide would
        // give an image 1200 wide.
        QCOMPARE(shot.width(), qRound(area->width() * 3));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The view's arguments: a file that is there, an id of digits only; anything else never
    // names a stored image.
    void theViewsArguments_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("stored");
        QTest::newRow("an id") << "7"
                               << "invoice_7.png";
        // The id becomes part of a file name, so this one would lead out of the documents folder.
        QTest::newRow("a parent folder") << "../../7"
                                         << "";
        QTest::newRow("a path") << "7/x"
                                << "";
        // The minus sign is not a digit, so a number as such is not enough.
        QTest::newRow("a negative id") << "-7"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void theViewsArguments()
    {
        QFETCH(QString, id);
        QFETCH(QString, stored);
        s->login();
        const QString pdf = QDir(documents()).filePath(QStringLiteral("INV_test.pdf"));
        QVERIFY(InvoiceFiles::writeReplacing(pdf, InvoiceSession::pdfBytes()));
        QList<QUrl> opened;
        // Built directly, without a route. The last argument takes the place of the system's file
        // opener: it records the URL and reports success, so no other program starts.
        InvoiceViewControllerImp view(
            QVariantMap{{"filePath", pdf}, {"idInvoice", id}}, Services::process(), [&opened](const QUrl &url) {
                opened << url;
                return true;
            });
        // No framework owns this controller, so the test has to call onInit() itself before asking
        // about the file.
        view.onInit();
        QVERIFY(view.hasFile());
        QImage image(30, 40, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels; filling it gives the image defined contents.
        image.fill(Qt::white);
        const QString path = view.storeImage(image);
        if (stored.isEmpty()) {
            // A refused id gives an empty path and must not reach the opener either. The PDF is
            // still shown in these rows, as hasFile() above holds for every id.
            QCOMPARE(path, QString());
            QVERIFY(opened.isEmpty());
        } else {
            QCOMPARE(path, QDir(documents()).filePath(stored));
            // Exactly one URL, and as a local file URL rather than a bare path.
            QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        }
        // A missing file is not shown.
        InvoiceViewControllerImp missing(QVariantMap{{"filePath", pdf + ".none"}, {"idInvoice", "7"}});
        // The id is valid here, so the missing file alone has to make hasFile() false.
        missing.onInit();
        QVERIFY(!missing.hasFile());
    }

    // "Sửa" opens the editor; "Cập nhật" saves, the editor closes and the detail reads again.
    void editingFromTheDetail()
    {
        s->login();
        s->serveInvoice(InvoiceSession::invoiceJson());
        server.addScript(Script::on("PUT", InvoiceUrl::modify(7)).json(InvoiceSession::envelope(true)));
        Router::instance().addRoutes(RoutePageInvoice::route());
        InvoicesDetailCtrl *d = s->openDetail();
        // Counted after the first load, as the baseline for spotting the one extra read that a
        // save must cause.
        const int loads = int(server.requestsTo(InvoiceUrl::byId(7)).size());
        d->pressOutlined();
        QTRY_COMPARE(SessionFixture::route(), InvoicesEditCtrlImp::kRoute);
        RouteEntry *entry = Router::instance().top();
        // The harness shows the page that the Router entry names, with the entry's own controller.
        // The entry itself is passed too, as a QObject pointer, to fill the page's "routeEntry"
        // property.
        QVERIFY(ui->open(entry->page().toString(),
            {{QStringLiteral("controller"), QVariant::fromValue(entry->controller())},
                {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(entry)}},
            kPhone));
        QVERIFY(ui->drawn());
        QCOMPARE(ui->text(QStringLiteral("invoiceEdit_appBar_title")), QStringLiteral("Chỉnh sửa hoá đơn"));
        QCOMPARE(ui->text(QStringLiteral("invoiceEdit_customerName")), QStringLiteral("Nguyễn Văn An"));
        QCOMPARE(ui->text(QStringLiteral("invoiceEdit_paymentMethod")), QStringLiteral("Tiền mặt"));
        // The input holds the grouped text, so 75500 from the server reads "75,500" in the field.
        QCOMPARE(ui->item(QStringLiteral("invoiceEdit_totalPreTax_input"))->property("text").toString(),
            QStringLiteral("75,500"));
        QVERIFY(ui->click(QStringLiteral("invoiceEdit_update")));
        QTRY_COMPARE(server.requestsTo(InvoiceUrl::modify(7)).size(), 1);
        // One more read than before, and not two: the save triggers a single reload of the detail.
        QTRY_COMPARE(int(server.requestsTo(InvoiceUrl::byId(7)).size()), loads + 1);
        // Checked without waiting, so the editor has to be closed by the time the detail's new
        // read reaches the server.
        QVERIFY(SessionFixture::route() != InvoicesEditCtrlImp::kRoute);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

// The application object has to exist before initTestCase() builds the window harness, and this
// macro creates it.
QTEST_MAIN(TestInvoiceDetailPages)
#include "tst_invoicedetailpages.moc"
