// The invoice editor and its customer picker against the in-process stand-in with the invoice
// endpoints scripted: the form as an invoice fills it (the payment option, the negative VAT rate
// saved as 0 on purpose), the total that follows the total before tax and the VAT amount, the
// payment-method sheet's check, a save with its body that closes the form and reloads the list
// and the detail (once at a time), a refused save keeping the form, and the picker's pages.
#include "invoicedetailtesthelpers.h"

#include "platform/record/recordio.h"
#include "platform/router/routeentry.h"

#include <QAbstractItemModelTester>

using namespace qorv;
using namespace qorv::invoice;
using namespace qorv::test;
using backend::Script;

class TestInvoiceEditCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<InvoiceSession> s;

    static InvoiceResponse invoiceOf(const QJsonObject &json) { return *rec::fromJson<InvoiceResponse>(json); }
    /// The editor of `json`, made as its route makes it.
    InvoicesEditCtrlImp *openEditor(const QJsonObject &json, InvoiceListLink list = {})
    {
        Router::instance().push(QStringLiteral("/asker"));
        return static_cast<InvoicesEditCtrlImp *>(
            InvoicesEditCtrlImp::obtain(QVariant::fromValue(invoiceOf(json)), Services::process(), list));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(InvoiceSession::startCase(server)); }
    void init() { s = std::make_unique<InvoiceSession>(server); }
    void cleanup() { s.reset(); }

    void theFormFromTheInvoice_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("vatRate");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("savedRate");
        QTest::newRow("cash, 8 %") << QStringLiteral("Tiền mặt") << 8 << 0 << 8;
        QTest::newRow("bank transfer, 0 %") << QStringLiteral("Chuyển khoản") << 0 << 1 << 0;
        // Negative rates (not subject, not calculated, typed, none) go back as 0: stated so.
        QTest::newRow("another method, not subject") << QStringLiteral("Ví MoMo") << -1 << 2 << 0;
        QTest::newRow("cash, no rate chosen") << QStringLiteral("Tiền mặt") << -4 << 0 << 0;
    }
    void theFormFromTheInvoice()
    {
        QFETCH(QString, method);
        QFETCH(int, vatRate);
        QFETCH(int, index);
        QFETCH(int, savedRate);
        s->login();
        QJsonObject json = InvoiceSession::invoiceJson();
        json["paymentMethod"] = method;
        json["vatRate"] = vatRate;
        InvoicesEditCtrl *e = openEditor(json);
        QCOMPARE(e->customerName(), QStringLiteral("Nguyễn Văn An"));
        QCOMPARE(e->arisingDate(), QStringLiteral("07/05/2024"));
        QCOMPARE(e->paymentMethodIndex(), index);
        // The typed method starts as the invoice's, whatever the option.
        QCOMPARE(e->otherMethod(), method);
        QCOMPARE(e->paymentMethodText(), method);
        QCOMPARE(e->totalPreTax(), QStringLiteral("75,500"));
        QCOMPARE(e->vatAmount(), QStringLiteral("990.9"));
        QCOMPARE(e->totalAmount(), QStringLiteral("76,490.9"));
        e->saveData();
        QCOMPARE(e->editRequest().vatRate, savedRate);
        QCOMPARE(e->editRequest().paymentMethod, method);
    }

    void theTotalFollows()
    {
        s->login();
        InvoicesEditCtrl *e = openEditor(InvoiceSession::invoiceJson());
        e->setTotalPreTax(QStringLiteral("1000000"));
        e->setVatAmount(QStringLiteral("80000"));
        QCOMPARE(e->totalPreTax(), QStringLiteral("1,000,000"));
        QCOMPARE(e->vatAmount(), QStringLiteral("80,000"));
        QCOMPARE(e->totalAmount(), QStringLiteral("1,080,000"));
        // A typed total changes nothing else.
        e->setTotalAmount(QStringLiteral("1,100,000"));
        QCOMPARE(e->totalAmount(), QStringLiteral("1,100,000"));
        QCOMPARE(e->totalPreTax(), QStringLiteral("1,000,000"));
        QCOMPARE(e->vatAmount(), QStringLiteral("80,000"));
    }

    void choosingThePaymentMethod()
    {
        s->login();
        InvoicesEditCtrl *e = openEditor(InvoiceSession::invoiceJson());
        // "Khác" with a blank text is refused, and the sheet stays.
        e->setOtherMethod(QStringLiteral("   "));
        QVERIFY(!e->choosePaymentMethod(2));
        QCOMPARE(snackBars().last().first, QStringLiteral("invoiceEdit_paymentMethodValidate"));
        QCOMPARE(e->paymentMethodIndex(), 0);
        // "Chuyển khoản" needs no text.
        QVERIFY(e->choosePaymentMethod(1));
        QCOMPARE(e->paymentMethodText(), QStringLiteral("Chuyển khoản"));
        e->setOtherMethod(QStringLiteral(" Thẻ tín dụng "));
        QVERIFY(e->choosePaymentMethod(2));
        e->saveData();
        // The typed method goes as typed.
        QCOMPARE(e->editRequest().paymentMethod, QStringLiteral(" Thẻ tín dụng "));
    }

    // "Cập nhật" sends the ten values, closes the form, then the list and the detail read the
    // invoice again; a second press meanwhile sends nothing.
    void savingReloadsTheListAndTheDetail()
    {
        s->login();
        QJsonObject json = InvoiceSession::invoiceJson();
        s->serveInvoice(json);
        server.addScript(Script::on("PUT", InvoiceUrl::modify(7)).json(InvoiceSession::envelope(true)).delay(150));
        InvoicesDetailCtrl *detail = s->openDetail(7);
        const int loads = int(server.requestsTo(InvoiceUrl::byId(7)).size());
        int refreshed = 0;
        InvoiceListLink link;
        link.onRefresh = [&refreshed]() -> QCoro::Task<> {
            ++refreshed;
            co_return;
        };
        const int depth = Router::instance().depth();
        InvoicesEditCtrl *e = openEditor(json, link);
        QCOMPARE(Router::instance().depth(), depth + 1);
        e->setTotalPreTax(QStringLiteral("1000000"));
        e->setVatAmount(QStringLiteral("80000"));
        e->setArisingDate(QStringLiteral("28/12/2026"));
        e->editInvoice();
        e->editInvoice();
        QTRY_COMPARE(refreshed, 1);
        QTRY_COMPARE(int(server.requestsTo(InvoiceUrl::byId(7)).size()), loads + 1);
        s->waitIdle();
        QCOMPARE(server.requestsTo(InvoiceUrl::modify(7)).size(), 1);
        QCOMPARE(s->lastBody(InvoiceUrl::modify(7)),
            QByteArray(R"({"id":7,"customerId":55,"arisingDate":"28/12/2026","paymentMethod":"Tiền mặt",)"
                       R"("discountAmount":12500.7,"totalPreTax":1000000.0,"vatRate":8,"vatAmount":80000.0,)"
                       R"("totalAmount":1080000.0,"amount":88000.4})"));
        QCOMPARE(Router::instance().depth(), depth);
        QCOMPARE(snackBars().last().first, QStringLiteral("invoiceEdit_updateStaffSuccess"));
        QCOMPARE(snackBars().last().second, QVariant(true));
        QVERIFY(detail->hasInvoice());
    }

    void aRefusedSaveKeepsTheForm()
    {
        s->login();
        server.addScript(
            Script::on("PUT", InvoiceUrl::modify(7))
                .json(InvoiceSession::envelope(QJsonValue::Null, false, QStringLiteral("Hóa đơn đã phát hành"))));
        const int depth = Router::instance().depth();
        InvoicesEditCtrl *e = openEditor(InvoiceSession::invoiceJson());
        e->setVatAmount(QStringLiteral("5000"));
        e->editInvoice();
        QTRY_VERIFY(!snackBars().isEmpty());
        QCOMPARE(snackBars().last().first, QStringLiteral("Hóa đơn đã phát hành"));
        QCOMPARE(snackBars().last().second, QVariant(false));
        QCOMPARE(Router::instance().depth(), depth + 1);
        QCOMPARE(e->vatAmount(), QStringLiteral("5,000"));
        QVERIFY(!e->isSaving());
        QVERIFY(!e->isLoading());
    }

    // ---- the customer picker ----

    void thePickersPages_data()
    {
        QTest::addColumn<QSize>("layout");
        QTest::addColumn<int>("refreshSize");
        QTest::newRow("phone") << InvoiceSession::kPhone << 10;
        QTest::newRow("tablet") << InvoiceSession::kTablet << 20;
    }
    void thePickersPages()
    {
        QFETCH(QSize, layout);
        QFETCH(int, refreshSize);
        s->login(layout);
        const QString path = InvoiceUrl::kCustomers;
        auto picker = std::make_shared<SelectCustomerInvoiceController>();
        QAbstractItemModelTester tester(
            picker->customersModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        Registry::instance().put(picker);
        QTRY_VERIFY(!server.requestsTo(path).isEmpty());
        s->waitIdle();
        auto query = server.requestsTo(path).last().query;
        // The first page asks for 10 on every layout.
        QCOMPARE(query.queryItemValue("page"), QStringLiteral("0"));
        QCOMPARE(query.queryItemValue("size"), QStringLiteral("10"));
        QCOMPARE(query.queryItemValue("type"), QStringLiteral("1"));
        // A search sends the words without the blanks around them, from page 0 at the layout's size.
        picker->setSearchText(QStringLiteral("  An  "));
        picker->functionSearchCustomer();
        QTRY_COMPARE(server.requestsTo(path).last().query.queryItemValue("keyword"), QStringLiteral("An"));
        s->waitIdle();
        query = server.requestsTo(path).last().query;
        QCOMPARE(query.queryItemValue("size"), QString::number(refreshSize));
        QCOMPARE(query.queryItemValue("page"), QStringLiteral("0"));
        picker->onLoadMoreCustomer();
        QTRY_COMPARE(server.requestsTo(path).last().query.queryItemValue("page"), QStringLiteral("1"));
        QCOMPARE(server.requestsTo(path).last().query.queryItemValue("size"), QString::number(refreshSize));
        s->waitIdle();
    }

    void aRefusedPageShowsItsFirstMessage()
    {
        s->login();
        server.addScript(
            Script::on("GET", InvoiceUrl::kCustomers)
                .json(QJsonObject{{"status", false},
                    {"message", QJsonArray{QJsonObject{{"code", "E1"}, {"message", "Phiên đã hết hạn"}}}}}));
        auto picker = std::make_shared<SelectCustomerInvoiceController>();
        Registry::instance().put(picker);
        QTRY_VERIFY(!snackBars().isEmpty());
        QCOMPARE(snackBars().last().first, QStringLiteral("Phiên đã hết hạn"));
        QVERIFY(picker->customers().isEmpty());
    }

    // A row's customer becomes the invoice's; the add button opens the customer screens and the
    // list is read again when they close.
    void pickingAndAdding()
    {
        s->login(InvoiceSession::kTablet);
        InvoicesEditCtrl *e = openEditor(InvoiceSession::invoiceJson());
        e->getCustomerItem();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        auto *picker = Registry::instance().find<SelectCustomerInvoiceController>();
        QVERIFY(picker);
        QTRY_VERIFY(!picker->customers().isEmpty());
        s->waitIdle();
        const int reads = int(server.requestsTo(InvoiceUrl::kCustomers).size());
        picker->addCustomer();
        QTRY_COMPARE(SessionFixture::route(), SelectCustomerInvoiceController::kCustomerRoute);
        Router::instance().back();
        QTRY_COMPARE(int(server.requestsTo(InvoiceUrl::kCustomers).size()), reads + 1);
        s->waitIdle();
        const CustomerResponse chosen = picker->customers().first();
        UiBus::instance().closeTopSheet(picker->customerAt(0));
        QTRY_COMPARE(e->customerName(), chosen.name);
        e->saveData();
        QCOMPARE(e->editRequest().customerId, chosen.id);
        QVERIFY(!Registry::instance().isRegistered<SelectCustomerInvoiceController>());
    }
};

QTEST_MAIN(TestInvoiceEditCtrl)
#include "tst_invoiceeditctrl.moc"
