#include "feat/config_print/lastprintconfig.h"
#include "feat/config_print/printconfigjson.h"
#include "feat/config_print/printconfigresponse.h"
#include "feat/config_print/printsettingimp.h"

#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/router/appregistration.h"
#include "platform/settings/appsettings.h"
#include "platform/store/adapterregistry.h"
#include "platform/store/binaryreader.h"
#include "platform/store/binarywriter.h"
#include "platform/store/localstore.h"
#include "printconfigregistration.h"
#include "request/baserequest.h"
#include "standinbackend.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include "printsessionhelpers.h"
#include "sessionfixture.h"

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
constexpr qint64 kCafe = 101;
constexpr qint64 kFuel = 102;
const QString kGetPath = QStringLiteral("/api/client/page/config/get-print-config/%1");
const QString kUpdatePath = QStringLiteral("/api/client/page/config/update-list-print-config");

QJsonObject replyRow(
    qint64 id, qint64 comId, const QString &code, int type, int position, const QString &content = {}, int isBody = 0)
{
    return QJsonObject{{"id", id}, {"comId", comId}, {"title", code + QStringLiteral(" label")}, {"type", type},
        {"value",
            QJsonObject{{"code", code}, {"content", content}, {"fontSize", 18}, {"alignText", 0}, {"isBold", 0},
                {"isPrint", 1}, {"isHeader", 0}, {"isEditable", 1}, {"isBody", isBody}, {"position", position}}}};
}

std::shared_ptr<LastPrintConfig> sampleRow()
{
    auto detail = std::make_shared<LastPrintConfigDetail>();
    detail->code = QStringLiteral("StoreName");
    detail->content = QStringLiteral("Cà phê Gió Biển#Bãi Cháy");
    detail->fontSize = 22;
    detail->alignText = 1;
    detail->isBold = 1;
    detail->isPrint = 1;
    detail->isHeader = 1;
    detail->isEditable = 1;
    detail->isBody = 1;
    detail->position = 4;
    auto row = std::make_shared<LastPrintConfig>();
    row->id = 7;
    row->comId = kCafe;
    row->name = QStringLiteral("Tên cửa hàng");
    row->lastPrintConfigDetail = detail;
    row->type = 1;
    return row;
}

/// The field numbers of a record value (tag, type id, length, count, pieces) as written.
QList<int> numbersOf(const QByteArray &value, int expectedType)
{
    BinaryReader r(value);
    quint8 tag = 0;
    quint8 type = 0;
    quint32 length = 0;
    quint8 count = 0;
    r.readU8(tag);
    r.readU8(type);
    r.readU32(length);
    if (tag != 9 || type != expectedType)
        return {};
    r.readU8(count);
    QList<int> out;
    for (int i = 0; i < count; ++i) {
        quint8 number = 0;
        r.readU8(number);
        out << number;
        r.skipValue();
    }
    return r.ok() ? out : QList<int>();
}

QStringList codesOf(const QList<std::shared_ptr<LastPrintConfig>> &rows)
{
    QStringList out;
    for (const auto &row : rows)
        out << row->lastPrintConfigDetail->code;
    return out;
}
} // namespace

/// The template box and its start-up against the stand-in back-end: the stored format, the
/// defaults, the store's own rows and what survives a restart.
class TestPrintTemplates : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    std::unique_ptr<PrintSettingImp> print;

    void login(qint64 companyId) { putCompanySession(server, *fx, companyId); }

    /// A start of the application: the template box opened as the splash opens it.
    void start()
    {
        print = std::make_unique<PrintSettingImp>([this] { return fx->store.get(); });
        QVERIFY(finish(print->initPrint()));
    }

    /// A restart: the store closed and opened again, then the start-up.
    void restart()
    {
        print.reset();
        fx->openStore();
        start();
    }

    void addServerRows(const QList<QJsonObject> &rows)
    {
        for (const QJsonObject &row : rows)
            server.collection(QStringLiteral("print_config"))->insert(row);
    }

    QList<std::shared_ptr<LastPrintConfig>> rows(std::optional<int> type = std::nullopt)
    {
        const auto r = print->local().getSettingPrint(type);
        return r.data.value_or(QList<std::shared_ptr<LastPrintConfig>>{});
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startStandIn(server)); }
    void init()
    {
        server.reset();
        Registry::instance().reset();
        Registry::instance().put(std::make_shared<BaseRequest>(), {}, true);
        fx = std::make_unique<SessionFixture>();
    }
    void cleanup()
    {
        print.reset();
        fx.reset();
        Registry::instance().reset();
    }

    void registeredAtStart()
    {
        QVERIFY(!dynamic_cast<PrintSettingImp *>(PrintSetting::current().get())); // the placeholder
        AppRegistration app;
        registerPrintConfig(app);
        app.installServices();
        auto *registered = dynamic_cast<PrintSettingImp *>(PrintSetting::current().get());
        QVERIFY(registered);
        // It opens its box in the store the splash put in the registry.
        auto store = std::make_shared<LocalStore>();
        QTemporaryDir dir;
        QVERIFY(store->open(dir.path()));
        Registry::instance().put(store, {}, true);
        QVERIFY(finish(registered->initPrint()));
        QVERIFY(store->isBoxOpen(registered->boxName()));
        QVERIFY(store->isAdapterRegistered(52) && store->isAdapterRegistered(53));
        QVERIFY(finish(registered->initPrint())); // a retry of the splash
        Registry::instance().reset();
        store->close();
    }

    void storedFieldNumbers()
    {
        AdapterRegistry adapters;
        QVERIFY(adapters.add(std::make_shared<LastPrintConfigAdapter>()));
        QVERIFY(adapters.add(std::make_shared<LastPrintConfigDetailAdapter>()));
        const auto row = sampleRow();
        BinaryWriter w(&adapters);
        QVERIFY(w.writeValue(QVariant::fromValue(row)));
        const QByteArray bytes = w.take();
        QCOMPARE(numbersOf(bytes, 52), (QList<int>{0, 1, 2, 3, 4}));

        BinaryWriter dw(&adapters);
        QVERIFY(dw.writeValue(QVariant::fromValue(row->lastPrintConfigDetail)));
        const QByteArray detailBytes = dw.take();
        QCOMPARE(numbersOf(detailBytes, 53), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        // The detail is nested in its row as a record of type 53.
        QVERIFY(bytes.contains(QByteArray("\x09\x35", 2)));

        BinaryReader r(bytes, &adapters);
        QVariant back;
        QVERIFY(r.readValue(back));
        const auto read = back.value<std::shared_ptr<LastPrintConfig>>();
        QVERIFY(read);
        QCOMPARE(*read, *row);
        QCOMPARE(read->lastPrintConfigDetail->isBody, std::optional<int>(1));
        QCOMPARE(read->lastPrintConfigDetail->position, std::optional<int>(4));
    }

    void storedAbsentFields()
    {
        AdapterRegistry adapters;
        QVERIFY(adapters.add(std::make_shared<LastPrintConfigAdapter>()));
        QVERIFY(adapters.add(std::make_shared<LastPrintConfigDetailAdapter>()));
        auto row = sampleRow();
        row->id.reset();
        row->type.reset();
        row->lastPrintConfigDetail->isBody.reset();
        row->lastPrintConfigDetail->position.reset();
        BinaryWriter w(&adapters);
        QVERIFY(w.writeValue(QVariant::fromValue(row)));
        const QByteArray bytes = w.take();
        BinaryReader r(bytes, &adapters);
        QVariant back;
        QVERIFY(r.readValue(back));
        const auto read = back.value<std::shared_ptr<LastPrintConfig>>();
        QVERIFY(read);
        QCOMPARE(*read, *row);
        QVERIFY(!read->id && !read->type);
        QVERIFY(!read->lastPrintConfigDetail->isBody && !read->lastPrintConfigDetail->position);
    }

    void jsonReadDefaults_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty row") << QByteArray("{}")
                                   << QByteArray(R"({"id":null,"comId":0,"name":"","type":0,)"
                                                 R"("lastPrintConfigDetail":null})");
        QTest::newRow("detail without position")
            << QByteArray(R"({"id":3,"comId":101,"name":"Khách","type":1,"lastPrintConfigDetail":{"code":"X"}})")
            << QByteArray(R"({"id":3,"comId":101,"name":"Khách","type":1,"lastPrintConfigDetail":{"code":"X",)"
                          R"("content":"","fontSize":0,"alignText":0,"isBold":0,"isPrint":0,"isHeader":0,)"
                          R"("isEditable":0,"isBody":0,"position":1}})");
        QTest::newRow("detail as given")
            << QByteArray(R"({"comId":5,"lastPrintConfigDetail":{"code":"Title","content":"A#B","fontSize":20,)"
                          R"("alignText":2,"isBold":1,"isPrint":1,"isHeader":1,"isEditable":1,"isBody":1,)"
                          R"("position":4}})")
            << QByteArray(R"({"id":null,"comId":5,"name":"","type":0,"lastPrintConfigDetail":{"code":"Title",)"
                          R"("content":"A#B","fontSize":20,"alignText":2,"isBold":1,"isPrint":1,"isHeader":1,)"
                          R"("isEditable":1,"isBody":1,"position":4}})");
    }
    void jsonReadDefaults()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, expected);
        QString error;
        const auto row = rec::fromJsonText<LastPrintConfig>(json, &error);
        QVERIFY2(row, qPrintable(error));
        QCOMPARE(rec::toJsonText(*row), expected);
    }

    void replyRowDefaults_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("position");
        const QByteArray detail = R"("code":"X","fontSize":1,"alignText":0,"isBold":0,"isPrint":1,)"
                                  R"("isHeader":0,"isEditable":0,"isBody":0)";
        QTest::newRow("no position is 0")
            << (R"({"id":1,"comId":2,"type":0,"value":{)" + detail + "}}") << true << 0 << 0;
        QTest::newRow("no type is 1") << (R"({"id":1,"comId":2,"value":{)" + detail + R"(,"position":3}})") << true << 1
                                      << 3;
        QTest::newRow("no id") << (R"({"comId":2,"value":{)" + detail + "}}") << false << 0 << 0;
        QTest::newRow("no isBody") << QByteArray(R"({"id":1,"comId":2,"value":{"code":"X","fontSize":1,)"
                                                 R"("alignText":0,"isBold":0,"isPrint":1,"isHeader":0,)"
                                                 R"("isEditable":0}})")
                                   << false << 0 << 0;
    }
    void replyRowDefaults()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        const auto row = rec::fromJsonText<PrintConfigResponse>(json);
        QCOMPARE(row.has_value(), readable);
        if (!readable)
            return;
        QTEST(row->type, "type");
        QTEST(row->value.position, "position");
        const auto stored = row->toStored();
        QTEST(*stored->lastPrintConfigDetail->position, "position");
    }

    void defaultRows_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QList<int>>(
            "layout"); // fontSize, alignText, isBold, isPrint, isHeader, isEditable, isBody, position
        QTest::newRow("0 store name") << 0 << 0 << "StoreName"
                                      << "Tên cửa hàng"
                                      << "CỬA HÀNG CỦA BẠN" << QList<int>{22, 1, 1, 1, 1, 1, 0, 1};
        QTest::newRow("1 phone") << 1 << 0 << "PhoneNumber"
                                 << "Số điện thoại"
                                 << "Hotline: 0900000000" << QList<int>{22, 1, 0, 1, 1, 1, 0, 2};
        QTest::newRow("3 title") << 3 << 0 << "Title"
                                 << "Tiêu đề"
                                 << "HÓA ĐƠN BÁN HÀNG" << QList<int>{20, 1, 1, 1, 1, 1, 0, 4};
        QTest::newRow("4 bill number") << 4 << 0 << "InvTime"
                                       << "Mã đơn và thời gian in"
                                       << "" << QList<int>{18, 0, 0, 1, 1, 0, 0, 5};
        QTest::newRow("16 payment") << 16 << 0 << "PaymentMethod"
                                    << "Thanh toán "
                                    << "" << QList<int>{18, 1, 0, 1, 0, 1, 0, 17};
        QTest::newRow("17 footer") << 17 << 0 << "Footer"
                                   << "Chân hóa đơn"
                                   << "CẢM ƠN QUÝ KHÁCH" << QList<int>{15, 1, 0, 1, 0, 1, 0, 18};
        QTest::newRow("19 portal") << 19 << 0 << "PortalLink"
                                   << "Tra cứu hoá đơn tại"
                                   << "" << QList<int>{15, 1, 0, 1, 0, 1, 0, 20};
        QTest::newRow("21 note not printed") << 21 << 0 << "Description"
                                             << "Mô tả"
                                             << "" << QList<int>{18, 0, 0, 0, 0, 0, 0, 22};
        QTest::newRow("22 product name") << 22 << 0 << "ProductName"
                                         << "Tên sản phẩm"
                                         << "" << QList<int>{18, 0, 1, 1, 0, 0, 1, 1};
        QTest::newRow("23 unit not printed") << 23 << 0 << "ProductUnit"
                                             << "Đơn vị sản phẩm"
                                             << "" << QList<int>{18, 0, 0, 0, 0, 0, 1, 2};
        QTest::newRow("28 line to pay") << 28 << 0 << "ProductTotalAmount"
                                        << "Tổng tiền phải trả"
                                        << "" << QList<int>{18, 0, 0, 1, 0, 0, 1, 7};
        QTest::newRow("29 receipt store name") << 29 << 1 << "StoreName"
                                               << "Tên cửa hàng"
                                               << "CỬA HÀNG CỦA BẠN" << QList<int>{22, 1, 1, 1, 1, 1, 0, 1};
        QTest::newRow("37 receipt citizen id") << 37 << 1 << "CustomerCitizenID"
                                               << "CCCD"
                                               << "" << QList<int>{18, 0, 0, 1, 1, 0, 0, 9};
        QTest::newRow("44 receipt change") << 44 << 1 << "Refund"
                                           << "Tiền thừa"
                                           << "" << QList<int>{18, 0, 0, 1, 0, 0, 0, 16};
        QTest::newRow("57 receipt line to pay") << 57 << 1 << "ProductTotalAmount"
                                                << "Tổng tiền phải trả"
                                                << "" << QList<int>{18, 0, 0, 1, 0, 0, 1, 7};
    }
    void defaultRows()
    {
        QFETCH(int, key);
        AppConfig::instance().setIsOffline(true);
        start();
        finish(print->initPrintConfig());
        const auto &box = print->templateBox();
        QCOMPARE(box->length(), 58);
        QCOMPARE(box->keys().first(), BoxKey(0));
        QCOMPARE(box->keys().last(), BoxKey(57));
        const auto row = box->getRecord<LastPrintConfig>(key);
        QVERIFY(row);
        const auto &d = *row->lastPrintConfigDetail;
        QCOMPARE(row->id, std::optional<qint64>(key));
        QCOMPARE(row->comId, qint64(0)); // no session yet
        QTEST(*row->type, "type");
        QTEST(d.code, "code");
        QTEST(row->name, "name");
        QTEST(d.content, "content");
        const QList<int> layout{
            d.fontSize, d.alignText, d.isBold, d.isPrint, d.isHeader, d.isEditable, *d.isBody, *d.position};
        QTEST(layout, "layout");
    }

    void defaultTemplateOrder()
    {
        AppConfig::instance().setIsOffline(true);
        start();
        finish(print->initPrintConfig());
        int ofType0 = 0;
        for (const QVariant &v : print->templateBox()->values())
            ofType0 += v.value<std::shared_ptr<LastPrintConfig>>()->type == 0 ? 1 : 0;
        QCOMPARE(ofType0, 29);
        const QStringList codes = codesOf(rows(0));
        QCOMPARE(codes.size(), 29);
        QCOMPARE(codes.first(), QStringLiteral("StoreName"));
        QCOMPARE(codes.at(21), QStringLiteral("Description"));
        QCOMPARE(codes.mid(22),
            (QStringList{"ProductName", "ProductUnit", "ProductUnitPrice", "ProductTotalPreTax", "ProductDiscount",
                "ProductVat", "ProductTotalAmount"}));
        QVERIFY(rows(2).isEmpty());
        QCOMPARE(rows().size(), 58);
        QVERIFY(server.requestsTo(kGetPath.arg(0)).isEmpty()); // offline: no request
    }

    void onlineReplacesTheBox()
    {
        login(kCafe);
        addServerRows({replyRow(501, kCafe, "StoreName", 1, 1, "Gió Biển"), replyRow(502, kCafe, "Title", 1, 2),
            replyRow(503, kCafe, "ProductName", 1, 1, {}, 1), replyRow(601, kFuel, "StoreName", 1, 1, "Bãi Cháy")});
        start();
        QVERIFY(finish(print->local().initSettingPrint(kCafe))); // an earlier offline start
        QCOMPARE(print->templateBox()->length(), 58);
        finish(print->initPrintConfig());
        const auto &box = print->templateBox();
        QCOMPARE(box->keys(), (QList<BoxKey>{501, 502, 503}));
        QCOMPARE(box->getRecord<LastPrintConfig>(501)->lastPrintConfigDetail->content, QStringLiteral("Gió Biển"));
        QCOMPARE(box->getRecord<LastPrintConfig>(501)->name, QStringLiteral("StoreName label"));
        const auto asked = server.requestsTo(kGetPath.arg(kCafe));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().queryValue(QStringLiteral("type")), QStringLiteral("-1"));
        QCOMPARE(codesOf(rows(1)), (QStringList{"StoreName", "Title", "ProductName"}));
    }

    void portalLinkGoesToTheAppBox()
    {
        login(kCafe);
        addServerRows({replyRow(510, kCafe, "PortalLink", 1, 20, "https://tracuu.example.vn")});
        start();
        finish(print->initPrintConfig());
        QCOMPARE(fx->box->get(QStringLiteral("portal_link")).toString(), QStringLiteral("https://tracuu.example.vn"));
    }

    void anotherStoresRowsNeverUsed()
    {
        // The fuel store's rows left in the box by its session...
        login(kFuel);
        addServerRows({replyRow(601, kFuel, "StoreName", 1, 1, "Bãi Cháy")});
        start();
        finish(print->initPrintConfig());
        QCOMPARE(print->templateBox()->keys(), (QList<BoxKey>{601}));
        // ...are not printed for the café, even before its templates are loaded,
        login(kCafe);
        QVERIFY(rows(1).isEmpty());
        // and the café falls back to the defaults while the back-end has none of its own.
        finish(print->initPrintConfig());
        QCOMPARE(print->templateBox()->length(), 58);
        QVERIFY(!print->templateBox()->containsKey(601));
        const auto receipt = rows(1);
        QCOMPARE(receipt.size(), 29);
        QCOMPARE(receipt.first()->comId, kCafe);
        QCOMPARE(receipt.first()->lastPrintConfigDetail->content, QStringLiteral("CỬA HÀNG CỦA BẠN"));
    }

    void replyRowOfAnotherStoreLeftOut()
    {
        login(kCafe);
        // A reply that carries another store's row: that row never reaches the box.
        server.addScript(Script::on("GET", kGetPath.arg(kCafe))
                             .json(QJsonObject{{"status", true}, {"message", QJsonArray{}}, {"count", 2},
                                 {"data",
                                     QJsonArray{replyRow(520, kCafe, "Title", 1, 1),
                                         replyRow(620, kFuel, "Title", 1, 1, "KHÁC")}}}));
        start();
        finish(print->initPrintConfig());
        QCOMPARE(print->templateBox()->keys(), (QList<BoxKey>{520}));
    }

    void emptyOrFailedAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("empty") << "empty";
        QTest::newRow("refused status") << "refused";
        QTest::newRow("server error") << "500";
        QTest::newRow("dropped") << "drop";
        QTest::newRow("unreadable row") << "unreadable";
    }
    void emptyOrFailedAnswer()
    {
        QFETCH(QString, answer);
        login(kCafe);
        const QString path = kGetPath.arg(kCafe);
        if (answer == QLatin1String("refused"))
            server.addScript(Script::on("GET", path)
                                 .json(QJsonObject{{"status", false}, {"message", QJsonArray{}}, {"count", 0},
                                     {"data", QJsonArray{}}}));
        else if (answer == QLatin1String("500"))
            server.addScript(Script::on("GET", path).status(500));
        else if (answer == QLatin1String("drop"))
            server.addScript(Script::on("GET", path).fault(backend::Fault::DropConnection));
        else if (answer == QLatin1String("unreadable"))
            server.addScript(Script::on("GET", path)
                                 .json(QJsonObject{{"status", true}, {"message", QJsonArray{}}, {"count", 1},
                                     {"data", QJsonArray{QJsonObject{{"comId", kCafe}}}}}));
        start();
        // The store's own edited row from an earlier run stays whatever the answer.
        auto own = sampleRow();
        QVERIFY(finish(print->local().updateSettingPrint({own})));
        finish(print->initPrintConfig());
        QCOMPARE(print->templateBox()->keys(), (QList<BoxKey>{7}));

        // With an empty box, the store prints the defaults.
        QVERIFY(finish(print->local().dbClear()));
        finish(print->initPrintConfig());
        QCOMPARE(print->templateBox()->length(), 58);
        QCOMPARE(rows(0).first()->comId, kCafe);
    }

    void survivesRestart_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("defaults, offline") << false;
        QTest::newRow("store rows, online") << true;
    }
    void survivesRestart()
    {
        QFETCH(bool, online);
        login(kCafe);
        addServerRows({replyRow(501, kCafe, "StoreName", 1, 1, "Gió Biển")});
        AppConfig::instance().setIsOffline(!online);
        start();
        finish(print->initPrintConfig());
        const QList<BoxKey> keys = print->templateBox()->keys();
        auto edited
            = std::make_shared<LastPrintConfig>(*print->templateBox()->getRecord<LastPrintConfig>(keys.first()));
        edited->lastPrintConfigDetail = std::make_shared<LastPrintConfigDetail>(*edited->lastPrintConfigDetail);
        edited->lastPrintConfigDetail->content = QStringLiteral("Gió Biển#Bãi Cháy");
        QVERIFY(finish(print->local().updateSettingPrint({edited})));

        restart();
        QCOMPARE(print->templateBox()->keys(), keys);
        const auto back = print->templateBox()->getRecord<LastPrintConfig>(keys.first());
        QCOMPARE(*back, *edited);
        // Offline after the restart: the stored rows are kept, not the defaults written again.
        AppConfig::instance().setIsOffline(true);
        finish(print->initPrintConfig());
        QCOMPARE(print->templateBox()->keys(), keys);
        QCOMPARE(*print->templateBox()->getRecord<LastPrintConfig>(keys.first()), *edited);
    }

    void ticketTemplateFilter()
    {
        login(kCafe);
        addServerRows({replyRow(1, kCafe, "StoreName", 3, 1), replyRow(2, kCafe, "ProductName", 3, 1, {}, 1),
            replyRow(3, kCafe, "InvTime", 3, 3), replyRow(4, kCafe, "Title", 3, 2)});
        start();
        finish(print->initPrintConfig());
        QCOMPARE(codesOf(rows(3)), (QStringList{"Title", "InvTime", "ProductName"}));
        QCOMPARE(codesOf(rows()).size(), 4);
    }

    void saveSendsTheRows()
    {
        login(kCafe);
        addServerRows({replyRow(501, kCafe, "Footer", 1, 18, "CẢM ƠN")});
        start();
        finish(print->initPrintConfig());
        auto row = PrintConfigResponse::from(*print->templateBox()->getRecord<LastPrintConfig>(501));
        row.value.content = QStringLiteral("HẸN GẶP LẠI");
        const auto answer = finish(print->remote()->updateListPrintConfig({row}));
        QVERIFY(answer && answer->status);
        const auto sent = server.requestsTo(kUpdatePath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QJsonDocument::fromJson(sent.first().body).array(),
            (QJsonArray{QJsonObject{{"id", 501}, {"comId", kCafe}, {"title", "Footer label"}, {"type", 1},
                {"value",
                    QJsonObject{{"code", "Footer"}, {"content", "HẸN GẶP LẠI"}, {"fontSize", 18}, {"alignText", 0},
                        {"isBold", 0}, {"isPrint", 1}, {"isHeader", 0}, {"isEditable", 1}, {"isBody", 0},
                        {"position", 18}}}}}));
        // The next load brings the saved row back.
        finish(print->initPrintConfig());
        QCOMPARE(print->templateBox()->getRecord<LastPrintConfig>(501)->lastPrintConfigDetail->content,
            QStringLiteral("HẸN GẶP LẠI"));
    }
};

QTEST_GUILESS_MAIN(TestPrintTemplates)
#include "tst_printtemplates.moc"
