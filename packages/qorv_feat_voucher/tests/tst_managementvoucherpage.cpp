// The voucher management page at phone and desktop sizes over the stand-in: the simple vouchers
// first, the tabs' names, a tab's list made when it first shows, the switch of tabs, on a desktop
// the panel of the other tab emptied (and nothing at all when that list was never opened); the
// page of "/voucher" on a phone and on a desktop; and the apply sheet driven through its page:
// rows, ticks, select-all with its counter, the change of kind and the save. No QML warning is
// allowed.
#include "applyvoucherctrlimp.h"
#include "applyvoucherrepository.h"
#include "managementvoucherctrlimp.h"
#include "promotiontab.h"

#include "voucher/management/vouchermanagementctrlimp.h"
#include "voucher/model/vouchermodel.h"
#include "voucherdetail/voucherdetailcontrollerimp.h"
#include "voucherlist/voucherlistcontrollerimp.h"

#include "platform/registry/registry.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "repository/voucherrepository.h"

#include "pageharness.h"
#include "pagesuite.h"
#include "promotionpagesession.h"
#include "uibusreader.h"

#include <QJsonDocument>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtQml/QQmlExtensionPlugin>

// Opens the QML pages in a PageHarness, taps their items by object name, and compares what is
// drawn with the state of the controllers behind them. The harness and its QML engine are made
// once and shared by the whole run, while the session, the server's state and the Registry are
// renewed around each test. A page test sets the view size, gets a controller, passes it to the
// page as its "controller" property and then waits for the result of each tap. The imports here
// link the static QML plugins in, so that the engine can resolve the modules the pages belong to.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_VoucherPlugin)

using namespace qorv;
using namespace qorv::voucher;
using namespace qorv::test;

namespace {
// initTestCase compiles the pages from these same addresses before a test opens them, so a moved
// or renamed page fails at the start of the run.
const QString kManagementPage = QStringLiteral("qrc:/Qorv/Voucher/qml/management/ManagementVoucherPage.qml");
const QString kVoucherRoutePage = QStringLiteral("qrc:/Qorv/Voucher/qml/management/VoucherRoutePage.qml");
const QString kApplyPage = QStringLiteral("qrc:/Qorv/Voucher/qml/voucher/apply/ApplyVoucherPage.qml");

// Builds one row of the apply sheet's answer. An id of 0 means the card has no link to the voucher
// yet.
QJsonObject cardRow(qint64 cardId, const QString &name, qint64 id, qint64 customers)
{
    QJsonObject row{{"cardId", cardId}, {"cardName", name}, {"totalCustomer", customers}};
    // Zero is written as an explicit null, not as 0. In theApplySheet the card with id 5 comes up
    // ticked and the card with a null id comes up unticked.
    row.insert("id", id ? QJsonValue(id) : QJsonValue(QJsonValue::Null));
    return row;
}

// The count is passed apart from the rows, so an answer can report a total other than the number
// of rows it carries. The callers here keep the two equal.
QByteArray applyPage(const QJsonArray &rows, qint64 count)
{
    return QJsonDocument(QJsonObject{{"status", true}, {"message", QJsonArray()}, {"data", rows}, {"count", count}})
        .toJson(QJsonDocument::Compact);
}
} // namespace

class TestManagementVoucherPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Lives for one test: init makes it and cleanup drops it. The harness below it stays for the
    // whole run.
    std::unique_ptr<SessionFixture> fx;
    std::unique_ptr<PageHarness> ui;

    // Gives null when the page does not open or is not drawn, because QVERIFY cannot be used in a
    // function that returns a value. Callers must check the pointer before they use it.
    ManagementVoucherCtrlImp *openManagement(QSize size)
    {
        // Set before the controller and the page exist, so that both start out with the size under
        // test.
        AppConfig::instance().setViewSize(size);
        auto *ctrl = ManagementVoucherCtrlImp::forRoute();
        if (!ui->open(kManagementPage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(ctrl)}}, size)
            || !ui->drawn())
            return nullptr;
        return ctrl;
    }
    // Keeps the event loop running until the item shows or qWaitFor's default time is up. Use it
    // for what should appear; to check that something is absent, the tests call isShown directly,
    // which does not wait.
    bool shown(const QString &name)
    {
        return QTest::qWaitFor([&] { return ui->isShown(name); });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(startPageCase(ui, &server));
        // Compiling each page first reports the QML error text itself. Without this, a broken page
        // would only appear as one that failed to open.
        for (const QString &page : {kManagementPage, kVoucherRoutePage, kApplyPage}) {
            QQmlComponent c(&ui->engine, QUrl(page));
            QVERIFY2(!c.isError(), qPrintable(c.errorString()));
        }
    }
    void init()
    {
        server.reset();
        fx = std::make_unique<SessionFixture>();
        QVERIFY(signInForPromotions(server, *fx,
            {QStringLiteral("0901"), QStringLiteral("0903"), QStringLiteral("0904"), QStringLiteral("0905")}));
        beginPageTest(*ui);
        // Set again for every test, because Qt forgets these patterns when a test function ends. A
        // matching message fails the test by itself, apart from the check of the harness's own
        // warnings at the end.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Component is not ready|TypeError|ReferenceError")));
    }
    void cleanup()
    {
        // The page test ends before the Registry is reset, since a page holds a plain pointer to
        // its controller and the Registry may own that controller. The session goes last.
        endPageTest(*ui);
        Registry::instance().reset();
        fx.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // The order matters as well as the wording: index 0 is the simple vouchers and index 1 the
    // promotions, as the taps in the tests below expect.
    void tabNames()
    {
        QCOMPARE(PromotionTab::managementTabNames(Tr::instance()),
            (QStringList{QStringLiteral("Voucher"), QStringLiteral("Khuyến mại")}));
        QCOMPARE(PromotionTab::promotionTabNames(Tr::instance()),
            (QStringList{QStringLiteral("Chi tiết khuyến mại"), QStringLiteral("Điều kiện khuyến mại"),
                QStringLiteral("Lịch sử khuyến mại")}));
    }

    // GIVEN the page opened THEN the simple vouchers show first; the promotion list is not made
    // until its tab shows; a tap on the other tab shows it.
    void simpleVouchersFirstThenPromotions_data() { addPhoneAndDesktopRows(); }
    void simpleVouchersFirstThenPromotions()
    {
        QFETCH(QSize, size);
        auto *ctrl = openManagement(size);
        QVERIFY(ctrl);
        QCOMPARE(ctrl->currentTab(), 0);
        QVERIFY(shown(QStringLiteral("voucherManagementPageW")));
        QVERIFY(!ctrl->hasPromotionList());
        QVERIFY(!ui->isShown(QStringLiteral("voucherListPage")));
        const bool phone = size == kPhone;
        // Comparing with phone checks both directions: the phone must show the bars and no entry,
        // the desktop the entry and no bars.
        QCOMPARE(ui->isShown(QStringLiteral("managementVoucher_appBar")), phone);
        QCOMPARE(ui->isShown(QStringLiteral("managementVoucher_tabBar")), phone);
        QCOMPARE(ui->isShown(QStringLiteral("managementVoucher_entry_0")), !phone);
        const QString second
            = phone ? QStringLiteral("managementVoucher_tab_1") : QStringLiteral("managementVoucher_entry_1");
        QCOMPARE(ui->text(second), QStringLiteral("Khuyến mại"));
        QVERIFY(ui->tap(second));
        // The tap takes effect through the event loop, so the index is polled instead of read
        // once.
        QTRY_COMPARE(ctrl->currentTab(), 1);
        QVERIFY(shown(QStringLiteral("voucherListPage")));
        QVERIFY(ctrl->hasPromotionList());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // On a desktop a tap on one entry empties the panel of the other tab.
    void theOtherPanelIsEmptied()
    {
        auto *ctrl = openManagement(kDesktop);
        QVERIFY(ctrl);
        QVERIFY(shown(QStringLiteral("voucherManagementPageW")));
        VoucherManagementCtrl *vouchers = ctrl->voucherList();
        QString error;
        const auto voucher = VoucherModel::fromJson(QJsonObject{{"id", 3}, {"code", "VC01"}}, &error);
        QVERIFY2(voucher, qPrintable(error));
        // The detail is opened through the controller, so the test does not depend on which
        // vouchers the server lists.
        vouchers->goToVoucherDetail(*voucher);
        QVERIFY(vouchers->hasDetail());
        QVERIFY(ui->tap(QStringLiteral("managementVoucher_entry_1")));
        QTRY_COMPARE(ctrl->currentTab(), 1);
        // Read without a further wait: once the index is 1, the detail must already be gone.
        QVERIFY(!vouchers->hasDetail());
        auto *promotions = static_cast<promotion::VoucherListControllerImp *>(ctrl->promotionList());
        // The rows come from the server after the tab shows, and openRow(0) needs a first row to
        // open.
        QTRY_VERIFY(!promotions->rows().isEmpty());
        promotions->openRow(0);
        QCOMPARE(promotions->paneMode(), QStringLiteral("detail"));
        QVERIFY(ui->tap(QStringLiteral("managementVoucher_entry_0")));
        QTRY_COMPARE(ctrl->currentTab(), 0);
        // The same pointer is read after the switch back: the promotion list stays alive and only
        // its pane goes from "detail" to "hint".
        QCOMPARE(promotions->paneMode(), QStringLiteral("hint"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Right after the page opens, a tap on the simple-voucher entry changes nothing, makes no
    // promotion list and shows nothing.
    void aTapOnTheFirstEntryAtOnce()
    {
        auto *ctrl = openManagement(kDesktop);
        QVERIFY(ctrl);
        QVERIFY(shown(QStringLiteral("voucherManagementPageW")));
        QSignalSpy changed(ctrl, &ManagementVoucherCtrl::currentTabChanged);
        QVERIFY(ui->tap(QStringLiteral("managementVoucher_entry_0")));
        // There is no event to wait for when nothing should happen, so this pause gives a late
        // signal time to reach the spy before its count is compared with 0.
        QTest::qWait(50);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(ctrl->currentTab(), 0);
        QVERIFY(!ctrl->hasPromotionList());
        QVERIFY(!Registry::instance().isRegistered<promotion::VoucherListController>());
        // Compares the whole history, so opening the page must have put nothing on the bus either.
        QCOMPARE(UiBus::instance().history().size(), 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // "/voucher": the phone list on a phone, the two halves on a desktop.
    void theVoucherRoute_data() { addPhoneAndDesktopRows(); }
    void theVoucherRoute()
    {
        QFETCH(QSize, size);
        AppConfig::instance().setViewSize(size);
        // This route takes the simple vouchers' controller directly, with no ManagementVoucherCtrl
        // and no tabs around it.
        auto *list = VoucherManagementCtrlImp::obtain();
        QVERIFY(
            ui->open(kVoucherRoutePage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(list)}}, size));
        QVERIFY(ui->drawn());
        const bool phone = size == kPhone;
        QVERIFY(shown(phone ? QStringLiteral("voucherManagementPage") : QStringLiteral("voucherManagementPageW")));
        QVERIFY(
            !ui->isShown(phone ? QStringLiteral("voucherManagementPageW") : QStringLiteral("voucherManagementPage")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The apply sheet through its page: ticks, select-all and its counter, the save.
    void theApplySheet_data() { addPhoneAndDesktopRows(); }
    void theApplySheet()
    {
        QFETCH(QSize, size);
        AppConfig::instance().setViewSize(size);
        // Scripted before the controller and the page are made, so that their first query for rows
        // already gets this answer.
        server.addScript(backend::Script::on("GET", ApplyVoucherRepository::kDetail)
                             .json(applyPage({cardRow(1, u"Thẻ vàng"_qs, 5, 12), cardRow(2, u"Thẻ bạc"_qs, 0, 30)}, 2))
                             .always());
        // The Registry keeps the controller, and the plain pointer is good until cleanup resets
        // it. The id 3 given here comes back as voucherId in the saved body.
        auto *ctrl = static_cast<ApplyVoucherCtrlImp *>(
            Registry::instance().put<ApplyVoucherCtrl>(makeShared<ApplyVoucherCtrlImp>(QVariantMap{{"id", 3}})));
        QVERIFY(ui->open(kApplyPage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(ctrl)}}, size));
        QVERIFY(ui->drawn());
        QVERIFY(shown(QStringLiteral("applyVoucher_row_1")));
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Áp dụng voucher"));
        QCOMPARE(
            ui->text(QStringLiteral("applyVoucher_listTitle")), QStringLiteral("Danh sách thẻ khách hàng áp dụng"));
        QCOMPARE(ui->text(QStringLiteral("applyVoucher_row_0_title")), u"Thẻ vàng"_qs);
        QCOMPARE(ui->text(QStringLiteral("applyVoucher_row_0_subtitle")), QStringLiteral("Số khách hàng: 12"));
        QVERIFY(ui->item(QStringLiteral("applyVoucher_row_0_box"))->property("checked").toBool());
        QVERIFY(!ui->item(QStringLiteral("applyVoucher_row_1_box"))->property("checked").toBool());
        // One row is already ticked, yet the counter stays hidden; it is expected only once
        // select-all is used.
        QVERIFY(!ui->isShown(QStringLiteral("applyVoucher_counter")));
        // The tap lands on the title, not on the box, so the row's text must toggle the tick too.
        QVERIFY(ui->tap(QStringLiteral("applyVoucher_row_1_title")));
        QTRY_VERIFY(ui->item(QStringLiteral("applyVoucher_row_1_box"))->property("checked").toBool());
        // Both rows are ticked by now, one from the answer and one by hand. The tap must still
        // leave select-all ticked, not clear it.
        QVERIFY(ui->tap(QStringLiteral("applyVoucher_selectAll_box")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("applyVoucher_counter")));
        QCOMPARE(ui->text(QStringLiteral("applyVoucher_counter")), QStringLiteral("2 / 2"));
        QVERIFY(ui->item(QStringLiteral("applyVoucher_selectAll_box"))->property("checked").toBool());
        server.addScript(backend::Script::on("POST", ApplyVoucherRepository::kApplyAll)
                             .json(QByteArray(R"({"status":true,"message":[{"code":"OK","message":"Thành công"}]})")));
        QSignalSpy finished(ctrl, &ApplyVoucherCtrl::finished);
        QVERIFY(ui->tap(QStringLiteral("applyVoucher_save")));
        QTRY_COMPARE(server.requestsTo(ApplyVoucherRepository::kApplyAll).size(), 1);
        // Compared as raw bytes, so the order of the keys counts. With select-all on, checkAllType
        // carries the choice and applyItem stays empty, even though row 1 was ticked by hand
        // before.
        QCOMPARE(server.requestsTo(ApplyVoucherRepository::kApplyAll).at(0).body,
            QByteArray(R"({"comId":101,"voucherId":3,"applyType":1,"applyItem":[],"checkAllType":1})"));
        QTRY_COMPARE(finished.size(), 1);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Changing the kind after a tick asks first, on the page's radio options.
    void theChangeOfKindAsks()
    {
        AppConfig::instance().setViewSize(kPhone);
        // The only card has no link and starts unticked, so the tap on it below is a real change
        // that switching the kind would lose.
        server.addScript(backend::Script::on("GET", ApplyVoucherRepository::kDetail)
                             .json(applyPage({cardRow(1, u"Thẻ vàng"_qs, 0, 12)}, 1))
                             .always());
        auto *ctrl = static_cast<ApplyVoucherCtrlImp *>(
            Registry::instance().put<ApplyVoucherCtrl>(makeShared<ApplyVoucherCtrlImp>(QVariantMap{{"id", 3}})));
        QVERIFY(ui->open(kApplyPage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(ctrl)}}, kPhone));
        QVERIFY(shown(QStringLiteral("applyVoucher_row_0")));
        QVERIFY(ui->tap(QStringLiteral("applyVoucher_row_0_title")));
        QVERIFY(ui->tap(QStringLiteral("applyVoucher_customers")));
        QTRY_COMPARE(dialogs(), QStringList{QStringLiteral("voucher_changeApplyTypeMessage")});
        QVERIFY(pressDialogButton(QStringLiteral("cancel")));
        // Cancelling must keep both halves of the state: the kind is still 1 and the tick is still
        // there.
        QCOMPARE(ctrl->applyForType(), 1);
        QVERIFY(ui->item(QStringLiteral("applyVoucher_row_0_box"))->property("checked").toBool());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

// Makes a main that runs every private slot of the class. The .moc include after it is needed
// because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TestManagementVoucherPage)
#include "tst_managementvoucherpage.moc"
