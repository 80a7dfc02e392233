// The print preview's controller over the stand-in (templates, print data by area) and the
// loopback printer: the ticket it lays out, the areas it prints one by one, the printer it asks
// for, the prints that fail and what they leave, the preview without an order, and the file the
// shared bill goes to.

#include "controller/previewctrlimp.h"
#include "feat/config_print/printsettingimp.h"

#include "assets.h"
#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "request/baserequest.h"
#include "utils/appconfig.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "previewtesthelpers.h"
#include "printsessionhelpers.h"
#include "printtesthelpers.h"
#include "sessionfixture.h"
#include "testjson.h"
#include "uibusreader.h"

using namespace qorv;
using namespace qorv::test;
using backend::Fault;
using backend::Script;
using tillora::escpos::EscPosPeer;

namespace {
const QString kAreaPath = QStringLiteral("/api/client/common/print-template/get-by-processing-area");
const QString kCannotConnect = QStringLiteral("configPrint_cannotConnectWithPrinter");

QStringList codesOf(const ReceiptInput &input)
{
    QStringList out;
    for (const auto &item : input.items)
        out << (item ? item->lastPrintConfigDetail->code : QStringLiteral("line"));
    return out;
}
} // namespace

class TestPreviewCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    std::unique_ptr<PrintSettingImp> print;
    std::unique_ptr<EscPosPeer> peer;
    QTemporaryDir documents;
    std::shared_ptr<ScriptedChoice> choice;
    std::shared_ptr<ChosenPrinter> chosen;
    QList<QUrl> opened;
    int closed = 0;
    std::shared_ptr<PreviewCtrlImp> ctrl;
    std::unique_ptr<QAbstractItemModelTester> areaTester;

    PreviewDeps deps()
    {
        PreviewDeps d;
        d.local = &print->local();
        d.transports = std::make_shared<LoopbackTransports>(peer->port());
        d.chosen = chosen;
        d.appBox = fx->box;
        d.documentsDir = documents.path();
        d.openUrl = [this](const QUrl &url) {
            opened.append(url);
            return true;
        };
        d.capture = [](QQuickItem *) -> QCoro::Task<std::optional<QImage>> { co_return receiptPicture(375, 500); };
        d.choosePrinter = scriptedChooser(choice);
        return d;
    }

    /// The preview of `order` as its opener starts it.
    PreviewCtrlImp *open(std::optional<OrderModelMB> order, int type, bool isExample = false)
    {
        ctrl = makeShared<PreviewCtrlImp>(std::move(order), isExample, type, Services::process(), deps());
        ctrl->setCloser([this] { ++closed; });
        areaTester = std::make_unique<QAbstractItemModelTester>(
            ctrl->areas(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        Registry::instance().put<PreviewCtrl>(ctrl);
        return ctrl.get();
    }
    PreviewCtrlImp *openStoredBill(qint64 billId, int type, bool isReprint = false)
    {
        OrderModelMB bill = OrderModelMB::withId(billId);
        bill.isReprint = isReprint;
        return open(bill, type);
    }
    static QStringList snackBars() { return shownTexts(QStringLiteral("snackbar")); }
    bool printed(int tickets)
    {
        return QTest::qWaitFor([&] { return peer->ticketCount() == tickets; }, 5000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(Assets::loadTranslations());
        QVERIFY(startStandIn(server));
        QVERIFY(documents.isValid());
    }
    void init()
    {
        server.reset();
        Registry::instance().reset();
        Registry::instance().put(std::make_shared<BaseRequest>(), {}, true);
        fx = std::make_unique<SessionFixture>();
        SessionFixture::setNetwork(true);
        AppConfig::instance().setViewSize(QSizeF(390, 844));
        UiBus::instance().reset();
        putCompanySession(server, *fx, kCafe);
        for (const QJsonObject &row : cafeTemplates())
            server.collection(QStringLiteral("print_config"))->insert(row);
        print = std::make_unique<PrintSettingImp>([this] { return fx->store.get(); });
        QVERIFY(finish(print->initPrint()));
        finish(print->initPrintConfig());
        peer = std::make_unique<EscPosPeer>();
        QVERIFY(peer->listen());
        choice = std::make_shared<ScriptedChoice>();
        choice->answer = ScriptedChoice::counter();
        chosen = std::make_shared<ChosenPrinter>();
        opened.clear();
        closed = 0;
        setKitchenDisplay(true);
        server.clearRequests();
    }
    void cleanup()
    {
        if (ctrl)
            Registry::instance().remove<PreviewCtrl>();
        areaTester.reset();
        ctrl.reset();
        peer.reset();
        print.reset();
        setKitchenDisplay(std::nullopt);
        fx.reset();
        Registry::instance().reset();
    }

    // ---- the ticket ----

    // The receipt reads: printed header rows, one entry per line, the footer, then the columns;
    // the unprinted row takes no part, and a line marked default is left out.
    void theReceiptListsHeaderLinesFooterColumns()
    {
        setKitchenDisplay(false);
        OrderModelMB bill = OrderModelMB::withId(7);
        bill.code = QStringLiteral("HD0007");
        for (const char *name : {"Cà phê sữa", "Trà đào", "Ống hút"}) {
            auto line = std::make_shared<OrderProductMB>();
            line->productName = QString::fromUtf8(name);
            line->isDefault = QByteArray(name) == "Ống hút";
            bill.products.append(line);
        }
        PreviewCtrlImp *c = open(bill, 1);
        QVERIFY(!c->isSelectArea());
        QVERIFY(!c->isPrintByArea());
        const ReceiptInput &input = c->receipt()->input();
        QCOMPARE(codesOf(input),
            (QStringList{"StoreName", "Title", "line", "line", "Footer", "ProductName", "ProductTotalAmount"}));
        QCOMPARE(input.headerCount, 2);
        QCOMPARE(input.type, 1);
        QCOMPARE(input.order.products.size(), 2);
        QCOMPARE(input.order.products.at(1)->productName, QStringLiteral("Trà đào"));
        QVERIFY(input.configProd.productName);
        QVERIFY(input.configProd.productTotalAmount);
        QVERIFY(!input.configProd.productUnit);
        // The order the caller gave is not the one printed: a copy.
        QCOMPARE(bill.products.size(), 3);
        QCOMPARE(input.items.at(0)->lastPrintConfigDetail->content, QStringLiteral("Gió Biển"));
        // The stored rows stay as they were.
        QCOMPARE(print->local().getSettingPrint(1).data->size(), 6);
    }

    // ---- printing by processing area ----

    // GIVEN a saved bill with the kitchen on WHEN its kitchen ticket is previewed THEN areas A and
    // B are listed; A prints (the printer is asked for, one ticket leaves), A is checked and no
    // longer reacts; B prints and the preview closes.
    void kitchenTicketPrintsAreaByArea()
    {
        const qint64 billId = seedKitchenBill(server).value("id").toInteger();
        PreviewCtrlImp *c = openStoredBill(billId, 2);
        QVERIFY(c->isPrintByArea());
        QVERIFY(c->isSelectArea());
        QTRY_COMPARE(c->areas()->count(), 2);
        QVERIFY(!c->isLoadingOverlay());
        const auto sent = server.requestsTo(kAreaPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().queryValue("billId"), QString::number(billId));
        QCOMPARE(sent.first().queryValue("type"), QStringLiteral("2"));
        QCOMPARE(c->areas()->data(c->areas()->index(0), AreaListModel::NameRole).toString(), QStringLiteral("Bếp"));
        QCOMPARE(
            c->areas()->data(c->areas()->index(1), AreaListModel::NameRole).toString(), QStringLiteral("Quầy bar"));

        // Area A.
        c->selectArea(0);
        QVERIFY(!c->isSelectArea());
        QCOMPARE(c->areaSelected()->processingAreaName, QStringLiteral("Bếp"));
        QCOMPARE(c->receipt()->input().order.products.size(), 2);
        QCOMPARE(c->receipt()->input().order.products.at(1)->productName, QStringLiteral("Nem rán"));
        QCOMPARE(codesOf(c->receipt()->input()), (QStringList{"Title", "InvTime", "line", "line", "ProductName"}));
        QVERIFY(!c->areas()->at(0)->isPrinted); // not before its ticket has printed
        QVERIFY(finish(c->printPreview(pngOf(receiptPicture(1125, 900)))));
        QVERIFY(printed(1));
        QCOMPARE(choice->opened, 1);
        QVERIFY(c->areas()->at(0)->isPrinted);
        QVERIFY(c->areas()->data(c->areas()->index(0), AreaListModel::PrintedRole).toBool());
        QVERIFY(!c->areas()->at(1)->isPrinted);
        QVERIFY(c->isSelectArea());
        QCOMPARE(closed, 0);
        // A printed area does not react.
        c->selectArea(0);
        QVERIFY(c->isSelectArea());

        // Area B: the printer is asked for again.
        c->selectArea(1);
        QCOMPARE(c->receipt()->input().order.products.size(), 1);
        QVERIFY(finish(c->printPreview(pngOf(receiptPicture(1125, 600)))));
        QVERIFY(printed(2));
        QCOMPARE(choice->opened, 2);
        QVERIFY(c->isAllAreaPrinted());
        QCOMPARE(closed, 1);
        QCOMPARE(server.requestsTo(kAreaPath).size(), 1);
    }

    // The menu's way back to the list leaves the selected area unprinted.
    void backToTheAreasLeavesTheAreaUnprinted()
    {
        const qint64 billId = seedKitchenBill(server).value("id").toInteger();
        PreviewCtrlImp *c = openStoredBill(billId, 2);
        QTRY_COMPARE(c->areas()->count(), 2);
        c->selectArea(1);
        QVERIFY(!c->isSelectArea());
        c->reSelectArea();
        QVERIFY(c->isSelectArea());
        QVERIFY(!c->areaSelected());
        QVERIFY(!c->areas()->at(1)->isPrinted);
        QCOMPARE(closed, 0);
    }

    // Without an active "KITCHEN" entry, as a reprint, or as a bill or receipt, no area is asked
    // for: the whole ticket is laid out at once.
    void wholeTicketWithoutAreas_data()
    {
        QTest::addColumn<std::optional<bool>>("kitchen");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("reprint");
        QTest::addColumn<int>("lines");
        QTest::newRow("no KITCHEN entry") << std::optional<bool>() << 2 << false << 3;
        QTest::newRow("KITCHEN inactive") << std::optional<bool>(false) << 2 << false << 3;
        QTest::newRow("receipt reprinted") << std::optional<bool>(true) << 1 << true << 3;
        QTest::newRow("provisional bill") << std::optional<bool>(true) << 0 << false << 3;
    }
    void wholeTicketWithoutAreas()
    {
        QFETCH(std::optional<bool>, kitchen);
        QFETCH(int, type);
        QFETCH(bool, reprint);
        QFETCH(int, lines);
        setKitchenDisplay(kitchen);
        OrderModelMB bill = OrderModelMB::withId(seedKitchenBill(server).value("id").toInteger());
        for (int i = 0; i < lines; ++i)
            bill.products.append(std::make_shared<OrderProductMB>());
        bill.isReprint = reprint;
        PreviewCtrlImp *c = open(bill, type);
        QVERIFY(!c->isPrintByArea());
        QVERIFY(!c->isSelectArea());
        QCOMPARE(c->isReprint(), reprint);
        QCOMPARE(c->isKitchen(), kitchen.value_or(false));
        QCOMPARE(c->receipt()->input().order.products.size(), lines);
        QVERIFY(finish(c->printPreview(pngOf(receiptPicture(1125, 900)))));
        QVERIFY(printed(1));
        QCOMPARE(closed, 1);
        QVERIFY(server.requestsTo(kAreaPath).isEmpty());
    }

    // An area answer with no area, or a refusal, closes the preview; one that never came leaves
    // it open on an empty list.
    void areaAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("fault"); // -1: none
        QTest::addColumn<int>("closes");
        QTest::newRow("no area") << QByteArray("{'status':true,'data':[]}") << -1 << 1;
        QTest::newRow("refused") << QByteArray("{'status':false,'message':[],'data':[]}") << -1 << 1;
        QTest::newRow("no envelope") << QByteArray() << int(Fault::DropConnection) << 0;
    }
    void areaAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, fault);
        QFETCH(int, closes);
        if (fault >= 0)
            server.addScript(Script::on("GET", kAreaPath).fault(Fault(fault)).always());
        else
            server.addScript(Script::on("GET", kAreaPath).json(J(body.constData())));
        PreviewCtrlImp *c = openStoredBill(4242, 2);
        QTRY_VERIFY(!server.requestsTo(kAreaPath).isEmpty());
        QTRY_VERIFY(!c->isLoadingOverlay());
        QTRY_COMPARE(closed, closes);
        QCOMPARE(c->areas()->count(), 0);
        QVERIFY(c->isSelectArea());
    }

    // ---- failures ----

    // GIVEN a printer that refuses the connection WHEN an area's ticket is printed THEN the
    // preview stays on the ticket, says the printer cannot be reached and leaves the area
    // unprinted; the retry asks for the printer again and prints.
    void aRefusedConnectionKeepsTheTicket()
    {
        const qint64 billId = seedKitchenBill(server).value("id").toInteger();
        PreviewCtrlImp *c = openStoredBill(billId, 2);
        QTRY_COMPARE(c->areas()->count(), 2);
        c->selectArea(0);
        QVERIFY(peer->setBehaviour(EscPosPeer::Behaviour::Refuse));
        QVERIFY(!finish(c->printPreview(pngOf(receiptPicture(1125, 900)))));
        QCOMPARE(snackBars(), QStringList{kCannotConnect});
        QCOMPARE(UiBus::instance().history().last().details.value("success"), QVariant(false));
        QCOMPARE(Tr::instance().t(kCannotConnect), QStringLiteral("Không thể kết nối với máy in"));
        QVERIFY(!c->areas()->at(0)->isPrinted);
        QVERIFY(!c->isSelectArea());
        QCOMPARE(c->areaSelected()->processingAreaName, QStringLiteral("Bếp"));
        QVERIFY(!c->isPrinting());
        QVERIFY(!c->isLoadingOverlay());
        QCOMPARE(closed, 0);
        QVERIFY(!chosen->isChosen());

        QVERIFY(peer->setBehaviour(EscPosPeer::Behaviour::Accept));
        QVERIFY(finish(c->printPreview(pngOf(receiptPicture(1125, 900)))));
        QVERIFY(printed(1));
        QCOMPARE(choice->opened, 2);
        QVERIFY(c->areas()->at(0)->isPrinted);
        QVERIFY(c->isSelectArea());
    }

    // ---- the printer choice ----

    // The first LAN print asks for the printer; the button then shows its name, and the next
    // print asks again.
    void eachPrintAsksForThePrinter()
    {
        setKitchenDisplay(false);
        PreviewCtrlImp *c = open(OrderModelMB::withId(5), 1);
        QSignalSpy named(c, &PreviewCtrl::printerNameChanged);
        QVERIFY(c->printerName().isEmpty());
        QVERIFY(finish(c->printPreview(pngOf(receiptPicture(1125, 700)))));
        QVERIFY(printed(1));
        QCOMPARE(choice->opened, 1);
        QCOMPARE(c->printerName(), QStringLiteral("Máy in quầy"));
        QCOMPARE(named.size(), 1);
        QVERIFY(!chosen->isChosen());
        QCOMPARE(peer->connections().size(), 1);

        // The next preview keeps the name and asks again.
        ctrl->onClose();
        PreviewCtrlImp *next = open(OrderModelMB::withId(6), 1);
        QCOMPARE(next->printerName(), QStringLiteral("Máy in quầy"));
        QVERIFY(finish(next->printPreview(pngOf(receiptPicture(1125, 700)))));
        QVERIFY(printed(2));
        QCOMPARE(choice->opened, 2);
    }

    // The choice sheet closed without a printer: nothing prints and the preview stays.
    void noChoiceNoPrint()
    {
        setKitchenDisplay(false);
        choice->answer.reset();
        PreviewCtrlImp *c = open(OrderModelMB::withId(5), 1);
        QVERIFY(!finish(c->printPreview(pngOf(receiptPicture(1125, 700)))));
        QCOMPARE(choice->opened, 1);
        QTest::qWait(50);
        QVERIFY(peer->connections().isEmpty());
        QCOMPARE(closed, 0);
        QVERIFY(!c->isPrinting());
        QVERIFY(snackBars().isEmpty());
    }

    // The printer setting chooses without printing; the print then uses that printer at once.
    void theSettingChoosesWithoutPrinting()
    {
        setKitchenDisplay(false);
        PreviewCtrlImp *c = open(OrderModelMB::withId(5), 1);
        finish(c->setting());
        QCOMPARE(choice->opened, 1);
        QVERIFY(chosen->isChosen());
        QCOMPARE(c->printerName(), QStringLiteral("Máy in quầy"));
        QTest::qWait(50);
        QVERIFY(peer->connections().isEmpty());
        QVERIFY(finish(c->printPreview(pngOf(receiptPicture(1125, 700)))));
        QVERIFY(printed(1));
        QCOMPARE(choice->opened, 1);
    }

    // One print at a time: a second tap while the first is under way does nothing.
    void oneTicketAtATime()
    {
        setKitchenDisplay(false);
        choice->delayMs = 200;
        PreviewCtrlImp *c = open(OrderModelMB::withId(5), 1);
        auto first = c->printPreview(pngOf(receiptPicture(1125, 700)));
        QVERIFY(c->isPrinting());
        QVERIFY(!finish(c->printPreview(pngOf(receiptPicture(1125, 700)))));
        c->print();
        QVERIFY(finish(std::move(first)));
        QVERIFY(printed(1));
        QTest::qWait(100);
        QCOMPARE(choice->opened, 1);
        QCOMPARE(peer->connections().size(), 1);
    }

    // The print button captures the receipt and prints it.
    void theButtonCapturesAndPrints()
    {
        setKitchenDisplay(false);
        PreviewCtrlImp *c = open(OrderModelMB::withId(5), 1);
        c->print();
        QVERIFY(printed(1));
        QTRY_COMPARE(closed, 1);
        const auto &tickets = peer->connections().first().decoded.tickets;
        QCOMPARE(tickets.size(), 1);
        QVERIFY(!tickets.first().image.isNull());
    }

    // ---- without an order ----

    // "/preview" without an order: the template's empty ticket, and nothing to print or share.
    void noOrderMeansNothingToPrint()
    {
        PreviewCtrlImp *c = open(std::nullopt, 0);
        QVERIFY(!c->canPrint());
        QVERIFY(!c->isSelectArea());
        QCOMPARE(codesOf(c->receipt()->input()), (QStringList{"Title", "ProductName"}));
        QVERIFY(c->receipt()->input().order.products.isEmpty());
        QVERIFY(!finish(c->printPreview(pngOf(receiptPicture(1125, 700)))));
        c->print();
        QVERIFY(finish(c->shareBill(pngOf(receiptPicture(1125, 700)))).isEmpty());
        QTest::qWait(50);
        QCOMPARE(choice->opened, 0);
        QVERIFY(peer->connections().isEmpty());
        QVERIFY(opened.isEmpty());
    }

    // ---- sharing ----

    // The shared image's name keeps only [A-Za-z0-9._-] of "bill_" and the code, and the file
    // lands in the documents folder, opened by its local address.
    void theSharedFileStaysInTheDocuments_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << QStringLiteral("HD0042") << QStringLiteral("bill_HD0042.png");
        QTest::newRow("a way out") << QStringLiteral("../../x y/ĐH1") << QStringLiteral("bill_....xyH1.png");
        QTest::newRow("an absolute path") << QStringLiteral("/etc/passwd") << QStringLiteral("bill_etcpasswd.png");
        QTest::newRow("empty") << QString() << QStringLiteral("bill_.png");
    }
    void theSharedFileStaysInTheDocuments()
    {
        QFETCH(QString, code);
        QFETCH(QString, file);
        setKitchenDisplay(false);
        OrderModelMB bill = OrderModelMB::withId(9);
        bill.code = code;
        PreviewCtrlImp *c = open(bill, 1);
        const QByteArray png = pngOf(receiptPicture(1125, 300));
        const QString path = finish(c->shareBill(png));
        QCOMPARE(path, QDir(documents.path()).filePath(file));
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(documents.path()).absolutePath());
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), png);
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QCOMPARE(PreviewCtrl::shareFilePath(documents.path(), code), path);
        QVERIFY(snackBars().isEmpty());
        QFile::remove(path);
    }
};

QTEST_MAIN(TestPreviewCtrl)
#include "tst_previewctrl.moc"
