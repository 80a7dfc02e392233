// Product groups over the stand-in: the records and what the repository sends (paths, key order,
// the trimmed keyword), the group form (its start from the route's argument, the save behind
// "0401"/"0403" and the delete behind "0404", a refused save or delete keeping the form, the phone
// going back and the desktop pane emptying itself, a group that fails to load never saved as a
// new one nor blanked) and the paged list (search, load-more, refresh, an unanswered page ending
// its indicators, a row filling the pane or opening the form's route behind "0402").
#include "productgroup/productgroupctrlimp.h"
#include "productgroup/productgroupdetailctrlimp.h"
#include "productgroup/productgrouprepository.h"

#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "productendpoints.h"
#include "script.h"
#include "utils/basicfunction.h"

#include "groupstestsession.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace qorv;
using namespace qorv::product;
using namespace qorv::test;

namespace {
// The shared refusal text. Tests look for it in a dialog, whereas answers from the backend are
// looked for in the snack bar.
const QString kRefused = BasicFunction::kRefusedMessage;
// The default grant, so a test that is not about permissions passes each check. The refusal rows
// pass a shorter list that leaves out the code under test.
const QStringList kAllCodes{
    QStringLiteral("0401"), QStringLiteral("0402"), QStringLiteral("0403"), QStringLiteral("0404")};

// Keeps the order of the groups, so a test can compare a whole search result or one position in
// the list.
QStringList namesOf(const QList<ProductGroupResponse> &groups)
{
    QStringList out;
    for (const ProductGroupResponse &g : groups)
        out << g.name;
    return out;
}
} // namespace

// One backend serves the whole class, while each test function builds its own session with open().
// The form and list controllers are driven directly, without a view, and are judged by the
// requests sent, the stored records, the router's depth and the messages shown.
class TestProductGroupCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Declared after the server it is built on, so it is destroyed first. It is null until open()
    // runs, so a test must call open() before it touches s.
    std::unique_ptr<GroupsSession> s;

    // Call it before building any controller. The assignment constructs the new session before it
    // releases an old one, so cleanup() has to have emptied s for two sessions never to overlap.
    void open(QSize layout = GroupsSession::kPhone, const QStringList &codes = kAllCodes)
    {
        s = std::make_unique<GroupsSession>(server, layout);
        StoreTestSession::grant(codes);
    }

    // Runs onInit() by hand, as no framework does it here. With an id the load may still be under
    // way on return, so callers wait for the overlay, the group or loadFailed() before they look
    // at the fields.
    ClosingPtr<ProductGroupDetailCtrlImp> form(const QVariant &argument = {})
    {
        ClosingPtr<ProductGroupDetailCtrlImp> c(new ProductGroupDetailCtrlImp(argument));
        c->onInit();
        return c;
    }

    // Reads the collection directly and not through the repository, so the check shows what the
    // store really holds and adds no request to the ones being counted.
    QList<QJsonObject> storedGroups()
    {
        return server.collection(backend::ProductEndpoints::groupCollection)->records(GroupsSession::kCafe);
    }

private Q_SLOTS:
    // When this check fails, Qt Test runs none of the test functions, so a backend that did not
    // start gives one failure instead of many.
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    // Qt Test calls this after each test function and each data row, also after a failed one, so
    // the next open() starts with s empty.
    void cleanup() { s.reset(); }

    // The JSON gives only "id" and "name". The other fields must come out as empty text or 0, not
    // as a parse error.
    void records()
    {
        QString error;
        const auto group = rec::fromJson<ProductGroupResponse>(
            QJsonDocument::fromJson(R"({"id": 3, "name": "Bánh ngọt"})").object(), &error);
        QVERIFY2(group, qPrintable(error));
        QCOMPARE(group->description, QString());
        QCOMPARE(group->productCount, 0);
        QCOMPARE(group->createTime, QString());
        QCOMPARE(group->updateTime, QString());
        // Compared as bytes because the key order counts. A QJsonObject would write its keys
        // sorted, with "comId" before "id", so comparing parsed objects would not notice a changed
        // order.
        QCOMPARE(rec::toJsonText(*group),
            QByteArray(R"({"id":3,"comId":0,"name":"Bánh ngọt","description":"","productCount":0,)"
                       R"("createTime":"","updateTime":""})"));
        const ProductGroups model = group->convertProductGroupModel();
        QCOMPARE(model.id, std::optional<qint64>(3));
        QCOMPARE(model.name, QStringLiteral("Bánh ngọt"));

        // One request serves both bodies. Its id 4 is set, yet the create text must leave it out
        // and the update text must start with it.
        ProductGroupRequest request{4, 101, QStringLiteral("Bánh"), QString()};
        QCOMPARE(request.toJsonCreate(), QByteArray(R"({"comId":101,"name":"Bánh","description":""})"));
        QCOMPARE(request.toJsonUpdate(), QByteArray(R"({"id":4,"comId":101,"name":"Bánh","description":""})"));
        QCOMPARE(rec::toJsonText(DeleteProductGroupRequest{4, 101}), QByteArray(R"({"id":4,"comId":101})"));
    }

    void wire_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("sent");
        QTest::newRow("plain") << QStringLiteral("bánh") << QStringLiteral("bánh");
        QTest::newRow("surrounded by spaces") << QStringLiteral("  trà ") << QStringLiteral("trà");
        QTest::newRow("spaces only: every group") << QStringLiteral("   ") << QString();
    }

    // Drives the repository through a bare controller, so what goes over the wire is checked apart
    // from any trimming or permission check in the form and the list.
    void wire()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, sent);
        open();
        BaseGetxController owner;
        owner.onInit();
        ProductGroupRepository repository(&owner, AppInfor::instance());
        // Only the keyword is set. The page 0 and size 10 expected below are the defaults of the
        // request.
        BaseRequestList query;
        query.keyword = keyword;
        const auto page = finish(repository.getListProductGroup(query));
        QVERIFY(page);
        const auto asked = server.requestsTo(ProductGroupRepository::kPage);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().queryValue("keyword"), sent);
        QCOMPARE(asked.first().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(asked.first().queryValue("size"), QStringLiteral("10"));
        // Only the blank keyword has a known total: it filters nothing, so all 6 groups fit on the
        // first page of 10.
        if (sent.isEmpty())
            QCOMPARE(page->data.size(), 6);

        // The pickers' form of the same page.
        QVERIFY(finish(repository.getListProductGroupModel(query)));
        // The writes: the session's store whatever the request says, "id" only on an update.
        const auto created = finish(repository.createProductGroup({99, 7, QStringLiteral("Nước"), QString()}));
        // The id made here names the group in the update and the delete that follow, so the three
        // writes must run in this order and the answer must carry its data.
        QVERIFY(created && created->status);
        // The request was given id 99 and store 7. Neither may reach the body, which has store 101
        // and no "id".
        QCOMPARE(
            s->bodyOf(ProductGroupRepository::kCreate), QByteArray(R"({"comId":101,"name":"Nước","description":""})"));
        QVERIFY(finish(repository.editProductGroup({created->data->id, 7, QStringLiteral("Nước ép"), "Chai"})));
        QCOMPARE(s->bodyOf(ProductGroupRepository::kUpdate),
            QStringLiteral(R"({"id":%1,"comId":101,"name":"Nước ép","description":"Chai"})")
                .arg(created->data->id)
                .toUtf8());
        // Besides checking the body, this removes the group added above, which is why the full
        // list at the end counts 6 again.
        QVERIFY(finish(repository.deleteProductGroup({created->data->id, 7})));
        QCOMPARE(s->bodyOf(ProductGroupRepository::kDelete),
            QStringLiteral(R"({"id":%1,"comId":101})").arg(created->data->id).toUtf8());
        const auto one = finish(repository.getProductGroupById(2));
        QVERIFY(one && one->data);
        QCOMPARE(one->data->name, QStringLiteral("Trà & Trà sữa"));
        // The id is part of the path, so id 2 is looked up under kById followed by "2".
        QCOMPARE(server.requestsTo(ProductGroupRepository::kById + "2").size(), 1);
        const auto all = finish(repository.getListAllProductGroup());
        QVERIFY(all);
        QCOMPARE(all->data.size(), 6);
    }

    void formStart_data()
    {
        // The column is a QVariant so that the type of the argument reaches the form unchanged;
        // the rows differ in type as much as in value.
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<bool>("isCreate");
        QTest::addColumn<QString>("name");
        QTest::newRow("an id: the group in edit mode") << QVariant(qint64(4)) << false << QStringLiteral("Bánh ngọt");
        QTest::newRow("an int") << QVariant(4) << false << QStringLiteral("Bánh ngọt");
        // QVariant could convert the text "4" to a number. The form must not do so: a text
        // argument starts an empty create form and loads nothing.
        QTest::newRow("a text that looks like an id: a new group")
            << QVariant(QStringLiteral("4")) << true << QString();
        QTest::newRow("nothing: a new group") << QVariant() << true << QString();
    }

    void formStart()
    {
        QFETCH(QVariant, argument);
        QFETCH(bool, isCreate);
        QFETCH(QString, name);
        open();
        auto c = form(argument);
        // The load ends later than onInit(), so the fields are compared only once the overlay is
        // gone. A create form sends no request for a group.
        QTRY_VERIFY(!c->isLoadingOverlay());
        QCOMPARE(c->isCreate(), isCreate);
        QCOMPARE(c->nameText(), name);
        QCOMPARE(c->title(), isCreate ? QStringLiteral("Thêm nhóm sản phẩm") : QStringLiteral("Chỉnh sửa danh mục"));
        QCOMPARE(c->saveButtonText(), isCreate ? QStringLiteral("Thêm") : QStringLiteral("Lưu"));
        // All codes are granted here, so the answer depends only on whether there is a group to
        // delete.
        QCOMPARE(c->canDelete(), !isCreate);
        // An edit form asks for its group exactly once, and a create form does not ask at all.
        QCOMPARE(server.requestsTo(ProductGroupRepository::kById + "4").size(), isCreate ? 0 : 1);
        if (!isCreate)
            QCOMPARE(c->descriptionText(), QStringLiteral("Bánh tự làm mỗi sáng"));
    }

    void saveOnPhone_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("path");  // empty: nothing sent
        // A leading "+" or "-" gives the expected success flag of the snack bar and is not part of
        // the text. The refusal text has no sign, and an empty value means that no message is
        // compared.
        QTest::addColumn<QString>("shown"); // the dialog, or the snack bar with its colour
        QTest::addColumn<bool>("wentBack");

        const QString create = ProductGroupRepository::kCreate;
        const QString update = ProductGroupRepository::kUpdate;
        QTest::newRow("create, trimmed") << QVariant() << QStringLiteral("  Nước ngọt ") << QStringLiteral(" Lon ")
                                         << kAllCodes << create << "+Thêm mới thành công" << true;
        QTest::newRow("create, blank name: the field says so")
            << QVariant() << QStringLiteral("   ") << QString() << kAllCodes << QString() << QString() << false;
        QTest::newRow("create without 0401: refused, nothing sent")
            << QVariant() << QStringLiteral("Nước ngọt") << QString() << QStringList{"0402", "0403"} << QString()
            << kRefused << false;
        // The form cannot know of the clash by itself, so the create is sent and the backend's
        // refusal decides. That is why this row has a path although nothing is stored.
        QTest::newRow("create, a name the store has: the form stays")
            << QVariant() << QStringLiteral("cà phê") << QString() << kAllCodes << create
            << "-Tên nhóm sản phẩm đã tồn tại" << false;
        QTest::newRow("update") << QVariant(qint64(4)) << QStringLiteral("Bánh") << QStringLiteral("Mới") << kAllCodes
                                << update << "+Cập nhật thành công" << true;
        QTest::newRow("update without 0403: refused, nothing sent")
            << QVariant(qint64(4)) << QStringLiteral("Bánh") << QString() << QStringList{"0401", "0402"} << QString()
            << kRefused << false;
    }

    // Runs one save from typing to outcome: permission, validation, the body sent, the message,
    // and then either the way back or a form left as it was.
    void saveOnPhone()
    {
        QFETCH(QVariant, argument);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QStringList, codes);
        QFETCH(QString, path);
        QFETCH(QString, shown);
        QFETCH(bool, wentBack);
        open(GroupsSession::kPhone, codes);
        // GIVEN the form opened from the list, as the phone opens it
        const int depth = Router::instance().depth();
        // The depth was taken before this push, so a save that goes back ends at that depth and
        // one that stays ends one deeper. Without the push there would be no form route for the
        // save to leave.
        Router::instance().push(ProductGroupCtrl::kDetailRoute, argument);
        auto c = form(argument);
        QTRY_VERIFY(!c->isLoadingOverlay());
        // Taken after the load and before the save, so that a refused save can be shown to change
        // no record at all, not just to keep their number.
        const QList<QJsonObject> before = storedGroups();
        // WHEN the user types and saves
        c->setNameText(name);
        c->setDescriptionText(description);
        finish(c->save());
        // THEN
        QCOMPARE(s->sentTo(ProductGroupRepository::kCreate) + s->sentTo(ProductGroupRepository::kUpdate),
            path.isEmpty() ? 0 : 1);
        // The count above shows that one write went out; reading the name from the expected path
        // shows that it was the right kind. "  Nước ngọt " is typed and "Nước ngọt" is sent.
        if (!path.isEmpty())
            QCOMPARE(QJsonDocument::fromJson(s->bodyOf(path)).object().value("name").toString(), name.trimmed());
        // For a snack bar the sign is split off: "+Cập nhật thành công" becomes the text "Cập nhật
        // thành công" with true, and a "-" gives false.
        if (shown == kRefused)
            QCOMPARE(dialogs().value(0), kRefused);
        else if (!shown.isEmpty())
            QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>(shown.mid(1), shown.startsWith('+'))));
        // A name of spaces counts as empty after trimming. The row expects no request, and the
        // error appears at the field.
        if (name.trimmed().isEmpty())
            QCOMPARE(c->nameError(), QStringLiteral("Tên danh mục không được để trống!"));
        QCOMPARE(Router::instance().depth(), wentBack ? depth : depth + 1);
        if (!wentBack) {
            // Refused or unsent: the form keeps its input and its mode, the store its groups.
            QCOMPARE(c->nameText(), name);
            // In this table a valid argument is an id, so its absence stands for create mode. A
            // refused save must not switch the mode.
            QCOMPARE(c->isCreate(), !argument.isValid());
            QCOMPARE(storedGroups(), before);
        } else {
            const QJsonObject body = QJsonDocument::fromJson(s->bodyOf(path)).object();
            QCOMPARE(body.value("description").toString(), description.trimmed());
            // Guards the choice between the two bodies: an update has to name its group, and a
            // create must not carry an id.
            QCOMPARE(body.contains("id"), argument.isValid());
        }
    }

    // On the desktop, list and form live side by side: the list fills the pane, and the pane's
    // groupsChanged signal goes with the list's reload. No route is pushed, so success shows in
    // the emptied pane.
    void desktopPaneEmptiesItselfAndTheListReloads()
    {
        open(GroupsSession::kDesktop);
        // Built without an argument, so the pane starts as an empty create form until the list
        // hands it a group.
        ClosingPtr<ProductGroupDetailCtrlImp> pane(new ProductGroupDetailCtrlImp());
        pane->onInit();
        // The list receives a plain pointer to the pane, so the pane must outlive it. The registry
        // holds the list, and the returned pointer is only for use here.
        auto *list = Registry::instance().put<ProductGroupCtrl>(makeShared<ProductGroupCtrlImp>(pane.get()));
        list->onInit();
        QTRY_COMPARE(list->groups().size(), 6);
        // Counts one signal for each successful save: 1 after the update, 2 after the create.
        QSignalSpy changed(pane.get(), &ProductGroupDetailCtrl::groupsChanged);

        // A tap fills the pane; a save leaves an empty create form and the list shows the change.
        list->gotoProductGroupDetail(4);
        // The tap only starts the load. Typing before it has ended could be overwritten by the
        // loaded name.
        QTRY_COMPARE(pane->nameText(), QStringLiteral("Bánh ngọt"));
        QVERIFY(!pane->isCreate());
        pane->setNameText(QStringLiteral("Bánh kem"));
        finish(pane->save());
        QVERIFY(pane->isCreate());
        QCOMPARE(pane->nameText(), QString());
        QCOMPARE(pane->title(), QStringLiteral("Thêm nhóm sản phẩm"));
        // Index 3 is the fourth row, where the renamed group keeps its place. value() gives empty
        // text instead of failing while the list is shorter during a reload.
        QTRY_COMPARE(namesOf(list->groups()).value(3), QStringLiteral("Bánh kem"));
        QCOMPARE(changed.size(), 1);

        // The quick add's sheet closes after its create.
        const quint64 sheet = 77;
        // The number is arbitrary, and no sheet is opened under it here. Setting it is enough to
        // put the pane in sheet mode, and the save must end that mode.
        pane->setSheetId(sheet);
        QVERIFY(pane->isBottomSheet());
        pane->setNameText(QStringLiteral("Nước ngọt"));
        finish(pane->save());
        QVERIFY(!pane->isBottomSheet());
        QTRY_COMPARE(list->groups().size(), 7);
        QCOMPARE(changed.size(), 2);
        // Takes the list out of the registry before the pane goes out of scope, because the list
        // was given a pointer to it.
        Registry::instance().remove<ProductGroupCtrl>();
    }

    void aGroupThatFailsToLoadIsNeverSaved_data()
    {
        // The column holds an int so that one table can mix a proper answer saying no with faults
        // of the connection or the content. The test turns only values of 0 and above back into a
        // Fault.
        QTest::addColumn<int>("fault"); // backend::Fault, or -1: a refusal
        QTest::newRow("refused") << -1;
        QTest::newRow("no answer") << int(backend::Fault::DropConnection);
        QTest::newRow("unreadable") << int(backend::Fault::MalformedJson);
    }

    // A form whose load failed has empty fields but still stands for group 4. Treating it as new
    // would add a second group, and saving it would overwrite the real one with blanks.
    void aGroupThatFailsToLoadIsNeverSaved()
    {
        QFETCH(int, fault);
        open();
        backend::Script script = backend::Script::on("GET", ProductGroupRepository::kById + "4");
        if (fault < 0)
            script.json(QByteArray(R"({"status": false, "reason": "Không tìm thấy nhóm sản phẩm", "message": []})"));
        else
            script.fault(backend::Fault(fault));
        // always() keeps the failure in place for repeated requests, and the id is kept so that
        // the script can be removed before the retry.
        const int scriptId = server.addScript(script.always());
        const int depth = Router::instance().depth();
        Router::instance().push(ProductGroupCtrl::kDetailRoute, qint64(4));
        auto c = form(qint64(4));
        QTRY_VERIFY(c->loadFailed());
        QVERIFY(!c->isLoadingOverlay());
        // The form stays in edit mode although it has no group. Falling back to create mode would
        // let the save below through as a new group.
        QVERIFY(!c->isCreate());
        // The code for deleting is granted, so it is the missing group that rules the delete out.
        QVERIFY(!c->canDelete());
        // Only the refusal carries a reason of its own, and it is shown word for word. The other
        // two rows leave the message unchecked.
        if (fault < 0)
            QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>("Không tìm thấy nhóm sản phẩm", false)));
        // The user types a name anyway: nothing is created in the group's place, nothing blanked.
        const int dialogsBefore = countShown("dialog");
        // With a name filled in, the check for a blank name cannot be what stops the save; the
        // failed load must stop it.
        c->setNameText(QStringLiteral("Bánh"));
        finish(c->save());
        c->deleteProductGroup();
        QCOMPARE(s->sentTo(ProductGroupRepository::kCreate), 0);
        QCOMPARE(s->sentTo(ProductGroupRepository::kUpdate), 0);
        QCOMPARE(countShown("dialog"), dialogsBefore); // no question to delete it either
        QCOMPARE(Router::instance().depth(), depth + 1);
        // A retry that reads it makes the form whole again.
        server.removeScript(scriptId);
        // Runs only after the script is removed, since the same request would fail again. The
        // loaded name replaces the "Bánh" typed in the meantime.
        c->reload();
        QTRY_VERIFY(!c->loadFailed() && c->productGroup().has_value());
        QCOMPARE(c->nameText(), QStringLiteral("Bánh ngọt"));
        // The save works again after the reload and sends its one update even though no field was
        // edited.
        finish(c->save());
        QCOMPARE(s->sentTo(ProductGroupRepository::kUpdate), 1);
    }

    void deleting_data()
    {
        QTest::addColumn<QString>("button"); // the dialog's button pressed
        QTest::addColumn<bool>("inUse");     // a script refuses it
        QTest::newRow("confirmed") << QStringLiteral("confirm") << false;
        QTest::newRow("cancelled: nothing sent") << QStringLiteral("cancel") << false;
        QTest::newRow("refused: the form keeps the group") << QStringLiteral("confirm") << true;
    }

    // Deleting takes two steps: the call only asks the question, and the request goes out when the
    // dialog is confirmed.
    void deleting()
    {
        QFETCH(QString, button);
        QFETCH(bool, inUse);
        open();
        // Lets the request reach the backend and come back refused, which sets this row apart from
        // the cancelled one, where nothing is sent.
        if (inUse)
            server.addScript(backend::Script::on("POST", ProductGroupRepository::kDelete)
                                 .json(QByteArray(R"({"status": false, "reason": "Nhóm đang được dùng"})")));
        const int depth = Router::instance().depth();
        Router::instance().push(ProductGroupCtrl::kDetailRoute, qint64(4));
        auto c = form(qint64(4));
        // Waits for the group itself: canDelete() is false until it has loaded, and a delete
        // before that would not ask.
        QTRY_VERIFY(c->canDelete());
        c->deleteProductGroup();
        QCOMPARE(dialogs().value(0), QStringLiteral("Bạn có muốn xoá danh mục này không?"));
        QVERIFY(pressDialogButton(button));
        QTRY_VERIFY(!c->isLoadingOverlay());
        const bool sent = button == QLatin1String("confirm");
        QCOMPARE(s->sentTo(ProductGroupRepository::kDelete), sent ? 1 : 0);
        // Sent and gone differ in the refused row: one request went out, yet the route stays and
        // all 6 groups remain. Only a confirmed and accepted delete leaves 5.
        const bool gone = sent && !inUse;
        QCOMPARE(Router::instance().depth(), gone ? depth : depth + 1);
        QCOMPARE(storedGroups().size(), gone ? 5 : 6);
        if (gone)
            QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>("productDetail_deleteSuccess", true)));
        if (inUse) {
            QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>("Nhóm đang được dùng", false)));
            QCOMPARE(c->nameText(), QStringLiteral("Bánh ngọt"));
            QVERIFY(!c->isCreate());
        }
    }

    void deleteNeedsItsCode()
    {
        open(GroupsSession::kPhone, {"0401", "0402", "0403"});
        auto c = form(qint64(4));
        // The group must be there first. Otherwise canDelete() would be false for lack of a group
        // and would say nothing about the missing code.
        QTRY_VERIFY(c->productGroup().has_value());
        QVERIFY(!c->canDelete());
        // Called although canDelete() is false, to show that the method checks the code itself:
        // the first dialog is the refusal, not the question.
        c->deleteProductGroup();
        QCOMPARE(dialogs().value(0), kRefused);
        QCOMPARE(s->sentTo(ProductGroupRepository::kDelete), 0);
    }

    void listPaging()
    {
        open();
        ClosingPtr<ProductGroupCtrlImp> list(new ProductGroupCtrlImp());
        // Checks the model's signals and indexes at each change and reports a breach as a test
        // failure. It is attached before onInit() so that it sees the first load too.
        QAbstractItemModelTester tester(list->groupsModel());
        list->onInit();
        QTRY_COMPARE(list->groups().size(), 6);
        QVERIFY(!list->isLoading());
        QCOMPARE(list->countText(list->groups().first().productCount), QStringLiteral("12 sản phẩm có sẵn"));
        // The text for an empty list depends on the search: without one it speaks of product
        // groups, and with one, as further down, of search results.
        QCOMPARE(list->emptyText(), QStringLiteral("Không tìm thấy nhóm sản phẩm"));

        // A search starts again at page 0 with the text, trimmed on the wire.
        list->functionSearch(QStringLiteral(" tra "));
        QTRY_COMPARE(namesOf(list->groups()), QStringList{"Trà & Trà sữa"});
        QCOMPARE(server.requestsTo(ProductGroupRepository::kPage).last().queryValue("keyword"), QStringLiteral("tra"));
        list->functionSearch(QStringLiteral("không có"));
        QTRY_COMPARE(list->groups().size(), 0);
        QCOMPARE(list->emptyText(), QStringLiteral("Không có kết quả tìm kiếm"));
        list->functionSearch(QString());
        QTRY_COMPARE(list->groups().size(), 6);

        // Load-more after the last page appends nothing, keeps the list and gives its page back.
        const int asked = s->sentTo(ProductGroupRepository::kPage);
        list->onLoadMore();
        // The 6 groups do not fill a page of 10, yet the request still goes out; the list learns
        // from the empty answer that there is no more.
        QTRY_COMPARE(s->sentTo(ProductGroupRepository::kPage), asked + 1);
        // Waited for, because the request is counted before its answer is handled. A page left at
        // 1 would make the next load-more ask for page 2 and skip a page.
        QTRY_COMPARE(list->page, 0);
        QCOMPARE(list->groups().size(), 6);

        // Ten more groups: the second page is appended.
        for (int i = 0; i < 10; ++i)
            server.collection(backend::ProductEndpoints::groupCollection)
                ->insert(QJsonObject{{"comId", 101}, {"name", QStringLiteral("Nhóm %1").arg(i)}});
        // Sets the flag by hand, as the pull gesture would; the list has to clear it when the page
        // arrives.
        list->setRefreshing(true);
        list->onRefresh();
        // The store now has 6 + 10 = 16 groups. The refresh replaces the list with the first 10,
        // and the load-more adds the other 6 as page 1.
        QTRY_COMPARE(list->groups().size(), 10);
        QVERIFY(!list->isRefreshing());
        list->onLoadMore();
        QTRY_COMPARE(list->groups().size(), 16);
        QCOMPARE(list->page, 1);
    }

    void unansweredPagesEndTheirIndicators_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::newRow("refresh") << QStringLiteral("refresh");
        QTest::newRow("load-more") << QStringLiteral("loadMore");
        QTest::newRow("search") << QStringLiteral("search");
    }

    void unansweredPagesEndTheirIndicators()
    {
        QFETCH(QString, gesture);
        open();
        ClosingPtr<ProductGroupCtrlImp> list(new ProductGroupCtrlImp());
        list->onInit();
        QTRY_COMPARE(list->groups().size(), 6);
        const int asked = s->sentTo(ProductGroupRepository::kPage);
        // Added only after the first page has arrived, so there are 6 groups which the failed
        // request must not lose.
        const int scriptId = server.addScript(
            backend::Script::on("GET", ProductGroupRepository::kPage).fault(backend::Fault::DropConnection).always());
        // The two flags are set here as the view's gestures would set them. A search has no
        // gesture flag, and its loading state is covered by isLoading().
        if (gesture == QLatin1String("refresh")) {
            list->setRefreshing(true);
            list->onRefresh();
        } else if (gesture == QLatin1String("loadMore")) {
            list->setLoadingMore(true);
            list->onLoadMore();
        } else {
            list->functionSearch(QStringLiteral("bánh"));
        }
        // Waits for the request before looking at the indicators. They could be off simply because
        // the request had not started yet, and the next check would then prove nothing.
        QTRY_VERIFY(s->sentTo(ProductGroupRepository::kPage) > asked);
        QTRY_VERIFY(!list->isRefreshing() && !list->isLoadingMore() && !list->isLoading());
        // Even a failed search keeps the groups shown before it, and a failed load-more falls back
        // to page 0 so that the same page can be asked for again.
        QCOMPARE(list->groups().size(), 6);
        QCOMPARE(list->page, 0);
        server.removeScript(scriptId);
    }

    void openingTheForm_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("opens");
        QTest::newRow("with 0402") << kAllCodes << true;
        QTest::newRow("without 0402: refused") << QStringList{"0401", "0403", "0404"} << false;
    }

    void openingTheForm()
    {
        QFETCH(QStringList, codes);
        QFETCH(bool, opens);
        open(GroupsSession::kPhone, codes);
        ClosingPtr<ProductGroupCtrlImp> list(new ProductGroupCtrlImp());
        list->onInit();
        QTRY_COMPARE(list->groups().size(), 6);
        // Remembered so that a refusal can be shown to leave the route untouched, whatever route
        // the session starts on.
        const QString before = Router::instance().currentRoute();
        list->gotoProductGroupDetail(qint64(3));
        QCOMPARE(Router::instance().currentRoute(), opens ? ProductGroupCtrl::kDetailRoute : before);
        if (!opens) {
            QCOMPARE(dialogs().value(0), kRefused);
            return;
        }
        // The id travels as a qint64, a type the form accepts as an id; as text it would open an
        // empty create form.
        QCOMPARE(Router::instance().top()->arguments(), QVariant(qint64(3)));
        const int pages = s->sentTo(ProductGroupRepository::kPage);
        // Back without a save: no reload.
        Router::instance().back();
        // That something does not happen cannot be polled for, so the test gives an unwanted
        // reload 50 ms to show itself before counting.
        QTest::qWait(50);
        QCOMPARE(s->sentTo(ProductGroupRepository::kPage), pages);
        // A save comes back with its text: the first page again.
        list->gotoProductGroupDetail();
        // Without an id the route carries an invalid QVariant, which the form reads as a new
        // group.
        QVERIFY(!Router::instance().top()->arguments().isValid());
        auto c = form();
        c->setNameText(QStringLiteral("Nước ngọt"));
        // The save pops the route pushed above, and that return is what tells the list to reload:
        // 6 + 1 = 7 groups, with exactly one more page request.
        finish(c->save());
        QTRY_COMPARE(list->groups().size(), 7);
        QCOMPARE(s->sentTo(ProductGroupRepository::kPage), pages + 1);
    }
};

// Supplies main() with the application object and event loop that the waits need. The .moc include
// below is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestProductGroupCtrl)
#include "tst_productgroupctrl.moc"
