// The area and table forms as a manager uses them, opened through the table controller over the
// in-process stand-in, at phone and desktop sizes: an area created, a table created in it through
// the area picker, renamed, deleted, a refusal's message shown with the form left open, the
// picker's start, its empty highlight and a deleted area, and the pump and hose texts. No QML
// warning is allowed.
#include "areaendpoints.h"
#include "areaform/areaformsheets.h"
#include "platform/uibus/uibus.h"
#include "theme/theme.h"
#include "utils/basicfunction.h"
#include "utils/tapguard.h"

#include "areatesthelpers.h"
#include "pageharness.h"
#include "testjson.h"

#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_AreaPlugin)

using namespace qorv;
using namespace qorv::test;
using backend::AreaEndpoints;

namespace {
const QString kUnderPage = QStringLiteral("qrc:/Qorv/Shared/qml/components/QORVDivider.qml");
const QString kPage = QStringLiteral("/api/client/page/area/get-all-with-paging");
const QString kCreateArea = QStringLiteral("/api/client/page/area/create");
const QString kUpdateArea = QStringLiteral("/api/client/page/area/update");
const QString kDeleteArea = QStringLiteral("/api/client/page/area/delete");
const QString kCreateTable = QStringLiteral("/api/client/page/area-unit/create");
const QString kUpdateTable = QStringLiteral("/api/client/page/area-unit/update");
const QString kDeleteTable = QStringLiteral("/api/client/page/area-unit/delete");
} // namespace

class TestAreaFormPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<TableSession> s;
    std::unique_ptr<PageHarness> ui;

    [[nodiscard]] QString labelOf(const QString &input) const
    {
        QQuickItem *label = PageHarness::inside(ui->item(input), QStringLiteral("inputLabel"));
        return label ? label->property("text").toString() : QString();
    }
    [[nodiscard]] QString buttonText(const QString &button) const
    {
        QQuickItem *label = PageHarness::inside(ui->item(button), button + QStringLiteral("_label"));
        if (label)
            return label->property("text").toString();
        QQuickItem *b = ui->item(button);
        return b ? b->property("text").toString() : QString();
    }
    [[nodiscard]] QRgb colorOf(const QString &name) const
    {
        QQuickItem *i = ui->item(name);
        return i ? i->property("color").value<QColor>().rgba() : 0;
    }
    /// Waits until the sheet is on the screen (it opens with an animation, so not at once).
    bool sheetShown(const QString &sheet)
    {
        return QTest::qWaitFor([&] {
            QQuickItem *i = ui->item(sheet);
            return i && ui->isShown(sheet) && i->width() > 0;
        });
    }
    /// Waits until the sheet has left the screen.
    bool gone(const QString &sheet)
    {
        return QTest::qWaitFor([&] { return !ui->isShown(sheet); });
    }
    /// Replaces the whole text of the input `name` by typing `text` over it.
    bool retype(const QString &name, const QString &text)
    {
        QQuickItem *editor = PageHarness::inside(ui->item(name), QStringLiteral("inputTextField"));
        if (!editor || !ui->click(editor))
            return false;
        QTest::keyClick(ui->window, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(ui->window, Qt::Key_Backspace);
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, ui->window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::qWait(10);
        return true;
    }
    /// Clicks a button, past the tap guard of an earlier click on it.
    /// The page's loaded controller over the page the sheets show above.
    TableCtrlPtr open(QSize size, qint64 company = 101, int businessType = 2)
    {
        s->login(company, TableSession::kAllCodes, businessType);
        auto c = s->loaded();
        if (!ui->open(kUnderPage, {}, size))
            qWarning("the page under the sheets did not open");
        UiBus::instance().clearHistory();
        server.clearRequests();
        return c;
    }
    void waitReload(TableCtrl &c, int loadsBefore)
    {
        tryVerify([&] { return server.requestsTo(kPage).size() > loadsBefore && !c.isLoading(); }, "the reload");
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(TableSession::startCase(server));
        ui = std::make_unique<PageHarness>();
        QVERIFY(ui->window);
    }
    void init()
    {
        s = std::make_unique<TableSession>(server);
        UiBus::instance().reset();
        TapGuard::shared().reset();
        ui->warnings.clear();
    }
    void cleanup()
    {
        UiBus::instance().reset();
        ui->close();
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // GIVEN the app bar's add WHEN a name is typed and created THEN the create is sent with the
    // session's store, the form closes, the page reloads with the new area.
    void anAreaIsCreated_data() { addPhoneAndDesktopRows(); }
    void anAreaIsCreated()
    {
        QFETCH(QSize, size);
        auto c = open(size);
        c->openAreaForm();
        QVERIFY(sheetShown(QStringLiteral("areaForm")));
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Tạo khu vực"));
        QCOMPARE(labelOf(QStringLiteral("areaForm_name")), QStringLiteral("Tên khu vực"));
        QVERIFY(ui->isShown(QStringLiteral("inputLabelStar")));
        QVERIFY(!ui->isShown(QStringLiteral("areaForm_delete")));
        QCOMPARE(buttonText(QStringLiteral("areaForm_submit")), QStringLiteral("Tạo khu vực"));
        QCOMPARE(ui->fieldText(QStringLiteral("areaForm_name")), QString());
        QVERIFY(retype(QStringLiteral("areaForm_name"), QStringLiteral("Tầng 2")));
        const int loads = int(server.requestsTo(kPage).size());
        QVERIFY(ui->tap(QStringLiteral("areaForm_submit")));
        tryVerify([&] { return server.requestsTo(kCreateArea).size() == 1; }, "the create sent");
        QCOMPARE(
            server.requestsTo(kCreateArea).first().body, J("{'id':null,'comId':101,'areaId':null,'name':'Tầng 2'}"));
        QVERIFY(gone(QStringLiteral("areaForm")));
        waitReload(*c, loads);
        QCOMPARE(c->areas().last().name, QStringLiteral("Tầng 2"));
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>(QStringLiteral("Tạo khu vực thành công"), true)));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a new area WHEN a table is created from another area's add tile, its area changed in
    // the picker THEN the picker starts from the form's area, its choice fills the field and the
    // table is created in the chosen area.
    void aTableIsCreatedInAnAreaChosenInThePicker_data() { addPhoneAndDesktopRows(); }
    void aTableIsCreatedInAnAreaChosenInThePicker()
    {
        QFETCH(QSize, size);
        auto c = open(size);
        finish(c->funcCreateUpdateArea(0, QStringLiteral("Tầng 2")));
        tryVerify([&] { return c->areas().size() == 4 && !c->isLoading(); }, "the new area listed");
        const qint64 newArea = c->areas().last().id;
        UiBus::instance().reset();
        c->openTableForm(1001);
        QVERIFY(sheetShown(QStringLiteral("tableForm")));
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Tạo bàn mới"));
        QCOMPARE(labelOf(QStringLiteral("tableForm_name")), QStringLiteral("Tên bàn"));
        QCOMPARE(labelOf(QStringLiteral("tableForm_area")), QStringLiteral("Khu vực"));
        QCOMPARE(ui->fieldText(QStringLiteral("tableForm_area")), QStringLiteral("Tầng 1"));
        QVERIFY(!ui->isShown(QStringLiteral("tableForm_delete")));
        QCOMPARE(buttonText(QStringLiteral("tableForm_submit")), QStringLiteral("Tạo"));
        QCOMPARE(colorOf(QStringLiteral("tableForm_submit")), Theme::getThemeByAppTheme().appPrimaryColor().rgba());

        QVERIFY(ui->click(
            PageHarness::inside(ui->item(QStringLiteral("tableForm_area")), QStringLiteral("inputTextField"))));
        QVERIFY(sheetShown(QStringLiteral("areaPicker")));
        QCOMPARE(ui->text(QStringLiteral("areaPicker_title")), QStringLiteral("Khu vực"));
        // The form's area is highlighted, and only it.
        QVERIFY(ui->item(QStringLiteral("areaPicker_area_1001"))->property("isSelected").toBool());
        QVERIFY(!ui->item(QStringLiteral("areaPicker_area_1002"))->property("isSelected").toBool());
        QVERIFY(!ui->item(QStringLiteral("areaPicker_area_0")));
        const QString chosen = QStringLiteral("areaPicker_area_%1").arg(newArea);
        QVERIFY(ui->tap(chosen));
        QTRY_VERIFY(ui->item(chosen)->property("isSelected").toBool());
        QVERIFY(!ui->item(QStringLiteral("areaPicker_area_1001"))->property("isSelected").toBool());
        QCOMPARE(c->filterAreaId(), 0); // the page's filter is left alone
        QVERIFY(ui->tap(QStringLiteral("areaPicker_apply")));
        QVERIFY(gone(QStringLiteral("areaPicker")));
        QCOMPARE(c->formAreaId(), newArea);
        QTRY_COMPARE(ui->fieldText(QStringLiteral("tableForm_area")), QStringLiteral("Tầng 2"));

        QVERIFY(retype(QStringLiteral("tableForm_name"), QStringLiteral("Bàn 7")));
        const int loads = int(server.requestsTo(kPage).size());
        QVERIFY(ui->tap(QStringLiteral("tableForm_submit")));
        tryVerify([&] { return server.requestsTo(kCreateTable).size() == 1; }, "the create sent");
        QCOMPARE(server.requestsTo(kCreateTable).first().body,
            J(QStringLiteral("{'id':null,'comId':101,'areaId':%1,'name':'Bàn 7'}").arg(newArea).toUtf8()));
        QVERIFY(gone(QStringLiteral("tableForm")));
        waitReload(*c, loads);
        QCOMPARE(c->areas().last().units.size(), 1);
        QCOMPARE(c->areas().last().units.first().name, std::optional<QString>(QStringLiteral("Bàn 7")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN an existing table's form (a free tile tapped in edit mode) THEN it shows its name and
    // area, a grey inert update until the name differs, typing the former name back makes it inert
    // again, and its area cannot change; a new name is sent.
    void aTableIsRenamedOnlyWhenItsNameChanged_data() { addPhoneAndDesktopRows(); }
    void aTableIsRenamedOnlyWhenItsNameChanged()
    {
        QFETCH(QSize, size);
        auto c = open(size);
        c->toggleEditMode();
        c->tapTable(1002, 1106);
        QVERIFY(sheetShown(QStringLiteral("tableForm")));
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Chỉnh sửa bàn"));
        QCOMPARE(ui->fieldText(QStringLiteral("tableForm_name")), QStringLiteral("Bàn 6"));
        QCOMPARE(ui->fieldText(QStringLiteral("tableForm_area")), QStringLiteral("Sân vườn"));
        QVERIFY(ui->isShown(QStringLiteral("tableForm_delete")));
        QCOMPARE(buttonText(QStringLiteral("tableForm_submit")), QStringLiteral("Cập nhật"));
        QCOMPARE(colorOf(QStringLiteral("tableForm_submit")), Theme::getThemeByAppTheme().buttonDisabled().rgba());
        QVERIFY(ui->tap(QStringLiteral("tableForm_submit")));
        // The area of an existing table is fixed: no picker.
        QVERIFY(ui->click(
            PageHarness::inside(ui->item(QStringLiteral("tableForm_area")), QStringLiteral("inputTextField"))));
        QTest::qWait(50);
        QVERIFY(!ui->isShown(QStringLiteral("areaPicker")));
        QVERIFY(server.requestsTo(kUpdateTable).isEmpty());

        QVERIFY(retype(QStringLiteral("tableForm_name"), QStringLiteral("Bàn VIP")));
        QTRY_COMPARE(colorOf(QStringLiteral("tableForm_submit")), Theme::getThemeByAppTheme().appPrimaryColor().rgba());
        QVERIFY(retype(QStringLiteral("tableForm_name"), QStringLiteral("Bàn 6")));
        QTRY_COMPARE(colorOf(QStringLiteral("tableForm_submit")), Theme::getThemeByAppTheme().buttonDisabled().rgba());
        QVERIFY(ui->tap(QStringLiteral("tableForm_submit")));
        QTest::qWait(50);
        QVERIFY(server.requestsTo(kUpdateTable).isEmpty());

        QVERIFY(retype(QStringLiteral("tableForm_name"), QStringLiteral("Bàn VIP")));
        QVERIFY(ui->tap(QStringLiteral("tableForm_submit")));
        tryVerify([&] { return server.requestsTo(kUpdateTable).size() == 1; }, "the update sent");
        QCOMPARE(
            server.requestsTo(kUpdateTable).first().body, J("{'id':1106,'comId':101,'areaId':1002,'name':'Bàn VIP'}"));
        QVERIFY(gone(QStringLiteral("tableForm")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN an area's form THEN its unchanged name sends nothing while its button keeps its
    // colour; a new name is sent; its delete asks and, confirmed, is sent and closes the form.
    void anAreaIsRenamedAndDeleted_data() { addPhoneAndDesktopRows(); }
    void anAreaIsRenamedAndDeleted()
    {
        QFETCH(QSize, size);
        auto c = open(size);
        c->openAreaForm(1002);
        QVERIFY(sheetShown(QStringLiteral("areaForm")));
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Chỉnh sửa khu vực"));
        QCOMPARE(ui->fieldText(QStringLiteral("areaForm_name")), QStringLiteral("Sân vườn"));
        QCOMPARE(buttonText(QStringLiteral("areaForm_submit")), QStringLiteral("Cập nhật"));
        QCOMPARE(buttonText(QStringLiteral("areaForm_delete")), QStringLiteral("Xoá khu vực"));
        QCOMPARE(colorOf(QStringLiteral("areaForm_submit")), Theme::getThemeByAppTheme().appPrimaryColor().rgba());
        QVERIFY(ui->tap(QStringLiteral("areaForm_submit")));
        QTest::qWait(50);
        QVERIFY(server.requestsTo(kUpdateArea).isEmpty());
        QVERIFY(ui->isShown(QStringLiteral("areaForm")));

        QVERIFY(retype(QStringLiteral("areaForm_name"), QStringLiteral("Sân thượng")));
        QCOMPARE(colorOf(QStringLiteral("areaForm_submit")), Theme::getThemeByAppTheme().appPrimaryColor().rgba());
        QVERIFY(ui->tap(QStringLiteral("areaForm_submit")));
        tryVerify([&] { return server.requestsTo(kUpdateArea).size() == 1; }, "the update sent");
        QCOMPARE(server.requestsTo(kUpdateArea).first().body,
            J("{'id':1002,'comId':101,'areaId':null,'name':'Sân thượng'}"));
        QVERIFY(gone(QStringLiteral("areaForm")));
        tryVerify([&] { return c->areas().size() == 3 && c->areas().at(2).name == QStringLiteral("Sân thượng"); },
            "the new name listed");

        c->openAreaForm(1002);
        QVERIFY(sheetShown(QStringLiteral("areaForm")));
        QCOMPARE(ui->fieldText(QStringLiteral("areaForm_name")), QStringLiteral("Sân thượng"));
        QVERIFY(ui->tap(QStringLiteral("areaForm_delete")));
        QTRY_COMPARE(dialogs().size(), 1);
        QCOMPARE(dialogs().last(), QStringLiteral("Bạn có chắc muốn xoá khu vực này?"));
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QVERIFY(gone(QStringLiteral("areaForm")));
        tryVerify([&] { return server.requestsTo(kDeleteArea).size() == 1; }, "the delete sent");
        QCOMPARE(server.requestsTo(kDeleteArea).first().body, J("{'id':1002,'comId':101,'areaId':null,'name':null}"));
        tryVerify([&] { return c->areas().size() == 2; }, "the area gone");
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a free table's form WHEN deleted and confirmed THEN the delete names its area and the
    // form closes on success.
    void aTableIsDeleted_data() { addPhoneAndDesktopRows(); }
    void aTableIsDeleted()
    {
        QFETCH(QSize, size);
        auto c = open(size);
        c->openTableForm(1002, 1106);
        QVERIFY(sheetShown(QStringLiteral("tableForm")));
        QCOMPARE(buttonText(QStringLiteral("tableForm_delete")), QStringLiteral("Xoá bàn"));
        QVERIFY(ui->tap(QStringLiteral("tableForm_delete")));
        QTRY_COMPARE(dialogs().size(), 1);
        QCOMPARE(dialogs().last(), QStringLiteral("Bạn có chắc muốn xoá bàn này?"));
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        tryVerify([&] { return server.requestsTo(kDeleteTable).size() == 1; }, "the delete sent");
        QCOMPARE(server.requestsTo(kDeleteTable).first().body, J("{'id':1106,'comId':101,'areaId':1002,'name':null}"));
        QVERIFY(gone(QStringLiteral("tableForm")));
        QCOMPARE(c->formAreaId(), 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a taken name THEN the refusal's message shows and the form stays open with the name;
    // an empty name shows the required message and sends nothing; names stop at 50 characters.
    void aRefusalAndAnEmptyNameKeepTheFormOpen_data() { addPhoneAndDesktopRows(); }
    void aRefusalAndAnEmptyNameKeepTheFormOpen()
    {
        QFETCH(QSize, size);
        auto c = open(size);
        c->openAreaForm();
        QVERIFY(sheetShown(QStringLiteral("areaForm")));
        QVERIFY(ui->tap(QStringLiteral("areaForm_submit")));
        QTRY_COMPARE(
            ui->fieldError(QStringLiteral("areaForm_name")), QStringLiteral("Tên khu vực không được để trống!"));
        QTest::qWait(50);
        QVERIFY(server.requestsTo(kCreateArea).isEmpty());
        // A blank name is no name: the controller sends nothing either.
        QVERIFY(retype(QStringLiteral("areaForm_name"), QStringLiteral("   ")));
        QVERIFY(ui->tap(QStringLiteral("areaForm_submit")));
        QTest::qWait(50);
        QVERIFY(server.requestsTo(kCreateArea).isEmpty());
        QVERIFY(snackBars().isEmpty());

        QVERIFY(retype(QStringLiteral("areaForm_name"), QString(60, QLatin1Char('x'))));
        QCOMPARE(ui->fieldText(QStringLiteral("areaForm_name")), QString(50, QLatin1Char('x')));
        QVERIFY(retype(QStringLiteral("areaForm_name"), QStringLiteral("Tầng 1")));
        QCOMPARE(ui->fieldError(QStringLiteral("areaForm_name")), QString());
        QVERIFY(ui->tap(QStringLiteral("areaForm_submit")));
        tryVerify([&] { return !snackBars().isEmpty(); }, "the refusal shown");
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>(QStringLiteral("Tên khu vực đã tồn tại"), false)));
        QVERIFY(ui->isShown(QStringLiteral("areaForm")));
        QCOMPARE(ui->fieldText(QStringLiteral("areaForm_name")), QStringLiteral("Tầng 1"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The picker opened from a form whose area is none of the listed ones highlights nothing and
    // cannot apply; skipping changes nothing.
    void thePickerCannotApplyWithNothingHighlighted_data() { addPhoneAndDesktopRows(); }
    void thePickerCannotApplyWithNothingHighlighted()
    {
        QFETCH(QSize, size);
        auto c = open(size);
        c->openTableForm(0);
        QVERIFY(sheetShown(QStringLiteral("tableForm")));
        QCOMPARE(ui->fieldText(QStringLiteral("tableForm_area")), QStringLiteral("Tất cả"));
        c->pickFormArea();
        QVERIFY(sheetShown(QStringLiteral("areaPicker")));
        QVERIFY(!ui->item(QStringLiteral("areaPicker_area_1001"))->property("isSelected").toBool());
        QVERIFY(!ui->item(QStringLiteral("areaPicker_area_1002"))->property("isSelected").toBool());
        QVERIFY(!ui->item(QStringLiteral("areaPicker_apply"))->isEnabled());
        QCOMPARE(colorOf(QStringLiteral("areaPicker_apply")), Theme::getThemeByAppTheme().buttonDisabled().rgba());
        QVERIFY(ui->tap(QStringLiteral("areaPicker_apply")));
        QTest::qWait(50);
        QVERIFY(ui->isShown(QStringLiteral("areaPicker")));
        QVERIFY(ui->tap(QStringLiteral("areaPicker_skip")));
        QVERIFY(gone(QStringLiteral("areaPicker")));
        QCOMPARE(c->formAreaId(), 0);
        // A new table still needs a real area: nothing is sent.
        QVERIFY(retype(QStringLiteral("tableForm_name"), QStringLiteral("Bàn 7")));
        QVERIFY(ui->tap(QStringLiteral("tableForm_submit")));
        QTest::qWait(50);
        QVERIFY(server.requestsTo(kCreateTable).isEmpty());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the picker with an area highlighted WHEN that area is deleted and the page reloads
    // THEN the picker closes without a result: the form's area stays as it was.
    void aDeletedAreaClosesThePickerWithoutAResult_data() { addPhoneAndDesktopRows(); }
    void aDeletedAreaClosesThePickerWithoutAResult()
    {
        QFETCH(QSize, size);
        auto c = open(size);
        c->openTableForm(1001);
        QVERIFY(sheetShown(QStringLiteral("tableForm")));
        c->pickFormArea();
        QVERIFY(sheetShown(QStringLiteral("areaPicker")));
        QVERIFY(ui->tap(QStringLiteral("areaPicker_area_1002")));
        QTRY_VERIFY(ui->item(QStringLiteral("areaPicker_area_1002"))->property("isSelected").toBool());
        server.collection(AreaEndpoints::areaCollection)->remove(101, 1002);
        finish(c->onRefresh());
        QVERIFY(gone(QStringLiteral("areaPicker")));
        QCOMPARE(c->formAreaId(), 1001);
        QVERIFY(ui->isShown(QStringLiteral("tableForm")));
        QCOMPARE(ui->fieldText(QStringLiteral("tableForm_area")), QStringLiteral("Tầng 1"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // What the picker closes with counts only when it names a listed area other than "all".
    void onlyAListedAreaIsPicked_data()
    {
        QTest::addColumn<QVariant>("closedWith");
        QTest::addColumn<qint64>("picked");
        QTest::newRow("a listed area") << QVariant(qint64(1002)) << qint64(1002);
        QTest::newRow("nothing") << QVariant() << qint64(-1);
        QTest::newRow("the all entry") << QVariant(qint64(0)) << qint64(-1);
        QTest::newRow("a vanished area") << QVariant(qint64(4242)) << qint64(-1);
        QTest::newRow("not an id") << QVariant(QStringLiteral("x")) << qint64(-1);
    }
    void onlyAListedAreaIsPicked()
    {
        QFETCH(QVariant, closedWith);
        QFETCH(qint64, picked);
        s->login(101);
        auto c = s->loaded();
        const std::optional<qint64> got = AreaFormSheets::pickedArea(*c, closedWith);
        QCOMPARE(got.value_or(-1), picked);
    }

    // A gas business's forms speak of pumps and hoses.
    void aGasBusinessNamesPumpsAndHoses_data() { addPhoneAndDesktopRows(); }
    void aGasBusinessNamesPumpsAndHoses()
    {
        QFETCH(QSize, size);
        auto c = open(size, 102, 4);
        QVERIFY(c->isGasBusiness());
        c->openAreaForm();
        QVERIFY(sheetShown(QStringLiteral("areaForm")));
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Tạo trụ bơm"));
        QCOMPARE(labelOf(QStringLiteral("areaForm_name")), QStringLiteral("Tên trụ bơm"));
        QCOMPARE(buttonText(QStringLiteral("areaForm_submit")), QStringLiteral("Tạo trụ bơm"));
        UiBus::instance().reset();
        QVERIFY(gone(QStringLiteral("areaForm")));

        c->openAreaForm(9002);
        QVERIFY(sheetShown(QStringLiteral("areaForm")));
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Chỉnh sửa trụ bơm"));
        QCOMPARE(buttonText(QStringLiteral("areaForm_delete")), QStringLiteral("Xoá trụ bơm"));
        UiBus::instance().reset();
        QVERIFY(gone(QStringLiteral("areaForm")));

        c->openTableForm(9002);
        QVERIFY(sheetShown(QStringLiteral("tableForm")));
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Tạo vòi bơm"));
        QCOMPARE(labelOf(QStringLiteral("tableForm_name")), QStringLiteral("Tên vòi bơm"));
        QCOMPARE(labelOf(QStringLiteral("tableForm_area")), QStringLiteral("Trụ bơm"));
        QCOMPARE(ui->fieldText(QStringLiteral("tableForm_area")), QStringLiteral("Đảo bơm số 1"));
        UiBus::instance().reset();
        QVERIFY(gone(QStringLiteral("tableForm")));

        c->openTableForm(9002, 9101);
        QVERIFY(sheetShown(QStringLiteral("tableForm")));
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Chỉnh sửa trụ, vòi bơm"));
        QCOMPARE(buttonText(QStringLiteral("tableForm_delete")), QStringLiteral("Xoá vòi"));
        c->pickFormArea();
        QVERIFY(sheetShown(QStringLiteral("areaPicker")));
        QCOMPARE(ui->text(QStringLiteral("areaPicker_title")), QStringLiteral("Trụ bơm"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestAreaFormPage)
#include "tst_areaformpage.moc"
