// The document detail's controller over the in-process stand-in: its three cards, edit and
// delete offered for a receipt of code "N5" and an issue of code "X8" only (and behind the
// type's permission), the deletion's confirmation, its success on a phone and a tablet and its
// refusal, a failed load keeping the shown document, the slower of two loads dropped, and the
// edit handing the form the whole document with its own discount and other costs.
#include "warehousetesthelpers.h"

#include "model/warehousearguments.h"
#include "script.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>

using namespace qorv;
using namespace qorv::test;
using namespace qorv::warehouse;
using backend::Script;
using backend::WarehouseEndpoints;

namespace {
/// The last snack bar asked for, or an empty pair before any.
std::pair<QString, QVariant> lastSnack()
{
    // QTRY_COMPARE calls this again and again, often before a snack bar has appeared.
    // QList::last() must not be called on an empty list, so the empty pair stands in and simply
    // fails the comparison until the real one arrives.
    const auto all = snackBars();
    return all.isEmpty() ? std::pair<QString, QVariant>() : all.last();
}
} // namespace

class TestWarehouseDetailCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Declared after the server it was built on, so that it is destroyed first even if cleanup()
    // did not run.
    std::unique_ptr<WarehouseSession> s;

private Q_SLOTS:
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    void init() { s = std::make_unique<WarehouseSession>(server); }
    // Dropping the old session here means it is gone before init() builds the next one. Without
    // this, make_unique would construct the new session while the previous one was still alive.
    void cleanup() { s.reset(); }

    void theThreeCards()
    {
        // The last figure is the document's total: 50,000 of goods less 5,000 discount plus 2,000
        // other costs gives 47,000, which the payment card is checked against below.
        s->addDocument(27, 1, "2024-05-07T10:30:00", 47000);
        s->login();
        WarehouseDetailCtrl *c = s->openDetail(27, "N5");
        // The tester checks the model's structure on construction and again on its change signals,
        // and reports a breach as a failure of this test.
        QAbstractItemModelTester tester(c->linesModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(c->hasDocument());
        QCOMPARE(c->title(), QStringLiteral("Chi tiết nhập hàng"));
        // Information.
        QCOMPARE(c->number(), QStringLiteral("NK000027"));
        // The stored "2024-05-07T10:30:00" loses its T and its seconds on the way to the row.
        QCOMPARE(c->timeText(), QStringLiteral("2024-05-07 10:30"));
        QCOMPARE(c->partyLabel(), QStringLiteral("Nhà cung cấp"));
        QCOMPARE(c->partyName(), QStringLiteral("Công ty Cà phê Tây Nguyên"));
        QCOMPARE(c->classifyText(), QStringLiteral("Nhập kho"));
        QCOMPARE(c->typeDesc(), QStringLiteral("Nhập kho"));
        QCOMPARE(c->note(), QStringLiteral("Giao buổi sáng"));
        // Products.
        QCOMPARE(c->lines().size(), 1);
        QCOMPARE(c->lines().first().productName, QStringLiteral("Sữa tươi"));
        QCOMPARE(c->lines().first().unitName, QStringLiteral("Hộp"));
        // The line comes to 18,000 x 3 = 54,000, which differs from the document's amount of
        // 50,000 below. The payment card must therefore show the document's own figure and not a
        // sum over the lines.
        QCOMPARE(c->lines().first().priceLine, QStringLiteral("18,000 x 3"));
        QCOMPARE(c->lines().first().totalText, QStringLiteral("54,000 ₫"));
        // Payment: the quantity without " ₫", the amounts with it.
        QCOMPARE(c->quantityText(), QStringLiteral("3"));
        QCOMPARE(c->amountText(), QStringLiteral("50,000 ₫"));
        QCOMPARE(c->discountText(), QStringLiteral("5,000 ₫"));
        QCOMPARE(c->costText(), QStringLiteral("2,000 ₫"));
        QCOMPARE(c->totalText(), QStringLiteral("47,000 ₫"));
        // The number goes to the clipboard.
        c->copyNumber();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("NK000027"));
        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's arguments. The flag is true for a success; the refused deletion and the failed
        // load further down expect false.
        QCOMPARE(lastSnack(), (std::pair<QString, QVariant>(QStringLiteral("Đã sao chép"), true)));
    }

    void anIssueAndADocumentWithoutADate()
    {
        s->addDocument(28, 2, "", 70000);
        s->login();
        WarehouseDetailCtrl *c = s->openDetail(28, "X8");
        QCOMPARE(c->title(), QStringLiteral("Chi tiết xuất hàng"));
        QCOMPARE(c->partyLabel(), QStringLiteral("Khách hàng"));
        QCOMPARE(c->classifyText(), QStringLiteral("Xuất kho"));
        // No date: the time row shows now (the fake clock's noon).
        QCOMPARE(c->timeText(), QStringLiteral("2024-05-07 12:00"));
    }

    // The last two rows cross a code that is valid for one type with the other type. They would
    // fail if the controller looked at the code alone without the document's type.
    void editAndDeleteFollowTheKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("offered");
        QTest::newRow("receipt N5") << 1 << "N5" << true;
        QTest::newRow("receipt N1") << 1 << "N1" << false;
        QTest::newRow("issue X8") << 2 << "X8" << true;
        QTest::newRow("issue N5") << 2 << "N5" << false;
        QTest::newRow("receipt X8") << 1 << "X8" << false;
    }
    void editAndDeleteFollowTheKind()
    {
        QFETCH(int, type);
        QFETCH(QString, code);
        QFETCH(bool, offered);
        s->addDocument(30, type, "2024-05-07T10:30:00", 47000, code);
        s->login();
        WarehouseDetailCtrl *c = s->openDetail(30, code);
        QCOMPARE(c->canEditDelete(), offered);
        // Called even when the action is not offered: the controller has to refuse by itself, not
        // rely on a hidden button. The same goes for the edit call below.
        c->deleteInOutWard();
        QCOMPARE(countShown("dialog"), offered ? 1 : 0);
        c->goToCreateWarehouse();
        // Comparing the route test with the flag covers both outcomes: the form opens when the
        // edit is offered, and the route stays elsewhere when it is not.
        QCOMPARE(Router::instance().currentRoute() == QLatin1String("/createImportWarehouse"), offered);
    }

    void editAndDeleteAskTheTypesPermission()
    {
        s->addDocument(31, 1, "2024-05-07T10:30:00", 47000);
        s->login(WarehouseSession::kPhone, WarehouseSession::bothEntries(), {QStringLiteral("2302")});
        WarehouseDetailCtrl *c = s->openDetail(31, "N5");
        // The permission does not change what is offered. It is asked when the action is pressed,
        // so this stays true while both presses below end in the refusal dialog.
        QVERIFY(c->canEditDelete());
        c->deleteInOutWard();
        QCOMPARE(dialogs(), (QStringList{"Bạn không có quyền truy cập chức năng này"}));
        // Clears the first refusal, so the list compared after the edit holds that press's dialog
        // alone.
        UiBus::instance().reset();
        c->goToCreateWarehouse();
        QCOMPARE(dialogs(), (QStringList{"Bạn không có quyền truy cập chức năng này"}));
        QVERIFY(Router::instance().currentRoute() != QLatin1String("/createImportWarehouse"));
    }

    void aConfirmedDeletionOnAPhoneClosesThePage()
    {
        s->addDocument(32, 2, "2024-05-07T10:30:00", 47000);
        s->login();
        WarehouseCtrl *list = s->openList();
        // The page is pushed by hand so that the deletion has something to close. If it were not
        // on the router, the check that the route has moved away would pass without proving
        // anything.
        Router::instance().push(QStringLiteral("/warehouse_detail"));
        WarehouseDetailCtrl *c = s->openDetail(32, "X8");
        c->deleteInOutWard();
        QCOMPARE(dialogs(), (QStringList{"rsInoutward_wardDeleteNoti"}));
        // Counted just before the confirmation. The rise checked later then comes from the list
        // reloading after the deletion and not from its first load.
        const int before = s->listRequests();
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QTRY_VERIFY(!server.collection(WarehouseEndpoints::documentCollection)->get(101, 32));
        QTRY_COMPARE(lastSnack(), (std::pair<QString, QVariant>(QStringLiteral("Xoá chứng từ thành công"), true)));
        QVERIFY(Router::instance().currentRoute() != QLatin1String("/warehouse_detail"));
        QTRY_VERIFY(s->listRequests() > before);
        QVERIFY(list);
        const auto deletes = server.requestsTo(WarehouseEndpoints::deletePath);
        QCOMPARE(deletes.size(), 1);
        // Compared as raw bytes, so the field order counts as well as the values. 101 is the same
        // company id used to look the document up in the collection above.
        QCOMPARE(deletes.first().body, QByteArray("{\"comId\":101,\"rsInoutwardId\":32}"));
    }

    void aConfirmedDeletionOnATabletEmptiesThePane()
    {
        s->addDocument(33, 1, "2024-05-07T10:30:00", 47000);
        s->login(WarehouseSession::kTablet);
        WarehouseCtrl *list = s->openList();
        // On a tablet the list owns the detail controller, so the test takes it from there instead
        // of opening a page. getArguments() then plays the tap on a row.
        auto *c = qobject_cast<WarehouseDetailCtrlImp *>(list->detailController());
        QVERIFY(c);
        c->getArguments(QVariant::fromValue(DetailWarehouseArguments{33, "N5"}));
        QTRY_VERIFY(c->hasDocument());
        const int before = s->listRequests();
        c->deleteInOutWard();
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QTRY_VERIFY(!c->hasDocument());
        // With no document the title falls back to the issue's wording. The deleted document was a
        // receipt, so the change of title shows that its state was really cleared.
        QCOMPARE(c->title(), QStringLiteral("Chi tiết xuất hàng"));
        QTRY_VERIFY(s->listRequests() > before);
    }

    void aSecondPressWhileDeletingDoesNothing()
    {
        s->addDocument(34, 1, "2024-05-07T10:30:00", 47000);
        s->login();
        auto *c = static_cast<WarehouseDetailCtrlImp *>(s->openDetail(34, "N5"));
        // The 300 ms delay keeps the first deletion under way while the second press and the
        // delete button are tried. The script has to be in place before the request leaves.
        server.addScript(Script::on("PUT", WarehouseEndpoints::deletePath).delay(300));
        c->deleteConfirmed();
        c->deleteConfirmed();
        QVERIFY(c->isDeleting());
        // Even the question is held back while a deletion runs, so no dialog may open here.
        c->deleteInOutWard();
        QCOMPARE(countShown("dialog"), 0);
        QTRY_VERIFY(!c->isDeleting());
        // Counted after isDeleting() has dropped, when a wrongly sent second request would already
        // be on record.
        QCOMPARE(server.requestsTo(WarehouseEndpoints::deletePath).size(), 1);
    }

    void aRefusedDeletionKeepsThePage()
    {
        s->addDocument(35, 1, "2024-05-07T10:30:00", 47000);
        s->login();
        auto *c = static_cast<WarehouseDetailCtrlImp *>(s->openDetail(35, "N5"));
        // The refusal comes in the body as a false status. Its reason is shown word for word, with
        // the flag false, and the document stays loaded.
        server.addScript(Script::on("PUT", WarehouseEndpoints::deletePath)
                             .json(QJsonObject{{"status", false}, {"reason", "Chứng từ đã khoá sổ"}}));
        c->deleteConfirmed();
        QTRY_COMPARE(lastSnack(), (std::pair<QString, QVariant>(QStringLiteral("Chứng từ đã khoá sổ"), false)));
        QVERIFY(c->hasDocument());
        QCOMPARE(c->documentId(), 35);
    }

    void aFailedLoadKeepsTheShownDocument()
    {
        s->addDocument(36, 1, "2024-05-07T10:30:00", 47000);
        s->login(WarehouseSession::kTablet);
        WarehouseCtrl *list = s->openList();
        auto *c = qobject_cast<WarehouseDetailCtrlImp *>(list->detailController());
        c->getArguments(QVariant::fromValue(DetailWarehouseArguments{36, "N5"}));
        QTRY_VERIFY(c->hasDocument());
        // An unknown document: the reason, and the shown one stays with its id and code.
        c->getArguments(QVariant::fromValue(DetailWarehouseArguments{999, "X8"}));
        QTRY_COMPARE(lastSnack(), (std::pair<QString, QVariant>(QStringLiteral("Không tìm thấy chứng từ"), false)));
        // Reading the old id after the failure message shows that the new id and code are taken
        // over on a successful load and not when the load starts. Otherwise edit and delete would
        // act on 999 while 36 is on screen.
        QCOMPARE(c->documentId(), 36);
        QCOMPARE(c->businessTypeCode(), QStringLiteral("N5"));
        QVERIFY(c->canEditDelete());
        // Anything but a document's arguments leaves the pane as it is.
        c->getArguments(QVariant(QStringLiteral("36")));
        QCOMPARE(c->documentId(), 36);
    }

    void theLatestTapWins()
    {
        s->addDocument(37, 1, "2024-05-07T10:30:00", 47000);
        s->addDocument(38, 1, "2024-05-07T11:30:00", 12000);
        s->login(WarehouseSession::kTablet);
        WarehouseCtrl *list = s->openList();
        auto *c = qobject_cast<WarehouseDetailCtrlImp *>(list->detailController());
        // The first document answers after 500 ms and the second without delay, so the answers
        // arrive in the opposite order to the taps.
        server.addScript(Script::on("GET", QStringLiteral("/api/page/rs-inoutward/by-id/37")).delay(500));
        c->getArguments(QVariant::fromValue(DetailWarehouseArguments{37, "N5"}));
        // Gives the first request time to leave before the second tap.
        QTest::qWait(50);
        c->getArguments(QVariant::fromValue(DetailWarehouseArguments{38, "N5"}));
        QTRY_COMPARE(c->documentId(), 38);
        // About 450 ms of the first answer's delay remain at most, so 700 ms is long enough for it
        // to arrive and, if it were not dropped, to replace document 38.
        QTest::qWait(700);
        QCOMPARE(c->documentId(), 38);
        QCOMPARE(c->number(), QStringLiteral("NK000038"));
    }

    // Both layouts must pass on the same arguments; what differs is the page they open. On a phone
    // the form comes first, on a tablet the product picker.
    void theEditCarriesTheWholeDocument_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QString>("route");
        QTest::newRow("phone: the form") << false << "/createImportWarehouse";
        QTest::newRow("tablet: the picker") << true << "/selectProductImportWarehouse";
    }
    void theEditCarriesTheWholeDocument()
    {
        QFETCH(bool, tablet);
        QFETCH(QString, route);
        s->addDocument(39, 1, "2024-05-07T10:30:00", 47000);
        s->login(tablet ? WarehouseSession::kTablet : WarehouseSession::kPhone);
        WarehouseDetailCtrl *c = nullptr;
        if (tablet) {
            c = qobject_cast<WarehouseDetailCtrl *>(s->openList()->detailController());
            c->getArguments(QVariant::fromValue(DetailWarehouseArguments{39, "N5"}));
            QTRY_VERIFY(c->hasDocument());
        } else {
            c = s->openDetail(39, "N5");
        }
        c->goToCreateWarehouse();
        QCOMPARE(Router::instance().currentRoute(), route);
        // The arguments travel inside a QVariant. A different type there would give
        // default-constructed arguments, and the checks below would fail.
        const auto args = Router::instance().top()->arguments().value<WarehouseArguments>();
        QVERIFY(args.isImportGoods);
        QCOMPARE(args.idWard, std::optional<qint64>(39));
        QCOMPARE(args.customerId, std::optional<qint64>(7));
        // The document's own discount (5,000) and other costs (2,000) go with it.
        QCOMPARE(args.discountAmount, 5000.0);
        // The discount travels as a number but the other costs as formatted text, grouping comma
        // included. Code that changes one must not assume the other has the same form.
        QCOMPARE(args.otherAmount, QStringLiteral("2,000"));
        QCOMPARE(args.inOutWardList.size(), 1);
        QVERIFY(args.inOutWardList.first()->inventoryTracking);
        // The document's lines arrive already marked as chosen, as the picker and the form expect
        // of lines that belong to the document.
        QVERIFY(args.inOutWardList.first()->isSelect);
        QCOMPARE(args.inOutWardList.first()->productProductUnitId, 341);
        // The document goes along whole so that the form can keep values such as its date and
        // note, which the separate arguments do not carry.
        QVERIFY(args.document);
        QCOMPARE(args.document->description, QStringLiteral("Giao buổi sáng"));
    }
};

// The clipboard check needs a QGuiApplication, which QTEST_MAIN sets up when Qt Gui is linked. The
// moc output is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestWarehouseDetailCtrl)
#include "tst_warehousedetailctrl.moc"
