// The upgrade-policy screen as a manager uses it, over the stand-in, at phone and desktop sizes:
// the kinds with their ticks and upgrade values, the phone's type row and the desktop's app bar,
// the edit sheet (typed values regrouped, the required upgrade value, the edited row tinted),
// "Cập nhật" sending the ticked kinds, the empty policy, and the desktop's type chooser pane. No
// QML warning is allowed.
#include "utils/basicfunction.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtQml/QQmlExtensionPlugin>

#include "pagesuite.h"
#include "tagpolicytesthelpers.h"
#include "testjson.h"

// Runs the real QML policy page and type chooser pane inside a harness, with an in-process backend
// answering the calls. Each test logs in through a new session, gets a TagPolicyCtrl from it and
// passes it to the QML as the "controller" property. Steps then find items by name, tap or type,
// and check shown text, item properties, controller state and the requests the backend recorded.
// The backend and the harness last for the whole case, while the session is renewed for each test.
// The QML modules come in as static plugins, which must be imported by name or the linker may drop
// them.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_TagPlugin)

using namespace qorv;
using namespace qorv::test;
using namespace qorv::tag;
using backend::CardPolicyEndpoints;
using backend::Script;

namespace {
const QString kPage = QStringLiteral("qrc:/Qorv/Tag/qml/tag/tagpolicy/TagPolicyPage.qml");
const QString kPane = QStringLiteral("qrc:/Qorv/Tag/qml/tag/tagpolicy/ChoosePolicyWindow.qml");
} // namespace

class TestTagPolicyPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Made in init() and dropped in cleanup(). QtTest runs both around every data row, so the
    // phone row and the desktop row each start from their own session.
    std::unique_ptr<TagPolicySession> s;
    std::unique_ptr<PageHarness> ui;

    // Logs in before asking for the controller, then opens the page with it and waits for a drawn
    // frame. A page that fails to open or draw gives false, so callers wrap the call in QVERIFY.
    // The controller is stored in out before the page opens, and callers that don't need it leave
    // out null.
    bool openPage(QSize size, TagPolicyCtrl **out = nullptr)
    {
        s->login(101, size);
        TagPolicyCtrl *c = s->openPolicy();
        if (out)
            *out = c;
        return ui->open(kPage, {{"controller", QVariant::fromValue(c)}}, size) && ui->drawn();
    }

private Q_SLOTS:
    // The harness pointer is null until this call fills it, and init() dereferences it. A failed
    // QVERIFY here makes QtTest skip the test functions, so none of them runs without a harness.
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        s = std::make_unique<TagPolicySession>(server);
        beginPageTest(*ui);
    }
    void cleanup()
    {
        // The harness finishes its test while the session still exists, because the page was
        // opened with a controller that the session handed out.
        endPageTest(*ui);
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    void theKindsShowWithTheirTicks_data() { addPhoneAndDesktopRows(); }
    void theKindsShowWithTheirTicks()
    {
        QFETCH(QSize, size);
        QVERIFY(openPage(size));
        // The two layouts exclude each other: the type row shows only at phone size, the app bar
        // only at the other size. Each title is therefore read only in the layout that has it.
        const bool phone = size == TagPolicySession::kPhone;
        QCOMPARE(ui->isShown(QStringLiteral("tagPolicyBody_type")), phone);
        QCOMPARE(ui->isShown(QStringLiteral("tagPolicyBody_appBar")), !phone);
        if (phone)
            QCOMPARE(ui->text(QStringLiteral("tagPolicyBody_typeLabel")), QStringLiteral("Theo tổng chỉ tiêu"));
        else
            QCOMPARE(ui->text(QStringLiteral("tagPolicyBody_appBar_title")), QStringLiteral("Chính sách thẻ"));
        QCOMPARE(ui->text(QStringLiteral("tagPolicyBody_guide")), QStringLiteral("Chọn thẻ để áp dụng chính sách"));
        QCOMPARE(ui->text(QStringLiteral("tagPolicyRow_0_name")), QStringLiteral("Thẻ Thân thiết (Thẻ mặc định)"));
        // A stored upgrade value of zero is shown as "0". Only a missing value hides the text, as
        // row 3 shows below.
        QCOMPARE(ui->text(QStringLiteral("tagPolicyRow_0_upgradeValue")), QStringLiteral("0"));
        QCOMPARE(ui->item(QStringLiteral("tagPolicyRow_0_check"))->property("checked").toBool(), true);
        // The default kind is ticked and its box is disabled, so the user can't take it out of the
        // policy.
        QCOMPARE(ui->item(QStringLiteral("tagPolicyRow_0_check"))->isEnabled(), false);
        QCOMPARE(ui->text(QStringLiteral("tagPolicyRow_1_upgradeValue")), QStringLiteral("5,000,000"));
        // Vàng: no upgrade value, no second line, not ticked.
        QCOMPARE(ui->text(QStringLiteral("tagPolicyRow_3_name")), QStringLiteral("Thẻ Vàng"));
        QVERIFY(!ui->isShown(QStringLiteral("tagPolicyRow_3_upgradeValue")));
        QCOMPARE(ui->item(QStringLiteral("tagPolicyRow_3_check"))->property("checked").toBool(), false);
        // The day is shown first here, while the same date travels as 2024-01-01 in the update
        // body.
        QCOMPARE(ui->text(QStringLiteral("tagPolicyBody_dateText")), QStringLiteral("01/01/2024"));
        QVERIFY(!ui->isShown(QStringLiteral("tagPolicyBody_empty")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Vàng edited in its sheet and ticked; "Cập nhật" sends the default kind, Đồng, Bạc and Vàng.
    void anEditedKindIsSentWithTheUpdate_data() { addPhoneAndDesktopRows(); }
    void anEditedKindIsSentWithTheUpdate()
    {
        QFETCH(QSize, size);
        TagPolicyCtrl *c = nullptr;
        QVERIFY(openPage(size, &c));
        // Tapping the row opens the sheet, whereas clicking the row's check box, as done further
        // down for row 2, only changes the tick.
        QVERIFY(ui->tap(QStringLiteral("tagPolicyRow_3_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("tagPolicyEditSheet")));
        QVERIFY(ui->drawn());
        QCOMPARE(ui->text(QStringLiteral("tagPolicyEditSheet_name")), QStringLiteral("Thẻ Vàng"));
        // Completing without an upgrade value: the message, the sheet stays.
        QVERIFY(ui->tap(QStringLiteral("tagPolicyEditSheet_complete")));
        QTRY_COMPARE(ui->fieldError(QStringLiteral("tagPolicyEditSheet_upgradeValue")),
            QStringLiteral("Giá trị nâng hạng không được để trống!"));
        QVERIFY(ui->isShown(QStringLiteral("tagPolicyEditSheet")));
        QVERIFY(ui->type(QStringLiteral("tagPolicyEditSheet_upgradeValue"), QStringLiteral("30000000")));
        // Separators are added to what was typed: the digits 30000000 become 30,000,000 in the
        // field. The retrying compare allows for the regrouping happening after the key events.
        QTRY_COMPARE(ui->fieldText(QStringLiteral("tagPolicyEditSheet_upgradeValue")), QStringLiteral("30,000,000"));
        QVERIFY(ui->type(QStringLiteral("tagPolicyEditSheet_accumValue"), QStringLiteral("20000")));
        // The hint follows the field while the sheet is open: typing 20000 gives a rate of 20,000
        // ₫ for one point.
        QTRY_COMPARE(ui->text(QStringLiteral("tagPolicyEditSheet_accumHint")), QStringLiteral("20,000 ₫ = 1 điểm"));
        QVERIFY(ui->tap(QStringLiteral("tagPolicyEditSheet_complete")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("tagPolicyEditSheet")));
        QTRY_COMPARE(ui->text(QStringLiteral("tagPolicyRow_3_upgradeValue")), QStringLiteral("30,000,000"));
        // The box of row 3 was never clicked. Completing the sheet ticks the kind, which starts
        // out unticked.
        QCOMPARE(ui->item(QStringLiteral("tagPolicyRow_3_check"))->property("checked").toBool(), true);
        QCOMPARE(ui->item(QStringLiteral("tagPolicyRow_3"))->property("edited").toBool(), true);
        // Bạc unticked with its box.
        QVERIFY(ui->click(QStringLiteral("tagPolicyRow_2_check")));
        QTRY_COMPARE(ui->item(QStringLiteral("tagPolicyRow_2_check"))->property("checked").toBool(), false);
        QVERIFY(ui->tap(QStringLiteral("tagPolicyBody_update")));
        // Waits for the update to reach the backend and requires it to be a single request.
        QTRY_COMPARE(server.requestsTo(CardPolicyEndpoints::updatePath).size(), 1);
        QList<qint64> ids;
        const QJsonObject body = server.requestsTo(CardPolicyEndpoints::updatePath).first().jsonObject();
        for (const QJsonValue &v : body.value("conditions").toArray())
            ids << v.toObject().value("cardId").toInteger();
        // Rows 0, 1 and 3 are ticked at this point, so three ids go out, in row order. Row 2 was
        // unticked above and its id is left out.
        QCOMPARE(ids, (QList<qint64>{3, 5, 1}));
        QCOMPARE(body.value("fromDate").toString(), QStringLiteral("2024-01-01"));
        // The backend records a request before the page has handled the answer, so the success
        // message may be read only once the controller has stopped updating.
        QTRY_VERIFY(!c->isUpdating());
        QCOMPARE(snackBars().last().first, QStringLiteral("Cập nhật chính sách thẻ thành công"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void anEmptyPolicySaysSo_data() { addPhoneAndDesktopRows(); }
    void anEmptyPolicySaysSo()
    {
        QFETCH(QSize, size);
        // The scripted answer has to be in place before openPage(), since opening the policy is
        // what asks for it. It carries no conditions, a null id and type, and an empty date.
        server.addScript(Script::on("GET", CardPolicyEndpoints::policyPath)
                             .json(J("{'status':true,'message':[],'data':{'comId':101,'id':null,'upgradeType':null,"
                                     "'conditions':[],'fromDate':''}}"))
                             .always());
        QVERIFY(openPage(size));
        QVERIFY(ui->isShown(QStringLiteral("tagPolicyBody_empty")));
        QVERIFY(!ui->isShown(QStringLiteral("tagPolicyRow_0")));
        // The answer's fromDate is empty, so the day shown is a default and not policy data. The
        // literal holds only while that default stays fixed.
        QCOMPARE(ui->text(QStringLiteral("tagPolicyBody_dateText")), QStringLiteral("07/05/2024"));
        // With a null upgradeType the row shows the same label as type 2, which
        // thePhoneChoosesTheTypeInASheet() reads after picking that type.
        if (size == TagPolicySession::kPhone)
            QCOMPARE(
                ui->text(QStringLiteral("tagPolicyBody_typeLabel")), QStringLiteral("Theo tổng tiền nạp trong thẻ"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The phone's type row opens the chooser; "Xác nhận" sets the type.
    void thePhoneChoosesTheTypeInASheet()
    {
        TagPolicyCtrl *c = nullptr;
        QVERIFY(openPage(TagPolicySession::kPhone, &c));
        QVERIFY(ui->tap(QStringLiteral("tagPolicyBody_type")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("tagPolicyTypeSheet")));
        QVERIFY(ui->drawn());
        QVERIFY(ui->tap(QStringLiteral("tagPolicyType_2")));
        // The tap only marks the choice inside the sheet. The controller keeps type 1 until the
        // confirm button is tapped.
        QCOMPARE(c->upgradeType(), 1);
        QVERIFY(ui->tap(QStringLiteral("tagPolicyTypeList_confirm")));
        QTRY_COMPARE(c->upgradeType(), 2);
        QTRY_COMPARE(
            ui->text(QStringLiteral("tagPolicyBody_typeLabel")), QStringLiteral("Theo tổng tiền nạp trong thẻ"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The desktop's chooser pane sets the type at every tap.
    void theDesktopPaneSetsTheTypeAtOnce()
    {
        // openPage() is not used because the pane is a QML file of its own, opened here directly
        // at tablet size with the same kind of controller.
        s->login(101, TagPolicySession::kTablet);
        TagPolicyCtrl *c = s->openPolicy();
        QVERIFY(ui->open(kPane, {{"controller", QVariant::fromValue(c)}}, TagPolicySession::kTablet));
        QVERIFY(ui->drawn());
        QCOMPARE(ui->item(QStringLiteral("tagPolicyType_1"))->property("selected").toBool(), true);
        QVERIFY(ui->tap(QStringLiteral("tagPolicyType_2")));
        // No confirm step comes between the tap and this check, unlike in the phone's sheet.
        QTRY_COMPARE(c->upgradeType(), 2);
        QCOMPARE(ui->item(QStringLiteral("tagPolicyType_2"))->property("selected").toBool(), true);
        // The choice is exclusive: selecting type 2 also clears the mark on type 1, which was
        // selected when the pane opened.
        QCOMPARE(ui->item(QStringLiteral("tagPolicyType_1"))->property("selected").toBool(), false);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestTagPolicyPage)
#include "tst_tagpolicypage.moc"
