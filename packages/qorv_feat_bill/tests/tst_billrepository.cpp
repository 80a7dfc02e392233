// The bill calls of the selling and order repositories against the stand-in: each operation's
// method, path and exact body (or query), the answers read back, and what a failed call gives.
#include "createorder/repository/arearepository.h"
#include "createorder/repository/cardvoucherrepository.h"
#include "createorder/repository/createorderrepository.h"
#include "orderview/repository/orderrepository.h"

#include "env/envswitcher.h"
#include "platform/record/recordio.h"
#include "request/baserequest.h"
#include "session/appbox/sessionkeys.h"
#include "standinbackend.h"

#include <QScopeGuard>
#include <QTest>

#include "billrecordsfixture.h"
#include "demologin.h"
#include "sessionfixture.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using namespace qorv::billtest;
using backend::Script;

namespace {
// Both save paths are named here because the create/update table picks between them, and the
// failure tests script the create one alone.
const QString kBillCreate = QStringLiteral("/api/client/page/bill/create");
const QString kBillUpdate = QStringLiteral("/api/client/page/bill/update");
const QString kBarcode = QStringLiteral("/api/client/page/product/bill/find-by-barcode/");

/// An envelope around `data` (JSON text), status true.
QByteArray okWith(const QByteArray &data)
{
    // Only the envelope goes through J, which lets the literals here use single quotes. `data` is
    // joined on untouched, so it must already be real JSON: the bare text "4" gives `"data":4}`.
    return J("{'status':true,'message':[],'reason':'','data':") + data + "}";
}
// There is no "data" key at all, so a call answered with this must succeed on the status alone;
// the message text is read back in returnOrder.
const QByteArray kOkNoData = J("{'status':true,'message':[{'code':'OK','message':'Thành công'}],'reason':''}");
} // namespace

class TestBillRepository : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Rebuilt for each test so that nothing stored in one test's box is seen by the next.
    std::unique_ptr<SessionFixture> fx;
    // The repositories take this as a raw pointer, so it has to outlive the repository built
    // inside a test; init makes it and cleanup lets it go.
    std::shared_ptr<BaseGetxController> controller;

    /// The one request sent since the last clear.
    backend::RecordedRequest onlyRequest()
    {
        // A wrong count only prints a warning. With no request an empty record is returned, so the
        // caller's next comparison of method or path fails instead of the test crashing on an
        // empty list. A test that must prove the count compares it itself, as createOrderFailures
        // does.
        const auto all = server.requests();
        if (all.size() != 1)
            qWarning() << "expected one request, got" << all.size();
        return all.isEmpty() ? backend::RecordedRequest{} : all.last();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The server is started once for the whole run, and the base URL can only be set after
        // that because it is taken from the running server.
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        // The normal limit for this suite. The time-out row lowers it for a moment and puts this
        // same value back, so the two numbers must stay equal.
        BaseRequest::setTimeoutMs(5000);
    }
    void init()
    {
        // The order matters: the server is cleared first, the session is built next because the
        // token is put into its box, and the login follows so that its token belongs to the server
        // state the test will use.
        server.reset();
        fx = std::make_unique<SessionFixture>();
        controller = std::make_shared<BaseGetxController>();
        const QString token = server.login(cafeOwner().user, 101);
        QVERIFY(!token.isEmpty());
        QVERIFY(fx->box->put(SessionKeys::token, token));
        // Drops whatever was recorded while setting up, so that onlyRequest counts the test's own
        // calls and nothing else.
        server.clearRequests();
    }
    void cleanup()
    {
        // Released in the reverse order of init: the controller goes while the session still
        // exists.
        controller.reset();
        fx.reset();
    }

    // A new bill is posted to create, a changed one to update; the body is the bill's text byte
    // for byte (never its returned vouchers), and the stored bill comes back.
    void createUpdateOrder_data()
    {
        QTest::addColumn<bool>("isUpdate");
        QTest::addColumn<QString>("path");
        QTest::newRow("new bill") << false << kBillCreate;
        QTest::newRow("changed bill") << true << kBillUpdate;
    }
    void createUpdateOrder()
    {
        QFETCH(bool, isUpdate);
        QFETCH(QString, path);
        // The script is tied to the row's path, and the answer echoes the fixture bill, so one
        // text serves for checking both what is sent and what is read.
        server.addScript(Script::on("POST", path).json(okWith(billtest::fullBillText())));
        CreateOrderRepository repo(controller.get());
        const OrderModelBE bill = billtest::fullBill();
        // The repository call is asynchronous; finish waits for it and hands over its result,
        // which is empty when no envelope could be read.
        const auto answer = finish(repo.createUpdateOrder(bill, isUpdate));
        const auto sent = onlyRequest();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.path, path);
        // Compared as bytes, not as parsed JSON, so a change of key order, of a null or of the way
        // a number is written fails here too.
        QCOMPARE(sent.body, billtest::fullBillText());
        QVERIFY(!sent.body.contains("voucherIdReturns"));
        QCOMPARE(sent.header("Content-Type"), QByteArray("application/json"));
        // QVERIFY leaves the test function when it fails, so the dereferences below run only when
        // the answer and its bill are present. Keep it ahead of them.
        QVERIFY(answer && answer->status && answer->data);
        QCOMPARE(answer->data->id, std::optional<qint64>(9001));
        QCOMPARE(answer->data->payment->paymentMethod, std::optional<QString>(QStringLiteral("Chuyển khoản")));
        // Writing the bill that was read must give the same text again, which catches a field that
        // is read but dropped or altered.
        QCOMPARE(rec::toJsonText(*answer->data), billtest::fullBillText());
    }

    // What a save gets back when it goes wrong: a refusal is passed on with its messages; no JSON
    // answer (or one that does not read as a bill) gives nothing.
    void createOrderFailures_data()
    {
        // The fault travels as an int and is cast back in the test, so the enum needs no metatype
        // of its own. `envelope` tells whether an answer is expected at all, and `firstMessage`
        // matters only when it is true.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("envelope");
        QTest::addColumn<QString>("firstMessage");
        // The HTTP status is 200 and the refusal is told only by 'status':false, so success must
        // be judged from the envelope and not from the HTTP code.
        QTest::newRow("refused") << 200
                                 << J("{'status':false,'reason':'Hết hàng','message':[{'code':'E1','message':'Sản phẩm "
                                      "đã hết'}]}")
                                 << int(backend::Fault::None) << true << QStringLiteral("Sản phẩm đã hết");
        // The opposite case: an HTTP 400 whose body is a proper envelope is still read, so the
        // user can be shown the server's own message.
        QTest::newRow("refused without data") << 400
                                              << J("{'status':false,'reason':'Sai dữ liệu','message':[{'code':'E2',"
                                                   "'message':'Thiếu bàn'}]}")
                                              << int(backend::Fault::None) << true << QStringLiteral("Thiếu bàn");
        QTest::newRow("malformed") << 200 << QByteArray() << int(backend::Fault::MalformedJson) << false << QString();
        QTest::newRow("dropped") << 200 << QByteArray() << int(backend::Fault::DropConnection) << false << QString();
        QTest::newRow("html page") << 502 << QByteArray() << int(backend::Fault::HtmlErrorPage) << false << QString();
        // The script is given a complete, valid answer and the fault cuts it, so the failure comes
        // from the truncation and not from the content.
        QTest::newRow("cut body") << 200 << okWith(billtest::fullBillText()) << int(backend::Fault::CutBody) << false
                                  << QString();
        QTest::newRow("time-out") << 200 << QByteArray() << int(backend::Fault::NeverAnswer) << false << QString();
        // This is well-formed JSON with status true, but the product has no unit price. The bill
        // cannot be read without it, and then the whole answer is given up rather than returned
        // with a bill that is half filled.
        QTest::newRow("a bill without a price") << 200 << okWith(J("{'id':1,'products':[{'productProductUnitId':1}]}"))
                                                << int(backend::Fault::None) << false << QString();
    }
    void createOrderFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, fault);
        QFETCH(bool, envelope);
        QFETCH(QString, firstMessage);
        Script s = Script::on("POST", kBillCreate).status(status).fault(backend::Fault(fault));
        // The rows with an empty body leave the answer to the fault alone; calling json() with
        // empty text would script a body for them as well.
        if (!body.isEmpty())
            s.json(body);
        server.addScript(s);
        // Has to be announced before the call. It also works as a check: Qt Test fails the row if
        // no warning matches, so the log must name both the path and the missing field.
        if (QByteArray(QTest::currentDataTag()) == "a bill without a price")
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("bill/create.*unreadable.*unitPrice"));
        const bool timesOut = backend::Fault(fault) == backend::Fault::NeverAnswer;
        // The server never answers in this row, so the test lasts as long as the limit; 300 ms
        // keeps it short.
        if (timesOut)
            BaseRequest::setTimeoutMs(300);
        // A failing QCOMPARE returns from the function early. The guard puts the limit back on
        // that way out too, so a failed row does not leave 300 ms to the tests after it.
        const auto restore = qScopeGuard([] { BaseRequest::setTimeoutMs(5000); });
        CreateOrderRepository repo(controller.get());
        // An empty bill is enough here, since only the handling of the answer is tested and the
        // body sent is not looked at.
        const auto answer = finish(repo.createUpdateOrder(OrderModelBE{}, false));
        // Sent once: a failed save is never sent again behind the caller's back.
        QCOMPARE(server.requestsTo(kBillCreate).size(), 1);
        // True only when an envelope was read, whether it accepts or refuses. Callers can
        // therefore tell a refusal, which has messages, from a call that gave nothing.
        QCOMPARE(bool(answer), envelope);
        if (envelope) {
            QVERIFY(!answer->status);
            QVERIFY(!answer->data);
            QCOMPARE(answer->firstMessage(), firstMessage);
        }
    }

    void checkVaid_data()
    {
        // Both repositories offer the same check, and the two rows hold them to one path, one body
        // and one way of reading the answer.
        QTest::addColumn<int>("repository"); // 0 selling, 1 order view
        QTest::newRow("selling") << 0;
        QTest::newRow("order view") << 1;
    }
    void checkVaid()
    {
        QFETCH(int, repository);
        server.addScript(Script::on("POST", QStringLiteral("/api/client/page/voucher/check-valid"))
                             .json(J("{'status':true,'count':1,'message':[],'data':[{'id':88,'name':'KM88',"
                                     "'errorMessage':'Khuyến mãi đã hết hạn'}]}")));
        // Two vouchers are asked about and the reply lists just 88 with its reason, so the list
        // that comes back may be shorter than the list of ids.
        VaildOrderModel model;
        model.customerId = 55;
        model.ids = {88, 90};
        // Declared outside the branches because each repository lives only inside its own; finish
        // has already completed the call before the repository is destroyed.
        std::optional<BaseResponseBoList<VoucherErrorModel>> answer;
        if (repository == 0) {
            CreateOrderRepository repo(controller.get());
            answer = finish(repo.checkVaid(model));
        } else {
            OrderRepository repo(controller.get());
            answer = finish(repo.checkVaid(model));
        }
        const auto sent = onlyRequest();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.path, QStringLiteral("/api/client/page/voucher/check-valid"));
        QCOMPARE(sent.body, J("{'customerId':55,'ids':[88,90]}"));
        QVERIFY(answer && answer->status);
        QCOMPARE(answer->data.size(), 1);
        QCOMPARE(answer->data.first().errorMessage, QStringLiteral("Khuyến mãi đã hết hạn"));
    }

    void updateReservation()
    {
        server.addScript(Script::on("PUT", QStringLiteral("/api/client/page/reservation/update")).json(kOkNoData));
        CreateOrderRepository repo(controller.get());
        // Three fields are set and the other seven stay unset. The expected body shows that unset
        // ones are written as null in their fixed places, not left out.
        ReservationRequest r;
        r.id = 12;
        r.comId = 101;
        r.status = 2;
        const auto answer = finish(repo.updateReservation(r));
        const auto sent = onlyRequest();
        QCOMPARE(sent.method, QByteArray("PUT"));
        QCOMPARE(sent.path, QStringLiteral("/api/client/page/reservation/update"));
        QCOMPARE(sent.body,
            J("{'id':12,'comId':101,'customerName':null,'customerPhone':null,'orderDate':null,'orderTime':null,"
              "'status':2,'arrivalTime':null,'peopleCount':null,'note':null}"));
        QVERIFY(answer && answer->status);
    }

    // A return sends the return body: "billId" first, the lines taken back after the goods.
    void returnOrder()
    {
        const QString path = QStringLiteral("/api/client/page/bill/complete/return-by-id");
        server.addScript(Script::on("PUT", path).json(kOkNoData));
        CreateOrderRepository repo(controller.get());
        // The fixture bill has one product line, which is why the two products checked below are
        // that line plus the one topping handed back.
        OrderModelBE bill = billtest::fullBill();
        ProductToppingMB topping;
        topping.productProductUnitId = 2001;
        topping.productCode = QStringLiteral("TC01");
        const auto answer = finish(repo.returnOrder(bill, {topping}));
        const auto sent = onlyRequest();
        QCOMPARE(sent.method, QByteArray("PUT"));
        QCOMPARE(sent.path, path);
        // The bill's own "id" must go out under the name "billId" and come first, so this is not
        // the text that a save would send.
        QVERIFY(sent.body.startsWith(J("{'billId':9001,'code':'HD000123',")));
        // The returned lines are merged into "products"; a separate list beside it would send the
        // same goods twice.
        QVERIFY(!sent.body.contains("productReturns"));
        const auto products = sent.jsonObject().value(QStringLiteral("products")).toArray();
        QCOMPARE(products.size(), 2);
        QCOMPARE(products[1].toObject().value(QStringLiteral("productCode")).toString(), QStringLiteral("TC01"));
        // No position was set on the topping above, yet it goes out with 2: at index 1 it is
        // numbered on from the bill's single line.
        QCOMPARE(products[1].toObject().value(QStringLiteral("position")).toInt(), 2);
        QVERIFY(answer && answer->status);
        QCOMPARE(answer->firstMessage(), QStringLiteral("Thành công"));
    }

    // The barcode is one path segment whatever was scanned or typed: a "/", "?", "#" or ".."
    // never reaches another path or starts a query.
    void productByBarcode_data()
    {
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<QString>("segment"); // as the path carries it
        QTest::newRow("digits") << QStringLiteral("8934567890123") << QStringLiteral("8934567890123");
        QTest::newRow("blank and letters") << QStringLiteral("SP 01") << QStringLiteral("SP%2001");
        // Left as it is, the slash would split the code into two segments, "12" and "34"; encoded
        // as %2F it remains one.
        QTest::newRow("slash") << QStringLiteral("12/34") << QStringLiteral("12%2F34");
        QTest::newRow("question mark") << QStringLiteral("12?page=3") << QStringLiteral("12%3Fpage%3D3");
        QTest::newRow("hash") << QStringLiteral("12#x") << QStringLiteral("12%23x");
        // Dots need no encoding and stay as they are. What stops the climb is that the slashes
        // become %2F, so ".." never stands as a segment by itself.
        QTest::newRow("dot dot") << QStringLiteral("../../customer/by-id/1")
                                 << QStringLiteral("..%2F..%2Fcustomer%2Fby-id%2F1");
        // Letters outside ASCII are encoded as their UTF-8 bytes: "ã" becomes C3 A3, "đ" C4 91 and
        // "ỏ" E1 BB 8F, while the hyphen is kept.
        QTest::newRow("vietnamese") << QStringLiteral("mã-đỏ") << QStringLiteral("m%C3%A3-%C4%91%E1%BB%8F");
        // The percent sign itself must be encoded. "50%2F" goes out as "50%252F" and decodes once
        // to what was typed; sent unchanged, it would arrive as "50/".
        QTest::newRow("percent") << QStringLiteral("50%2F") << QStringLiteral("50%252F");
    }
    void productByBarcode()
    {
        QFETCH(QString, barcode);
        QFETCH(QString, segment);
        // Matched by prefix because the rest of the path differs from row to row.
        server.addScript(Script::onPrefix("GET", kBarcode)
                             .json(okWith(J("{'productProductUnitId':1201,'productName':'Cà phê sữa đá',"
                                            "'salePrice':29000}"))));
        QCOMPARE(CreateOrderRepository::urlFindByBarcode(barcode), kBarcode + segment);
        CreateOrderRepository repo(controller.get());
        const auto answer = finish(repo.getProductByBarcode(barcode));
        // It arrives whole (the stand-in decodes the path), with no query.
        const auto sent = onlyRequest();
        QCOMPARE(sent.method, QByteArray("GET"));
        QVERIFY(sent.query.isEmpty());
        QCOMPARE(sent.path, kBarcode + barcode);
        // There are two levels to pass: the envelope must hold data, and that data must in turn
        // hold a product. Both are dereferenced below.
        QVERIFY(answer && answer->status && answer->data && *answer->data);
        QCOMPARE((*answer->data)->productName, QStringLiteral("Cà phê sữa đá"));
        // The reply has only "salePrice", so this shows that the unit price is filled from that
        // key.
        QCOMPARE((*answer->data)->unitPrice, std::optional<double>(29000));
    }

    // The promotions of a bill are asked with the customer and the typed text trimmed; an
    // exchange of points posts its five keys in their order and reads an envelope without data.
    void cardVoucherCalls()
    {
        const QString offers = QStringLiteral("/api/client/page/voucher/get-for-bill");
        const QString savePoint = QStringLiteral("/api/client/page/card/save-point");
        server.addScript(
            Script::on("GET", offers).json(okWith(J("[{'id':31,'code':'KM31','name':'Giảm 10%','type':100}]"))));
        server.addScript(Script::on("POST", savePoint).json(kOkNoData));
        CardVoucherRepository repo(controller.get());

        VoucherRequest query;
        query.customerId = 7;
        // The blanks on both sides must be gone from the query while the accented letter survives
        // the encoding: "  giảm " is sent as "giảm".
        query.keyword = QStringLiteral("  giảm ");
        const auto page = finish(repo.getAllVoucher(query));
        auto sent = onlyRequest();
        QCOMPARE(sent.method, QByteArray("GET"));
        QCOMPARE(sent.path, offers);
        // The exact list of keys, so a field of the request that starts to be sent unasked fails
        // here.
        QCOMPARE(sent.queryKeys(), QStringList({QStringLiteral("customerId"), QStringLiteral("keyword")}));
        QCOMPARE(sent.queryValue(QStringLiteral("customerId")), QStringLiteral("7"));
        QCOMPARE(sent.queryValue(QStringLiteral("keyword")), QStringLiteral("giảm"));
        QVERIFY(page && page->status);
        QCOMPARE(page->data.size(), 1);
        QCOMPARE(page->data.first().id, 31);
        QCOMPARE(page->data.first().type, 100);

        // Without this the promotions request would still be on record and onlyRequest would find
        // two.
        server.clearRequests();
        // The type is not set here, yet the body below carries 'type':3, so that value comes from
        // the record's own default. The amount is written as a real number, 4000.0, and the points
        // as a whole one, 40.
        SavePointRequest exchange;
        exchange.comId = 101;
        exchange.customerIds = {7};
        exchange.amount = 4000;
        exchange.point = 40;
        const auto saved = finish(repo.exchangePoint(exchange));
        sent = onlyRequest();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.path, savePoint);
        QCOMPARE(sent.body, J("{'comId':101,'customerIds':[7],'type':3,'amount':4000.0,'point':40}"));
        QVERIFY(saved && saved->status);
    }

    void areas()
    {
        server.addScript(Script::on("GET", QStringLiteral("/api/client/page/area/by-id/7"))
                             .json(okWith(J("{'id':7,'name':'Trụ bơm','units':[{'id':71,'name':'Vòi 1'}]}"))));
        server.addScript(Script::on("GET", QStringLiteral("/api/client/page/area-unit/by-id/71"))
                             .json(okWith(J("{'id':71,'name':'Vòi 1'}"))));
        AreaRepository repo(controller.get());
        const auto area = finish(repo.getAreaDetail(7));
        // lastRequest is used here because two calls are made in a row without clearing in
        // between, which onlyRequest would warn about.
        QCOMPARE(server.lastRequest()->method, QByteArray("GET"));
        QCOMPARE(server.lastRequest()->path, QStringLiteral("/api/client/page/area/by-id/7"));
        QVERIFY(area && area->status && area->data);
        QCOMPARE(area->data->units.size(), 1);
        const auto unit = finish(repo.getAreaUnitDetail(71));
        QCOMPARE(server.lastRequest()->path, QStringLiteral("/api/client/page/area-unit/by-id/71"));
        QVERIFY(unit && unit->status && unit->data);
        // The JSON key is "name" while the field is areaUnitName; the comparison ties the two
        // together.
        QCOMPARE(unit->data->areaUnitName, std::optional<QString>(QStringLiteral("Vòi 1")));
    }

    // The bills list query: all seven keys, nulls sent as empty values (never left out), a
    // status of 0 as 0; the empty sort list sends nothing (the query rule for lists).
    void listQuery_data()
    {
        QTest::addColumn<OrderRequest>("request");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("fromDate");
        QTest::addColumn<QString>("toDate");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("page");
        // A default request asks for page 0 with ten rows. The null QStrings stand for values sent
        // empty, as a null QString compares equal to an empty one.
        QTest::newRow("first page") << OrderRequest{} << QString() << QString() << QString() << QString() << "0";
        OrderRequest processing;
        // Zero is a real status and must not be mistaken for "not set": this row expects "0" where
        // the first row expects an empty value.
        processing.status = 0;
        QTest::newRow("status 0") << processing << "0" << QString() << QString() << QString() << "0";
        OrderRequest period;
        period.page = 2;
        period.status = 2;
        // The "&" would end the value and begin a new parameter if it were not encoded, and the
        // keyword would arrive as "Bàn 4 ".
        period.keyword = QStringLiteral("Bàn 4 & 5");
        period.fromDate = OrderRequest::timeText(QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
        // The end of the period is given to its last second, 23:59:59, so that the whole of 31 May
        // falls inside it.
        period.toDate = OrderRequest::timeText(QDateTime(QDate(2024, 5, 31), QTime(23, 59, 59)));
        QTest::newRow("period") << period << "2"
                                << "2024-05-01 00:00:00"
                                << "2024-05-31 23:59:59"
                                << "Bàn 4 & 5"
                                << "2";
    }
    void listQuery()
    {
        QFETCH(OrderRequest, request);
        QFETCH(QString, status);
        QFETCH(QString, fromDate);
        QFETCH(QString, toDate);
        QFETCH(QString, keyword);
        QFETCH(QString, page);
        const QString path = QStringLiteral("/api/client/page/bill/get-with-paging");
        // The first row is well filled and the second is nearly bare with an unreadable date, so
        // one page shows both the values that are read and the defaults that replace missing ones.
        server.addScript(
            Script::on("GET", path)
                .json(
                    J("{'status':true,'count':31,'message':[],'data':[{'id':9001,'code':'HD000123','totalAmount':54000,"
                      "'status':1,'amount':54000,'createTime':'2024-05-07T09:30:00Z','billDate':'2024-05-07 09:30:00',"
                      "'customerCard':{'pointBalance':3,'cardInformation':{'cardId':4}}},"
                      "{'id':9002,'createTime':'not a date','vouchers':[{'id':88}]}]}")));
        OrderRepository repo(controller.get());
        const auto answer = finish(repo.getListOrderFromBE(request));
        const auto sent = onlyRequest();
        QCOMPARE(sent.method, QByteArray("GET"));
        QCOMPARE(sent.path, path);
        QVERIFY(sent.body.isEmpty());
        // The keys are compared in alphabetical order, which is not the order of the record's
        // fields (page, size, sort and so on).
        QCOMPARE(sent.queryKeys(),
            (QStringList{"fromDate", "keyword", "page", "size", "status", "toDate"})); // sort: empty list
        QCOMPARE(sent.queryValue(QStringLiteral("page")), page);
        QCOMPARE(sent.queryValue(QStringLiteral("size")), QStringLiteral("10"));
        QCOMPARE(sent.queryValue(QStringLiteral("status")), status);
        QCOMPARE(sent.queryValue(QStringLiteral("fromDate")), fromDate);
        QCOMPARE(sent.queryValue(QStringLiteral("toDate")), toDate);
        QCOMPARE(sent.queryValue(QStringLiteral("keyword")), keyword);
        QVERIFY(answer && answer->status);
        // The count comes from the envelope and is the server's figure, 31, independent of the two
        // rows this page holds.
        QCOMPARE(answer->count, 31);
        QCOMPARE(answer->data.size(), 2);
        const OrderResponse &first = answer->data[0];
        QCOMPARE(first.id, 9001);
        QCOMPARE(first.totalAmount, 54000.0);
        QCOMPARE(first.amount, 54000.0);
        // The reply has no "active" key, and -1 marks that as distinct from a value that was
        // really given, such as the 1 read in rowDefaults.
        QCOMPARE(first.active, -1);
        QVERIFY(first.haveCard());
        // The text has no zone and is read as local time, as the QDateTime it is compared with is.
        QCOMPARE(first.billDate, QDateTime(QDate(2024, 5, 7), QTime(9, 30)));
        QVERIFY(first.createTime.isValid());
        const OrderResponse &second = answer->data[1];
        QVERIFY(!second.createTime.isValid()); // one bad date does not fail the page
        QVERIFY(!second.haveCard());
        QCOMPARE(second.vouchers.size(), 1);
        QCOMPARE(second.active, -1);
    }

    // The record itself always holds the seven keys, nulls included.
    void listQueryRecord()
    {
        // Here 'sort' is present as an empty list and the unset values are null; leaving out the
        // list and blanking the nulls happens only when the record is turned into a query.
        QCOMPARE(rec::toJsonText(OrderRequest{}),
            J("{'page':0,'size':10,'sort':[],'keyword':'','status':null,'fromDate':null,'toDate':null}"));
        OrderRequest r;
        r.status = 0;
        QVERIFY(rec::toJsonText(r).contains(J("'status':0,")));
        // An invalid date gives no text at all instead of an empty string, so an open end of the
        // period stays null in the record.
        QVERIFY(!OrderRequest::timeText(QDateTime()));
    }

    // Each operation of the order repository: method, path and exact body (or query).
    void orderCalls_data()
    {
        // The operation name selects the branch in orderCalls, so a new row also needs a branch
        // there with the same spelling.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("query"); // key=value pairs as sent, "&"-joined
        QTest::newRow("getBillDetail") << "getBillDetail" << QByteArray("GET") << "/api/client/page/bill/by-id/9001"
                                       << QByteArray() << QString();
        QTest::newRow("checkInvoiceStatus")
            << "checkInvoiceStatus" << QByteArray("GET") << "/api/client/page/invoice/check-status-by-bill-id/9001"
            << QByteArray() << QString();
        // The parameters are expected in alphabetical order, so billCode stands before billId ("C"
        // sorts before "I"), unlike the order in the cancel body. The payment method set on the
        // same record must not appear.
        QTest::newRow("checkUpdateOrder")
            << "checkUpdateOrder" << QByteArray("GET") << "/api/client/page/bill/check-bill-update" << QByteArray()
            << "billCode=HD000123&billId=9001&comId=101";
        QTest::newRow("updateBillCancel")
            << "updateBillCancel" << QByteArray("PUT") << "/api/client/page/bill/cancel-by-id"
            << J("{'billId':9001,'comId':101,'billCode':'HD000123'}") << QString();
        // Made from the same record as the row above, but here the bill code is dropped and the
        // payment method is sent.
        QTest::newRow("cancelCompletedBill")
            << "cancelCompletedBill" << QByteArray("PUT") << "/api/client/page/bill/complete/cancel-by-id"
            << J("{'billId':9001,'comId':101,'paymentMethod':'Tiền mặt'}") << QString();
        // The test sets only the amount; the card amount, refund and debt still go out as 0.0 and
        // are not left out.
        QTest::newRow("updateBillDone")
            << "updateBillDone" << QByteArray("PUT") << "/api/client/page/bill/done-by-id"
            << J("{'billId':9001,'billCode':'HD000123','paymentMethod':'Chuyển khoản',"
                 "'paymentTime':'2024-05-07 09:45:00','amount':54000.0,'cardAmount':0.0,'refund':0.0,'debt':0.0}")
            << QString();
        QTest::newRow("payOffDebt") << "payOffDebt" << QByteArray("POST") << "/api/client/page/bill/pay-off-debt"
                                    << J("{'id':9001,'amount':20000.0,'cardAmount':5000.0,"
                                         "'paymentMethod':'Tiền mặt'}")
                                    << QString();
        QTest::newRow("notificationCount") << "notificationCount" << QByteArray("GET")
                                           << "/api/client/page/notification/count-unread" << QByteArray() << QString();
    }
    void orderCalls()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, query);
        // Filled with both the bill code and the payment method on purpose, so that the three
        // calls sharing it show which of the two each one leaves out.
        CancelUpdateOrderRequest cancel;
        cancel.billId = 9001;
        cancel.comId = 101;
        cancel.billCode = QStringLiteral("HD000123");
        cancel.paymentMethod = QStringLiteral("Tiền mặt");
        OrderRepository repo(controller.get());
        // Stays false if no branch matches the operation, so a misspelt row cannot pass.
        bool ok = false;
        if (operation == QLatin1String("getBillDetail")) {
            server.addScript(Script::on(method, path).json(okWith(billtest::fullBillText())));
            const auto a = finish(repo.getBillDetail(9001));
            ok = a && a->status && a->data && rec::toJsonText(*a->data) == billtest::fullBillText();
        } else if (operation == QLatin1String("checkInvoiceStatus")) {
            server.addScript(
                Script::on(method, path).json(okWith(J("{'status':1,'ikey':'K-9001','taxCheckStatus':0}"))));
            const auto a = finish(repo.checkInvoiceStatus(9001));
            // Two different statuses are read: the envelope's says that the call succeeded, and
            // the one inside the data is the invoice's own number.
            ok = a && a->status && a->data && a->data->ikey == QStringLiteral("K-9001") && a->data->status == 1;
        } else if (operation == QLatin1String("checkUpdateOrder")) {
            server.addScript(Script::on(method, path).json(kOkNoData));
            const auto a = finish(repo.checkUpdateOrder(cancel));
            ok = a && a->status;
        } else if (operation == QLatin1String("updateBillCancel")) {
            server.addScript(Script::on(method, path).json(kOkNoData));
            const auto a = finish(repo.updateBillCancel(cancel));
            ok = a && a->status;
        } else if (operation == QLatin1String("cancelCompletedBill")) {
            server.addScript(Script::on(method, path).json(kOkNoData));
            // The caller passes the plain record; the repository itself has to switch to the
            // completed-bill form for the expected body to match.
            const auto a = finish(repo.cancelCompletedBill(cancel));
            ok = a && a->status;
        } else if (operation == QLatin1String("updateBillDone")) {
            server.addScript(Script::on(method, path).json(kOkNoData));
            HandlingOrderRequest done;
            done.billId = 9001;
            done.billCode = QStringLiteral("HD000123");
            done.paymentMethod = QStringLiteral("Chuyển khoản");
            done.paymentTime = QStringLiteral("2024-05-07 09:45:00");
            done.amount = 54000;
            const auto a = finish(repo.updateBillDone(done));
            ok = a && a->status;
        } else if (operation == QLatin1String("payOffDebt")) {
            server.addScript(Script::on(method, path).json(kOkNoData));
            PayDebt debt;
            debt.id = 9001;
            debt.amount = 20000;
            debt.cardAmount = 5000;
            debt.paymentMethod = QStringLiteral("Tiền mặt");
            const auto a = finish(repo.payOffDebt(debt));
            ok = a && a->status;
        } else if (operation == QLatin1String("notificationCount")) {
            // The data of this answer is a bare number and not an object, so the envelope must be
            // able to hold a plain integer.
            server.addScript(Script::on(method, path).json(okWith("4")));
            const auto a = finish(repo.notificationCount());
            ok = a && a->status && a->data == 4;
        }
        const auto sent = onlyRequest();
        QCOMPARE(sent.method, method);
        QCOMPARE(sent.path, path);
        QCOMPARE(sent.body, body);
        // Decoded in full so that the table can hold readable pairs; for the rows without
        // parameters both sides are empty.
        QCOMPARE(sent.query.toString(QUrl::FullyDecoded), query);
        // Checked last, so that a wrong method, path or body is reported first with both values,
        // which a bare false would not show.
        QVERIFY(ok);
    }

    // The plain form carries the bill number and no method; the completed-bill form the reverse.
    void cancelForms()
    {
        // Both optional parts are set, so a key missing from either text was left out by the form
        // and not for want of a value.
        CancelUpdateOrderRequest r;
        r.billId = 1;
        r.comId = 101;
        r.billCode = QStringLiteral("HD1");
        r.paymentMethod = QStringLiteral("Chuyển khoản");
        QCOMPARE(rec::toJsonText(r), J("{'billId':1,'comId':101,'billCode':'HD1'}"));
        QCOMPARE(rec::toJsonText(r.completedBillForm()), J("{'billId':1,'comId':101,'paymentMethod':'Chuyển khoản'}"));
    }

    // A row reads with its defaults whatever is missing, and writes its keys without the amount
    // and the offline state.
    void rowDefaults()
    {
        // An empty object must still give a row; a reader that demanded any key would return
        // nothing here.
        const auto row = rec::fromJsonText<OrderResponse>("{}");
        QVERIFY(row);
        QCOMPARE(row->active, -1);
        QVERIFY(row->vouchers.isEmpty());
        QVERIFY(!row->customerCard);
        QVERIFY(!row->createTime.isValid());
        // A date that was never read is written as null, as is the missing card, while numbers and
        // texts are written as zero and empty.
        QCOMPARE(rec::toJsonText(*row),
            J("{'id':0,'code':'','code2':'','totalAmount':0.0,'customerId':0,'customerName':'','paymentMethod':'',"
              "'status':0,'refund':0.0,'debt':0.0,'createTime':null,'billDate':null,'customerCard':null,"
              "'vouchers':[]}"));
        // The two keys left out on writing are still accepted on reading, so a row that is written
        // and read again loses them and falls back to the defaults.
        const auto offline = rec::fromJsonText<OrderResponse>(J("{'active':1,'amount':5}"));
        QCOMPARE(offline->active, 1);
        QCOMPARE(offline->amount, 5.0);
    }
};

// Lets OrderRequest be a column type for addColumn and QFETCH. The macro has to stand at global
// scope, hence the qualified name despite the using directive above.
Q_DECLARE_METATYPE(qorv::OrderRequest)

QTEST_GUILESS_MAIN(TestBillRepository)
#include "tst_billrepository.moc"
