// A bill's print data split by processing area: the query, the reading of an area's data (its
// defaults and the kinds it refuses), the order the receipt reads from it, and the stand-in's
// answer for a bill with a kitchen line and a bar line.

#include "previewrepository.h"
#include "printinfomodel.h"

#include "platform/record/recordio.h"
#include "request/requestdata.h"
#include "session/appbox/sessionkeys.h"
#include "standinbackend.h"

#include <QJsonArray>
#include <QTest>

Q_DECLARE_METATYPE(qorv::backend::Fault)

#include "billendpoints.h"
#include "demologin.h"
#include "printsessionhelpers.h"
#include "sessionfixture.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Fault;
using backend::Script;

namespace {
const QString kPath = QStringLiteral("/api/client/common/print-template/get-by-processing-area");

QJsonObject line(qint64 unitId, const QString &name, double quantity, qint64 areaId, const QString &area)
{
    QJsonObject l = backend::BillEndpoints::blankLine(unitId, quantity, 25000);
    l.insert(QStringLiteral("productName"), name);
    l.insert(QStringLiteral("unit"), QStringLiteral("Ly"));
    if (areaId > 0)
        l.insert(QStringLiteral("processingArea"), QJsonObject{{"id", areaId}, {"name", area}});
    return l;
}

std::optional<PrintDataResponseModel> readData(const QByteArray &json, QString *error = nullptr)
{
    return rec::fromJsonText<PrintDataResponseModel>(J(json.constData()), error);
}
} // namespace

class TestPrintInfo : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    std::shared_ptr<BaseGetxController> controller;

private Q_SLOTS:
    void initTestCase() { QVERIFY(startStandIn(server)); }
    void init()
    {
        server.reset();
        fx = std::make_unique<SessionFixture>();
        controller = std::make_shared<BaseGetxController>();
        const QString token = server.login(cafeOwner().user, 101);
        QVERIFY(!token.isEmpty());
        QVERIFY(fx->box->put(SessionKeys::token, token));
        SessionFixture::setNetwork(true);
        server.clearRequests();
    }
    void cleanup()
    {
        controller.reset();
        fx.reset();
    }

    // ---- the records ----

    void requestJsonIsBillIdThenType()
    {
        QCOMPARE(rec::toJsonText(PrintInfoRequest{42, 2}), J("{'billId':42,'type':2}"));
        const QJsonObject query = RequestData::of(PrintInfoRequest{42, 3}).query();
        QCOMPARE(query.keys(), (QStringList{"billId", "type"}));
        QCOMPARE(query.value("billId").toInteger(), 42);
        QCOMPARE(query.value("type").toInteger(), 3);
    }

    void absentKeysReadAsDefaults_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("expected");
        for (const char *key :
            {"companyName", "phoneNumber", "address", "billCode", "createdDate", "taxAuthorityCode", "customerName"})
            QTest::newRow(key) << QString::fromLatin1(key) << QJsonValue(QString());
        for (const char *key :
            {"amount", "discountAmount", "totalPreTax", "vatAmount", "discountVatAmount", "totalAmount"})
            QTest::newRow(key) << QString::fromLatin1(key) << QJsonValue(0);
        for (const char *key : {"areaUnitName", "qrCode", "lookupCode", "description", "lookupLink", "areaName"})
            QTest::newRow(key) << QString::fromLatin1(key) << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("billProducts") << QStringLiteral("billProducts") << QJsonValue(QJsonArray());
        QTest::newRow("haveDiscountVat") << QStringLiteral("haveDiscountVat") << QJsonValue(false);
    }
    void absentKeysReadAsDefaults()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, expected);
        const auto data = readData(QByteArray("{}"));
        QVERIFY(data);
        const QJsonValue written = rec::toJsonObject(*data).value(key);
        if (expected.isUndefined())
            QVERIFY2(written.isUndefined() || written.isNull(), qPrintable(key));
        else
            QCOMPARE(written, expected);
    }

    void anAbsentPaymentIsADefaultOne()
    {
        const auto data = readData(QByteArray("{}"));
        QVERIFY(data);
        QCOMPARE(rec::toJsonText(data->billPayment), rec::toJsonText(PaymentMB{}));
    }

    void aWrongKindMakesTheAnswerUnreadable_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("text as number") << QByteArray("{'billCode':12}");
        QTest::newRow("money as text") << QByteArray("{'totalAmount':'12'}");
        QTest::newRow("table as number") << QByteArray("{'areaUnitName':3}");
        QTest::newRow("flag as number") << QByteArray("{'haveDiscountVat':1}");
        QTest::newRow("payment as list") << QByteArray("{'billPayment':[]}");
        QTest::newRow("lines as object") << QByteArray("{'billProducts':{}}");
        QTest::newRow("line not an object") << QByteArray("{'billProducts':[1]}");
        QTest::newRow("null line") << QByteArray("{'billProducts':[null]}");
    }
    void aWrongKindMakesTheAnswerUnreadable()
    {
        QFETCH(QByteArray, json);
        QString error;
        QVERIFY(!readData(json, &error));
        QVERIFY(!error.isEmpty());
    }

    void anAreaReadsItsNameAndStartsUnprinted()
    {
        const auto area = rec::fromJsonText<PrintInfoModel>(
            J("{'processingAreaId':1,'processingAreaName':'Bếp','dataResponse':{'billCode':'HD1'}}"));
        QVERIFY(area);
        QCOMPARE(area->processingAreaName, QStringLiteral("Bếp"));
        QCOMPARE(area->dataResponse.billCode, QStringLiteral("HD1"));
        QVERIFY(!area->isPrinted);
        const auto bare = rec::fromJsonText<PrintInfoModel>(J("{}"));
        QVERIFY(bare);
        QVERIFY(bare->processingAreaName.isEmpty());
    }

    // ---- the order the receipt reads ----

    void mapsEveryFieldOfTheArea()
    {
        const auto data = readData("{'companyName':'Cà phê','phoneNumber':'0900','billCode':'HD000012',"
                                   "'createdDate':'2024-03-05 14:07:00','taxAuthorityCode':'M1-24-ABC',"
                                   "'areaUnitName':'Bàn 1','customerName':'Khách lẻ','amount':100000,"
                                   "'discountAmount':5000,'totalPreTax':95000,'vatAmount':7600,"
                                   "'discountVatAmount':1900,'totalAmount':100700,"
                                   "'billPayment':{'paymentMethod':'Tiền mặt','amount':150000,'refund':49300},"
                                   "'qrCode':'qr','description':'Ít đá','billProducts':[{'productName':'Bạc xỉu',"
                                   "'quantity':2}],'areaName':'Khu vực 1','haveDiscountVat':true}");
        QVERIFY(data);
        const OrderModelMB order = data->mapToOrderModelMB();
        QCOMPARE(order.code, std::optional<QString>(QStringLiteral("HD000012")));
        QCOMPARE(order.billDate, std::optional<QString>(QStringLiteral("2024-03-05 14:07:00")));
        QCOMPARE(order.taxAuthorityCode, QStringLiteral("M1-24-ABC"));
        QCOMPARE(order.areaUnitName, QStringLiteral("Bàn 1"));
        QCOMPARE(order.areaName, QStringLiteral("Khu vực 1"));
        QCOMPARE(order.customerName, QStringLiteral("Khách lẻ"));
        QCOMPARE(order.amount, 100000.0);
        QCOMPARE(order.discountAmount, 5000.0);
        QCOMPARE(order.totalPreTax, 95000.0);
        QCOMPARE(order.vatAmount, 7600.0);
        QCOMPARE(order.discountVatAmount, std::optional<double>(1900.0));
        QCOMPARE(order.totalAmount, 100700.0);
        QVERIFY(order.payment);
        QCOMPARE(order.payment->paymentMethod, std::optional<QString>(QStringLiteral("Tiền mặt")));
        QCOMPARE(order.payment->amount, 150000.0);
        QCOMPARE(order.payment->refund, 49300.0);
        QCOMPARE(order.products.size(), 1);
        QCOMPARE(order.products.first()->productName, QStringLiteral("Bạc xỉu"));
        QCOMPARE(order.haveDiscountVat, std::optional<bool>(true));
        QCOMPARE(order.description, QStringLiteral("Ít đá"));
        // The rest is a new order's.
        QVERIFY(!order.id);
        QVERIFY(!order.isReprint);
        QCOMPARE(order.comId, 0);
        QCOMPARE(order.status, 0);
    }

    void anAreaWithoutDataMapsToAnEmptyOrder()
    {
        const auto area = rec::fromJsonText<PrintInfoModel>(J("{'processingAreaName':'Bếp'}"));
        QVERIFY(area);
        const OrderModelMB order = area->dataResponse.mapToOrderModelMB();
        QCOMPARE(order.code, std::optional<QString>(QString()));
        QVERIFY(order.products.isEmpty());
        QCOMPARE(order.totalAmount, 0.0);
        QCOMPARE(order.totalPreTax, 0.0);
        QCOMPARE(order.amount, 0.0);
        QCOMPARE(order.vatAmount, 0.0);
        QCOMPARE(order.discountAmount, 0.0);
        QVERIFY(order.description.isEmpty());
    }

    void aNullTableMapsToAnEmptyTableName()
    {
        const auto data = readData("{'areaName':'Khu vực 1','areaUnitName':null}");
        QVERIFY(data);
        const OrderModelMB order = data->mapToOrderModelMB();
        QCOMPARE(order.areaName, QStringLiteral("Khu vực 1"));
        QVERIFY(order.areaUnitName.isEmpty());
    }

    // ---- the stand-in ----

    void aTwoAreaBillAnswersOneItemPerArea()
    {
        const QJsonObject stored = server.seedBill(101,
            {{"areaName", "Khu vực 1"}, {"areaUnitName", "Bàn 2"}, {"customerName", "Khách lẻ"},
                {"billDate", "2024-03-05 14:07:00"}, {"totalAmount", 104000}, {"description", "Ít đá"},
                {"products",
                    QJsonArray{line(301, QStringLiteral("Lẩu thái"), 1, 1, QStringLiteral("Bếp")),
                        line(11, QStringLiteral("Cà phê đen đá"), 2, 2, QStringLiteral("Quầy bar")),
                        line(302, QStringLiteral("Nem rán"), 3, 1, QStringLiteral("Bếp")),
                        line(900, QStringLiteral("Khăn lạnh"), 1, 0, QString())}}});
        const qint64 billId = stored.value("id").toInteger();

        PreviewRepository repo(controller.get());
        const auto answer = finish(repo.getListPrintInfo(PrintInfoRequest{billId, 2}));
        const auto sent = server.requestsTo(kPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("GET"));
        QCOMPARE(sent.first().queryValue("billId"), QString::number(billId));
        QCOMPARE(sent.first().queryValue("type"), QStringLiteral("2"));

        QVERIFY(answer && answer->status);
        QCOMPARE(answer->data.size(), 2);
        const PrintInfoModel &kitchen = answer->data.at(0);
        const PrintInfoModel &bar = answer->data.at(1);
        QCOMPARE(kitchen.processingAreaName, QStringLiteral("Bếp"));
        QCOMPARE(bar.processingAreaName, QStringLiteral("Quầy bar"));
        QCOMPARE(kitchen.dataResponse.billProducts.size(), 2);
        QCOMPARE(kitchen.dataResponse.billProducts.at(0)->productName, QStringLiteral("Lẩu thái"));
        QCOMPARE(kitchen.dataResponse.billProducts.at(1)->productName, QStringLiteral("Nem rán"));
        QCOMPARE(bar.dataResponse.billProducts.size(), 1);
        QCOMPARE(bar.dataResponse.billProducts.at(0)->productName, QStringLiteral("Cà phê đen đá"));

        const OrderModelMB order = kitchen.dataResponse.mapToOrderModelMB();
        QCOMPARE(order.code, std::optional<QString>(stored.value("code").toString()));
        QVERIFY(!order.code->isEmpty());
        QCOMPARE(order.billDate, std::optional<QString>(QStringLiteral("2024-03-05 14:07:00")));
        QCOMPARE(order.areaName, QStringLiteral("Khu vực 1"));
        QCOMPARE(order.areaUnitName, QStringLiteral("Bàn 2"));
        QCOMPARE(order.customerName, QStringLiteral("Khách lẻ"));
        QCOMPARE(order.description, QStringLiteral("Ít đá"));
        QCOMPARE(order.totalAmount, 104000.0);
    }

    void anotherStoresBillIsNotFound()
    {
        const qint64 billId = server.seedBill(102, {{"products", QJsonArray{line(301, "Lẩu thái", 1, 1, "Bếp")}}})
                                  .value("id")
                                  .toInteger();
        PreviewRepository repo(controller.get());
        const auto answer = finish(repo.getListPrintInfo(PrintInfoRequest{billId, 2}));
        QVERIFY(answer);
        QVERIFY(!answer->status);
        QVERIFY(answer->data.isEmpty());
    }

    void aFailedOrUnreadableAnswerGivesNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("wrong kind") << 200
                                    << QByteArray("{'status':true,'data':[{'processingAreaName':'Bếp','dataResponse':{"
                                                  "'totalAmount':'x'}}]}");
        QTest::newRow("item not an object") << 200 << QByteArray("{'status':true,'data':[3]}");
    }
    void aFailedOrUnreadableAnswerGivesNothing()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        server.addScript(Script::on("GET", kPath).status(status).json(J(body.constData())));
        PreviewRepository repo(controller.get());
        const auto answer = finish(repo.getListPrintInfo(PrintInfoRequest{1, 2}));
        QVERIFY(!answer);
    }

    void noAnswerGivesNothing_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::newRow("dropped") << Fault::DropConnection;
        QTest::newRow("broken JSON") << Fault::MalformedJson;
        QTest::newRow("HTML page") << Fault::HtmlErrorPage;
    }
    void noAnswerGivesNothing()
    {
        QFETCH(Fault, fault);
        server.addScript(Script::on("GET", kPath).fault(fault).always());
        PreviewRepository repo(controller.get());
        QVERIFY(!finish(repo.getListPrintInfo(PrintInfoRequest{1, 2})));
    }

    void aRefusalComesBackAsItIs()
    {
        server.addScript(Script::on("GET", kPath).status(500).json(J("{'status':false,'message':[]}")));
        PreviewRepository repo(controller.get());
        const auto answer = finish(repo.getListPrintInfo(PrintInfoRequest{1, 2}));
        QVERIFY(answer);
        QVERIFY(!answer->status);
    }

    void theCallNeedsTheToken()
    {
        QVERIFY(fx->box->remove(SessionKeys::token));
        PreviewRepository repo(controller.get());
        const auto answer = finish(repo.getListPrintInfo(PrintInfoRequest{1, 2}));
        QVERIFY(!answer || !answer->status);
        QCOMPARE(server.requestsTo(kPath).size(), 1);
    }

    void anEmptyAnswerComesBackAsItIs()
    {
        server.addScript(Script::on("GET", kPath).json(J("{'status':true,'data':[]}")));
        PreviewRepository repo(controller.get());
        const auto answer = finish(repo.getListPrintInfo(PrintInfoRequest{1, 2}));
        QVERIFY(answer && answer->status);
        QVERIFY(answer->data.isEmpty());
    }
};

QTEST_MAIN(TestPrintInfo)
#include "tst_printinfo.moc"
