// The template editor's page in a window with the overlay, opened through its route against the
// stand-in: the rows of the route's type at a phone and a desktop size, the tick and the edit
// sheet writing into the controller's copies, the save sending exactly the changed rows and
// asking for the example's preview, and an offline save that says so and keeps the edits; no QML
// warning is allowed.

#include "controller/adjustmodelctrlimp.h"
#include "feat/config_print/printsettingimp.h"
#include "routepageprint.h"

#include "assets.h"
#include "platform/registry/registry.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "print/printentry.h"
#include "request/baserequest.h"
#include "standinbackend.h"
#include "utils/tapguard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickStyle>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "pageharness.h"
#include "printsessionhelpers.h"
#include "sessionfixture.h"
#include "templateeditortesthelpers.h"
#include "uibusreader.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_PrintConfigPlugin)

using namespace qorv;
using namespace qorv::test;

namespace {
constexpr qint64 kCafe = 101;
const QString kRoute = QStringLiteral("/adjust_model");
const QString kUpdatePath = QStringLiteral("/api/client/page/config/update-list-print-config");

QString rowName(const QString &code, const QString &part = {})
{
    return QStringLiteral("adjustModel_row_") + code + (part.isEmpty() ? QString() : QLatin1Char('_') + part);
}
} // namespace

class TestTemplateEditorPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    std::shared_ptr<PrintSettingImp> print;
    std::unique_ptr<PageHarness> ui;

    static AdjustModelCtrl *controller() { return Registry::instance().find<AdjustModelCtrl>(); }
    static RecordingPrintEntry *previews()
    {
        return dynamic_cast<RecordingPrintEntry *>(Registry::instance().findShared<PrintEntry>().get());
    }
    static QStringList snackBars() { return shownTexts(QStringLiteral("snackbar")); }
    std::shared_ptr<LastPrintConfig> storedRow(qint64 id) const
    {
        return print->templateBox()->getRecord<LastPrintConfig>(id);
    }
    const LastPrintConfigDetail *editedRow(const QString &code) const
    {
        for (const auto &row : controller()->listPrintConfig())
            if (row->lastPrintConfigDetail && row->lastPrintConfigDetail->code == code)
                return row->lastPrintConfigDetail.get();
        return nullptr;
    }

    /// Pushes the editor's route with `argument`, as the store configuration does, and shows its page.
    bool open(const QVariant &argument, QSize size = kPhone)
    {
        Router::instance().push(kRoute, argument);
        RouteEntry *entry = Router::instance().top();
        if (!entry || entry->name() != kRoute || !controller())
            return false;
        if (!ui->open(entry->page().toString(),
                {{QStringLiteral("controller"), QVariant::fromValue(entry->controller())},
                    {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(entry)}},
                size))
            return false;
        return QTest::qWaitFor([this] { return ui->isShown(QStringLiteral("adjustModel_list")); }, 3000);
    }

    /// Opens the edit sheet of the row `code` by a tap on the row.
    bool openSheet(const QString &code)
    {
        if (!ui->click(rowName(code, QStringLiteral("tap"))))
            return false;
        return QTest::qWaitFor([this] { return ui->isShown(QStringLiteral("printConfigSheet_confirm")); }, 3000);
    }

    /// Empties the sheet's field `name` and types `value` into it.
    bool retype(const QString &name, const QString &value)
    {
        if (!ui->type(name, QString()))
            return false;
        QTest::keyClick(ui->window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ui->window, Qt::Key_Backspace);
        return ui->type(name, value);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(Assets::loadTranslations());
        QVERIFY(startStandIn(server));
        ui = std::make_unique<PageHarness>();
        QVERIFY(ui->window);
    }
    void init()
    {
        server.reset();
        Registry::instance().reset();
        Registry::instance().put(std::make_shared<BaseRequest>(), {}, true);
        fx = std::make_unique<SessionFixture>();
        SessionFixture::setNetwork(true);
        UiBus::instance().reset();
        TapGuard::shared().reset();
        putCompanySession(server, *fx, kCafe);
        for (const QJsonObject &row : editorRows())
            server.collection(QStringLiteral("print_config"))->insert(row);
        // The print settings the page's controller finds in the registry, as the application has them.
        print = std::make_shared<PrintSettingImp>([this] { return fx->store.get(); });
        QVERIFY(finish(print->initPrint()));
        finish(print->initPrintConfig());
        QCOMPARE(print->templateBox()->length(), 9);
        Registry::instance().put<PrintSetting>(print, {}, true);
        Router::instance().addRoutes(RoutePagePrint::route());
        server.clearRequests();
        ui->warnings.clear();
    }
    void cleanup()
    {
        ui->close();
        QTest::qWait(20);
        Router::instance().clear();
        UiBus::instance().reset();
        fx.reset();
        Registry::instance().reset();
        print.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    void showsTheRowsOfTheRouteType_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("codes");
        const QStringList receipt{"StoreName", "Title", "InvTime", "Footer", "ProductName"};
        QTest::newRow("phone, payment receipt") << kPhone << QVariant(1) << "adjustModelPageM"
                                                << "Mẫu in thanh toán" << receipt;
        QTest::newRow("desktop, payment receipt") << kDesktop << QVariant(1) << "adjustModelPageW"
                                                  << "Mẫu in thanh toán" << receipt;
        QTest::newRow("phone, cancel ticket") << kPhone << QVariant(3) << "adjustModelPageM"
                                              << "Mẫu in huỷ món" << QStringList{"Title", "InvTime", "ProductName"};
        QTest::newRow("desktop, a text argument edits type 1")
            << kDesktop << QVariant(QStringLiteral("abc")) << "adjustModelPageW"
            << "Mẫu in thanh toán" << receipt;
        QTest::newRow("phone, no argument edits type 1") << kPhone << QVariant() << "adjustModelPageM"
                                                         << "Mẫu in thanh toán" << receipt;
    }
    // GIVEN the route pushed with an argument, THEN the page of its size shows the template type's
    // title and one row per stored row of that type, in the box's order, each with its label, its
    // fixed text, its tick and its font size; the group titles stand above the store name and
    // the product name; only the bill time has the hour switch.
    void showsTheRowsOfTheRouteType()
    {
        QFETCH(QSize, size);
        QFETCH(QVariant, argument);
        QFETCH(QString, layout);
        QFETCH(QString, title);
        QFETCH(QStringList, codes);
        QVERIFY(open(argument, size));
        QVERIFY(ui->isShown(layout));
        QCOMPARE(ui->text(QStringLiteral("adjustModel_appBar_title")), title);
        QCOMPARE(controller()->count(), codes.size());
        QStringList shown;
        for (int i = 0; i < controller()->count(); ++i)
            shown << controller()->rowAt(i).value("lastPrintConfigDetail").toMap().value("code").toString();
        QCOMPARE(shown, codes);
        for (const QString &code : codes) {
            QVERIFY2(ui->isShown(rowName(code)), qPrintable(code));
            QCOMPARE(ui->text(rowName(code, QStringLiteral("name"))), code + QStringLiteral(" label"));
            QCOMPARE(ui->text(rowName(code, QStringLiteral("fontSize"))), QStringLiteral("Cỡ chữ: 18"));
            QVERIFY(ui->item(rowName(code, QStringLiteral("print")))->property("checked").toBool());
        }
        QCOMPARE(ui->isShown(rowName(QStringLiteral("StoreName"), QStringLiteral("group"))),
            codes.contains(QStringLiteral("StoreName")));
        if (codes.contains(QStringLiteral("StoreName")))
            QCOMPARE(ui->text(rowName(QStringLiteral("StoreName"), QStringLiteral("group"))),
                QStringLiteral("THÔNG TIN CHUNG"));
        QCOMPARE(ui->text(rowName(QStringLiteral("ProductName"), QStringLiteral("group"))),
            QStringLiteral("THÔNG TIN SẢN PHẨM"));
        QVERIFY(!ui->isShown(rowName(QStringLiteral("Title"), QStringLiteral("group"))));
        QCOMPARE(ui->text(rowName(QStringLiteral("Title"), QStringLiteral("content"))),
            codes.size() == 3 ? QStringLiteral("HUỶ MÓN") : QStringLiteral("HÓA ĐƠN"));
        QVERIFY(!ui->isShown(rowName(QStringLiteral("InvTime"), QStringLiteral("content"))));
        QVERIFY(ui->isShown(QStringLiteral("adjustModel_printHour")));
        QCOMPARE(ui->text(QStringLiteral("adjustModel_save_label")), QStringLiteral("Lưu và xem mẫu"));
        QVERIFY(server.requestsTo(kUpdatePath).isEmpty());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void saveSendsExactlyTheChangedRows_data() { addPhoneAndDesktopRows(); }
    // GIVEN the payment receipt, WHEN the footer is unticked and the title's font size is set to
    // 26 in its sheet, THEN the rows show it; WHEN saved, THEN exactly those two rows are sent, the
    // stand-in and the box hold them, and the example bill's preview of type 1 is asked for.
    void saveSendsExactlyTheChangedRows()
    {
        QFETCH(QSize, size);
        QVERIFY(open(1, size));
        QVERIFY(ui->click(rowName(QStringLiteral("Footer"), QStringLiteral("print"))));
        QTRY_COMPARE(editedRow(QStringLiteral("Footer"))->isPrint, 0);
        QVERIFY(!ui->item(rowName(QStringLiteral("Footer"), QStringLiteral("print")))->property("checked").toBool());

        QVERIFY(openSheet(QStringLiteral("Title")));
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Title label"));
        QCOMPARE(ui->fieldText(QStringLiteral("printConfigSheet_fontSize")), QStringLiteral("18"));
        QCOMPARE(ui->fieldText(QStringLiteral("printConfigSheet_content")), QStringLiteral("HÓA ĐƠN"));
        QVERIFY(retype(QStringLiteral("printConfigSheet_fontSize"), QStringLiteral("26")));
        QCOMPARE(ui->fieldText(QStringLiteral("printConfigSheet_fontSize")), QStringLiteral("26"));
        QVERIFY(ui->click(QStringLiteral("printConfigSheet_confirm")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("printConfigSheet")));
        QCOMPARE(editedRow(QStringLiteral("Title"))->fontSize, 26);
        QTRY_COMPARE(
            ui->text(rowName(QStringLiteral("Title"), QStringLiteral("fontSize"))), QStringLiteral("Cỡ chữ: 26"));
        // Only the editor's copies changed so far.
        QCOMPARE(storedRow(502)->lastPrintConfigDetail->fontSize, 18);
        QVERIFY(server.requestsTo(kUpdatePath).isEmpty());

        QVERIFY(ui->click(QStringLiteral("adjustModel_save")));
        QTRY_VERIFY(previews() && previews()->calls().size() == 1);
        const auto sent = server.requestsTo(kUpdatePath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("PUT"));
        const QJsonArray rows = QJsonDocument::fromJson(sent.first().body).array();
        QCOMPARE(rows.size(), 2);
        QMap<qint64, QJsonObject> byId;
        for (const QJsonValue &row : rows)
            byId.insert(row.toObject().value("id").toInteger(), row.toObject().value("value").toObject());
        QCOMPARE(byId.keys(), (QList<qint64>{502, 504}));
        QCOMPARE(byId.value(502).value("fontSize").toInt(), 26);
        QCOMPARE(byId.value(502).value("isPrint").toInt(), 1);
        QCOMPARE(byId.value(504).value("isPrint").toInt(), 0);
        QCOMPARE(byId.value(504).value("fontSize").toInt(), 18);
        // The stand-in keeps what it was sent, and the box stores every row.
        QJsonObject kept;
        for (const QJsonValue &row : server.collection(QStringLiteral("print_config"))->all(kCafe))
            if (row.toObject().value("id").toInteger() == 502)
                kept = row.toObject();
        QCOMPARE(kept.value("value").toObject().value("fontSize").toInt(), 26);
        QCOMPARE(storedRow(502)->lastPrintConfigDetail->fontSize, 26);
        QCOMPARE(storedRow(504)->lastPrintConfigDetail->isPrint, 0);
        const auto call = previews()->calls().first();
        QCOMPARE(call.type, 1);
        QVERIFY(call.isSample);
        QCOMPARE(call.title, QStringLiteral("configPrint_preview"));
        QVERIFY(snackBars().isEmpty());
        QTRY_VERIFY(!controller()->isLoadingOverlay());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the title's sheet, WHEN the bold switch is flipped, the right chip chosen and the
    // size changed, and the sheet closed by its close button, THEN the row keeps the new boldness
    // at once and drops the alignment and the size.
    void dismissedSheetKeepsOnlyTheBoldSwitch()
    {
        QVERIFY(open(1));
        QVERIFY(openSheet(QStringLiteral("Title")));
        QVERIFY(ui->isShown(QStringLiteral("printConfigSheet_content")));
        QVERIFY(ui->isShown(QStringLiteral("printConfigSheet_align")));
        QVERIFY(!ui->isShown(QStringLiteral("printConfigSheet_recommend")));
        QVERIFY(ui->click(QStringLiteral("printConfigSheet_bold_toggle")));
        QTRY_COMPARE(editedRow(QStringLiteral("Title"))->isBold, 1);
        QVERIFY(ui->click(QStringLiteral("printConfigSheet_align_2_tap")));
        QTRY_COMPARE(ui->item(QStringLiteral("printConfigSheet_align_2"))->property("chosen").toBool(), true);
        QVERIFY(retype(QStringLiteral("printConfigSheet_fontSize"), QStringLiteral("30")));
        QVERIFY(ui->click(QStringLiteral("bottomSheet_close")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("printConfigSheet")));
        const LastPrintConfigDetail *title = editedRow(QStringLiteral("Title"));
        QCOMPARE(title->isBold, 1);
        QCOMPARE(title->alignText, 0);
        QCOMPARE(title->fontSize, 18);
        QCOMPARE(ui->text(rowName(QStringLiteral("Title"), QStringLiteral("fontSize"))), QStringLiteral("Cỡ chữ: 18"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void sheetOfARow_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("content");
        QTest::addColumn<bool>("recommend");
        QTest::addColumn<bool>("headerControls");
        QTest::newRow("store name: its text and the line-break hint") << "StoreName" << true << true << true;
        QTest::newRow("bill time: a fixed text") << "InvTime" << false << false << true;
        QTest::newRow("a product column: the size alone") << "ProductName" << false << false << false;
    }
    // GIVEN a row's sheet, THEN it shows the content field only for an editable row (with the
    // line-break hint for the store name), the bold switch and the chips only for header and
    // footer rows, and always the font size and the confirm button.
    void sheetOfARow()
    {
        QFETCH(QString, code);
        QVERIFY(open(1));
        QVERIFY(openSheet(code));
        QTEST(ui->isShown(QStringLiteral("printConfigSheet_content")), "content");
        QTEST(ui->isShown(QStringLiteral("printConfigSheet_recommend")), "recommend");
        QTEST(ui->isShown(QStringLiteral("printConfigSheet_bold")), "headerControls");
        QTEST(ui->isShown(QStringLiteral("printConfigSheet_align")), "headerControls");
        QVERIFY(ui->isShown(QStringLiteral("printConfigSheet_fontSize")));
        QVERIFY(ui->isShown(QStringLiteral("printConfigSheet_confirm")));
        if (code == QLatin1String("StoreName"))
            QCOMPARE(ui->text(QStringLiteral("printConfigSheet_recommend")), QStringLiteral("Sử dụng # để xuống dòng"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the store name's sheet, WHEN its text is changed and confirmed, THEN the row shows the
    // new text at once and a save sends that row alone.
    void confirmedContentShowsAndIsSent()
    {
        QVERIFY(open(1));
        QVERIFY(openSheet(QStringLiteral("StoreName")));
        QVERIFY(retype(QStringLiteral("printConfigSheet_content"), QStringLiteral("Bien Xanh")));
        QVERIFY(ui->click(QStringLiteral("printConfigSheet_align_1_tap")));
        QVERIFY(ui->click(QStringLiteral("printConfigSheet_confirm")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("printConfigSheet")));
        QTRY_COMPARE(
            ui->text(rowName(QStringLiteral("StoreName"), QStringLiteral("content"))), QStringLiteral("Bien Xanh"));
        QCOMPARE(editedRow(QStringLiteral("StoreName"))->alignText, 1);
        QVERIFY(ui->click(QStringLiteral("adjustModel_save")));
        QTRY_VERIFY(previews() && previews()->calls().size() == 1);
        const auto sent = server.requestsTo(kUpdatePath);
        QCOMPARE(sent.size(), 1);
        const QJsonArray rows = QJsonDocument::fromJson(sent.first().body).array();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().toObject().value("id").toInteger(), 501);
        const QJsonObject value = rows.first().toObject().value("value").toObject();
        QCOMPARE(value.value("content").toString(), QStringLiteral("Bien Xanh"));
        QCOMPARE(value.value("alignText").toInt(), 1);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void offlineSaveSaysSoAndKeepsTheEdits_data() { addPhoneAndDesktopRows(); }
    // GIVEN an unticked footer and the hour switch turned on, WHEN saved without a connection,
    // THEN the overlay says the template was not saved, nothing is sent or stored, no preview
    // opens, the hour switch is written, and the page still shows the edit; back online, the
    // same press saves it.
    void offlineSaveSaysSoAndKeepsTheEdits()
    {
        QFETCH(QSize, size);
        QVERIFY(open(1, size));
        QVERIFY(ui->click(rowName(QStringLiteral("Footer"), QStringLiteral("print"))));
        QTRY_COMPARE(editedRow(QStringLiteral("Footer"))->isPrint, 0);
        QVERIFY(ui->click(QStringLiteral("adjustModel_printHour_toggle")));
        QTRY_VERIFY(controller()->printHour());
        SessionFixture::setNetwork(false);

        QVERIFY(ui->click(QStringLiteral("adjustModel_save")));
        QTRY_COMPARE(snackBars(), QStringList{QStringLiteral("configPrint_saveOffline")});
        QTRY_COMPARE(
            ui->text(QStringLiteral("snackBar_text")), Tr::instance().t(QStringLiteral("configPrint_saveOffline")));
        QVERIFY(server.requestsTo(kUpdatePath).isEmpty());
        QVERIFY(!previews() || previews()->calls().isEmpty());
        QCOMPARE(storedRow(504)->lastPrintConfigDetail->isPrint, 1);
        QCOMPARE(fx->box->get(QStringLiteral("key_only_print_date")), QVariant(true));
        QCOMPARE(editedRow(QStringLiteral("Footer"))->isPrint, 0);
        QVERIFY(!ui->item(rowName(QStringLiteral("Footer"), QStringLiteral("print")))->property("checked").toBool());
        QVERIFY(!controller()->isLoadingOverlay());

        SessionFixture::setNetwork(true);
        TapGuard::shared().reset(); // a later press, not a double tap
        QVERIFY(ui->click(QStringLiteral("adjustModel_save")));
        QTRY_VERIFY(previews() && previews()->calls().size() == 1);
        QCOMPARE(server.requestsTo(kUpdatePath).size(), 1);
        QCOMPARE(storedRow(504)->lastPrintConfigDetail->isPrint, 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN an edited title, WHEN the back-end refuses the save, THEN the overlay shows its
    // reason, nothing is stored or previewed, and the page keeps the edit for another try.
    void refusedSaveSaysWhyAndKeepsTheEdits()
    {
        QVERIFY(open(1));
        server.addScript(backend::Script::on("PUT", kUpdatePath)
                             .json(QJsonObject{{"status", false}, {"message", QJsonArray{}},
                                 {"reason", QStringLiteral("Mẫu in đã bị khoá")}, {"data", QJsonValue::Null}}));
        QVERIFY(openSheet(QStringLiteral("Title")));
        QVERIFY(retype(QStringLiteral("printConfigSheet_fontSize"), QStringLiteral("24")));
        QVERIFY(ui->click(QStringLiteral("printConfigSheet_confirm")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("printConfigSheet")));
        QVERIFY(ui->click(QStringLiteral("adjustModel_save")));
        QTRY_COMPARE(ui->text(QStringLiteral("snackBar_text")), QStringLiteral("Mẫu in đã bị khoá"));
        QCOMPARE(server.requestsTo(kUpdatePath).size(), 1);
        QVERIFY(!previews() || previews()->calls().isEmpty());
        QCOMPARE(storedRow(502)->lastPrintConfigDetail->fontSize, 18);
        QCOMPARE(editedRow(QStringLiteral("Title"))->fontSize, 24);
        QCOMPARE(ui->text(rowName(QStringLiteral("Title"), QStringLiteral("fontSize"))), QStringLiteral("Cỡ chữ: 24"));
        QTRY_VERIFY(!controller()->isLoadingOverlay());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the page open, WHEN its route is left, THEN its controller goes with it.
    void leavingThePageUnregistersItsController()
    {
        QVERIFY(open(3));
        QCOMPARE(controller()->type(), 3);
        Router::instance().back();
        QTRY_VERIFY(!controller());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestTemplateEditorPage)
#include "tst_templateeditorpage.moc"
