// The kind detail's controller against the in-process stand-in: a new kind (the store's first
// is its default, active), an existing one and the default one with its locked switches, the
// saves with their bodies and permission codes, the two confirmations (switching a kind off,
// moving the default mark), the name's check, the prompt that leads to the policy and its
// remembered choice, the delete with its two-part question, refusals, one save at a time and a
// read that a newer one overtook.
#include "tagtesthelpers.h"

#include "platform/store/box.h"
#include "script.h"
#include "session/appbox/appbox.h"
#include "utils/basicfunction.h"

#include <QAbstractItemModelTester>

using namespace qorv;
using namespace qorv::tag;
using namespace qorv::test;
using backend::Script;

namespace {
const QString kList = TagSession::kList;
// The path tells which kind of save was sent: a new kind goes to kCreate by POST, an existing one
// to kUpdate by PUT.
const QString kCreate = TagUrl::kCreate;
const QString kUpdate = TagUrl::kUpdate;
const QString kRefused = BasicFunction::kRefusedMessage;

// The list's answer for a store without kinds: accepted, with no data. The detail then takes a new
// kind for the store's first.
QJsonObject emptyPage()
{
    return QJsonObject{{"message", QJsonArray()}, {"status", true}, {"data", QJsonArray()}, {"count", 0}};
}

// Switches off index 2, the "CST" entry. Creating a kind then leads to no question about the
// policy, which keeps that dialog out of tests about the save itself.
QList<DisplayConfigModel> withoutPolicy()
{
    QList<DisplayConfigModel> entries = TagSession::allEntries();
    entries[2].active = false;
    return entries;
}
} // namespace

// The tests drive the detail's controller as its form would, by setting the name and the switches
// and calling updateTag() or deleteTag(), and then look at three things: the requests the server
// recorded, the dialogs and messages on the UI bus, and the form's own state. As on the screen, a
// dialog goes on only when pressDialogButton() answers it. The phone tests open the detail by
// itself, the tablet tests use the pane that the management controller holds. Server and session
// live as long as in the list's tests.
class TestTagDetailCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<TagSession> s;
    QStringList refusals;

    // The path must have been requested at least once, since last() may not be called on an empty
    // list. Tests that expect no request check the count instead.
    [[nodiscard]] QByteArray lastBody(const QString &path) const { return server.requestsTo(path).last().body; }
    /// The phone's detail of `id`, the list registered first as the management screen does.
    TagDetailCtrl *open(qint64 id)
    {
        // The order matters: whether a new kind starts as the default, and whether moving the mark
        // needs a question, depends on what the list knows of the store, so the list has to be
        // loaded first.
        s->openList();
        return s->openDetail(id);
    }
    // An invalid value means that no choice was stored, or that no box is open; a stored false is
    // valid. This is how "never asked" differs from "asked and not ticked".
    static QVariant storedChoice()
    {
        return AppBox::box() ? AppBox::box()->get(TagDetailCtrl::kVisibleNotiKey) : QVariant();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(TagSession::startCase(server)); }
    void init()
    {
        s = std::make_unique<TagSession>(server);
        refusals.clear();
        // Only refusals are recorded here; the notice of a missing connection goes to an empty
        // callback.
        BasicFunction::setPresenter({[] {}, [this](const QString &m) { refusals << m; }});
    }
    void cleanup()
    {
        BasicFunction::setPresenter({});
        s.reset();
    }

    // ---- the form as it opens ----

    void aStoresFirstKindIsItsDefault()
    {
        s->login(TagSession::kPhone, withoutPolicy());
        // Set before open(), which loads the list first and so lets it learn that the store has no
        // default.
        server.addScript(Script::on("GET", kList).json(emptyPage()).always());
        TagDetailCtrl *d = open(0);
        QVERIFY(d->isCreate());
        QVERIFY(d->isDefault());
        QVERIFY(d->isActive());
        QVERIFY(d->isDefaultKind());
        QCOMPARE(d->title(), QStringLiteral("Tạo thẻ"));
        QCOMPARE(d->buttonText(), QStringLiteral("Thêm mới"));
        QVERIFY(!d->showDelete());
        // Both switches are locked.
        d->setIsDefault(false);
        d->setIsActive(false);
        // Both calls were ignored: a store's first kind has to be its default, and a default has
        // to be active.
        QVERIFY(d->isDefault() && d->isActive());
        // The blanks around the name are there to be cut off: the body below holds 'Thẻ Mới'.
        d->setNameText(QStringLiteral("  Thẻ Mới "));
        d->updateTag();
        s->waitIdle();
        // The whole body is compared. A new kind has id 0 in the form but is sent with null.
        QCOMPARE(lastBody(kCreate), J("{'id':null,'name':'Thẻ Mới','isDefault':true,'status':1}"));
        QCOMPARE(server.requestsTo(kCreate).last().method, QByteArray("POST"));
    }

    void aNewKindBesideTheDefault()
    {
        s->login();
        TagDetailCtrl *d = open(0);
        QVERIFY(d->isCreate());
        QVERIFY(!d->isDefault());
        QVERIFY(!d->isDefaultKind());
        // The counterpart of the first kind: beside an existing default neither switch is locked,
        // so the new kind may be made inactive or marked as default.
        d->setIsActive(false);
        QVERIFY(!d->isActive());
        d->setIsDefault(true);
        QVERIFY(d->isDefault());
    }

    void anExistingKind()
    {
        s->login();
        // Kind 5 is "Thẻ Đồng": active, not the default, with one holder. Much of what follows
        // uses it because all its switches are free and it can be offered for deletion.
        TagDetailCtrl *d = open(5);
        QAbstractItemModelTester tester(d->customersModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(!d->isCreate());
        QCOMPARE(d->nameText(), QStringLiteral("Thẻ Đồng"));
        QCOMPARE(d->title(), QStringLiteral("Chi tiết thẻ"));
        QCOMPARE(d->buttonText(), QStringLiteral("Cập nhật"));
        QVERIFY(d->showDelete());
        QVERIFY(d->isActive());
        QVERIFY(!d->isDefault());
        QCOMPARE(d->customers().size(), 1);
        QCOMPARE(d->customers().first().name, QStringLiteral("Đặng Thị Hoa"));
        // A holder's row opens their small sheet, titled with their name.
        d->openCustomer(0);
        QCOMPARE(lastShown("sheet")->text, QStringLiteral("Đặng Thị Hoa"));
    }

    void theDefaultKindIsLocked()
    {
        s->login();
        // Kind 3 is the store's default.
        TagDetailCtrl *d = open(3);
        QVERIFY(d->isDefaultKind());
        QVERIFY(!d->showDelete());
        d->setIsActive(false);
        d->setIsDefault(false);
        QVERIFY(d->isActive() && d->isDefault());
        // Called although the button is hidden: the method itself has to turn the default kind
        // down, without even asking.
        d->deleteTag();
        QCOMPARE(countShown("dialog"), 0);
    }

    // ---- saving ----

    void renaming_data()
    {
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<bool>("sent");
        QTest::newRow("granted") << QStringList{} << true;
        QTest::newRow("1003 refused") << QStringList{"1003"} << false;
    }
    void renaming()
    {
        QFETCH(QStringList, refused);
        QFETCH(bool, sent);
        s->login(TagSession::kPhone, TagSession::allEntries(), refused);
        TagDetailCtrl *d = open(5);
        d->setNameText(QStringLiteral("Thẻ Đồng hạng A"));
        d->updateTag();
        s->waitIdle();
        // With "1003" refused the check comes before the request, so the count stays 0 and the
        // user gets the refusal.
        QCOMPARE(server.requestsTo(kUpdate).size(), sent ? 1 : 0);
        QCOMPARE(refusals, sent ? QStringList{} : QStringList{kRefused});
        if (!sent)
            return;
        QCOMPARE(server.requestsTo(kUpdate).last().method, QByteArray("PUT"));
        QCOMPARE(lastBody(kUpdate), J("{'id':5,'name':'Thẻ Đồng hạng A','isDefault':false,'status':1}"));
        // Looks into the server's own records: the new name belongs to id 5, so the kind was
        // changed and no second one was made. If the name were missing, the empty object would
        // give 0.
        QCOMPARE(s->kindNamed(QStringLiteral("Thẻ Đồng hạng A")).value("id").toInteger(), 5);
        // The answer's message, green; no policy prompt for an update.
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>{QStringLiteral("Cập nhật thẻ thành công"), true}));
        QCOMPARE(countShown("dialog"), 0);
    }

    void creatingNeedsItsOwnCode()
    {
        // "1001" is the only code taken away and the update's "1003" stays granted, so the refusal
        // shows that a creation is not judged by the update's code.
        s->login(TagSession::kPhone, withoutPolicy(), {QStringLiteral("1001")});
        TagDetailCtrl *d = open(0);
        d->setNameText(QStringLiteral("Thẻ Kim cương"));
        d->updateTag();
        s->waitIdle();
        QCOMPARE(refusals, QStringList{kRefused});
        QVERIFY(server.requestsTo(kCreate).isEmpty());
    }

    void anEmptyNameIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        // Blanks are cut off before the check, so three of them count as no name.
        QTest::newRow("blanks") << QStringLiteral("   ");
    }
    void anEmptyNameIsRefused()
    {
        QFETCH(QString, typed);
        s->login();
        TagDetailCtrl *d = open(5);
        d->setNameText(typed);
        d->updateTag();
        s->waitIdle();
        QCOMPARE(d->nameError(), QStringLiteral("Tên thẻ không được để trống!"));
        QVERIFY(server.requestsTo(kUpdate).isEmpty());
        // Typing a name clears the error at once; it does not wait for the next save.
        d->setNameText(QStringLiteral("Thẻ Đồng"));
        QCOMPARE(d->nameError(), QString());
    }

    void switchingAKindOffAsksFirst_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("sent");
        QTest::newRow("cancelled") << QStringLiteral("cancel") << false;
        QTest::newRow("confirmed") << QStringLiteral("confirm") << true;
    }
    void switchingAKindOffAsksFirst()
    {
        QFETCH(QString, button);
        QFETCH(bool, sent);
        s->login();
        TagDetailCtrl *d = open(5);
        d->setIsActive(false);
        d->updateTag();
        // No wait is needed before this: the question is asked before any request, and it names
        // the kind that is about to be switched off.
        QCOMPARE(dialogs().last(),
            QStringLiteral("Nếu bạn ngừng hoạt động thẻ, toàn bộ khách hàng trong thẻ Thẻ Đồng sẽ tự động được xuống "
                           "hạng thẻ trước đó."));
        QCOMPARE(lastShown("dialog")->details.value("title").toString(), QStringLiteral("tag_dialog_defaultContent"));
        QVERIFY(pressDialogButton(button));
        s->waitIdle();
        // Pressing "cancel" sends nothing. "confirm" sends the update that was held back, with
        // status 0 for inactive where the other bodies have 1.
        QCOMPARE(server.requestsTo(kUpdate).size(), sent ? 1 : 0);
        if (sent)
            QCOMPARE(lastBody(kUpdate), J("{'id':5,'name':'Thẻ Đồng','isDefault':false,'status':0}"));
    }

    void movingTheDefaultMark_data()
    {
        QTest::addColumn<bool>("storeHasDefault");
        QTest::addColumn<bool>("asks");
        QTest::newRow("the store has one: asks") << true << true;
        QTest::newRow("the store has none: saves at once") << false << false;
    }
    void movingTheDefaultMark()
    {
        QFETCH(bool, storeHasDefault);
        QFETCH(bool, asks);
        s->login();
        if (!storeHasDefault) {
            const QJsonObject bronze{{"id", 5}, {"name", "Thẻ Đồng"}, {"isDefault", false}, {"status", 1}};
            // This list holds kind 5 alone, without the mark. There is no other kind that would
            // lose it, so nothing has to be asked.
            server.addScript(Script::on("GET", kList)
                                 .json(QJsonObject{{"status", true}, {"data", QJsonArray{bronze}}, {"count", 1}})
                                 .always());
        }
        TagDetailCtrl *d = open(5);
        d->setIsDefault(true);
        d->updateTag();
        s->waitIdle();
        // With a default in the store the save stops at the question, and the empty count of
        // updates below proves that it waits for the answer. Without one no dialog appears and the
        // update is already sent.
        QCOMPARE(countShown("dialog"), asks ? 1 : 0);
        if (asks) {
            QCOMPARE(dialogs().last(),
                QStringLiteral("Thay đổi Thẻ mặc định sẽ cập nhật lại Khách hàng và Giá trị nâng hạng tương ứng."));
            QVERIFY(server.requestsTo(kUpdate).isEmpty());
            QVERIFY(pressDialogButton(QStringLiteral("confirm")));
            s->waitIdle();
        }
        // Both ways end in the same body; the question decides only whether and when it is sent.
        QCOMPARE(lastBody(kUpdate), J("{'id':5,'name':'Thẻ Đồng','isDefault':true,'status':1}"));
    }

    void aRefusedSaveKeepsTheForm()
    {
        s->login();
        TagDetailCtrl *d = open(5);
        // Differs from the existing "Thẻ Vàng" only in its capitals, and the server still takes it
        // for the same name.
        d->setNameText(QStringLiteral("thẻ vàng"));
        d->updateTag();
        s->waitIdle();
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>{QStringLiteral("Tên thẻ đã tồn tại"), false}));
        QCOMPARE(d->nameText(), QStringLiteral("thẻ vàng"));
        // The id is still 5 and the typed text is kept, so the user can correct the name and save
        // again. Only a successful save may empty the form.
        QCOMPARE(d->tagModel().id, 5);
    }

    void oneSaveAtATime()
    {
        s->login(TagSession::kPhone, withoutPolicy());
        TagDetailCtrl *d = open(0);
        // Keeps the first save under way for 300 ms, long enough for the two calls below to meet
        // it.
        server.addScript(Script::on("POST", kCreate).delay(300).times(1));
        d->setNameText(QStringLiteral("Thẻ Kim cương"));
        d->updateTag();
        QVERIFY(d->isSaving());
        d->updateTag();
        // Goes round updateTag() and its checks, so this entry has to refuse a second save by
        // itself; otherwise the store would get the kind twice.
        d->editCreateTag();
        tryVerify([d] { return !d->isSaving(); }, "the save");
        s->waitIdle();
        QCOMPARE(server.requestsTo(kCreate).size(), 1);
    }

    // ---- after a creation: the way to the policy ----

    void aCreationWithoutThePolicyShowsNothing()
    {
        s->login(TagSession::kPhone, withoutPolicy());
        TagDetailCtrl *d = open(0);
        d->setNameText(QStringLiteral("Thẻ Kim cương"));
        d->updateTag();
        s->waitIdle();
        QCOMPARE(server.requestsTo(kCreate).size(), 1);
        // Without the policy not even the success message is shown, unlike in the tests below,
        // where a creation brings one.
        QCOMPARE(countShown("snackbar"), 0);
        QCOMPARE(countShown("dialog"), 0);
    }

    void thePromptAndItsRememberedChoice_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("OK") << QStringLiteral("confirm");
        QTest::newRow("cancel") << QStringLiteral("cancel");
    }
    void thePromptAndItsRememberedChoice()
    {
        QFETCH(QString, button);
        s->login();
        // Opened before the detail, because the answer to the prompt moves the tab of this
        // controller.
        TagManageCtrl *m = s->openManage();
        QCOMPARE(m->tabIndex(), 0);
        // Makes sure that no earlier choice is stored; with one the prompt would not appear and
        // the test would prove nothing.
        QVERIFY(!storedChoice().isValid());
        // GIVEN a phone's detail of a new kind
        TagDetailCtrl *d = s->openDetail(0);
        QVERIFY(!d->isVisibleNoti());
        d->setNameText(QStringLiteral("Thẻ Kim cương"));
        d->updateTag();
        s->waitIdle();
        // THEN the message once, and the prompt
        QCOMPARE(shownTexts("snackbar"), QStringList{"Tạo thẻ thành công"});
        QCOMPARE(countShown("dialog"), 1);
        const DialogRequest *prompt = UiBus::instance().topDialog();
        QVERIFY(prompt);
        QVERIFY(prompt->body.toString().endsWith(QLatin1String("SwitchPageDialog.qml")));
        // The dialog's body gets its tick from this object. Setting the property here does what
        // the tick box would do, without showing the QML.
        QObject *choice = prompt->bodyProperties.value("choice").value<QObject *>();
        QVERIFY(choice);
        // WHEN the tick is set and either button pressed
        choice->setProperty("isVisibleNoti", true);
        // Both buttons store the tick and move to the policy; "cancel" is no way to stay on the
        // list.
        QVERIFY(pressDialogButton(button));
        QCOMPARE(storedChoice(), QVariant(true));
        QCOMPARE(m->tabIndex(), 1);
        // THEN the next creation moves to the policy without asking
        m->setTabIndex(0);
        // Removed so that openDetail() makes a new controller, which has to read the choice from
        // the box; the old one might simply remember it.
        Registry::instance().remove<TagDetailCtrl>();
        TagDetailCtrl *again = s->openDetail(0);
        QVERIFY(again->isVisibleNoti());
        again->setNameText(QStringLiteral("Thẻ Bạch kim"));
        again->updateTag();
        s->waitIdle();
        // The count covers the whole test, so 1 is still the first prompt: the second creation
        // moved the tab without asking.
        QCOMPARE(countShown("dialog"), 1);
        QCOMPARE(m->tabIndex(), 1);
        QCOMPARE(shownTexts("snackbar"), (QStringList{"Tạo thẻ thành công", "Tạo thẻ thành công"}));
    }

    void thePromptUnticked()
    {
        s->login();
        TagManageCtrl *m = s->openManage();
        TagDetailCtrl *d = s->openDetail(0);
        d->setNameText(QStringLiteral("Thẻ Kim cương"));
        d->updateTag();
        s->waitIdle();
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        // An unticked prompt stores false and does not leave the value unset, and the tab moves
        // all the same.
        QCOMPARE(storedChoice(), QVariant(false));
        QCOMPARE(m->tabIndex(), 1);
    }

    void thePolicyIsShownButNotGranted()
    {
        // The policy's entry is active but the user may not see it: no tab to move to.
        s->login(TagSession::kPhone, TagSession::allEntries(), {QStringLiteral("1101")});
        TagManageCtrl *m = s->openManage();
        // The remembered choice is put in beforehand, so the creation tries to move to the policy
        // at once. There is no such tab without "1101", and the list has to stay in front.
        AppBox::box()->put(TagDetailCtrl::kVisibleNotiKey, true);
        TagDetailCtrl *d = s->openDetail(0);
        d->setNameText(QStringLiteral("Thẻ Kim cương"));
        d->updateTag();
        s->waitIdle();
        QCOMPARE(server.requestsTo(kCreate).size(), 1);
        QCOMPARE(m->tabIndex(), 0);
        QCOMPARE(m->tabPlace(), 0);
    }

    // ---- deleting ----

    void deleting_data()
    {
        // An id of 0 in a row means that the test first inserts the kind and then looks up its id.
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("a kind without holders")
            << qint64(0) << QStringLiteral("Thẻ Kim cương") << QStringLiteral("Xoá thẻ thành công") << true;
        QTest::newRow("a kind with holders") << qint64(5) << QStringLiteral("Thẻ Đồng")
                                             << QStringLiteral("Thẻ đang có khách hàng, không thể xoá") << false;
    }
    void deleting()
    {
        QFETCH(qint64, id);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(bool, deleted);
        s->login();
        if (id == 0) {
            // Goes straight into the server's records, under the café's company 101, before the
            // detail opens; the list and the detail then read it like any other kind. It has no
            // holders, which is what allows its deletion.
            server.collection(backend::CardEndpoints::kindsCollection)
                ->insert(QJsonObject{{"comId", 101}, {"name", name}, {"isDefault", false}, {"status", 1}, {"rank", 5}});
            id = s->kindNamed(name).value("id").toInteger();
        }
        TagDetailCtrl *d = open(id);
        d->deleteTag();
        QCOMPARE(lastShown("dialog")->details.value("title").toString(),
            QStringLiteral("Bạn có chắc chắn muốn XÓA thẻ %1 ?").arg(name));
        QCOMPARE(dialogs().last(),
            QStringLiteral(
                "Nếu bạn xoá thẻ, toàn bộ khách hàng trong thẻ %1 sẽ tự động được xuống hạng thẻ trước đó. \n "
                "Ngoài ra, Chính sách của thẻ này sẽ tự động được xoá.")
                .arg(name));
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        s->waitIdle();
        // The request is sent in both rows. It is the server that refuses a kind with holders, and
        // its message is shown.
        QCOMPARE(server.requestsTo(TagUrl::deleteTag(id)).size(), 1);
        // `deleted` serves twice: as the success flag of the message, and below as whether the
        // kind is gone from the records.
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>{message, deleted}));
        QCOMPARE(s->kindNamed(name).isEmpty(), deleted);
    }

    void deletingNeedsItsCode()
    {
        s->login(TagSession::kPhone, TagSession::allEntries(), {QStringLiteral("1004")});
        TagDetailCtrl *d = open(5);
        d->deleteTag();
        // The permission is checked before the question, so the user does not confirm something
        // that is then refused.
        QCOMPARE(refusals, QStringList{kRefused});
        QCOMPARE(countShown("dialog"), 0);
    }

    // ---- the tablet pane ----

    void theTabletPaneAfterASave()
    {
        s->login(TagSession::kTablet);
        TagManageCtrl *m = s->openManage();
        TagDetailCtrl *d = m->detailCtrl();
        QVERIFY(!d->hasArgument());
        QCOMPARE(d->title(), QString());
        // Waits until the kind has been read; a name typed earlier would be overwritten by the
        // answer.
        finish(d->getDataArgument(TagDetailArgument{5}));
        d->setNameText(QStringLiteral("Thẻ Đồng hạng A"));
        const int loads = int(server.requestsTo(kList).size());
        d->updateTag();
        s->waitIdle();
        // The list reloads; the pane keeps its argument and shows a blank new kind.
        QVERIFY(int(server.requestsTo(kList).size()) > loads);
        QVERIFY(d->hasArgument());
        QCOMPARE(d->nameText(), QString());
        // Id 0 together with an argument means a new kind. The form has left kind 5, so another
        // save would create a kind and not change the old one again.
        QCOMPARE(d->tagModel().id, 0);
        QVERIFY(d->isActive());
    }

    // The first kind's form shown while the list still said "no default": once the list knows
    // better, the blank form's default switch follows it.
    void aBlankFormFollowsTheStoresDefault()
    {
        s->login(TagSession::kTablet);
        // Only the first load is empty. The refresh further down reaches the real records, which
        // do have a default.
        server.addScript(Script::on("GET", kList).json(emptyPage()).times(1));
        TagManageCtrl *m = s->openManage();
        TagDetailCtrl *d = m->detailCtrl();
        QVERIFY(!m->tagCtrl()->hasDefault());
        finish(d->getDataArgument(TagDetailArgument{0}));
        QVERIFY(d->isDefault());
        // For now the form takes itself for the store's first kind, with its default switch on and
        // locked.
        QVERIFY(d->isDefaultKind());
        m->tagCtrl()->onRefresh();
        s->waitIdle();
        QVERIFY(m->tagCtrl()->hasDefault());
        // The refresh touched only the list, yet the open form has changed: the switch is off and
        // free again, while the kind stays active.
        QVERIFY(!d->isDefault());
        QVERIFY(!d->isDefaultKind());
        QVERIFY(d->isActive());
        d->setNameText(QStringLiteral("Thẻ Kim cương"));
        d->updateTag();
        s->waitIdle();
        // The body has to carry false. With the old state of the switch, the save would ask for
        // the default mark to be moved from the kind that has it.
        QCOMPARE(lastBody(kCreate), J("{'id':null,'name':'Thẻ Kim cương','isDefault':false,'status':1}"));
    }

    void anOvertakenReadIsDropped()
    {
        s->login(TagSession::kTablet);
        TagManageCtrl *m = s->openManage();
        TagDetailCtrl *d = m->detailCtrl();
        server.addScript(Script::on("GET", TagUrl::getTagById(2)).delay(400).times(1));
        // The result is left alone on purpose: waiting for it with finish() would let the slow
        // read end before the newer one starts.
        d->getDataArgument(TagDetailArgument{2});
        // Gives the read of kind 2 time to reach the server and take the delayed answer.
        QTest::qWait(50);
        d->getDataArgument(TagDetailArgument{1});
        s->waitIdle(150);
        QCOMPARE(d->tagModel().name, QStringLiteral("Thẻ Vàng"));
        // The argument belongs to the newer read as well, so the form and the id it stands for
        // agree: kind 1 is "Thẻ Vàng".
        QCOMPARE(d->tagDetailArgument()->id, 1);
    }
};

QTEST_MAIN(TestTagDetailCtrl)
#include "tst_tagdetailctrl.moc"
