// The invoice endpoints as the repository sends them to the in-process stand-in: the paths, the
// query of the list (the all tab's null status as an empty value) and of the PDF, the bodies of
// the re-date, the publish (an array, even of one) and the mail, and what comes back when the
// back-end refuses or does not answer.
#include "invoicetesthelpers.h"

#include "repository/invoicerepository.h"

#include "controller/basegetxcontroller.h"
#include "script.h"

using namespace qorv;
using namespace qorv::invoice;
using namespace qorv::test;
using backend::RecordedRequest;
using backend::Script;

class TestInvoiceRepository : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<InvoiceSession> s;
    std::unique_ptr<BaseGetxController> owner;
    std::unique_ptr<InvoiceRepository> repo;

private Q_SLOTS:
    void initTestCase() { QVERIFY(InvoiceSession::startCase(server)); }
    void init()
    {
        s = std::make_unique<InvoiceSession>(server);
        // The session is logged in before the repository is made, so the calls of each test go out
        // as those of a signed-in owner.
        s->login();
        owner = std::make_unique<BaseGetxController>();
        // The repository is given a raw pointer to the controller, so the controller has to
        // outlive it; cleanup() therefore resets the repository first.
        repo = std::make_unique<InvoiceRepository>(owner.get());
    }
    void cleanup()
    {
        repo.reset();
        owner.reset();
        s.reset();
    }

    void theListQuery()
    {
        const qint64 id = s->seed(QStringLiteral("Nguyễn Văn An"), InvoiceSession::kToday);
        InvoiceParams p;
        // The ampersand tests the encoding: sent as it is, it would cut the name short and add a
        // seventh query item to the six expected below.
        p.customerName = QStringLiteral("An & Bình");
        const auto page = finish(repo->getListInvoices(p));
        QVERIFY(page);
        QVERIFY(page->status);
        const RecordedRequest r = server.requestsTo(InvoiceSession::kList).last();
        QCOMPARE(r.method, QByteArray("GET"));
        QCOMPARE(r.query.queryItems().size(), 6);
        // The presence of the key is checked apart from its value, because an empty value alone
        // would not show that the key was sent.
        QVERIFY(r.query.hasQueryItem("taxCheckStatus"));
        QCOMPARE(r.queryValue("taxCheckStatus"), QString());
        QCOMPARE(r.queryValue("customerName"), QStringLiteral("An & Bình"));
        QCOMPARE(r.queryValue("size"), QStringLiteral("10"));
        Q_UNUSED(id)
        // The buyer's name carries no record of ours through the ampersand.
        QCOMPARE(page->data.size(), 0);
    }

    void byIdAndTheRedate()
    {
        const qint64 id = s->seed(QStringLiteral("Nguyễn Văn An"), InvoiceSession::kYesterday);
        const auto one = finish(repo->getInvoiceDetail(id));
        // Two levels are checked: that an answer came at all, and that it carries an invoice.
        QVERIFY(one && one->data);
        QCOMPARE(one->data->customerName, QStringLiteral("Nguyễn Văn An"));
        QCOMPARE(one->data->no, std::nullopt);
        QCOMPARE(server.lastRequest()->path, QStringLiteral("/api/client/page/invoice/by-id/%1").arg(id));

        const auto edited = finish(repo->editInvoice(InvoiceEditRequest::redated(*one->data, InvoiceSession::kToday)));
        QVERIFY(edited && edited->status);
        const RecordedRequest r = *server.lastRequest();
        QCOMPARE(r.method, QByteArray("PUT"));
        QCOMPARE(r.path, InvoiceSession::kModify + QString::number(id));
        // The ten keys of the edit request and nothing more; the rest of the invoice that was read
        // is not sent back.
        QCOMPARE(r.json().toObject().keys().size(), 10);
        // Read from the server's store and not from the answer, which proves that the new date was
        // really saved.
        QCOMPARE(s->stored(id).value("arisingDate").toString(), InvoiceSession::kToday);
    }

    void publishSendsAnArrayEvenOfOne()
    {
        const qint64 id = s->seed(QStringLiteral("A"), InvoiceSession::kToday);
        // seed() returns only the id, so the key that must go with it is fetched from the store.
        const QString key = s->stored(id).value("ikey").toString();
        const auto answer = finish(repo->publishInvoice({InvoiceRequestPublish{id, key}}));
        QVERIFY(answer);
        QVERIFY(answer->status);
        QCOMPARE(answer->data, std::optional<bool>(true));
        // The body is compared byte for byte, so the brackets around a single invoice and the
        // order of the two keys both count.
        QCOMPARE(server.lastRequest()->body,
            QByteArray(R"([{"invoiceId":)") + QByteArray::number(id) + R"(,"invoiceIKey":")" + key.toUtf8() + R"("}])");
    }

    void aRefusalComesBackWithItsReason()
    {
        // An invoice dated yesterday is refused for publishing; the reason says that its date is
        // earlier than the current one.
        const qint64 id = s->seed(QStringLiteral("A"), InvoiceSession::kYesterday);
        const auto answer
            = finish(repo->publishInvoice({InvoiceRequestPublish{id, s->stored(id).value("ikey").toString()}}));
        QVERIFY(answer);
        QVERIFY(!answer->status);
        QVERIFY(answer->reason.contains(QStringLiteral("nhỏ hơn ngày hiện tại")));
        // From here the server drops the connection on a publish. No answer arrives, so the result
        // is empty, and the key "k" does not matter.
        server.addScript(Script::on("POST", InvoiceSession::kPublish).fault(backend::Fault::DropConnection));
        QCOMPARE(finish(repo->publishInvoice({InvoiceRequestPublish{id, QStringLiteral("k")}})), std::nullopt);
    }

    void theMailAndThePdf()
    {
        const qint64 id = s->seed(QStringLiteral("A"), InvoiceSession::kToday);
        const auto invoice = finish(repo->getInvoiceDetail(id))->data.value();
        const auto mailed
            = finish(repo->sendEmail(invoice, {QStringLiteral("an@example.vn"), QStringLiteral("binh@example.vn")}));
        QVERIFY(mailed && mailed->status);
        QCOMPARE(server.lastRequest()->body,
            QByteArray(R"({"invoiceId":)") + QByteArray::number(id) + R"(,"ikey":")" + invoice.ikey.toUtf8()
                + R"(","emails":"an@example.vn,binh@example.vn"})");

        const auto pdf = finish(repo->getInvoicePdf(invoice));
        QVERIFY(pdf && pdf->data);
        // The PDF comes as base64 text; once decoded it must start with the signature of a PDF
        // file.
        QVERIFY(QByteArray::fromBase64(pdf->data->toLatin1()).startsWith("%PDF-"));
        const RecordedRequest r = *server.lastRequest();
        QCOMPARE(r.queryValue("invoiceId"), QString::number(id));
        QCOMPARE(r.queryValue("ikey"), invoice.ikey);
        // An invoice the service has no PDF of: no data.
        InvoiceResponse other = invoice;
        // The id stays right and only the ikey is changed, so the PDF is found by the pair and not
        // by the id alone. The answer still arrives, but without data.
        other.ikey = QStringLiteral("khác");
        const auto none = finish(repo->getInvoicePdf(other));
        QVERIFY(none);
        QCOMPARE(none->data, std::nullopt);
    }

    void theCustomerPicker()
    {
        CustomerParam p;
        // The spaces around the keyword are removed before sending, so the server receives "An".
        // The type is left at its default and still has to appear in the query.
        p.keyword = QStringLiteral("  An  ");
        const auto page = finish(repo->getCustomers(p));
        QVERIFY(page);
        QVERIFY(page->status);
        const RecordedRequest r = *server.lastRequest();
        QCOMPARE(r.path, QStringLiteral("/api/client/page/customer/get-all-with-paging"));
        QCOMPARE(r.queryValue("keyword"), QStringLiteral("An"));
        QCOMPARE(r.queryValue("type"), QStringLiteral("1"));
    }
};

QTEST_MAIN(TestInvoiceRepository)
#include "tst_invoicerepository.moc"
