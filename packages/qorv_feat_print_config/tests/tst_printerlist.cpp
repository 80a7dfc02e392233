// The print-setting endpoints through the stand-in (method, path, body, what the stand-in keeps
// and refuses) and the printer list over them: paging, search, refresh, offline, failures, the
// mark of the printer the print holds, the choice for a print and the way to a printer's detail.

#include "controller/listprinterctrlimp.h"
#include "repository/printerrepository.h"

#include "assets.h"
#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "session/appbox/sessionkeys.h"
#include "standinbackend.h"
#include "utils/appconfig.h"

#include <QSignalSpy>
#include <QTest>

#include "demologin.h"
#include "printsessionhelpers.h"
#include "sessionfixture.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Fault;
using backend::Script;

namespace {
const QString kList = QStringLiteral("/api/client/page/print-setting/get-with-paging");
const QString kCreate = QStringLiteral("/api/client/page/print-setting/create");
const QString kUpdate = QStringLiteral("/api/client/page/print-setting/update");
// Ends in a slash because the printer id follows as the last path segment: kDelete + "2" deletes
// printer 2.
const QString kDelete = QStringLiteral("/api/client/page/print-setting/delete/");
const QString kCollection = QStringLiteral("print_setting");

// Fills everything the create endpoint insists on and leaves typeTemplate unset, which the body
// then shows as null. Store 101 is the one init() logs in to; a body naming another store is
// refused.
CreatePrinterRequest lanPrinter(QString name, QString address)
{
    CreatePrinterRequest r;
    r.comId = 101;
    r.printName = std::move(name);
    r.ipAddress = std::move(address);
    r.type = PrinterTypeEnum::lan;
    r.pageSize = PageSizeEnum::size80;
    return r;
}
} // namespace

class TestPrinterList : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Made anew for each test. Its box holds the session token, so a test can change store by
    // putting another token there.
    std::unique_ptr<SessionFixture> fx;
    // The repositories get this as a raw pointer, so it has to outlive each repository a test
    // makes. cleanup() drops it after the test body has ended.
    std::shared_ptr<BaseGetxController> controller;

    // The requests pile up from the clearRequests() in init(), so sizes compared within one test
    // are running totals: the opening page is 1, the next request makes 2, and so on.
    QList<backend::RecordedRequest> pages() const { return server.requestsTo(kList); }

    /// The list's controller, registered as its screens register it, with page 0 loaded.
    ListPrinterCtrlImp *open(int expected = 2, const Services &services = Services::process())
    {
        // The registry entry is keyed by the base class, as refreshRegistered() and cleanup()
        // expect. The cast down gives the tests the implementation's own members, such as page and
        // onLoadMore().
        auto *c = static_cast<ListPrinterCtrlImp *>(
            Registry::instance().put<ListPrinterCtrl>(makeShared<ListPrinterCtrlImp>(services)));
        // The server records a request before its answer reaches the list, so both have to be
        // waited for. The first wait wants exactly one list request, so open() has to come before
        // any other list request of the test. `expected` is the length of the first page, not of
        // the store: 10 once seedMany() has run.
        if (!waitFor([this] { return pages().size() == 1; })
            || !waitFor([c, expected] { return c->items().size() == expected; }))
            qWarning("the first page did not arrive");
        return c;
    }
    /// Twenty-five more printers of the café, named "Máy in 01" to "Máy in 25".
    void seedMany()
    {
        // Ids run from 101 to 125 and bring the store to 27 printers. The number is padded to two
        // digits, so the keyword "Máy in 2" finds 20 to 25 but not "Máy in 02", and "Máy in 25"
        // finds a single record.
        for (int i = 1; i <= 25; ++i)
            server.collection(kCollection)
                ->insert(QJsonObject{{"id", 100 + i}, {"comId", 101},
                    {"printName", QStringLiteral("Máy in %1").arg(i, 2, 10, QLatin1Char('0'))},
                    {"ipAddress", QStringLiteral("192.168.1.%1").arg(100 + i)}, {"type", 1}, {"pageSize", "K58"},
                    {"typeTemplate", QJsonValue::Null}});
    }

    static quint64 topSheet()
    {
        // The sheet opened last is at the end of the list. Id 0 stands for no open sheet.
        const QVariantList open = UiBus::instance().sheets();
        return open.isEmpty() ? 0 : open.last().toMap().value("id").toULongLong();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The tests compare Vietnamese texts with what Tr gives for a key, so the translations
        // have to be loaded before the first of them runs.
        QVERIFY(Assets::loadTranslations());
        QVERIFY(startStandIn(server));
    }
    void init()
    {
        // The server is reset before the login so that the token belongs to the state the test
        // will use.
        server.reset();
        fx = std::make_unique<SessionFixture>();
        controller = std::make_shared<BaseGetxController>();
        const QString token = server.login(cafeOwner().user, 101);
        QVERIFY(!token.isEmpty());
        QVERIFY(fx->box->put(SessionKeys::token, token));
        // offlineAsksNothing() turns the network off and does not turn it back on; this line
        // undoes that for the next test.
        SessionFixture::setNetwork(true);
        // Phone size is the starting point. The desktop rows set 1280 x 800 on the shared
        // AppConfig, and without this line that size would carry over into the tests after them.
        AppConfig::instance().setViewSize(QSizeF(390, 844));
        UiBus::instance().reset();
        // Comes last, so that the request counts of a test start from zero whatever the steps
        // above have sent.
        server.clearRequests();
    }
    void cleanup()
    {
        // The list controller goes first, while the session and the other objects it may use still
        // exist. Qt Test runs cleanup() after a failed test too, so a controller left registered
        // by an early return does not reach the next test.
        Registry::instance().remove<ListPrinterCtrl>();
        controller.reset();
        fx.reset();
        UiBus::instance().reset();
    }

    // ---- the endpoints ----

    void listSendsItsQuery()
    {
        PrinterRepository repo(controller.get());
        const auto answer = finish(repo.getListPrinter(ListPrinterRequest{0, 10, QStringLiteral("quầy")}));
        const auto sent = pages();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("GET"));
        // The order of the query parameters does not matter here, so the keys are sorted.
        // Comparing the whole list also catches a parameter too many, which checking the three
        // values one by one would miss.
        QStringList keys = sent.first().queryKeys();
        keys.sort();
        QCOMPARE(keys, (QStringList{"keyword", "page", "size"}));
        QCOMPARE(sent.first().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(sent.first().queryValue("size"), QStringLiteral("10"));
        QCOMPARE(sent.first().queryValue("keyword"), QStringLiteral("quầy"));
        QVERIFY(answer && answer->status);
        // Of the two seeded printers only "Máy in quầy" contains the keyword; "Máy in bếp
        // Bluetooth" does not.
        QCOMPARE(answer->data.size(), 1);
        QCOMPARE(rec::toJsonText(answer->data.first()),
            J("{'id':1,'printName':'Máy in quầy','ipAddress':'127.0.0.1','type':1,'pageSize':'K80','typeTemplate':"
              "null}"));
    }

    void theCafeHasALanAndABluetoothPrinter()
    {
        PrinterRepository repo(controller.get());
        const auto answer = finish(repo.getListPrinter(ListPrinterRequest{}));
        QVERIFY(answer && answer->status);
        QCOMPARE(answer->data.size(), 2);
        QCOMPARE(answer->data.at(0).type, PrinterTypeEnum::lan);
        QCOMPARE(answer->data.at(0).ipAddress, std::optional<QString>(QStringLiteral("127.0.0.1")));
        QCOMPARE(answer->data.at(1).type, PrinterTypeEnum::bluetooth);
        QCOMPARE(answer->data.at(1).pageSize, PageSizeEnum::size58);
        // The other store sees none of them.
        const QString token = server.login(cafeOwner().user, 102);
        // The list query carries no store id, so the store has to come from the token. Replacing
        // the token in the box is enough to move the same repository from store 101 to store 102.
        QVERIFY(fx->box->put(SessionKeys::token, token));
        const auto other = finish(repo.getListPrinter(ListPrinterRequest{}));
        QVERIFY(other && other->status);
        QVERIFY(other->data.isEmpty());
    }

    void createPostsItsBody()
    {
        CreatePrinterRepository repo(controller.get());
        const auto answer = finish(repo.createPrinter(lanPrinter(QStringLiteral("Máy in bếp"), "192.168.1.60")));
        const auto sent = server.requestsTo(kCreate);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("POST"));
        // The body is compared as exact text, so the key order, the enum values (lan as 1, size80
        // as K80) and the explicit null for an unset template are all part of the check.
        QCOMPARE(sent.first().body,
            J("{'comId':101,'printName':'Máy in bếp','ipAddress':'192.168.1.60','type':1,"
              "'pageSize':'K80','typeTemplate':null}"));
        QVERIFY(answer && answer->status);
        QCOMPARE(answer->firstMessage(), QStringLiteral("Thêm mới máy in thành công"));
        const auto stored = server.collection(kCollection)->records(101);
        // Two seeded printers and the new one. A created record goes to the end of the store's
        // records, which is why last() finds it.
        QCOMPARE(stored.size(), 3);
        QCOMPARE(stored.last().value("printName").toString(), QStringLiteral("Máy in bếp"));
        QCOMPARE(stored.last().value("pageSize").toString(), QStringLiteral("K80"));
    }

    void createBodyIsChecked_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("message");
        // Valid fields without a store id. Rows built on it add comId themselves, so that "another
        // store" differs from a good body in the store alone. The remaining rows write out the
        // full body because they have to drop or spoil one of these fields.
        const QString base = QStringLiteral("'printName':'A','ipAddress':'192.168.1.9','type':1,'pageSize':'K58'");
        const auto with = [&base](const char *more) { return J(("{" + base + "," + more + "}").toUtf8().constData()); };
        QTest::newRow("another store") << with("'comId':102") << 200
                                       << QStringLiteral("Không tìm thấy thông tin cửa hàng");
        QTest::newRow("blank name") << J(
            "{'comId':101,'printName':' ','ipAddress':'1.2.3.4','type':1,'pageSize':'K58'}")
                                    << 200 << QStringLiteral("Tên máy in không được để trống");
        QTest::newRow("no address") << J("{'comId':101,'printName':'A','type':1,'pageSize':'K58'}") << 200
                                    << QStringLiteral("Địa chỉ IP không được để trống");
        QTest::newRow("type 2") << J("{'comId':101,'printName':'A','ipAddress':'1.2.3.4','type':2,'pageSize':'K58'}")
                                << 200 << QStringLiteral("Loại máy in không hợp lệ");
        // Writing is stricter than reading: the endpoint refuses "k58", while PrinterModel accepts
        // a lower-case size from the back-end.
        QTest::newRow("size k58") << J("{'comId':101,'printName':'A','ipAddress':'1.2.3.4','type':1,'pageSize':'k58'}")
                                  << 200 << QStringLiteral("Khổ giấy in không hợp lệ");
        QTest::newRow("template 5") << with("'comId':101,'typeTemplate':5") << 200
                                    << QStringLiteral("Loại mẫu in không hợp lệ");
        // A wrong value is refused with HTTP 200 and status false, but a field of the wrong JSON
        // type gives HTTP 400. The message is left empty because the test does not compare it for
        // a 400.
        QTest::newRow("type as text") << J("{'comId':101,'printName':'A','ipAddress':'1.2.3.4','type':'x'}") << 400
                                      << QString();
    }
    void createBodyIsChecked()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, http);
        QFETCH(QString, message);
        // Posts the raw bytes instead of going through CreatePrinterRepository, since a
        // CreatePrinterRequest holds enums and could not carry bodies such as a type of 'x'.
        QNetworkAccessManager nam;
        QNetworkRequest request(QUrl(server.baseUrl() + kCreate));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // Going round the repository also means setting the token by hand. Without it the rows
        // would test the login check and not the body check.
        request.setRawHeader("Authorization", "Bearer " + fx->box->get(SessionKeys::token).toString().toUtf8());
        QNetworkReply *reply = nam.post(request, body);
        QVERIFY(waitFor([reply] { return reply->isFinished(); }));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), http);
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        if (http == 200) {
            QCOMPARE(answer.value("status").toBool(), false);
            QCOMPARE(answer.value("reason").toString(), message);
        }
        // Holds for each row, the 400 included: the two seeded printers are still the whole store.
        QCOMPARE(server.collection(kCollection)->records(101).size(), 2); // nothing stored
    }

    void updatePostsItsBody()
    {
        DetailPrinterRepository repo(controller.get());
        UpdatePrinterRequest r;
        r.id = 2;
        r.comId = 101;
        r.printName = QStringLiteral("Máy in bếp");
        r.ipAddress = QStringLiteral("66:22:B3:4C:19:0B");
        r.type = PrinterTypeEnum::bluetooth;
        // Printer 2 is seeded as K58, so K80 read back from the store shows that the update was
        // kept and not merely acknowledged.
        r.pageSize = PageSizeEnum::size80;
        const auto answer = finish(repo.updatePrinter(r));
        const auto sent = server.requestsTo(kUpdate);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("POST"));
        QCOMPARE(sent.first().body,
            J("{'id':2,'comId':101,'printName':'Máy in bếp','ipAddress':'66:22:B3:4C:19:0B',"
              "'type':0,'pageSize':'K80','typeTemplate':null}"));
        QVERIFY(answer && answer->status);
        QCOMPARE(answer->firstMessage(), QStringLiteral("Cập nhật máy in thành công"));
        const auto stored = server.collection(kCollection)->get(101, 2);
        QVERIFY(stored);
        QCOMPARE(stored->value("pageSize").toString(), QStringLiteral("K80"));
        QCOMPARE(stored->value("ipAddress").toString(), QStringLiteral("66:22:B3:4C:19:0B"));

        // The same request with an unknown id. The answer is present with status false, unlike a
        // failed connection, where there would be no answer at all.
        r.id = 999; // not one of the store's
        const auto missing = finish(repo.updatePrinter(r));
        QVERIFY(missing && !missing->status);
        QCOMPARE(missing->firstMessage(), QStringLiteral("Không tìm thấy máy in"));
    }

    void deletePutsTheIdInThePath()
    {
        DetailPrinterRepository repo(controller.get());
        // Ties the repository's own address builder to the path the test listens on, so the count
        // of requests below cannot fail through a mismatch of the two.
        QCOMPARE(DetailPrinterRepository::urlDeletePrinter(2), kDelete + "2");
        const auto answer = finish(repo.deletePrinter(2));
        const auto sent = server.requestsTo(kDelete + "2");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("PUT"));
        // The id in the path is all the endpoint gets; the PUT has no body.
        QVERIFY(sent.first().body.isEmpty());
        QVERIFY(answer && answer->status);
        QCOMPARE(answer->firstMessage(), QStringLiteral("Xoá máy in thành công"));
        QVERIFY(!server.collection(kCollection)->get(101, 2));
        // The record is gone after the first call, so repeating the delete is a refusal and not a
        // second success.
        const auto again = finish(repo.deletePrinter(2));
        QVERIFY(again && !again->status);
        QCOMPARE(again->firstMessage(), QStringLiteral("Không tìm thấy máy in"));
    }

    // A refusal is passed on with its message; no answer gives nothing (the request service says why).
    void endpointFailures_data()
    {
        QTest::addColumn<int>("endpoint"); // 0 create, 1 update, 2 delete
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("envelope");
        // Three endpoints with three outcomes each give nine rows. `envelope` says whether the
        // caller gets an answer object: a refusal is still an answer, while a dropped connection
        // or broken JSON leaves the optional empty.
        for (int e = 0; e < 3; ++e) {
            const char *name = e == 0 ? "create" : e == 1 ? "update" : "delete";
            QTest::addRow("%s refused", name) << e << int(Fault::None) << true;
            QTest::addRow("%s dropped", name) << e << int(Fault::DropConnection) << false;
            QTest::addRow("%s malformed", name) << e << int(Fault::MalformedJson) << false;
        }
    }
    void endpointFailures()
    {
        QFETCH(int, endpoint);
        QFETCH(int, fault);
        QFETCH(bool, envelope);
        const QByteArray method = endpoint == 2 ? "PUT" : "POST";
        const QString path = endpoint == 0 ? kCreate : endpoint == 1 ? kUpdate : kDelete + "1";
        Script s = Script::on(method, path).fault(Fault(fault));
        // Carries both a reason and a message list. firstMessage() is expected to give "Máy in đã
        // tồn tại" from the list and not the reason "Lỗi". With one of the faults this text does
        // not reach the caller as an answer.
        s.json(J("{'status':false,'reason':'Lỗi','message':[{'code':'E1','message':'Máy in đã tồn tại'}]}"));
        server.addScript(s);
        std::optional<BaseResponsePos<>> answer;
        if (endpoint == 0) {
            CreatePrinterRepository repo(controller.get());
            answer = finish(repo.createPrinter(lanPrinter(QStringLiteral("A"), "1.2.3.4")));
        } else if (endpoint == 1) {
            DetailPrinterRepository repo(controller.get());
            UpdatePrinterRequest r;
            // The other fields stay at their defaults. That does not matter, as the scripted reply
            // is given in place of the endpoint's own checks.
            r.id = 1;
            answer = finish(repo.updatePrinter(r));
        } else {
            DetailPrinterRepository repo(controller.get());
            answer = finish(repo.deletePrinter(1));
        }
        // Guards against a silent retry. A create repeated after a dropped connection could store
        // the printer twice.
        QCOMPARE(server.requestsTo(path).size(), 1); // sent once
        QCOMPARE(bool(answer), envelope);
        if (envelope) {
            QVERIFY(!answer->status);
            QCOMPARE(answer->firstMessage(), QStringLiteral("Máy in đã tồn tại"));
        }
        QCOMPARE(server.collection(kCollection)->records(101).size(), 2); // nothing changed
    }

    // ---- the list ----

    void firstPageOnOpen()
    {
        auto *c = open();
        QCOMPARE(pages().first().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(pages().first().queryValue("size"), QStringLiteral("10"));
        // QCOMPARE treats a null and an empty QString as equal, so this passes whether the keyword
        // is sent empty or left out.
        QCOMPARE(pages().first().queryValue("keyword"), QString());
        QCOMPARE(c->items().at(0).printName, QStringLiteral("Máy in quầy"));
        QCOMPARE(c->items().at(1).printName, QStringLiteral("Máy in bếp Bluetooth"));
        // The card's second line: "Máy in LAN - Khổ in 80mm".
        const Tr &tr = Tr::instance();
        // The controller hands out translation keys and not finished text, so the test has to
        // translate them as the card does before comparing.
        QCOMPARE(
            tr.t(c->typeTitleAt(0)) + " - " + tr.t(c->pageSizeTitleAt(0)), QStringLiteral("Máy in LAN - Khổ in 80mm"));
        QCOMPARE(
            tr.t(c->typeTitleAt(1)) + " - " + tr.t(c->pageSizeTitleAt(1)), QStringLiteral("Bluetooth - Khổ in 58mm"));
        // The model behind the view has to follow items(); a row count that lags would leave the
        // screen out of step with the list.
        QCOMPARE(c->itemsModel()->rowCount(), 2);
    }

    void loadMoreAppendsAndRefreshReplaces()
    {
        seedMany();
        auto *c = open(10);
        // Asks for pages 1, 2 and 3, page 0 having come with open(). The request count is not
        // checked, but the last page number is, so a skipped or repeated page shows at once.
        for (int i = 1; i <= 3; ++i) {
            finish(c->onLoadMore());
            QCOMPARE(pages().last().queryValue("page"), QString::number(i));
            QVERIFY(!c->isLoadingMore());
        }
        // 27 printers: pages of 10, 10, 7 and an empty one, in order after the first ten.
        QCOMPARE(c->items().size(), 27);
        // Page 3 brought nothing and is still counted: an empty answer moves the page number on
        // just as a full one does.
        QCOMPARE(c->page, 3);
        // Index 10 is the first record of page 1. Matching it with the store's eleventh record
        // shows that the pages join without a gap or an overlap.
        QCOMPARE(c->items().at(10).id, server.collection(kCollection)->records(101).at(10).value("id").toInteger());
        finish(c->onRefresh());
        QCOMPARE(pages().last().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(c->page, 0);
        // The refresh replaces the 27 loaded printers with the ten of page 0; it does not add to
        // them or reload the pages after it.
        QCOMPARE(c->items().size(), 10);
        QVERIFY(!c->isRefreshing());
    }

    void searchSendsTheTrimmedText()
    {
        seedMany();
        auto *c = open(10);
        // Moves the list to page 1 first, so that the search has something to reset. This is
        // request 2, the search is request 3 and clearing it is request 4.
        finish(c->onLoadMore());
        c->search(QStringLiteral("  Máy in 2 "));
        QVERIFY(waitFor([this] { return pages().size() == 3; }));
        const auto sent = pages().last();
        QCOMPARE(sent.queryValue("page"), QStringLiteral("0"));
        QCOMPARE(sent.queryValue("size"), QStringLiteral("10"));
        QCOMPARE(sent.queryValue("keyword"), QStringLiteral("Máy in 2"));
        QVERIFY(c->hasSearchText());
        // The request is recorded before its answer is shown, so the length needs its own wait.
        QVERIFY(waitFor([c] { return c->items().size() == 6; })); // 20 to 25
        c->search(QString());                                     // the clear button
        QVERIFY(waitFor([this] { return pages().size() == 4; }));
        QCOMPARE(pages().last().queryValue("keyword"), QString());
        QVERIFY(!c->hasSearchText());
        QVERIFY(waitFor([c] { return c->items().size() == 10; }));
    }

    void offlineAsksNothing()
    {
        SessionFixture::setNetwork(false);
        // Does not use open(), which would wait for a first request that is not sent while
        // offline.
        auto *c = static_cast<ListPrinterCtrlImp *>(
            Registry::instance().put<ListPrinterCtrl>(makeShared<ListPrinterCtrlImp>()));
        finish(c->onRefresh());
        QVERIFY(!c->isRefreshing());
        finish(c->onLoadMore());
        QVERIFY(!c->isLoadingMore());
        // An offline load-more must not advance the page, or the next one after reconnecting would
        // skip a page.
        QCOMPARE(c->page, 0);
        QVERIFY(pages().isEmpty());
        QVERIFY(c->items().isEmpty());
    }

    // A refused page is an empty page, with no message of the list's own.
    void refusedPageIsEmpty_data()
    {
        QTest::addColumn<bool>("loadMore");
        QTest::newRow("refresh") << false;
        QTest::newRow("load more") << true;
    }
    void refusedPageIsEmpty()
    {
        QFETCH(bool, loadMore);
        auto *c = open();
        // Clears what opening the list may have put on the bus, so an empty history below speaks
        // for the refused page alone.
        UiBus::instance().reset();
        server.addScript(Script::on("GET", kList).json(J("{'status':false,'message':[],'data':[]}")));
        finish(loadMore ? c->onLoadMore() : c->onRefresh());
        // Both cases treat the refusal as zero records: load-more appends none to the 2 on show,
        // and refresh replaces the 2 with none.
        QCOMPARE(c->items().size(), loadMore ? 2 : 0);
        QVERIFY(UiBus::instance().history().isEmpty());
        QVERIFY(!c->isRefreshing());
        QVERIFY(!c->isLoadingMore());
    }

    // No answer: the list keeps what it shows and the request service says why, in Vietnamese.
    void noAnswerKeepsTheList_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("said");
        QTest::newRow("dropped") << int(Fault::DropConnection) << QStringLiteral("Không thể kết nối tới máy chủ");
        QTest::newRow("html page") << int(Fault::HtmlErrorPage)
                                   << QStringLiteral("Server đang bảo trì. Quý khách vui lòng quay lại sau.");
    }
    void noAnswerKeepsTheList()
    {
        QFETCH(int, fault);
        QFETCH(QString, said);
        auto *c = open();
        UiBus::instance().reset();
        // always() keeps the fault in place for each list request from here on, so a repeated
        // request would not succeed and hide the failure.
        server.addScript(Script::on("GET", kList).fault(Fault(fault)).always());
        finish(c->onRefresh());
        // The difference from a refused page: there a refresh empties the list, here the two
        // printers stay because there was no answer to put in their place.
        QCOMPARE(c->items().size(), 2);
        QVERIFY(!c->isRefreshing());
        const QString dialog = Tr::instance().t(SessionFixture::lastDialog());
        // Compares the beginning only, so the dialog may add details after the sentence.
        QVERIFY2(dialog.startsWith(said), qPrintable(dialog));
    }

    void anAnswerOfAReplacedListIsDropped()
    {
        seedMany();
        auto *c = open(10);
        // The delay falls on the next list request alone, the first search. The second search
        // finds the script used up and is answered at once, so the answers arrive in the reverse
        // order of the requests.
        server.addScript(Script::on("GET", kList).delay(300));
        // Matches no printer, so its late answer would be easy to see: it would turn the one-item
        // list into an empty one.
        c->search(QStringLiteral("nothing like it")); // slow
        c->search(QStringLiteral("Máy in 25"));       // quick, and the newer
        QVERIFY(waitFor([this] { return pages().size() == 3; }));
        QVERIFY(waitFor([c] { return c->items().size() == 1; }));
        // Longer than the 300 ms delay, so the old answer has had time to arrive before the length
        // is checked again. Without the wait the test would pass before the answer could do harm.
        QTest::qWait(400);
        QCOMPARE(c->items().size(), 1);
        QCOMPARE(c->items().first().printName, QStringLiteral("Máy in 25"));
    }

    void theWizardAndTheDetailReloadAnOpenList()
    {
        // With no list registered this must neither create one nor send a request.
        ListPrinterCtrl::refreshRegistered(Registry::instance()); // none open: nothing
        QVERIFY(pages().isEmpty());
        auto *c = open();
        finish(CreatePrinterRepository(controller.get()).createPrinter(lanPrinter("Máy in 3", "192.168.1.70")));
        // Creating through the repository does not touch the open list; this call is what makes it
        // load page 0 again and grow from 2 to 3.
        ListPrinterCtrl::refreshRegistered(Registry::instance());
        QVERIFY(waitFor([c] { return c->items().size() == 3; }));
        QCOMPARE(pages().last().queryValue("page"), QStringLiteral("0"));
    }

    // ---- choosing a printer for a print ----

    void theHeldPrinterIsMarked_data()
    {
        QTest::addColumn<bool>("lanInput");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("lanMarked");
        QTest::addColumn<bool>("bluetoothMarked");
        QTest::newRow("the lan printer") << true << QStringLiteral("127.0.0.1") << true << false;
        QTest::newRow("another lan host") << true << QStringLiteral("127.0.0.2") << false << false;
        // This row and the last one give the right address with the wrong kind. They keep the mark
        // from being decided by the address alone.
        QTest::newRow("a lan input at the bluetooth address")
            << true << QStringLiteral("66:22:B3:4C:19:0A") << false << false;
        QTest::newRow("the bluetooth printer") << false << QStringLiteral("66:22:B3:4C:19:0A") << false << true;
        QTest::newRow("a bluetooth input at the lan address") << false << QStringLiteral("127.0.0.1") << false << false;
    }
    void theHeldPrinterIsMarked()
    {
        QFETCH(bool, lanInput);
        QFETCH(QString, address);
        QFETCH(bool, lanMarked);
        QFETCH(bool, bluetoothMarked);
        auto *c = open();
        QVERIFY(!c->isSelectedAt(0) && !c->isSelectedAt(1)); // nothing held, nothing marked
        QVERIFY(!c->currentInput());
        QVERIFY(c->currentInputVariant().isNull());
        // The spy is attached before the input is set, and the count of 1 means that one change is
        // announced once.
        QSignalSpy changed(c, &ListPrinterCtrl::currentInputChanged);
        c->setCurrentInput(lanInput ? PrinterInput(CustomTcpPrinterInput{address, 9100, 5000, "x"})
                                    : PrinterInput(BluetoothPrinterInput{address, "x"}));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(c->isSelectedAt(0), lanMarked);
        QCOMPARE(c->isSelectedAt(1), bluetoothMarked);
        // Asking by record has to agree with asking by row.
        QCOMPARE(c->isPrinterSelected(c->items().at(0)), lanMarked);
        c->setCurrentInput(std::nullopt);
        QVERIFY(!c->isSelectedAt(0) && !c->isSelectedAt(1));
    }

    void choosingClosesTheSheetWithTheInput_data()
    {
        // The whole map is compared, so the keys count as well as the values: a LAN result has
        // port and timeoutMs, a Bluetooth result has neither.
        QTest::addColumn<int>("row");
        QTest::addColumn<QVariantMap>("result");
        QTest::newRow("lan") << 0
                             << QVariantMap{{"kind", "lan"}, {"address", "127.0.0.1"}, {"name", "Máy in quầy"},
                                    {"port", 9100}, {"timeoutMs", 5000}};
        QTest::newRow("bluetooth") << 1
                                   << QVariantMap{{"kind", "bluetooth"}, {"address", "66:22:B3:4C:19:0A"},
                                          {"name", "Máy in bếp Bluetooth"}};
    }
    void choosingClosesTheSheetWithTheInput()
    {
        QFETCH(int, row);
        QFETCH(QVariantMap, result);
        auto *c = open();
        SheetRequest sheet;
        sheet.title = QStringLiteral("printer_printer");
        QVariant closedWith;
        bool closed = false;
        // The coroutine outlives the lambda object, a temporary gone at the end of this statement,
        // so captures would dangle after the first suspension. Everything it needs is passed as a
        // parameter, which the coroutine frame keeps. The two pointers refer to locals of the
        // test, which live until the sheet has closed.
        auto waiting = [](UiBus &bus, SheetRequest s, QVariant *out, bool *done) -> QCoro::Task<> {
            *out = co_await bus.showSheet(std::move(s));
            *done = true;
        }(UiBus::instance(), sheet, &closedWith, &closed);
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        // The controller has to know the sheet's id before a printer is chosen, as that is the
        // sheet it closes with the result. The id exists only once showSheet() has run.
        c->setChoiceSheet(topSheet());
        QSignalSpy chosen(c, &ListPrinterCtrl::deviceSelected);
        c->chooseItem(row);
        QVERIFY(waitFor([&closed] { return closed; }));
        QCOMPARE(closedWith.toMap(), result);
        QCOMPARE(chosen.count(), 1);
        // Listeners of the signal and the caller awaiting the sheet receive the same map.
        QCOMPARE(chosen.first().first().toMap(), result);
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
    }

    // A record without an address, or whose address its kind may not connect to: the sheet
    // closes with nothing and says why.
    void aPrinterWithoutAUsableAddressIsNotOffered_data()
    {
        QTest::addColumn<QJsonValue>("address");
        QTest::addColumn<int>("type");
        QTest::newRow("no address") << QJsonValue(QJsonValue::Null) << 1;
        // A host name may well resolve, but a LAN printer is accepted by IPv4 literal only, with
        // no port attached.
        QTest::newRow("lan host name") << QJsonValue("printer.example.vn") << 1;
        QTest::newRow("lan with a port") << QJsonValue("192.168.1.9:80") << 1;
        QTest::newRow("bluetooth without address") << QJsonValue(QJsonValue::Null) << 0;
    }
    void aPrinterWithoutAUsableAddressIsNotOffered()
    {
        QFETCH(QJsonValue, address);
        QFETCH(int, type);
        // Leaves the faulty record as the store's sole printer, so the list opens with one item
        // and first() is that record.
        server.collection(kCollection)->clear();
        server.collection(kCollection)
            ->insert(QJsonObject{{"id", 5}, {"comId", 101}, {"printName", "Hỏng"}, {"ipAddress", address},
                {"type", type}, {"pageSize", "K58"}});
        auto *c = open(1);
        UiBus::instance().reset();
        // Starts as a valid value on purpose. The check for an invalid variant below can then pass
        // only if closing the sheet has overwritten it.
        QVariant closedWith = QStringLiteral("not closed");
        bool closed = false;
        auto waiting = [](UiBus &bus, QVariant *out, bool *done) -> QCoro::Task<> {
            *out = co_await bus.showSheet(SheetRequest{});
            *done = true;
        }(UiBus::instance(), &closedWith, &closed);
        c->setChoiceSheet(topSheet());
        // Has to stand before the call that logs. Qt Test also fails the test if the expected
        // warning does not come, so this line checks the warning as well as silencing it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("printer 5 has no address"));
        QVERIFY(!c->selectDeviceToPrint(c->items().first()));
        QVERIFY(waitFor([&closed] { return closed; }));
        QVERIFY(!closedWith.isValid());
        const auto &h = UiBus::instance().history();
        QVERIFY(!h.isEmpty());
        QCOMPARE(h.last().kind, QStringLiteral("snackbar"));
        QCOMPARE(Tr::instance().t(h.last().text), QStringLiteral("Địa chỉ IP của máy in không hợp lệ"));
    }

    // ---- opening a printer, adding one ----

    void aTapOpensTheDetail_data()
    {
        // The view size picks the way: at 390 wide the detail is pushed as a route, at 1280 it is
        // shown beside the list and the controller merely asks for it by signal.
        QTest::addColumn<QSizeF>("view");
        QTest::addColumn<bool>("beside");
        QTest::newRow("phone") << QSizeF(390, 844) << false;
        QTest::newRow("desktop") << QSizeF(1280, 800) << true;
    }
    void aTapOpensTheDetail()
    {
        QFETCH(QSizeF, view);
        QFETCH(bool, beside);
        AppConfig::instance().setViewSize(view);
        Router router{TestInstance{}};
        router.addRoutes({{QStringLiteral("/detail_printer"), {}, {}}});
        // A copy of the process services with only the router swapped, so the test's router is
        // seen by this controller and the shared set stays as it was.
        Services services = Services::process();
        services.router = &router;
        auto *c = open(2, services);
        QSignalSpy detail(c, &ListPrinterCtrl::detailRequested);
        // Row 1 is the Bluetooth printer with id 2; row and id differ, so mixing them up would
        // show.
        c->tapItem(1);
        if (beside) {
            QCOMPARE(detail.count(), 1);
            QCOMPARE(detail.first().first().toMap().value("id").toInt(), 2);
            QCOMPARE(router.depth(), 0);
        } else {
            QCOMPARE(router.currentRoute(), QStringLiteral("/detail_printer"));
            QCOMPARE(router.top()->arguments().toMap().value("printName").toString(),
                QStringLiteral("Máy in bếp Bluetooth"));
            QCOMPARE(
                router.top()->arguments().toMap().value("ipAddress").toString(), QStringLiteral("66:22:B3:4C:19:0A"));
            // Each branch also checks that the other way was not taken, so the detail cannot open
            // twice.
            QCOMPARE(detail.count(), 0);
        }
        Registry::instance().remove<ListPrinterCtrl>(); // before its router goes
    }

    void addingOpensTheWizard_data()
    {
        QTest::addColumn<QSizeF>("view");
        QTest::addColumn<bool>("sheet");
        QTest::newRow("phone") << QSizeF(390, 844) << false;
        QTest::newRow("desktop") << QSizeF(1280, 800) << true;
    }
    void addingOpensTheWizard()
    {
        QFETCH(QSizeF, view);
        QFETCH(bool, sheet);
        AppConfig::instance().setViewSize(view);
        Router router{TestInstance{}};
        router.addRoutes({{QStringLiteral("/create_printer"), {}, {}}});
        Services services = Services::process();
        services.router = &router;
        auto *c = open(2, services);
        QSignalSpy asked(c, &ListPrinterCtrl::createRequested);
        c->addPrinter();
        // On a desktop the wizard is left to whoever listens to createRequested, and the router
        // stays empty; on a phone the controller pushes the route itself and sends no signal.
        if (sheet) {
            QCOMPARE(asked.count(), 1);
            QCOMPARE(router.depth(), 0);
        } else {
            QCOMPARE(router.currentRoute(), QStringLiteral("/create_printer"));
            QCOMPARE(asked.count(), 0);
        }
        Registry::instance().remove<ListPrinterCtrl>(); // before its router goes
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it,
// below.
QTEST_MAIN(TestPrinterList)
#include "tst_printerlist.moc"
