// Topping groups over the stand-in: what the repository sends (the create body without "id", the
// update body ending with it, "products": [] for a group without products, the trimmed keyword),
// the form (its start from the route's argument, the save behind "0401"/"0403" and the delete behind
// "0404", a refused save keeping the form, the phone going back and the desktop pane emptying
// itself, a group that fails to load never saved as a new one nor without its products), the sheet
// of topping products (ticks from the group's products, unselect-all limited to the loaded rows,
// "Xong" as the only way the choice reaches the form) and the paged list.
#include "toppinggroup/producttoppingctrlimp.h"
#include "toppinggroup/producttoppingdetailctrlimp.h"
#include "toppinggroup/producttoppingrepository.h"

#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "productendpoints.h"
#include "repository/productrepository.h"
#include "script.h"
#include "utils/basicfunction.h"

#include "groupstestsession.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace qorv;
using namespace qorv::product;
using namespace qorv::test;

namespace {
// Serves as the expected dialog text and, in submitOnPhone(), as the marker in the "shown" column
// that selects the dialog check instead of the snack bar check.
const QString kRefused = BasicFunction::kRefusedMessage;
const QStringList kAllCodes{QStringLiteral("0401"), QStringLiteral("0403"), QStringLiteral("0404")};

// Keeps the order of the rows, so a comparison with its result checks the order as well as the
// content.
template<class T> QStringList namesOf(const QList<T> &rows)
{
    QStringList out;
    for (const T &r : rows)
        out << r.name;
    return out;
}
} // namespace

// One back-end runs for the whole case, while each test opens its own session on it. Members are
// destroyed in reverse order, so the session declared after the server goes before it.
class TestToppingGroupCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<GroupsSession> s;

    // Starts the test's session and then grants the codes; a test passes a shorter list to have
    // one action refused. cleanup() has emptied `s` by this point, which matters because the
    // assignment builds the new session before it destroys an old one.
    void open(QSize layout = GroupsSession::kPhone, const QStringList &codes = kAllCodes)
    {
        s = std::make_unique<GroupsSession>(server, layout);
        StoreTestSession::grant(codes);
    }

    // Builds the controller and runs onInit() by hand, as no route does it here. With a group id
    // the load may still be running on return, so callers wait for the overlay, isLoaded() or
    // loadFailed() before they check the fields.
    ClosingPtr<ProductToppingDetailCtrlImp> form(const QVariant &argument = {})
    {
        ClosingPtr<ProductToppingDetailCtrlImp> c(new ProductToppingDetailCtrlImp(argument));
        c->onInit();
        return c;
    }

    // Reads the back-end's own records rather than the controller's copy, so a check on it shows
    // what was really stored.
    QList<QJsonObject> storedGroups()
    {
        return server.collection(backend::ProductEndpoints::toppingGroupCollection)->records(GroupsSession::kCafe);
    }

    /// The stored group named `name`: its topping product units.
    QJsonArray storedToppings(const QString &name)
    {
        for (const QJsonObject &g : storedGroups()) {
            if (g.value("name").toString() == name)
                return g.value("toppingIds").toArray();
        }
        // An unknown name gives the same empty array as a group without products, so a count of 0
        // does not by itself show that the group exists.
        return {};
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    // Qt Test runs this after each data row too, also when a check has failed, so a session never
    // reaches the next row.
    void cleanup() { s.reset(); }

    // The bodies are compared byte for byte, so the order of the keys counts: "id" must come after
    // "products", and a create has no "id" at all.
    void bodies_data()
    {
        QTest::addColumn<QList<ToppingGroupProduct>>("products");
        QTest::addColumn<QByteArray>("create");
        QTest::addColumn<QByteArray>("update");
        QTest::newRow("no products: an empty list in both")
            << QList<ToppingGroupProduct>()
            << QByteArray(R"({"comId":101,"name":"Thạch","requiredOptional":true,"products":[]})")
            << QByteArray(R"({"comId":101,"name":"Thạch","requiredOptional":true,"products":[],"id":3})");
        // Unit 52 stands before 48 on purpose of the check: a body sorted by id would come out as
        // 48, 52 and fail.
        QTest::newRow("two products, in the form's order")
            << QList<ToppingGroupProduct>{{52, QStringLiteral("Shot espresso")}, {48, QStringLiteral("Thạch đào")}}
            << QByteArray(R"({"comId":101,"name":"Thạch","requiredOptional":true,"products":)"
                          R"([{"id":52,"name":"Shot espresso"},{"id":48,"name":"Thạch đào"}]})")
            << QByteArray(R"({"comId":101,"name":"Thạch","requiredOptional":true,"products":)"
                          R"([{"id":52,"name":"Shot espresso"},{"id":48,"name":"Thạch đào"}],"id":3})");
    }

    // One request goes through three states: no id for the create, id 3 for the update, then the
    // id cleared again for the update that must not leave the device.
    void bodies()
    {
        QFETCH(QList<ToppingGroupProduct>, products);
        QFETCH(QByteArray, create);
        QFETCH(QByteArray, update);
        open();
        BaseGetxController owner;
        owner.onInit();
        ProductToppingRepository repository(&owner, AppInfor::instance());
        // The request carries store 7 while both expected bodies say 101, which is how the
        // override becomes visible.
        ToppingGroupModelRequest request{7, QStringLiteral("Thạch"), true, products, std::nullopt};
        // The store is the session's whatever the request says.
        QVERIFY(finish(repository.createToppingGroup(request)));
        QCOMPARE(s->bodyOf(ProductToppingRepository::kCreate), create);
        request.id = 3;
        QVERIFY(finish(repository.editToppingGroup(request)));
        QCOMPARE(s->bodyOf(ProductToppingRepository::kUpdate), update);
        // No id: an update is not sent at all.
        request.id.reset();
        QVERIFY(!finish(repository.editToppingGroup(request)));
        // The count is still 1 from the update with id 3, so the call without an id added nothing.
        QCOMPARE(s->sentTo(ProductToppingRepository::kUpdate), 1);
    }

    void reads()
    {
        open();
        BaseGetxController owner;
        owner.onInit();
        ProductToppingRepository repository(&owner, AppInfor::instance());
        ToppingGroupGetAllRequest query;
        // Store 9 and the spaces around the keyword are there to be replaced: the query that
        // arrives has store 101 and "trân châu".
        query.comId = 9;
        query.keyword = QStringLiteral(" trân châu ");
        const auto page = finish(repository.getListToppingWithPaging(query));
        QVERIFY(page);
        QCOMPARE(namesOf(page->data), QStringList{"Chọn trân châu"});
        const auto sent = server.requestsTo(ProductToppingRepository::kPage).first();
        QCOMPARE(sent.queryValue("comId"), QStringLiteral("101"));
        QCOMPARE(sent.queryValue("keyword"), QStringLiteral("trân châu"));
        // The test never set a size, so the 10 comes from the code under test.
        QCOMPARE(sent.queryValue("size"), QStringLiteral("10"));

        const auto group = finish(repository.getToppingGroupById(1));
        // QVERIFY leaves the test when it fails, which keeps the lines below from dereferencing an
        // empty result.
        QVERIFY(group && group->data);
        QCOMPARE(group->data->name, std::optional<QString>(QStringLiteral("Chọn trân châu")));
        QCOMPARE(group->data->requiredOptional, std::optional<bool>(true));
        QCOMPARE(namesOf(group->data->products), (QStringList{"Trân châu đen", "Trân châu trắng", "Thạch cà phê"}));
        // The links are a list of their own: this group offers 3 topping products and is linked to
        // 5 products.
        QCOMPARE(group->data->productLinks.size(), 5);
        // The text holds neither the products nor the links although both were just loaded, so
        // this record cannot stand in for an update body, which needs "products".
        QCOMPARE(
            rec::toJsonText(*group->data), QByteArray(R"({"id":1,"name":"Chọn trân châu","requiredOptional":true})"));

        // A delete goes out as a PUT to an address built from the group's id.
        QVERIFY(finish(repository.deleteToppingGroup(3)));
        QCOMPARE(
            server.requestsTo(ProductToppingRepository::urlDeleteToppingGroup(3)).first().method, QByteArray("PUT"));

        // A row lacking a required key makes its whole page unreadable.
        server.addScript(backend::Script::on("GET", ProductToppingRepository::kPage)
                             .json(QByteArray(R"({"status": true, "count": 1, "data": [{"id": 1, "name": "A"}]})")));
        QVERIFY(!finish(repository.getListToppingWithPaging({})));
    }

    // The type of the argument decides the mode, not whether it could be read as a number: qint64
    // 1 opens group 1, while the text "1" starts a new group.
    void formStart_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<bool>("isCreate");
        QTest::addColumn<QString>("productsTitle");
        QTest::addColumn<int>("links");
        // The "(3)" counts the topping products and the 5 counts the links. A form without
        // products has no number in its title.
        QTest::newRow("an id: the group in edit mode")
            << QVariant(qint64(1)) << false << QStringLiteral("Danh sách sản phẩm bán kèm (3)") << 5;
        QTest::newRow("a text: a new group")
            << QVariant(QStringLiteral("1")) << true << QStringLiteral("Danh sách sản phẩm bán kèm") << 0;
        QTest::newRow("nothing: a new group")
            << QVariant() << true << QStringLiteral("Danh sách sản phẩm bán kèm") << 0;
    }

    void formStart()
    {
        QFETCH(QVariant, argument);
        QFETCH(bool, isCreate);
        QFETCH(QString, productsTitle);
        QFETCH(int, links);
        open();
        auto c = form(argument);
        // The group arrives asynchronously; without this wait the checks below could run against a
        // form that is not filled yet.
        QTRY_VERIFY(!c->isLoadingOverlay());
        QCOMPARE(c->isCreate(), isCreate);
        QCOMPARE(c->title(), isCreate ? QStringLiteral("Tạo nhóm bán kèm") : QStringLiteral("Sửa nhóm bán kèm"));
        QCOMPARE(c->saveButtonText(), isCreate ? QStringLiteral("Thêm") : QStringLiteral("Cập nhật"));
        QCOMPARE(c->productsTitle(), productsTitle);
        QCOMPARE(c->productLinks().size(), links);
        // This holds because group 1 is stored as required and a new form starts as not required;
        // another group id in the data could break it.
        QCOMPARE(c->isRequired(), !isCreate);
        QCOMPARE(c->nameText(), isCreate ? QString() : QStringLiteral("Chọn trân châu"));
        // A new form has an empty name and yet no error: the message waits for typing or for a
        // save.
        QCOMPARE(c->nameError(), QString());
        // open() granted all three codes here, so the mode alone makes the difference.
        QCOMPARE(c->canDelete(), !isCreate);
        QCOMPARE(c->linksEmptyText(), QStringLiteral("Không có sản phẩm liên kết"));
    }

    // The name is checked both while it is typed and on save. Blanks raise the error at once, 60
    // characters are cut to 50 and clear it, and a save with an empty name raises it again before
    // anything is sent.
    void nameField()
    {
        open();
        auto c = form();
        c->setNameText(QStringLiteral("  "));
        QCOMPARE(c->nameError(), QStringLiteral("Tên nhóm bán kèm không được để trống!"));
        c->setNameText(QString(60, QLatin1Char('x')));
        QCOMPARE(c->nameText().size(), 50);
        QCOMPARE(c->nameError(), QString());
        c->setNameText(QString());
        finish(c->submit());
        QCOMPARE(c->nameError(), QStringLiteral("Tên nhóm bán kèm không được để trống!"));
        QCOMPARE(s->sentTo(ProductToppingRepository::kCreate), 0);
    }

    // The first character of a snack bar text in "shown" is the expected flag, '+' for true and
    // '-' for false, and the test cuts it off before comparing. kRefused has no such prefix and is
    // matched whole.
    void submitOnPhone_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("path");  // empty: nothing sent
        QTest::addColumn<QString>("shown"); // the dialog, or the snack bar with its colour
        QTest::addColumn<bool>("wentBack");

        const QString create = ProductToppingRepository::kCreate;
        const QString update = ProductToppingRepository::kUpdate;
        QTest::newRow("create, trimmed") << QVariant() << QStringLiteral(" Thạch ") << kAllCodes << create
                                         << "+Thêm mới thành công" << true;
        QTest::newRow("create without 0401: refused, nothing sent")
            << QVariant() << QStringLiteral("Thạch") << QStringList{"0403", "0404"} << QString() << kRefused << false;
        // The store has "Kem & shot", so the name clash ignores case. The path is not empty
        // because this refusal comes from the back-end, after the request was sent.
        QTest::newRow("create, a name the store has: the form stays")
            << QVariant() << QStringLiteral("kem & SHOT") << kAllCodes << create << "-Tên nhóm bán kèm đã tồn tại"
            << false;
        // Trimmed, this is the name group 2 already has: keeping its own name must not count as a
        // clash.
        QTest::newRow("update") << QVariant(qint64(2)) << QStringLiteral("Topping thêm ") << kAllCodes << update
                                << "+Cập nhật thành công" << true;
        QTest::newRow("update without 0403: refused, nothing sent")
            << QVariant(qint64(2)) << QStringLiteral("Topping") << QStringList{"0401", "0404"} << QString() << kRefused
            << false;
    }

    void submitOnPhone()
    {
        QFETCH(QVariant, argument);
        QFETCH(QString, name);
        QFETCH(QStringList, codes);
        QFETCH(QString, path);
        QFETCH(QString, shown);
        QFETCH(bool, wentBack);
        open(GroupsSession::kPhone, codes);
        // Taken before the push, so a save that goes back ends at this depth and a form that stays
        // is one deeper. The form is built by hand, so the test has to push the route that the
        // save then leaves.
        const int depth = Router::instance().depth();
        Router::instance().push(ProductToppingCtrl::kDetailRoute, argument);
        auto c = form(argument);
        QTRY_VERIFY(!c->isLoadingOverlay());
        // Taken after the load has ended, so any later difference comes from the save.
        const QList<QJsonObject> before = storedGroups();
        const int products = int(c->toppingProducts().size());
        c->setNameText(name);
        c->setRequired(true);
        finish(c->submit());
        // The sum shows that one request went out at most; which of the two it was is settled
        // below by reading the body sent to `path`.
        QCOMPARE(s->sentTo(ProductToppingRepository::kCreate) + s->sentTo(ProductToppingRepository::kUpdate),
            path.isEmpty() ? 0 : 1);
        if (shown == kRefused)
            QCOMPARE(dialogs().value(0), kRefused);
        else
            QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>(shown.mid(1), shown.startsWith('+'))));
        QCOMPARE(Router::instance().depth(), wentBack ? depth : depth + 1);
        if (!wentBack) {
            // A refused save must leave the form as it was, with the typed name, the mode and the
            // products, and must leave the stored groups unchanged.
            QCOMPARE(c->nameText(), name);
            QCOMPARE(c->isCreate(), !argument.isValid());
            QCOMPARE(int(c->toppingProducts().size()), products);
            QCOMPARE(storedGroups(), before);
            return;
        }
        const QJsonObject body = QJsonDocument::fromJson(s->bodyOf(path)).object();
        QCOMPARE(body.value("name").toString(), name.trimmed());
        QCOMPARE(body.value("requiredOptional").toBool(), true);
        // The products were not touched, so body and store must have as many as the form had: none
        // for a new group, those of group 2 for the update.
        QCOMPARE(body.value("products").toArray().size(), products);
        QCOMPARE(body.keys().contains("id"), argument.isValid());
        QCOMPARE(storedToppings(name.trimmed()).size(), products);
    }

    void theSheetChoosesTheProducts()
    {
        open();
        auto c = form(qint64(3)); // Kem cheese, Kem muối, Shot espresso
        QTRY_COMPARE(c->toppingProducts().size(), 3);
        // Checks the model's signals and indexes through all the searches and ticks below. It is
        // declared after the controller and is therefore destroyed before the model it watches.
        QAbstractItemModelTester tester(c->pickRowsModel());

        // GIVEN the sheet open: topping products only, those of the group ticked
        finish(c->openProductSheet());
        const auto asked = server.requestsTo(ProductRepository::kPage).last();
        QCOMPARE(asked.queryValue("isTopping"), QStringLiteral("true"));
        QCOMPARE(asked.queryValue("size"), QStringLiteral("10"));
        // All 8 topping products fit in the first page of 10, so the ticks can be checked without
        // loading more.
        QCOMPARE(c->pickRows().size(), 8);
        QStringList ticked;
        // The tick is read from the model, as a view would, and the name from the list behind it;
        // both use the same row number.
        for (int row = 0; row < c->pickRows().size(); ++row) {
            if (c->pickRowsModel()->get(row).value("selected").toBool())
                ticked << c->pickRows().at(row).name;
        }
        QCOMPARE(ticked, (QStringList{"Kem cheese", "Kem muối", "Shot espresso"}));
        QCOMPARE(namesOf(c->selectedProducts()), (QStringList{"Kem cheese", "Kem muối", "Shot espresso"}));

        // WHEN a search shows only the creams and "Bỏ chọn tất cả" is pressed
        c->functionSearch(QStringLiteral("kem"));
        // The search is answered later, so the rows must have changed before unselect-all runs;
        // otherwise it would clear all three products instead of the two creams.
        QTRY_COMPARE(namesOf(c->pickRows()), (QStringList{"Kem cheese", "Kem muối"}));
        c->funcUnselectAll();
        // THEN only the loaded rows lose their tick: the shot the search hides stays chosen
        QCOMPARE(namesOf(c->selectedProducts()), QStringList{"Shot espresso"});
        QVERIFY(!c->pickRowsModel()->get(0).value("selected").toBool());
        // A tick appends in the order of ticking.
        c->selectProduct(1);
        QCOMPARE(namesOf(c->selectedProducts()), (QStringList{"Shot espresso", "Kem muối"}));
        QVERIFY(c->pickRowsModel()->get(1).value("selected").toBool());
        // The group's products change only with "Xong".
        QCOMPARE(c->toppingProducts().size(), 3);
        // Moves the sheet's working choice into the form and leaves that choice empty; the next
        // opening fills it from the form again.
        c->mapFromBottomSheet();
        QCOMPARE(namesOf(c->toppingProducts()), (QStringList{"Shot espresso", "Kem muối"}));
        QCOMPARE(c->productsTitle(), QStringLiteral("Danh sách sản phẩm bán kèm (2)"));
        QVERIFY(c->selectedProducts().isEmpty());

        // Unticking and closing without "Xong" keeps the products.
        finish(c->openProductSheet());
        // Reopening drops the old search. The next line relies on it, since row 0 is "Trân châu
        // đen" only in the unfiltered list.
        QCOMPARE(c->searchText(), QString());
        c->selectProduct(0); // Trân châu đen: ticked, then left
        QCOMPARE(c->toppingProducts().size(), 2);

        // A chip's tap takes the product off the form only; the save stores it.
        c->removeToppingProduct(0);
        // Index 0 is a position in the form's own list, here the shot that was put first by
        // "Xong".
        QCOMPARE(namesOf(c->toppingProducts()), QStringList{"Kem muối"});
        QCOMPARE(storedToppings(QStringLiteral("Kem & shot")).size(), 3);
        finish(c->submit());
        QCOMPARE(storedToppings(QStringLiteral("Kem & shot")), QJsonArray{511});
    }

    // The page size follows the layout: 20 on a desktop against 10 on a phone.
    void sheetPagesOnADesktop()
    {
        open(GroupsSession::kDesktop);
        auto c = form();
        QCOMPARE(c->productRequest().size, 20);
        QCOMPARE(c->productRequest().isTopping, std::optional<bool>(true));
        finish(c->openProductSheet());
        QCOMPARE(server.requestsTo(ProductRepository::kPage).last().queryValue("size"), QStringLiteral("20"));
        // Load-more past the end keeps the rows and gives the page back.
        c->onLoadMore();
        // The page number is 0 before and after, so the second request is what proves that
        // load-more ran. The first page already had all 8 rows.
        QTRY_COMPARE(server.requestsTo(ProductRepository::kPage).size(), 2);
        QTRY_COMPARE(c->page, 0);
        QCOMPARE(c->pickRows().size(), 8);
    }

    void desktopPaneEmptiesItselfAndTheListReloads()
    {
        open(GroupsSession::kDesktop);
        // The pane comes first because the list is given its pointer; with a pane the list opens a
        // group in it instead of pushing a route.
        ClosingPtr<ProductToppingDetailCtrlImp> pane(new ProductToppingDetailCtrlImp());
        pane->onInit();
        auto *list = Registry::instance().put<ProductToppingCtrl>(makeShared<ProductToppingCtrlImp>(pane.get()));
        list->onInit();
        QTRY_COMPARE(list->groups().size(), 3);

        list->goToToppingGroupDetail(qint64(2));
        QTRY_COMPARE(pane->nameText(), QStringLiteral("Topping thêm"));
        QVERIFY(!pane->isCreate());
        QCOMPARE(pane->toppingProducts().size(), 4);
        pane->setNameText(QStringLiteral("Topping thêm 2"));
        finish(pane->submit());
        QVERIFY(pane->isCreate());
        QCOMPARE(pane->title(), QStringLiteral("Tạo nhóm bán kèm"));
        QCOMPARE(pane->nameText(), QString());
        QVERIFY(pane->toppingProducts().isEmpty());
        // value(1) gives an empty name when the list is short in the middle of a reload, where
        // at(1) would be out of range. The renamed group keeps its place.
        QTRY_COMPARE(namesOf(list->groups()).value(1), QStringLiteral("Topping thêm 2"));
        // The update kept the group's products.
        QCOMPARE(storedToppings(QStringLiteral("Topping thêm 2")).size(), 4);

        // "+": an empty create form; the quick add's sheet closes after its create.
        list->goToToppingGroupDetail();
        QVERIFY(pane->isCreate());
        // A sheet id turns the pane into the quick add's sheet; once the create is done,
        // isBottomSheet() must be false again.
        pane->setSheetId(5);
        pane->setNameText(QStringLiteral("Thạch"));
        finish(pane->submit());
        QVERIFY(!pane->isBottomSheet());
        QTRY_COMPARE(list->groups().size(), 4);
        QCOMPARE(s->bodyOf(ProductToppingRepository::kCreate),
            QByteArray(R"({"comId":101,"name":"Thạch","requiredOptional":false,"products":[]})"));

        // A delete empties the pane and the list loses the row.
        list->goToToppingGroupDetail(qint64(3));
        // canDelete() is false while the pane is in create mode, so this also waits until group 3
        // has loaded.
        QTRY_VERIFY(pane->canDelete());
        // This only puts the question; the request follows the press on "confirm". The list had
        // grown to 4 with the created group and is back at 3 afterwards.
        pane->deleteToppingGroup();
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QTRY_COMPARE(list->groups().size(), 3);
        QVERIFY(pane->isCreate());
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>("Xoá thành công", true)));
        // The list was given the pane's raw pointer, so it leaves the registry while the pane
        // still exists.
        Registry::instance().remove<ProductToppingCtrl>();
    }

    // The negative values are the test's own and must stay outside the range of backend::Fault: -1
    // is answered with status false and a reason, -2 with status true but null data.
    void aGroupThatFailsToLoadIsNeverSaved_data()
    {
        QTest::addColumn<int>("fault"); // backend::Fault, or -1: a refusal
        QTest::newRow("refused") << -1;
        QTest::newRow("no answer") << int(backend::Fault::DropConnection);
        QTest::newRow("a group without its products key") << -2;
    }

    void aGroupThatFailsToLoadIsNeverSaved()
    {
        QFETCH(int, fault);
        open();
        backend::Script script = backend::Script::on("GET", ProductToppingRepository::kById + "2");
        if (fault == -1)
            script.json(QByteArray(R"({"status": false, "reason": "Không tìm thấy nhóm bán kèm"})"));
        else if (fault == -2)
            script.json(QByteArray(R"({"status": true, "data": null})"));
        else
            script.fault(backend::Fault(fault));
        // always() keeps the failure in place until removeScript() below, after which reload()
        // reaches the real group.
        const int scriptId = server.addScript(script.always());
        auto c = form(qint64(2));
        QTRY_VERIFY(c->loadFailed());
        // Staying in edit mode after a failed load is what keeps a later save from creating a
        // second group.
        QVERIFY(!c->isCreate());
        QVERIFY(!c->canDelete());
        // Counted before the attempts, as the failed load may have shown a dialog itself. Neither
        // the save nor the delete may add one, so not even the delete question appears.
        const int dialogsBefore = countShown("dialog");
        // Typing a name and saving sends nothing: no new group in its place, no update without products.
        c->setNameText(QStringLiteral("Topping thêm"));
        finish(c->submit());
        c->deleteToppingGroup();
        QCOMPARE(s->sentTo(ProductToppingRepository::kCreate), 0);
        QCOMPARE(s->sentTo(ProductToppingRepository::kUpdate), 0);
        QCOMPARE(countShown("dialog"), dialogsBefore);
        QCOMPARE(storedToppings(QStringLiteral("Topping thêm")).size(), 4);
        server.removeScript(scriptId);
        c->reload();
        QTRY_VERIFY(c->isLoaded());
        QCOMPARE(c->toppingProducts().size(), 4);
        // The same form saves normally after the reload, and the 4 products are still stored, so
        // the update carried them.
        finish(c->submit());
        QCOMPARE(s->sentTo(ProductToppingRepository::kUpdate), 1);
        QCOMPARE(storedToppings(QStringLiteral("Topping thêm")).size(), 4);
    }

    // "refused" stands for a refusal by the back-end only; a missing code is expressed by the
    // empty button, as no question comes up to be answered.
    void deleting_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("button"); // empty: no question asked
        QTest::addColumn<bool>("refused");
        QTest::newRow("confirmed") << kAllCodes << QStringLiteral("confirm") << false;
        QTest::newRow("cancelled: nothing sent") << kAllCodes << QStringLiteral("cancel") << false;
        QTest::newRow("refused by the back-end: the page stays") << kAllCodes << QStringLiteral("confirm") << true;
        QTest::newRow("without 0404: refused, nothing asked") << QStringList{"0401", "0403"} << QString() << false;
    }

    void deleting()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, button);
        QFETCH(bool, refused);
        open(GroupsSession::kPhone, codes);
        if (refused)
            server.addScript(backend::Script::on("PUT", ProductToppingRepository::urlDeleteToppingGroup(3))
                                 .json(QByteArray(R"({"status": false, "reason": "Nhóm đang được dùng"})")));
        const int depth = Router::instance().depth();
        Router::instance().push(ProductToppingCtrl::kDetailRoute, qint64(3));
        auto c = form(qint64(3));
        QTRY_VERIFY(c->isLoaded());
        c->deleteToppingGroup();
        // Without the code the refusal takes the place of the question, so there is no button to
        // press.
        if (button.isEmpty()) {
            QCOMPARE(dialogs().value(0), kRefused);
        } else {
            QCOMPARE(dialogs().value(0), QStringLiteral("Bạn có chắc chắn muốn xoá nhóm bán kèm này không?"));
            QVERIFY(pressDialogButton(button));
        }
        QTRY_VERIFY(!c->isLoadingOverlay());
        // A request goes out in both "confirm" rows, but the group is gone only when the back-end
        // accepts: 3 stored groups become 2 and the page closes. In the other rows the count and
        // the depth stay.
        const bool sent = button == QLatin1String("confirm");
        QCOMPARE(server.requestsTo(ProductToppingRepository::urlDeleteToppingGroup(3)).size(), sent ? 1 : 0);
        const bool gone = sent && !refused;
        QCOMPARE(storedGroups().size(), gone ? 2 : 3);
        QCOMPARE(Router::instance().depth(), gone ? depth : depth + 1);
        if (refused) {
            // The snack bar shows the back-end's own reason, with the flag for a failure.
            QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>("Nhóm đang được dùng", false)));
            QCOMPARE(c->nameText(), QStringLiteral("Kem & shot"));
        }
    }

    void listPaging()
    {
        open();
        ClosingPtr<ProductToppingCtrlImp> list(new ProductToppingCtrlImp());
        QAbstractItemModelTester tester(list->groupsModel());
        list->onInit();
        QTRY_COMPARE(list->groups().size(), 3);
        QVERIFY(!list->isLoading());
        // A copy, so the reloads below cannot invalidate it.
        const ToppingGroupGetAllResponse second = list->groups().at(1);
        QCOMPARE(list->optionText(second.numberOption), QStringLiteral("4 bán kèm"));
        QCOMPARE(list->linkText(second.numberProductLink), QStringLiteral("9 liên kết"));
        QCOMPARE(list->emptyText(), QStringLiteral("Không có nhóm bán kèm nào"));

        // The space at the end must not spoil the match.
        list->functionSearch(QStringLiteral("kem "));
        QTRY_COMPARE(namesOf(list->groups()), QStringList{"Kem & shot"});
        list->functionSearch(QStringLiteral("không có"));
        QTRY_COMPARE(list->groups().size(), 0);
        // The empty text depends on the search: with a keyword it speaks of results, without one
        // it says the store has no groups.
        QCOMPARE(list->emptyText(), QStringLiteral("Không có kết quả tìm kiếm"));
        list->functionSearch(QString());
        QTRY_COMPARE(list->groups().size(), 3);

        // An unreadable page keeps the list and ends the indicators.
        server.addScript(backend::Script::on("GET", ProductToppingRepository::kPage)
                             .json(QByteArray(R"({"status": true, "data": [{"id": 9}]})")));
        // The indicator is switched on by hand, as nothing pulls the list here; otherwise the wait
        // for it to end would pass at once and prove nothing.
        list->setRefreshing(true);
        list->onRefresh();
        QTRY_VERIFY(!list->isRefreshing());
        QCOMPARE(list->groups().size(), 3);
        QVERIFY(!list->isLoading());
        // No answer at all: the same.
        const int scriptId = server.addScript(
            backend::Script::on("GET", ProductToppingRepository::kPage).fault(backend::Fault::DropConnection).always());
        list->setLoadingMore(true);
        list->onLoadMore();
        QTRY_VERIFY(!list->isLoadingMore());
        // A load-more that fails gives its page number back, so the next attempt asks for the same
        // page again.
        QCOMPARE(list->page, 0);
        QCOMPARE(list->groups().size(), 3);
        server.removeScript(scriptId);
    }

    void phoneListReloadsWhenTheFormCloses()
    {
        open();
        ClosingPtr<ProductToppingCtrlImp> list(new ProductToppingCtrlImp());
        list->onInit();
        QTRY_COMPARE(list->groups().size(), 3);
        const QString before = Router::instance().currentRoute();
        // This list has no pane, so the detail opens as a route, with the id as a qint64 because
        // the form takes other types for a new group.
        list->goToToppingGroupDetail(qint64(1));
        QCOMPARE(Router::instance().currentRoute(), ProductToppingCtrl::kDetailRoute);
        QCOMPARE(Router::instance().top()->arguments(), QVariant(qint64(1)));
        // Counted once the route is open, so the one extra page request can only come from its
        // closing. The form is left without a save, which shows that the reload does not depend on
        // one.
        const int pages = s->sentTo(ProductToppingRepository::kPage);
        // However it closes, the list reloads.
        Router::instance().back();
        QTRY_COMPARE(s->sentTo(ProductToppingRepository::kPage), pages + 1);
        QCOMPARE(Router::instance().currentRoute(), before);
    }
};

// Creates the application object whose event loop the waits above run on. The .moc include after
// it is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestToppingGroupCtrl)
#include "tst_toppinggroupctrl.moc"
