// The template editor's controller over the template box and the stand-in's print-template
// endpoints: the copies it edits, each edit, the save that sends exactly the changed rows and
// stores them, and the saves that do not go through (offline, refused, unanswered).

#include "controller/adjustmodelctrlimp.h"
#include "feat/config_print/printsettingimp.h"

#include "assets.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "print/printentry.h"
#include "request/baserequest.h"
#include "standinbackend.h"
#include "utils/appconfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include "printsessionhelpers.h"
#include "sessionfixture.h"
#include "templateeditortesthelpers.h"
#include "uibusreader.h"

using namespace qorv;
using namespace qorv::test;
using backend::Fault;
using backend::Script;
using SaveResult = AdjustModelCtrl::SaveResult;

namespace {
// The company the session is opened for. The same number has to come back as comId in the rows a
// save sends.
constexpr qint64 kCafe = 101;
// The only address the tests watch for saves: they count its requests, read their bodies and
// script failed answers on it. The editor reaches it with PUT.
const QString kUpdatePath = QStringLiteral("/api/client/page/config/update-list-print-config");

// Keeps the order of the rows, so a position in the result is also the row's index in the editor.
// indexOf() relies on that. Each row must hold a detail, which is read without a check.
QStringList codesOf(const QList<std::shared_ptr<LastPrintConfig>> &rows)
{
    QStringList out;
    for (const auto &row : rows)
        out << row->lastPrintConfigDetail->code;
    return out;
}
} // namespace

class TestTemplateEditor : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // The order of these three matters: print reads the store out of fx, and ctrl is given a
    // pointer into print. They have to go in the reverse order, as cleanup() does.
    std::unique_ptr<SessionFixture> fx;
    std::unique_ptr<PrintSettingImp> print;
    std::shared_ptr<AdjustModelCtrlImp> ctrl;

    /// The editor opened on `argument`, over a box loaded from the stand-in.
    AdjustModelCtrlImp *open(const QVariant &argument = 1)
    {
        // The second argument is a plain pointer into print, so the controller must not be used
        // once print is gone.
        ctrl = makeShared<AdjustModelCtrlImp>(Services::process(), &print->local(), fx->box);
        ctrl->setArgument(argument);
        ctrl->onInit();
        // ctrl keeps the ownership. Calling open() again replaces the controller, so a pointer
        // from an earlier call should not be used afterwards.
        return ctrl.get();
    }

    // The rows of one template type as the box holds them now. When the box gives no data the list
    // is empty, so a test fails on a comparison and not on reading an empty optional.
    QList<std::shared_ptr<LastPrintConfig>> stored(int type = 1) const
    {
        return print->local().getSettingPrint(type).data.value_or(QList<std::shared_ptr<LastPrintConfig>>{});
    }
    // Looks a row up by its record id, whatever its type or position. In the seeded rows 502 is
    // the Title and 504 the Footer of the payment receipt.
    std::shared_ptr<LastPrintConfig> storedRow(qint64 id) const
    {
        return print->templateBox()->getRecord<LastPrintConfig>(id);
    }
    // Gives -1 when the open template has no row with that code. The edit calls ignore such an
    // index, so a mistyped code shows up as an edit that did nothing. With type 1 open, StoreName
    // is 0 and ProductName is 4.
    int indexOf(const QString &code) const { return int(codesOf(ctrl->listPrintConfig()).indexOf(code)); }
    // Null when no print entry is registered or when it is of another class. Tests that expect no
    // preview therefore accept null as well as an empty list of calls.
    RecordingPrintEntry *previews() const
    {
        return dynamic_cast<RecordingPrintEntry *>(Registry::instance().findShared<PrintEntry>().get());
    }
    static QStringList snackBars() { return shownTexts(QStringLiteral("snackbar")); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(Assets::loadTranslations());
        QVERIFY(startStandIn(server));
    }
    void init()
    {
        server.reset();
        Registry::instance().reset();
        // Has to follow the reset of the registry, which would otherwise drop it again.
        Registry::instance().put(std::make_shared<BaseRequest>(), {}, true);
        fx = std::make_unique<SessionFixture>();
        // The network state is static and not part of the fixture, so a test that went offline
        // would leave the next one offline too.
        SessionFixture::setNetwork(true);
        // A narrow, phone-sized view. The size sits in a process-wide object, so it is set again
        // here after the test that widens it to 1440.
        AppConfig::instance().setViewSize(QSizeF(390, 844));
        UiBus::instance().reset();
        putCompanySession(server, *fx, kCafe);
        for (const QJsonObject &row : editorRows())
            server.collection(QStringLiteral("print_config"))->insert(row);
        // The store is looked up through fx at each call and not captured once, so fx must still
        // be there whenever print asks for it.
        print = std::make_unique<PrintSettingImp>([this] { return fx->store.get(); });
        // The box must be ready before the templates are loaded into it by the next call. That
        // call's own result is not looked at; the row count below shows whether the load worked.
        QVERIFY(finish(print->initPrint()));
        finish(print->initPrintConfig());
        // A failure here makes Qt Test skip the test body, so a failed load is reported as such
        // and not as a puzzling mismatch later on.
        QCOMPARE(print->templateBox()->length(), 9);
        // Loading the templates made requests of its own. They are dropped so that a test sees
        // only what the editor sends.
        server.clearRequests();
    }
    void cleanup()
    {
        // Some tests, such as titles(), never open the editor, so there may be nothing to close.
        if (ctrl)
            ctrl->onClose();
        ctrl.reset();
        // print goes after the controller that points into it and before fx, from which it reads
        // the store.
        print.reset();
        fx.reset();
        UiBus::instance().reset();
        Registry::instance().reset();
    }

    // ---- opening ----

    void opensTheTypeOfItsArgument_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("codes");
        const QStringList receipt{"StoreName", "Title", "InvTime", "Footer", "ProductName"};
        QTest::newRow("payment receipt") << QVariant(1) << 1 << receipt;
        QTest::newRow("cancel ticket: its rows only")
            << QVariant(3) << 3 << QStringList{"Title", "InvTime", "ProductName"};
        // Only a number selects a type. The text "3" is not converted, although QVariant could do
        // it, and opens type 1 just as a missing argument does.
        QTest::newRow("a text argument") << QVariant(QStringLiteral("3")) << 1 << receipt;
        QTest::newRow("no argument") << QVariant() << 1 << receipt;
        // 0 is a type of its own and must not be taken for a missing argument: it stays 0 with an
        // empty list and does not fall back to 1.
        QTest::newRow("a type without rows") << QVariant(0) << 0 << QStringList{};
    }
    void opensTheTypeOfItsArgument()
    {
        QFETCH(QVariant, argument);
        QFETCH(int, type);
        auto *c = open(argument);
        QCOMPARE(c->type(), type);
        QTEST(codesOf(c->listPrintConfig()), "codes");
        QVERIFY(!c->isLoadingOverlay());
        // Opening only reads the box; nothing may be sent before the user saves.
        QVERIFY(server.requestsTo(kUpdatePath).isEmpty());
    }

    void titles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "config_printerSettingNewly"
                           << "Mẫu in Tạm tính";
        QTest::newRow("1") << 1 << "config_printerSettingDone"
                           << "Mẫu in thanh toán";
        QTest::newRow("2") << 2 << "config_printerSettingProcessing"
                           << "Mẫu in chế biến";
        QTest::newRow("3") << 3 << "config_printerSettingCancel"
                           << "Mẫu in huỷ món";
        QTest::newRow("4") << 4 << "config_printerSettingServe"
                           << "Mẫu in cung ứng";
        // A type outside 0 to 4 gives an empty key. The test then skips the translation, as there
        // is no key to look up.
        QTest::newRow("unknown") << 7 << ""
                                 << "";
    }
    void titles()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QCOMPARE(AdjustModelCtrl::titleKey(type), key);
        if (!key.isEmpty())
            QTEST(Tr::instance().t(key), "text");
    }

    void groupTitlesAndFontSizes()
    {
        auto *c = open();
        QCOMPARE(c->groupTitleKeyAt(indexOf("StoreName")), QStringLiteral("printer_generalInfor"));
        QCOMPARE(c->groupTitleKeyAt(indexOf("ProductName")), QStringLiteral("printer_ProdInfor"));
        // Title follows StoreName in the same group, so it has no heading of its own. Giving it
        // one would repeat the heading inside the group.
        QCOMPARE(c->groupTitleKeyAt(indexOf("Title")), QString());
        QCOMPARE(c->fontSizeAt(0), 18);
        // With five rows, 99 is out of range. The answer is the default size, and the row map for
        // -1 below is empty, so a bad index from the view does no harm.
        QCOMPARE(c->fontSizeAt(99), AdjustModelCtrl::DefaultFontSize);
        QCOMPARE(c->rowAt(0).value("name").toString(), QStringLiteral("StoreName label"));
        QVERIFY(c->rowAt(-1).isEmpty());
    }

    void printHourStartsFromTheBox_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("on");
        QTest::newRow("absent") << QVariant() << false;
        QTest::newRow("on") << QVariant(true) << true;
        QTest::newRow("off") << QVariant(false) << false;
    }
    void printHourStartsFromTheBox()
    {
        QFETCH(QVariant, stored);
        // An invalid value stands for a key that was never written, so nothing is put and the
        // switch must read as off. The value goes in before open(), because the controller's
        // starting state is what is tested.
        if (stored.isValid())
            QVERIFY(fx->box->put(QStringLiteral("key_only_print_date"), stored));
        QTEST(open()->printHour(), "on");
    }

    void editsTouchOnlyTheCopies()
    {
        auto *c = open();
        const auto before = stored();
        QList<LastPrintConfig> snapshot;
        for (const auto &row : before)
            snapshot << *row;
        // Both the row and its detail must be objects of their own. The edits write to the detail,
        // so a copied row that still shared it would pass the first check and yet change the box.
        QVERIFY(c->listPrintConfig().first().get() != before.first().get());
        QVERIFY(
            c->listPrintConfig().first()->lastPrintConfigDetail.get() != before.first()->lastPrintConfigDetail.get());
        c->setPrintAt(indexOf("Footer"), false);
        c->setBoldAt(indexOf("Title"), true);
        c->confirmEdit(indexOf("StoreName"), 2, true, QStringLiteral("30"), QStringLiteral("Biển Xanh"));
        const auto after = stored();
        QCOMPARE(after.size(), snapshot.size());
        for (qsizetype i = 0; i < after.size(); ++i)
            QCOMPARE(*after.at(i), snapshot.at(i));
        // Reads the plain value by id: the copy of the Footer was unticked above, while the box
        // still has it printed.
        QCOMPARE(storedRow(504)->lastPrintConfigDetail->isPrint, 1);
    }

    // ---- the edits ----

    void edits_data()
    {
        // args depends on the edit: "print" and "bold" take one switch, "confirm" takes the
        // alignment, the bold switch, the size as typed and the content.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QVariantList>("args");
        // content, fontSize, alignText, isBold, isPrint afterwards
        QTest::addColumn<QVariantList>("expected");
        QTest::newRow("untick") << "Footer"
                                << "print" << QVariantList{false} << QVariantList{"CẢM ƠN", 18, 0, 0, 0};
        QTest::newRow("tick again") << "Footer"
                                    << "print" << QVariantList{true} << QVariantList{"CẢM ƠN", 18, 0, 0, 1};
        QTest::newRow("bold switch at once") << "Title"
                                             << "bold" << QVariantList{true} << QVariantList{"HÓA ĐƠN", 18, 0, 1, 1};
        QTest::newRow("confirm all") << "StoreName"
                                     << "confirm" << QVariantList{1, true, "24", "Gió Biển#Bãi Cháy"}
                                     << QVariantList{"Gió Biển#Bãi Cháy", 24, 1, 1, 1};
        // An empty size does not keep the old 18; it is stored as 0.
        QTest::newRow("empty size is 0") << "Title"
                                         << "confirm" << QVariantList{2, false, "", "HÓA ĐƠN"}
                                         << QVariantList{"HÓA ĐƠN", 0, 2, 0, 1};
        // The whole text has to be a number. "1x" gives 0, not 1.
        QTest::newRow("not a number is 0")
            << "Title"
            << "confirm" << QVariantList{0, false, "1x", "HÓA ĐƠN"} << QVariantList{"HÓA ĐƠN", 0, 0, 0, 1};
        // Only the bad value is refused. Alignment 5 leaves the old 0, while the size from the
        // same call still goes from 18 to 20.
        QTest::newRow("bad alignment kept")
            << "Title"
            << "confirm" << QVariantList{5, false, "20", "HÓA ĐƠN"} << QVariantList{"HÓA ĐƠN", 20, 0, 0, 1};
        // The content of this row cannot be edited, so "changed" is dropped and it stays empty,
        // but the size and alignment of the same call are taken.
        QTest::newRow("fixed content kept")
            << "InvTime"
            << "confirm" << QVariantList{1, false, "16", "changed"} << QVariantList{"", 16, 1, 0, 1};
    }
    void edits()
    {
        QFETCH(QString, code);
        QFETCH(QString, edit);
        QFETCH(QVariantList, args);
        QFETCH(QVariantList, expected);
        auto *c = open();
        const int index = indexOf(code);
        QVERIFY(index >= 0);
        // Made after open(), so signals sent while the rows are loaded are not counted as edits.
        QSignalSpy changed(c, &AdjustModelCtrl::rowChanged);
        if (edit == QLatin1String("print")) {
            // The Footer starts out printed, so ticking it straight away would change nothing.
            // Unticking first gives "tick again" a real step from 0 back to 1.
            c->setPrintAt(index, false);
            c->setPrintAt(index, args.at(0).toBool());
        } else if (edit == QLatin1String("bold")) {
            c->setBoldAt(index, args.at(0).toBool());
        } else {
            // The variant form of confirmEdit(). The size is checked in the map it returns and
            // again in the row below, so both must show the parsed number.
            const QVariant detail = c->confirmAt(
                index, args.at(0).toInt(), args.at(1).toBool(), args.at(2).toString(), args.at(3).toString());
            QCOMPARE(detail.toMap().value("fontSize").toInt(), expected.at(1).toInt());
        }
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.last().at(0).toInt(), index);
        const auto &d = *c->listPrintConfig().at(index)->lastPrintConfigDetail;
        // The inner brackets keep the commas of the list from being read as further arguments of
        // the macro.
        QCOMPARE((QVariantList{d.content, d.fontSize, d.alignText, d.isBold, d.isPrint}), expected);
    }

    void badIndexChangesNothing()
    {
        auto *c = open();
        QSignalSpy changed(c, &AdjustModelCtrl::rowChanged);
        c->setPrintAt(-1, false);
        c->setBoldAt(99, true);
        // The receipt has rows 0 to 4, so 5 is the first index past the end. Both forms of the
        // confirm must report it, one with an empty result and the other with a null variant.
        QVERIFY(!c->confirmEdit(5, 1, true, "20", "x"));
        QVERIFY(c->confirmAt(5, 1, true, "20", "x").isNull());
        QVERIFY(changed.isEmpty());
    }

    // ---- saving ----

    void saveSendsExactlyTheChangedRow()
    {
        auto *c = open();
        c->setPrintAt(indexOf("Footer"), false);
        QCOMPARE(finish(c->savePrintSetting()), SaveResult::Saved);
        const auto sent = server.requestsTo(kUpdatePath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("PUT"));
        // The changed row goes out whole, with the fields that were not touched, and only isPrint
        // differs from the stored row. The other four rows of the template must not be in the
        // array.
        QCOMPARE(QJsonDocument::fromJson(sent.first().body).array(),
            (QJsonArray{QJsonObject{{"id", 504}, {"comId", kCafe}, {"title", "Footer label"}, {"type", 1},
                {"value",
                    QJsonObject{{"code", "Footer"}, {"content", "CẢM ƠN"}, {"fontSize", 18}, {"alignText", 0},
                        {"isBold", 0}, {"isPrint", 0}, {"isHeader", 1}, {"isEditable", 1}, {"isBody", 0},
                        {"position", 4}}}}}));
        // Stored locally, and the stored row is not the editor's object.
        QCOMPARE(storedRow(504)->lastPrintConfigDetail->isPrint, 0);
        // If the box took the editor's own object, later edits would change the stored row as
        // well, and the next comparison would find nothing to send.
        QVERIFY(storedRow(504).get() != c->listPrintConfig().at(indexOf("Footer")).get());
        QCOMPARE(storedRow(501)->lastPrintConfigDetail->content, QStringLiteral("Gió Biển"));
        QVERIFY(!c->isLoadingOverlay());
        // The example bill is previewed with this template.
        QVERIFY(previews());
        QCOMPARE(previews()->calls().size(), 1);
        const auto call = previews()->calls().first();
        QCOMPARE(call.type, 1);
        QVERIFY(call.isSample);
        QCOMPARE(call.title, QStringLiteral("configPrint_preview"));
        QVERIFY(snackBars().isEmpty());

        // A second press right after compares again: nothing to send.
        QCOMPARE(finish(c->savePrintSetting()), SaveResult::Saved);
        // The first save brought the box level with the copies, so no row differs and no second
        // request is made. It still counts as saved, and the preview is shown again.
        QCOMPARE(server.requestsTo(kUpdatePath).size(), 1);
        QCOMPARE(previews()->calls().size(), 2);
    }

    void savedEditsReachTheBackEnd_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("alignText");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("content");
        // Each case changes a single field. confirmEdit() takes all four at once, so the other
        // three are given the values already stored; "size", for one, moves only 18 to 26.
        QTest::newRow("content") << "StoreName" << 0 << false << "18"
                                 << "Gió Biển#Bãi Cháy";
        QTest::newRow("size") << "Title" << 0 << false << "26"
                              << "HÓA ĐƠN";
        QTest::newRow("alignment") << "Title" << 2 << false << "18"
                                   << "HÓA ĐƠN";
        QTest::newRow("bold") << "Footer" << 0 << true << "18"
                              << "CẢM ƠN";
    }
    void savedEditsReachTheBackEnd()
    {
        QFETCH(QString, code);
        QFETCH(int, alignText);
        QFETCH(bool, bold);
        QFETCH(QString, size);
        QFETCH(QString, content);
        auto *c = open();
        const auto detail = c->confirmEdit(indexOf(code), alignText, bold, size, content);
        QVERIFY(detail);
        QCOMPARE(finish(c->savePrintSetting()), SaveResult::Saved);
        const auto sent = server.requestsTo(kUpdatePath);
        QCOMPARE(sent.size(), 1);
        const QJsonArray rows = QJsonDocument::fromJson(sent.first().body).array();
        QCOMPARE(rows.size(), 1);
        const QJsonObject value = rows.first().toObject().value("value").toObject();
        QCOMPARE(value.value("code").toString(), code);
        QCOMPARE(value.value("content").toString(), content);
        QCOMPARE(value.value("fontSize").toInt(), size.toInt());
        QCOMPARE(value.value("alignText").toInt(), alignText);
        // The switch travels as the number 1 or 0, not as a JSON boolean.
        QCOMPARE(value.value("isBold").toInt(), bold ? 1 : 0);
        // The id is read from the request itself, so the check follows whichever row was sent.
        const qint64 id = rows.first().toObject().value("id").toInteger();
        QCOMPARE(*storedRow(id)->lastPrintConfigDetail, *detail);
        // The stand-in keeps it: the next start loads the saved row.
        finish(print->initPrintConfig());
        QCOMPARE(*storedRow(id)->lastPrintConfigDetail, *detail);
    }

    void onlyTheHourSwitchSendsNothing()
    {
        auto *c = open();
        QVERIFY(!c->printHour());
        c->setPrintHour(true);
        // The hour switch is not part of any template row. With no row changed there is nothing to
        // send, yet the save succeeds and the preview opens.
        QCOMPARE(finish(c->savePrintSetting()), SaveResult::Saved);
        QVERIFY(server.requestsTo(kUpdatePath).isEmpty());
        QCOMPARE(fx->box->get(QStringLiteral("key_only_print_date")), QVariant(true));
        QCOMPARE(previews()->calls().size(), 1);
    }

    void offlineSaveSaysSoAndKeepsTheEdits_data()
    {
        QTest::addColumn<bool>("network");
        QTest::newRow("no network") << false;
        QTest::newRow("back-end out of reach") << true;
    }
    void offlineSaveSaysSoAndKeepsTheEdits()
    {
        QFETCH(bool, network);
        auto *c = open();
        SessionFixture::setNetwork(network);
        // Both cases set this flag; they differ only in the network. The second shows that a
        // working network is not enough while the back-end is marked as out of reach.
        AppConfig::instance().setIsOffline(true);
        c->setPrintAt(indexOf("Footer"), false);
        c->setPrintHour(true);
        QCOMPARE(finish(c->savePrintSetting()), SaveResult::Offline);
        QVERIFY(server.requestsTo(kUpdatePath).isEmpty());
        QCOMPARE(snackBars(), QStringList{QStringLiteral("configPrint_saveOffline")});
        QVERIFY(!Tr::instance().t(QStringLiteral("configPrint_saveOffline")).startsWith("configPrint"));
        // The edits stay in the editor; the box and the preview show nothing as saved.
        QCOMPARE(c->listPrintConfig().at(indexOf("Footer"))->lastPrintConfigDetail->isPrint, 0);
        QCOMPARE(storedRow(504)->lastPrintConfigDetail->isPrint, 1);
        QVERIFY(!previews() || previews()->calls().isEmpty());
        QVERIFY(!c->isLoadingOverlay());
        // The hour switch is a local setting that needs no back-end, so it is kept even when the
        // save of the rows is turned away.
        QCOMPARE(fx->box->get(QStringLiteral("key_only_print_date")), QVariant(true));

        // Back online, the same edits go through.
        SessionFixture::setNetwork(true);
        QCOMPARE(finish(c->savePrintSetting()), SaveResult::Saved);
        QCOMPARE(server.requestsTo(kUpdatePath).size(), 1);
        QCOMPARE(storedRow(504)->lastPrintConfigDetail->isPrint, 0);
    }

    void failedSaveKeepsTheEdits_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("snacks");
        // The reason given by the back-end is shown as it is. When it is empty the editor falls
        // back to its own message, and when the connection drops it shows no snack bar at all.
        QTest::newRow("refused with a reason")
            << "refused" << int(SaveResult::Refused) << QStringList{QStringLiteral("Mẫu in đã bị khoá")};
        QTest::newRow("refused without one")
            << "bare" << int(SaveResult::Refused) << QStringList{QStringLiteral("configPrint_saveRefused")};
        QTest::newRow("no answer") << "drop" << int(SaveResult::NoAnswer) << QStringList{};
    }
    void failedSaveKeepsTheEdits()
    {
        QFETCH(QString, answer);
        QFETCH(int, result);
        auto *c = open();
        if (answer == QLatin1String("drop"))
            server.addScript(Script::on("PUT", kUpdatePath).fault(Fault::DropConnection));
        else
            server.addScript(Script::on("PUT", kUpdatePath)
                                 .json(QJsonObject{{"status", false}, {"message", QJsonArray{}},
                                     {"reason", answer == QLatin1String("refused") ? "Mẫu in đã bị khoá" : ""},
                                     {"data", QJsonValue::Null}}));
        c->confirmEdit(indexOf("Title"), 1, true, "28", "HÓA ĐƠN THANH TOÁN");
        QCOMPARE(int(finish(c->savePrintSetting())), result);
        // One request even after a dropped connection: the save does not repeat itself, and trying
        // again is left to the user.
        QCOMPARE(server.requestsTo(kUpdatePath).size(), 1);
        QTEST(snackBars(), "snacks");
        // Nothing stored, nothing previewed, the overlay gone and the edit still here to retry.
        QCOMPARE(storedRow(502)->lastPrintConfigDetail->content, QStringLiteral("HÓA ĐƠN"));
        QCOMPARE(storedRow(502)->lastPrintConfigDetail->fontSize, 18);
        QVERIFY(!previews() || previews()->calls().isEmpty());
        QVERIFY(!c->isLoadingOverlay());
        const auto &d = *c->listPrintConfig().at(indexOf("Title"))->lastPrintConfigDetail;
        QCOMPARE(d.content, QStringLiteral("HÓA ĐƠN THANH TOÁN"));
        QCOMPARE(d.fontSize, 28);
    }

    void changedRowsComparesByIndex()
    {
        auto *c = open();
        const auto rows = c->listPrintConfig();
        QVERIFY(AdjustModelCtrl::changedRows(rows, stored()).isEmpty());
        // A row the box no longer holds counts as changed.
        auto fewer = stored();
        // Takes away the partner of the last row. The editor's row at index 4 then has nothing to
        // be compared with and must be reported, not skipped.
        fewer.removeLast();
        const auto changed = AdjustModelCtrl::changedRows(rows, fewer);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().id, rows.last()->id.value());
        // Only the edited fields count, not the label.
        rows.first()->name = QStringLiteral("Tên khác");
        // The first row's name now differs from the one in the box, but no field of its detail
        // does, so there is still nothing to send.
        QVERIFY(AdjustModelCtrl::changedRows(rows, stored()).isEmpty());
    }

    void exampleBill()
    {
        const OrderModelMB bill = open()->printExample();
        QCOMPARE(bill.code, std::optional<QString>(QStringLiteral("000000001")));
        QCOMPARE(bill.customerName, QStringLiteral("Khách lẻ"));
        QCOMPARE(bill.areaName, QStringLiteral("Khu vực 1"));
        QCOMPARE(bill.areaUnitName, QStringLiteral("Bàn 1"));
        // The bill has no rate of its own. Its 900000 of tax comes from the third line alone, the
        // only one with a rate of 10.
        QCOMPARE(bill.vatRate, 0);
        QCOMPARE(bill.taxAuthorityCode, QStringLiteral("M2-22-JDNED-97465381758"));
        QCOMPARE(bill.description, QStringLiteral("Ghi chú: Lý do khác"));
        // The totals follow from the lines below: 20000 + 190000 + 9000000 is 9210000, less the
        // bill's discount of 40000 is 9170000, and with 900000 of tax 10070000.
        QCOMPARE((QList<double>{bill.discountAmount, bill.totalPreTax, bill.vatAmount, bill.totalAmount}),
            (QList<double>{40000, 9170000, 900000, 10070000}));
        QVERIFY(bill.payment);
        QCOMPARE(bill.payment->paymentMethod, std::optional<QString>(QStringLiteral("Tiền mặt")));
        QCOMPARE(bill.payment->amount, 11000000.0);
        QCOMPARE(bill.payment->refund, 30000.0);
        QCOMPARE(bill.products.size(), 3);
        // The columns are the unit id, price, tax rate, quantity, amount, discount, total before
        // tax, tax and total. The second line is 2 x 100000 = 200000, less 10000 is 190000; the
        // third is 3 x 3000000 = 9000000 plus 10 percent, 9900000.
        const QList<QList<double>> lines{{1, 20000, 0, 1, 20000, 0, 20000, 0, 20000},
            {2, 100000, 0, 2, 200000, 10000, 190000, 0, 190000},
            {3, 3000000, 10, 3, 9000000, 0, 9000000, 900000, 9900000}};
        const QStringList names{"Bánh mì Việt Nam", "Phở hoàng gia 100k", "Tôm hùm Alaska"};
        for (int i = 0; i < 3; ++i) {
            const auto &p = *bill.products.at(i);
            QCOMPARE(p.productName, names.at(i));
            QCOMPARE((QList<double>{double(p.productProductUnitId), p.salePrice, double(p.vatRate), p.quantity,
                         p.amount, p.discountAmount, p.totalPreTax, p.vatAmount, p.totalAmount}),
                lines.at(i));
        }
        QCOMPARE(bill.products.first()->unit, std::optional<QString>(QStringLiteral("Cái")));
    }

    void previewOnAWideDesktopIsAThirdWide()
    {
        AppConfig::instance().setViewSize(QSizeF(1440, 900));
        auto *c = open();
        QCOMPARE(finish(c->savePrintSetting()), SaveResult::Saved);
        QCOMPARE(previews()->calls().size(), 1);
        // Only a Windows device limits the preview to a third of the width. Elsewhere the fraction
        // stays 0 on the same wide view, so the test holds on each platform it runs on.
        const double expected = AppConfig::instance().isWinDevice() ? 1.0 / 3.0 : 0.0;
        QCOMPARE(previews()->calls().first().maxWidthFraction, expected);
    }

    void unreadableBoxLeavesTheListEmpty()
    {
        // Built by hand because open() hands over the box of print. With a null pointer in its
        // place, onInit() still has to finish, with no rows and with the loading overlay taken
        // down.
        ctrl = makeShared<AdjustModelCtrlImp>(Services::process(), nullptr, fx->box);
        ctrl->setArgument(1);
        ctrl->onInit();
        QVERIFY(ctrl->listPrintConfig().isEmpty());
        QVERIFY(!ctrl->isLoadingOverlay());
    }
};

// Runs on a QCoreApplication, so the test needs no display. The .moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestTemplateEditor)
#include "tst_templateeditor.moc"
