// The topping-group pages as an owner uses them, over the stand-in, at phone and desktop sizes:
// the list's cards and empty texts, the form's titles, tabs and buttons, what a save sends (the
// trimmed name, "products": [] for a group without products, "id" last on an update and none on a
// create), a blank name refused under the field, the sheet of topping products (unselect-all
// limited to the loaded rows, closing without "Xong" keeping the products, chips taking a product
// out), the phone going back with the list reloading, the desktop pane emptying itself, a cancelled
// delete sending nothing, the changes behind the product groups' codes, a group that fails to load
// shown as such, and the product form's quick add (a route on a phone, a sheet that closes after
// its create on a desktop). No QML warning is allowed.
#include "productdetail/productdetailctrlimp.h"
#include "toppinggroup/producttoppingctrlimp.h"
#include "toppinggroup/producttoppingdetailctrlimp.h"
#include "toppinggroup/producttoppingrepository.h"
#include "toppinggroup/toppinggroupsheet.h"

#include "image/networkimagecache.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "productendpoints.h"
#include "repository/productrepository.h"
#include "script.h"

#include "groupstestsession.h"
#include "pagesuite.h"
#include "uibusreader.h"

#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_ProductPlugin)

using namespace qorv;
using namespace qorv::product;
using namespace qorv::test;

namespace {
const QString kListPage = QStringLiteral("qrc:/Qorv/Product/qml/product/toppinggroup/ProductToppingPage.qml");
const QString kFormPage = QStringLiteral("qrc:/Qorv/Product/qml/product/toppinggroup/ProductToppingDetailPage.qml");
const QString kUnderPage = QStringLiteral("qrc:/Qorv/Shared/qml/components/QORVDivider.qml");
const QStringList kAllCodes{QStringLiteral("0401"), QStringLiteral("0403"), QStringLiteral("0404")};
const QString kNameField = QStringLiteral("toppingGroupForm_name");
const QString kSubmit = QStringLiteral("toppingGroupForm_submit");
} // namespace

class TestToppingGroupPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<GroupsSession> s;
    std::unique_ptr<PageHarness> ui;
    ClosingPtr<ProductToppingDetailCtrlImp> form;
    ClosingPtr<ProductToppingCtrlImp> list;

    /// The café's owner at `size` with every topping-group code.
    void enter(QSize size)
    {
        s = std::make_unique<GroupsSession>(server, size);
        StoreTestSession::grant(kAllCodes);
    }

    /// The form for `argument` (a group id, or nothing) drawn at `size`; on a phone the form's
    /// route is pushed first, so a save or a delete can go back.
    bool openForm(QSize size, const QVariant &argument = {}, ProductToppingDetailCtrlImp *pane = nullptr)
    {
        QVariantMap props;
        if (!pane) {
            if (size == kPhone) {
                Router::instance().push(ProductToppingCtrl::kDetailRoute, argument);
                props.insert(QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(Router::instance().top()));
            }
            form.reset(new ProductToppingDetailCtrlImp(argument));
            form->onInit();
            pane = form.get();
        }
        if (argument.isValid() && !QTest::qWaitFor([&] { return pane->isLoaded() || pane->loadFailed(); }, 5000))
            return false;
        props.insert(QStringLiteral("controller"), QVariant::fromValue<QObject *>(pane));
        return ui->open(kFormPage, props, size) != nullptr && ui->drawn();
    }

    bool openList(QSize size, ProductToppingDetailCtrlImp *pane = nullptr)
    {
        list.reset(new ProductToppingCtrlImp(pane));
        list->onInit();
        if (!QTest::qWaitFor([&] { return list->groups().size() == 3; }, 5000))
            return false;
        return ui->open(kListPage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(list.get())}}, size)
            != nullptr
            && ui->drawn();
    }

    bool sheetShown(const QString &name)
    {
        return QTest::qWaitFor([&] {
            QQuickItem *i = ui->item(name);
            return i && ui->isShown(name) && i->width() > 0;
        });
    }
    bool sheetGone(const QString &name)
    {
        return QTest::qWaitFor([&] { return !ui->isShown(name); });
    }

    [[nodiscard]] QStringList chips() const
    {
        QStringList out;
        for (int i = 0; ui->isShown(QStringLiteral("toppingProductChip_%1").arg(i)); ++i)
            out << ui->text(QStringLiteral("toppingProductChip_%1_text").arg(i));
        return out;
    }
    [[nodiscard]] bool ticked(int row) const
    {
        QQuickItem *r = ui->item(QStringLiteral("toppingProductSheetRow_%1").arg(row));
        return r && r->property("checked").toBool();
    }
    [[nodiscard]] int sheetRows() const
    {
        int n = 0;
        while (ui->isShown(QStringLiteral("toppingProductSheetRow_%1").arg(n)))
            ++n;
        return n;
    }
    [[nodiscard]] int writes() const
    {
        return s->sentTo(ProductToppingRepository::kCreate) + s->sentTo(ProductToppingRepository::kUpdate);
    }

    /// Opens the sheet of topping products from the form's products area and waits for its rows.
    bool openSheet(int rows)
    {
        if (!ui->tap(QStringLiteral("toppingProductsArea_title")) || !sheetShown(QStringLiteral("toppingProductSheet")))
            return false;
        const bool loaded = QTest::qWaitFor(
            [&] { return form->pickRows().size() == rows && ui->isShown(QStringLiteral("toppingProductSheetRow_0")); },
            5000);
        QTest::qWait(300); // the sheet's entrance ends before a row is tapped
        return loaded;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        QVERIFY(server.reset());
        beginPageTest(*ui);
    }
    void cleanup()
    {
        endPageTest(*ui);
        form.reset();
        list.reset();
        if (Registry::instance().find<ProductToppingCtrl>())
            Registry::instance().remove<ProductToppingCtrl>();
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // GIVEN the list WHEN it shows THEN each card has its name and its two counts; a search with
    // no result says so, and a store without groups says it has none.
    void theListShowsItsCards_data() { addPhoneAndDesktopRows(); }
    void theListShowsItsCards()
    {
        QFETCH(QSize, size);
        enter(size);
        QVERIFY(openList(size));
        QCOMPARE(ui->text(QStringLiteral("toppingGroupCard_1_name")), QStringLiteral("Topping thêm"));
        QCOMPARE(ui->text(QStringLiteral("toppingGroupCard_1_options_text")), QStringLiteral("4 bán kèm"));
        QCOMPARE(ui->text(QStringLiteral("toppingGroupCard_1_links_text")), QStringLiteral("9 liên kết"));
        QVERIFY(!ui->isShown(QStringLiteral("productToppingPage_empty")));

        QVERIFY(ui->type(QStringLiteral("productToppingPage_search"), QStringLiteral("không có")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("productToppingPage_empty")));
        QCOMPARE(ui->item(QStringLiteral("productToppingPage_empty"))->property("message").toString(),
            QStringLiteral("Không có kết quả tìm kiếm"));
        QCOMPARE(server.requestsTo(ProductToppingRepository::kPage).last().queryValue("keyword"),
            QStringLiteral("không có"));

        // A store without groups.
        ui->close();
        server.addScript(backend::Script::on("GET", ProductToppingRepository::kPage)
                             .json(QByteArray(R"({"status": true, "count": 0, "data": []})"))
                             .always());
        list.reset(new ProductToppingCtrlImp());
        list->onInit();
        QTRY_VERIFY(!list->isLoading() && !list->isLoadingOverlay());
        QVERIFY(
            ui->open(kListPage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(list.get())}}, size));
        QTRY_VERIFY(ui->isShown(QStringLiteral("productToppingPage_empty")));
        QCOMPARE(ui->item(QStringLiteral("productToppingPage_empty"))->property("message").toString(),
            QStringLiteral("Không có nhóm bán kèm nào"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a new group WHEN the button is pressed with no name, then with spaces only THEN the
    // field says why and nothing is sent; WHEN a name with spaces around it is typed THEN the
    // create body carries it trimmed, "products": [] and no "id"; the phone goes back, the desktop
    // pane stays, empty, titled "Tạo nhóm bán kèm".
    void aNewGroupIsCreated_data() { addPhoneAndDesktopRows(); }
    void aNewGroupIsCreated()
    {
        QFETCH(QSize, size);
        enter(size);
        const int depth = Router::instance().depth();
        QVERIFY(openForm(size));
        QCOMPARE(ui->text(QStringLiteral("productToppingDetail_appBar_title")), QStringLiteral("Tạo nhóm bán kèm"));
        QVERIFY(!ui->isShown(QStringLiteral("productToppingDetail_tabs")));
        QVERIFY(!ui->isShown(QStringLiteral("productToppingDetail_delete")));
        QCOMPARE(ui->isShown(QStringLiteral("productToppingDetail_appBar_back")), size == kPhone);
        QCOMPARE(ui->text(kSubmit + QStringLiteral("_label")), QStringLiteral("Thêm"));
        QCOMPARE(ui->text(QStringLiteral("toppingProductsArea_title")), QStringLiteral("Danh sách sản phẩm bán kèm"));
        QCOMPARE(ui->text(QStringLiteral("toppingProductsArea_hint")), QStringLiteral("Chọn sản phẩm bán kèm"));

        QVERIFY(ui->tap(kSubmit));
        QTRY_COMPARE(ui->fieldError(kNameField), QStringLiteral("Tên nhóm bán kèm không được để trống!"));
        QVERIFY(ui->type(kNameField, QStringLiteral("   ")));
        QVERIFY(ui->tap(kSubmit));
        QTest::qWait(50);
        QCOMPARE(ui->fieldError(kNameField), QStringLiteral("Tên nhóm bán kèm không được để trống!"));
        QCOMPARE(writes(), 0);

        QVERIFY(ui->type(kNameField, QStringLiteral("Thạch dừa ")));
        QTRY_COMPARE(ui->fieldError(kNameField), QString());
        QVERIFY(ui->tap(kSubmit));
        QTRY_COMPARE(s->sentTo(ProductToppingRepository::kCreate), 1);
        QCOMPARE(s->bodyOf(ProductToppingRepository::kCreate),
            QByteArray(R"({"comId":101,"name":"Thạch dừa","requiredOptional":false,"products":[]})"));
        QTRY_COMPARE(snackBars().value(0), (std::pair<QString, QVariant>("Thêm mới thành công", true)));
        if (size == kPhone) {
            QTRY_COMPARE(Router::instance().depth(), depth);
        } else {
            QCOMPARE(Router::instance().depth(), depth);
            QTRY_COMPARE(ui->fieldText(kNameField), QString());
            QCOMPARE(ui->text(QStringLiteral("productToppingDetail_appBar_title")), QStringLiteral("Tạo nhóm bán kèm"));
            // Emptied, not refused: no message under the field.
            QCOMPARE(ui->fieldError(kNameField), QString());
        }
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the phone list WHEN a card opens its group, which is changed and saved THEN the update
    // body ends with "id", the form goes back and the list reads its first page again.
    void aPhoneUpdateGoesBackAndTheListReloads()
    {
        enter(kPhone);
        QVERIFY(openList(kPhone));
        const int depth = Router::instance().depth();
        QVERIFY(ui->tap(QStringLiteral("toppingGroupCard_1_tap")));
        QTRY_COMPARE(Router::instance().currentRoute(), ProductToppingCtrl::kDetailRoute);
        QCOMPARE(Router::instance().top()->arguments(), QVariant(qint64(2)));

        // The route's form, as the route table makes it.
        auto *routed = static_cast<ProductToppingDetailCtrlImp *>(
            ProductToppingDetailCtrlImp::obtain(Router::instance().top()->arguments()));
        QTRY_VERIFY(routed->isLoaded());
        QVERIFY(ui->open(kFormPage,
            {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(routed)},
                {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(Router::instance().top())}},
            kPhone));
        QVERIFY(ui->drawn());
        QCOMPARE(ui->text(QStringLiteral("productToppingDetail_appBar_title")), QStringLiteral("Sửa nhóm bán kèm"));
        QVERIFY(ui->isShown(QStringLiteral("productToppingDetail_tabs")));
        QVERIFY(ui->isShown(QStringLiteral("productToppingDetail_delete")));
        QCOMPARE(ui->text(kSubmit + QStringLiteral("_label")), QStringLiteral("Cập nhật"));
        QCOMPARE(ui->fieldText(kNameField), QStringLiteral("Topping thêm"));
        QCOMPARE(
            ui->text(QStringLiteral("toppingProductsArea_title")), QStringLiteral("Danh sách sản phẩm bán kèm (4)"));

        const int pages = s->sentTo(ProductToppingRepository::kPage);
        QVERIFY(ui->type(kNameField, QStringLiteral(" 2")));
        QVERIFY(ui->tap(QStringLiteral("toppingGroupForm_required_toggle")));
        QTRY_VERIFY(routed->isRequired());
        QVERIFY(ui->tap(kSubmit));
        QTRY_COMPARE(s->sentTo(ProductToppingRepository::kUpdate), 1);
        const QByteArray body = s->bodyOf(ProductToppingRepository::kUpdate);
        QVERIFY2(body.startsWith(R"({"comId":101,"name":"Topping thêm 2","requiredOptional":true,"products":[{"id":)"),
            body.constData());
        QVERIFY2(body.endsWith(R"(],"id":2})"), body.constData());
        QTRY_COMPARE(Router::instance().depth(), depth);
        QTRY_COMPARE(s->sentTo(ProductToppingRepository::kPage), pages + 1);
        QTRY_COMPARE(list->groups().value(1).name, QStringLiteral("Topping thêm 2"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the desktop pane beside the list WHEN a group is opened, changed and saved THEN the
    // pane empties itself into "Tạo nhóm bán kèm" and the list shows the change.
    void theDesktopPaneEmptiesItselfAfterAnUpdate()
    {
        enter(kDesktop);
        ClosingPtr<ProductToppingDetailCtrlImp> pane(new ProductToppingDetailCtrlImp());
        pane->onInit();
        QVERIFY(openList(kDesktop, pane.get()));
        Registry::instance().put<ProductToppingCtrl>(
            std::shared_ptr<ProductToppingCtrl>(list.get(), [](ProductToppingCtrl *) {}));
        QVERIFY(ui->tap(QStringLiteral("toppingGroupCard_2_tap")));
        QTRY_VERIFY(pane->isLoaded());
        QCOMPARE(pane->nameText(), QStringLiteral("Kem & shot"));

        QVERIFY(openForm(kDesktop, qint64(3), pane.get()));
        QCOMPARE(ui->text(QStringLiteral("productToppingDetail_appBar_title")), QStringLiteral("Sửa nhóm bán kèm"));
        QVERIFY(!ui->isShown(QStringLiteral("productToppingDetail_appBar_back")));
        QVERIFY(ui->type(kNameField, QStringLiteral(" lạnh")));
        QVERIFY(ui->tap(kSubmit));
        QTRY_COMPARE(s->sentTo(ProductToppingRepository::kUpdate), 1);
        QVERIFY(s->bodyOf(ProductToppingRepository::kUpdate).endsWith(R"(,"id":3})"));
        QTRY_COMPARE(ui->text(QStringLiteral("productToppingDetail_appBar_title")), QStringLiteral("Tạo nhóm bán kèm"));
        QCOMPARE(ui->fieldText(kNameField), QString());
        QCOMPARE(ui->fieldError(kNameField), QString());
        QVERIFY(!ui->isShown(QStringLiteral("productToppingDetail_tabs")));
        QCOMPARE(ui->text(kSubmit + QStringLiteral("_label")), QStringLiteral("Thêm"));
        QTRY_COMPARE(list->groups().value(2).name, QStringLiteral("Kem & shot lạnh"));
        Registry::instance().remove<ProductToppingCtrl>();
        ui->close(); // the page goes before its pane
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a group with three products WHEN the sheet is searched and "Bỏ chọn tất cả" pressed,
    // THEN only the loaded rows lose their tick, and after "Xong" the product the search hid stays;
    // WHEN a row is unticked and the sheet closed without "Xong" THEN the products stay; a chip's
    // tap takes its product out of the form, and the save sends what the form shows.
    void theSheetChoosesTheProducts_data() { addPhoneAndDesktopRows(); }
    void theSheetChoosesTheProducts()
    {
        QFETCH(QSize, size);
        enter(size);
        QVERIFY(openForm(size, qint64(3)));
        QCOMPARE(chips(), (QStringList{"Kem cheese", "Kem muối", "Shot espresso"}));

        QVERIFY(openSheet(8));
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Chọn sản phẩm bán kèm"));
        QCOMPARE(ui->text(QStringLiteral("toppingProductSheetRow_0_price")).left(9), QStringLiteral("Giá bán: "));
        QVERIFY(ui->text(QStringLiteral("toppingProductSheetRow_0_price")).endsWith(QStringLiteral(" ₫")));
        QStringList tickedNames;
        for (int row = 0; row < 8; ++row) {
            if (form->pickRowsModel()->get(row).value(QStringLiteral("selected")).toBool())
                tickedNames << form->pickRows().at(row).name;
        }
        QCOMPARE(tickedNames, (QStringList{"Kem cheese", "Kem muối", "Shot espresso"}));
        for (int row = 0; row < 8; ++row) {
            if (ui->isShown(QStringLiteral("toppingProductSheetRow_%1").arg(row)))
                QCOMPARE(ticked(row), tickedNames.contains(form->pickRows().at(row).name));
        }

        QVERIFY(ui->type(QStringLiteral("toppingProductSheet_search"), QStringLiteral("kem")));
        QTRY_COMPARE(sheetRows(), 2);
        QVERIFY(ticked(0) && ticked(1));
        QVERIFY(ui->tap(QStringLiteral("toppingProductSheet_unselect_tap")));
        QTRY_VERIFY(!ticked(0) && !ticked(1));
        QVERIFY(ui->tap(QStringLiteral("toppingProductSheet_done")));
        QVERIFY(sheetGone(QStringLiteral("toppingProductSheet")));
        QTRY_COMPARE(chips(), QStringList{"Shot espresso"});
        QCOMPARE(
            ui->text(QStringLiteral("toppingProductsArea_title")), QStringLiteral("Danh sách sản phẩm bán kèm (1)"));

        // Unticked, then closed without "Xong": the product stays in the group.
        QVERIFY(openSheet(8));
        // The shot, found by its name so the search keeps it in view.
        QVERIFY(ui->type(QStringLiteral("toppingProductSheet_search"), QStringLiteral("shot")));
        QTRY_COMPARE(sheetRows(), 1);
        const int shot = 0;
        QVERIFY(ticked(shot));
        QVERIFY(ui->tap(QStringLiteral("toppingProductSheetRow_%1_tap").arg(shot)));
        QTRY_VERIFY(!ticked(shot));
        QVERIFY(ui->tap(QStringLiteral("bottomSheet_close")));
        QVERIFY(sheetGone(QStringLiteral("toppingProductSheet")));
        QCOMPARE(chips(), QStringList{"Shot espresso"});

        // A chip's tap takes the product out of the form only.
        QVERIFY(ui->tap(QStringLiteral("toppingProductChip_0_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("toppingProductsArea_hint")));
        QCOMPARE(ui->text(QStringLiteral("toppingProductsArea_title")), QStringLiteral("Danh sách sản phẩm bán kèm"));
        QCOMPARE(writes(), 0);
        QVERIFY(ui->tap(kSubmit));
        QTRY_COMPARE(s->sentTo(ProductToppingRepository::kUpdate), 1);
        QCOMPARE(s->bodyOf(ProductToppingRepository::kUpdate),
            QByteArray(R"({"comId":101,"name":"Kem & shot","requiredOptional":false,"products":[],"id":3})"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a loaded group WHEN its second tab is chosen THEN its linked products show with their
    // sale price; a group without links says so.
    void theLinksTabListsTheProducts()
    {
        enter(kPhone);
        QVERIFY(openForm(kPhone, qint64(1)));
        QVERIFY(ui->tap(QStringLiteral("productToppingDetail_tabLinks")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("toppingProductLink_4")));
        QVERIFY(!ui->isShown(QStringLiteral("toppingGroupForm")));
        QVERIFY(!ui->isShown(QStringLiteral("toppingProductLinks_empty")));
        QCOMPARE(ui->text(QStringLiteral("toppingProductLink_0_name")), form->productLinks().first().name);
        QVERIFY(ui->text(QStringLiteral("toppingProductLink_0_price")).startsWith(QStringLiteral("Giá bán: ")));
        QVERIFY(ui->tap(QStringLiteral("productToppingDetail_tabInfo")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("toppingGroupForm")));

        // A group nothing links to.
        ui->close();
        form.reset();
        Router::instance().back();
        server.addScript(backend::Script::on("GET", ProductToppingRepository::kById + "2")
                             .json(QByteArray(R"({"status": true, "data": {"id": 2, "name": "Topping thêm"}})")));
        QVERIFY(openForm(kPhone, qint64(2)));
        QVERIFY(ui->tap(QStringLiteral("productToppingDetail_tabLinks")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("toppingProductLinks_empty")));
        QCOMPARE(ui->item(QStringLiteral("toppingProductLinks_empty"))->property("message").toString(),
            QStringLiteral("Không có sản phẩm liên kết"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a loaded group WHEN the bin is tapped and the question cancelled THEN nothing is sent
    // and the form stays; WHEN confirmed on a phone THEN the group goes and so does the form.
    void deleting_data() { addPhoneAndDesktopRows(); }
    void deleting()
    {
        QFETCH(QSize, size);
        enter(size);
        const int depth = Router::instance().depth();
        QVERIFY(openForm(size, qint64(3)));
        const QString path = ProductToppingRepository::urlDeleteToppingGroup(3);
        QVERIFY(ui->tap(QStringLiteral("productToppingDetail_delete_tap")));
        QTRY_COMPARE(dialogs().value(0), QStringLiteral("Bạn có chắc chắn muốn xoá nhóm bán kèm này không?"));
        QVERIFY(pressDialogButton(QStringLiteral("cancel")));
        QTest::qWait(50);
        QVERIFY(server.requestsTo(path).isEmpty());
        QCOMPARE(ui->fieldText(kNameField), QStringLiteral("Kem & shot"));

        QVERIFY(ui->tap(QStringLiteral("productToppingDetail_delete_tap")));
        QTRY_COMPARE(dialogs().size(), 2);
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QTRY_COMPARE(server.requestsTo(path).size(), 1);
        QTRY_COMPARE(snackBars().value(0), (std::pair<QString, QVariant>("Xoá thành công", true)));
        if (size == kPhone) {
            QTRY_COMPARE(Router::instance().depth(), depth);
        } else {
            QTRY_COMPARE(
                ui->text(QStringLiteral("productToppingDetail_appBar_title")), QStringLiteral("Tạo nhóm bán kèm"));
            QCOMPARE(ui->fieldText(kNameField), QString());
        }
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN an owner without the product groups' codes WHEN a new group is saved THEN the refusal
    // pop-up shows and nothing is sent; WHEN a group is opened THEN it has no bin.
    void theChangesAskForTheirCodes()
    {
        enter(kPhone);
        StoreTestSession::grant({QStringLiteral("0403")});
        QVERIFY(openForm(kPhone));
        QVERIFY(ui->type(kNameField, QStringLiteral("Thạch")));
        QVERIFY(ui->tap(kSubmit));
        QTRY_COMPARE(dialogs().value(0), QStringLiteral("Bạn không có quyền truy cập chức năng này"));
        QCOMPARE(writes(), 0);
        ui->close();
        form.reset();
        Router::instance().back();

        QVERIFY(openForm(kPhone, qint64(3)));
        QVERIFY(ui->isShown(kSubmit));
        QVERIFY(!ui->isShown(QStringLiteral("productToppingDetail_delete")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a group the back-end refuses to give WHEN the form shows THEN it says the data did not
    // load, offers no form, no bin and no button; the retry brings the group back.
    void aGroupThatFailsToLoadShowsTheFailure()
    {
        enter(kPhone);
        const int scriptId = server.addScript(backend::Script::on("GET", ProductToppingRepository::kById + "2")
                                                  .json(QByteArray(R"({"status": false, "reason": "Lỗi hệ thống"})"))
                                                  .always());
        QVERIFY(openForm(kPhone, qint64(2)));
        QVERIFY(form->loadFailed());
        QTRY_VERIFY(ui->isShown(QStringLiteral("productToppingDetail_loadFailed")));
        QVERIFY(!ui->isShown(kSubmit));
        QVERIFY(!ui->isShown(QStringLiteral("productToppingDetail_delete")));
        QVERIFY(!ui->isShown(QStringLiteral("productToppingDetail_tabs")));
        QCOMPARE(ui->text(QStringLiteral("productToppingDetail_appBar_title")), QStringLiteral("Sửa nhóm bán kèm"));
        server.removeScript(scriptId);
        QVERIFY(ui->tap(QStringLiteral("productToppingDetail_loadFailed_retry")));
        QTRY_VERIFY(form->isLoaded());
        QTRY_COMPARE(ui->fieldText(kNameField), QStringLiteral("Topping thêm"));
        QVERIFY(ui->isShown(kSubmit));
        QCOMPARE(writes(), 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the product form WHEN its topping quick add is used on a phone THEN the topping sheet
    // steps aside, the form's route opens, and the sheet comes back with the list read again; on a
    // desktop THEN the form shows in a sheet without app bar, which closes itself
    // after its create, and the topping list of the product form is read again.
    void theProductFormsQuickAdd_data() { addPhoneAndDesktopRows(); }
    void theProductFormsQuickAdd()
    {
        QFETCH(QSize, size);
        enter(size);
        QTemporaryDir scratch;
        NetworkImageCache pictures(scratch.filePath(QStringLiteral("cache")));
        ClosingPtr<ProductDetailCtrlImp> product(new ProductDetailCtrlImp(pictures));
        product->onInit();
        QTRY_VERIFY(!product->isLoadingOverlay());
        QVERIFY(ui->open(kUnderPage, {}, size));
        const int depth = Router::instance().depth();
        const int toppingLoads = s->sentTo(ProductToppingRepository::kToppings);

        if (size == kPhone) {
            // From the "+" of the open topping sheet: the sheet steps aside for the route's page,
            // and comes back when the page closes.
            product->onTapTopping();
            QVERIFY(sheetShown(QStringLiteral("toppingPickerSheet")));
            const int loadsWithSheet = s->sentTo(ProductToppingRepository::kToppings);
            product->onTapQuickAddTopping();
            QTRY_COMPARE(Router::instance().currentRoute(), ProductToppingCtrl::kDetailRoute);
            QVERIFY(!Router::instance().top()->arguments().isValid());
            QCOMPARE(UiBus::instance().openSheetCount(), 0);
            Router::instance().back();
            QTRY_COMPARE(s->sentTo(ProductToppingRepository::kToppings), loadsWithSheet + 1);
            QVERIFY(sheetShown(QStringLiteral("toppingPickerSheet")));
            QCOMPARE(Router::instance().depth(), depth);
            QORV_VERIFY_NO_WARNINGS(ui->warnings);
            return;
        }
        product->onTapQuickAddTopping();
        QVERIFY(sheetShown(QStringLiteral("toppingGroupSheet")));
        QCOMPARE(Router::instance().depth(), depth);
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Tạo nhóm bán kèm"));
        QVERIFY(!ui->isShown(QStringLiteral("productToppingDetail_appBar")));
        QTest::qWait(300);
        QVERIFY(ui->type(kNameField, QStringLiteral("Sốt phô mai")));
        QVERIFY(ui->tap(kSubmit));
        QTRY_COMPARE(s->sentTo(ProductToppingRepository::kCreate), 1);
        QVERIFY(sheetGone(QStringLiteral("toppingGroupSheet")));
        QTRY_COMPARE(s->sentTo(ProductToppingRepository::kToppings), toppingLoads + 1);
        QCOMPARE(s->bodyOf(ProductToppingRepository::kCreate),
            QByteArray(R"({"comId":101,"name":"Sốt phô mai","requiredOptional":false,"products":[]})"));
        // The sheet's form went with its sheet.
        QTRY_VERIFY(!Registry::instance().find<ProductToppingDetailCtrl>(ToppingGroupSheet::kTag));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestToppingGroupPage)
#include "tst_toppinggrouppage.moc"
