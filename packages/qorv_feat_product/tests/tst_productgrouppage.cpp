// The product-group pages as an owner uses them, over the stand-in, at phone and desktop sizes:
// the list with each group's count, the search and the empty texts, a new group and a changed one
// saved through the form (the phone's route going back and the list reading its first page again,
// the desktop's pane emptying itself beside the list), the delete with its question, the refused
// rights with their messages, a group that does not load never turning into a create or a blank
// update, a list whose page gets no answer ending its indicators, and the product form's quick add
// (the route on a phone, the group form in a sheet of its own on a desktop). No QML warning is
// allowed.
#include "productdetail/productdetailctrlimp.h"
#include "productgroup/productgroupctrlimp.h"
#include "productgroup/productgroupdetailctrlimp.h"
#include "productgroup/productgrouprepository.h"
#include "routepageproduct.h"

#include "image/networkimagecache.h"
#include "platform/registry/registry.h"
#include "productendpoints.h"
#include "script.h"
#include "utils/basicfunction.h"

#include "groupstestsession.h"
#include "pagesuite.h"
#include "uibusreader.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_ProductPlugin)

using namespace qorv;
using namespace qorv::product;
using namespace qorv::test;

namespace {
const QString kRefused = BasicFunction::kRefusedMessage;
const QStringList kAllCodes{
    QStringLiteral("0401"), QStringLiteral("0402"), QStringLiteral("0403"), QStringLiteral("0404")};
const QString kFormPage = QStringLiteral("qrc:/Qorv/Product/qml/product/productdetail/ProductDetailPage.qml");

// The two panes of the management page's groups tab, side by side as a desktop shows them.
const char kPanes[] = R"(import QtQuick
import Qorv.Product
Row {
    id: root
    required property ProductGroupCtrl list
    required property ProductGroupDetailCtrl form
    property var routeEntry: null
    width: parent ? parent.width : 1280
    height: parent ? parent.height : 800
    ProductGroupPage { width: root.width * 0.4; height: root.height; controller: root.list }
    ProductGroupDetailPage { width: root.width * 0.6; height: root.height; controller: root.form }
}
)";
} // namespace

class TestProductGroupPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<PageHarness> ui;
    std::unique_ptr<GroupsSession> s;
    std::unique_ptr<QAbstractItemModelTester> tester;
    QTemporaryDir scratch;
    QString panesUrl;
    ProductGroupCtrl *list = nullptr;
    ProductGroupDetailCtrl *pane = nullptr;
    std::unique_ptr<NetworkImageCache> pictures;
    ClosingPtr<ProductDetailCtrlImp> product;

    /// A new product's form drawn at `size` with its group sheet open over it.
    bool openGroupSheet(QSize size)
    {
        pictures = std::make_unique<NetworkImageCache>(scratch.filePath(QStringLiteral("cache")));
        product.reset(new ProductDetailCtrlImp(*pictures, QVariant(), Services::process(), s->store.fx->box));
        product->onInit();
        if (!ui->open(kFormPage, {{"controller", QVariant::fromValue<QObject *>(product.get())}}, size))
            return false;
        product->onTapProductGroup();
        if (!QTest::qWaitFor([&] { return ui->isShown(QStringLiteral("groupPicker_row_5")); }, 5000))
            return false;
        QTest::qWait(300); // the sheet's entrance ends before it is tapped
        return true;
    }
    /// The names the group sheet lists.
    [[nodiscard]] QStringList pickerNames() const
    {
        QStringList names;
        for (int row = 0;; ++row) {
            QQuickItem *name = ui->item(QStringLiteral("groupPicker_row_%1_name").arg(row));
            if (!name)
                return names;
            names << PageHarness::textOf(name);
        }
    }
    /// Pages of groups asked for from page 0 with no keyword.
    [[nodiscard]] int firstPagesAsked() const
    {
        int n = 0;
        for (const auto &r : server.requestsTo(ProductGroupRepository::kPage))
            n += r.queryValue("page") == QLatin1String("0") && r.queryValue("keyword").isEmpty();
        return n;
    }

    /// The café's owner with `codes`, at `size`; the package's own routes in place.
    void enter(QSize size, const QStringList &codes = kAllCodes)
    {
        s = std::make_unique<GroupsSession>(server, size);
        Router::instance().addRoutes(RoutePageProduct::route());
        StoreTestSession::grant(codes);
    }

    [[nodiscard]] static bool isPhone(QSize size) { return size == kPhone; }

    /// The group list at `size` with its first page drawn: on a phone the list alone, as the
    /// management page's tab makes it; on a desktop beside its form pane, both registered as the
    /// management page registers them.
    bool openList(QSize size, int rows = 6)
    {
        Registry &registry = Registry::instance();
        if (isPhone(size)) {
            pane = nullptr;
            list = ProductGroupCtrlImp::obtain();
        } else {
            auto form = makeShared<ProductGroupDetailCtrlImp>(QVariant());
            auto groups = makeShared<ProductGroupCtrlImp>(form.get());
            list = registry.put<ProductGroupCtrl>(groups);
            pane = registry.put<ProductGroupDetailCtrl>(form);
        }
        tester = std::make_unique<QAbstractItemModelTester>(list->groupsModel());
        return showList(size, rows);
    }

    /// The list's page (again) over the list controller; waits for `rows` rows.
    bool showList(QSize size, int rows)
    {
        QQuickItem *page = isPhone(size)
            ? ui->open(ProductGroupCtrlImp::listPage().toString(),
                {{"controller", QVariant::fromValue<QObject *>(list)}}, size)
            : ui->open(panesUrl,
                {{"list", QVariant::fromValue<QObject *>(list)}, {"form", QVariant::fromValue<QObject *>(pane)}}, size);
        if (!page)
            return false;
        if (rows == 0)
            return QTest::qWaitFor([&] { return !list->isLoading(); }, 5000);
        return QTest::qWaitFor([&] { return ui->isShown(QStringLiteral("productGroupRow_%1").arg(rows - 1)); }, 5000)
            && ui->drawn();
    }

    /// The form in view: on a phone the page of the route the list just pushed (its controller
    /// reading the group it was given), on a desktop the pane already beside the list.
    bool showForm(QSize size)
    {
        if (isPhone(size)) {
            if (!QTest::qWaitFor(
                    [] { return Router::instance().currentRoute() == ProductGroupCtrl::kDetailRoute; }, 5000))
                return false;
            RouteEntry *entry = Router::instance().top();
            if (!ui->open(entry->page().toString(),
                    {{"controller", QVariant::fromValue(entry->controller())},
                        {"routeEntry", QVariant::fromValue<QObject *>(entry)}},
                    size))
                return false;
        }
        return QTest::qWaitFor([&] { return !form()->isLoadingOverlay(); }, 5000) && ui->drawn();
    }

    /// The form shown: the route's on a phone, the pane on a desktop.
    [[nodiscard]] ProductGroupDetailCtrl *form() const
    {
        if (pane)
            return pane;
        RouteEntry *entry = Router::instance().top();
        return entry ? qobject_cast<ProductGroupDetailCtrl *>(entry->controller()) : nullptr;
    }

    /// Opens the form of the row `row` from the list (the form of group `row + 1`).
    bool openRow(QSize size, int row)
    {
        return ui->tap(QStringLiteral("productGroupRow_%1_tap").arg(row)) && showForm(size);
    }

    [[nodiscard]] QString rowName(int row) const
    {
        return ui->text(QStringLiteral("productGroupRow_%1_name").arg(row));
    }
    [[nodiscard]] QString rowCount(int row) const
    {
        return ui->text(QStringLiteral("productGroupRow_%1_count").arg(row));
    }
    [[nodiscard]] QStringList storedNames()
    {
        QStringList names;
        for (const QJsonObject &g :
            server.collection(backend::ProductEndpoints::groupCollection)->records(GroupsSession::kCafe))
            names << g.value("name").toString();
        return names;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(startPageCase(ui, &server));
        QVERIFY(scratch.isValid());
        QFile panes(scratch.filePath(QStringLiteral("GroupPanes.qml")));
        QVERIFY(panes.open(QIODevice::WriteOnly));
        panes.write(kPanes);
        panes.close();
        panesUrl = QUrl::fromLocalFile(panes.fileName()).toString();
    }
    void init() { beginPageTest(*ui); }
    void cleanup()
    {
        endPageTest(*ui);
        tester.reset();
        product.reset();
        pictures.reset();
        list = nullptr;
        pane = nullptr;
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // GIVEN the café's six groups WHEN the list opens THEN each card shows the group's name and
    // its count before "sản phẩm có sẵn"; the empty text stays hidden.
    void theListShowsEachGroupWithItsCount_data() { addPhoneAndDesktopRows(); }
    void theListShowsEachGroupWithItsCount()
    {
        QFETCH(QSize, size);
        enter(size);
        QVERIFY(openList(size));
        QCOMPARE(rowName(0), QStringLiteral("Cà phê"));
        QCOMPARE(rowCount(0), QStringLiteral("12 sản phẩm có sẵn"));
        QCOMPARE(rowName(3), QStringLiteral("Bánh ngọt"));
        QCOMPARE(rowCount(3), QStringLiteral("6 sản phẩm có sẵn"));
        QVERIFY(!ui->isShown(QStringLiteral("productGroupPage_empty")));
        QVERIFY(!ui->isShown(QStringLiteral("productGroupPage_loading")));
        QCOMPARE(server.requestsTo(ProductGroupRepository::kPage).first().queryValue("size"), QStringLiteral("10"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the list WHEN "tra" is typed THEN a second later page 0 is asked with it and only the
    // tea group is listed; WHEN the text matches nothing THEN "Không có kết quả tìm kiếm".
    void theSearchFiltersTheList_data() { addPhoneAndDesktopRows(); }
    void theSearchFiltersTheList()
    {
        QFETCH(QSize, size);
        enter(size);
        QVERIFY(openList(size));
        const int asked = s->sentTo(ProductGroupRepository::kPage);
        QVERIFY(ui->type(QStringLiteral("productGroupPage_search"), QStringLiteral("tra")));
        QTRY_COMPARE(s->sentTo(ProductGroupRepository::kPage), asked + 1);
        QCOMPARE(server.requestsTo(ProductGroupRepository::kPage).last().queryValue("keyword"), QStringLiteral("tra"));
        QCOMPARE(server.requestsTo(ProductGroupRepository::kPage).last().queryValue("page"), QStringLiteral("0"));
        QTRY_COMPARE(rowName(0), QStringLiteral("Trà & Trà sữa"));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("productGroupRow_1")));
        QVERIFY(ui->type(QStringLiteral("productGroupPage_search"), QStringLiteral("xyz")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("productGroupPage_empty")));
        QCOMPARE(ui->text(QStringLiteral("productGroupPage_empty")), QStringLiteral("Không có kết quả tìm kiếm"));
        QVERIFY(!ui->isShown(QStringLiteral("productGroupRow_0")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a store without groups (or whose page is refused) WHEN the list opens THEN it says
    // "Không tìm thấy nhóm sản phẩm" and shows no message.
    void anEmptyStoreSaysSo_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("no groups, phone") << kPhone << QByteArray(R"({"status": true, "data": [], "count": 0})");
        QTest::newRow("refused, desktop")
            << kDesktop << QByteArray(R"({"status": false, "message": [{"message": "Lỗi"}]})");
    }
    void anEmptyStoreSaysSo()
    {
        QFETCH(QSize, size);
        QFETCH(QByteArray, answer);
        enter(size);
        server.addScript(backend::Script::on("GET", ProductGroupRepository::kPage).json(answer).always());
        QVERIFY(openList(size, 0));
        QTRY_VERIFY(ui->isShown(QStringLiteral("productGroupPage_empty")));
        QCOMPARE(ui->text(QStringLiteral("productGroupPage_empty")), QStringLiteral("Không tìm thấy nhóm sản phẩm"));
        QCOMPARE(countShown("snackbar"), 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the list WHEN "+" is pressed and a name and a description are typed and "Thêm" is
    // pressed THEN the create carries the trimmed texts; a phone's form goes back and the list
    // reads its first page again, a desktop's pane empties itself beside the reloaded list. The
    // new group shows its count of 0.
    void aNewGroupIsCreatedFromThePlus_data() { addPhoneAndDesktopRows(); }
    void aNewGroupIsCreatedFromThePlus()
    {
        QFETCH(QSize, size);
        enter(size);
        QVERIFY(openList(size));
        QVERIFY(ui->tap(QStringLiteral("productGroupPage_add_tap")));
        QVERIFY(showForm(size));
        QVERIFY(form()->isCreate());
        QCOMPARE(ui->text(QStringLiteral("productGroupDetail_appBar_title")), QStringLiteral("Thêm nhóm sản phẩm"));
        QCOMPARE(ui->isShown(QStringLiteral("productGroupDetail_appBar_back")), isPhone(size));
        QVERIFY(!ui->isShown(QStringLiteral("productGroupDetail_delete")));
        QCOMPARE(ui->text(QStringLiteral("productGroupDetail_save_label")), QStringLiteral("Thêm"));
        QVERIFY(ui->type(QStringLiteral("productGroupDetail_name"), QStringLiteral(" Nuoc ep ")));
        QVERIFY(ui->type(QStringLiteral("productGroupDetail_description"), QStringLiteral("Chai")));
        const int pages = s->sentTo(ProductGroupRepository::kPage);
        QVERIFY(ui->tap(QStringLiteral("productGroupDetail_save")));
        QTRY_COMPARE(s->sentTo(ProductGroupRepository::kCreate), 1);
        QCOMPARE(s->bodyOf(ProductGroupRepository::kCreate),
            QByteArray(R"({"comId":101,"name":"Nuoc ep","description":"Chai"})"));
        QTRY_VERIFY(s->sentTo(ProductGroupRepository::kPage) > pages);
        QCOMPARE(server.requestsTo(ProductGroupRepository::kPage).last().queryValue("page"), QStringLiteral("0"));
        QTRY_COMPARE(snackBars().value(0).second, QVariant(true));
        if (isPhone(size)) {
            QTRY_VERIFY(Router::instance().currentRoute() != ProductGroupCtrl::kDetailRoute);
        } else {
            QTRY_COMPARE(ui->fieldText(QStringLiteral("productGroupDetail_name")), QString());
            QCOMPARE(ui->fieldText(QStringLiteral("productGroupDetail_description")), QString());
            QVERIFY(pane->isCreate());
        }
        QTRY_COMPARE(list->groups().size(), 7);
        QVERIFY(showList(size, 7));
        QCOMPARE(rowName(6), QStringLiteral("Nuoc ep"));
        QCOMPARE(rowCount(6), QStringLiteral("0 sản phẩm có sẵn"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a new group's form WHEN "Thêm" is pressed with a name of blanks THEN the name says
    // "Tên danh mục không được để trống!" and nothing is sent; WHEN a name is typed THEN the message
    // goes, and the description's done key adds the group.
    void aBlankNameIsRefusedAndDoneAdds_data() { addPhoneAndDesktopRows(); }
    void aBlankNameIsRefusedAndDoneAdds()
    {
        QFETCH(QSize, size);
        enter(size);
        QVERIFY(openList(size));
        QVERIFY(ui->tap(QStringLiteral("productGroupPage_add_tap")));
        QVERIFY(showForm(size));
        QVERIFY(ui->type(QStringLiteral("productGroupDetail_name"), QStringLiteral("   ")));
        QVERIFY(ui->tap(QStringLiteral("productGroupDetail_save")));
        QTRY_COMPARE(ui->fieldError(QStringLiteral("productGroupDetail_name")),
            QStringLiteral("Tên danh mục không được để trống!"));
        QTest::qWait(100);
        QCOMPARE(s->sentTo(ProductGroupRepository::kCreate), 0);
        QVERIFY(ui->type(QStringLiteral("productGroupDetail_name"), QStringLiteral("Kem")));
        QTRY_COMPARE(ui->fieldError(QStringLiteral("productGroupDetail_name")), QString());
        QVERIFY(ui->type(QStringLiteral("productGroupDetail_description"), QStringLiteral("Ly")));
        QTest::keyClick(ui->window, Qt::Key_Return);
        QTRY_COMPARE(s->sentTo(ProductGroupRepository::kCreate), 1);
        QCOMPARE(
            s->bodyOf(ProductGroupRepository::kCreate), QByteArray(R"({"comId":101,"name":"Kem","description":"Ly"})"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the list WHEN a card is tapped THEN its group opens in edit mode ("Chỉnh sửa
    // danh mục", "Lưu", the bin); WHEN the name is changed and saved THEN the update carries the
    // id; a phone goes back, a desktop's pane turns into an empty create form; the list shows the
    // new name.
    void aTappedGroupIsChanged_data() { addPhoneAndDesktopRows(); }
    void aTappedGroupIsChanged()
    {
        QFETCH(QSize, size);
        enter(size);
        QVERIFY(openList(size));
        QVERIFY(openRow(size, 3));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("productGroupDetail_name")), QStringLiteral("Bánh ngọt"));
        QCOMPARE(
            ui->fieldText(QStringLiteral("productGroupDetail_description")), QStringLiteral("Bánh tự làm mỗi sáng"));
        QCOMPARE(ui->text(QStringLiteral("productGroupDetail_appBar_title")), QStringLiteral("Chỉnh sửa danh mục"));
        QVERIFY(ui->isShown(QStringLiteral("productGroupDetail_delete")));
        QCOMPARE(ui->text(QStringLiteral("productGroupDetail_save_label")), QStringLiteral("Lưu"));
        QVERIFY(ui->type(QStringLiteral("productGroupDetail_name"), QStringLiteral(" Phap")));
        QVERIFY(ui->tap(QStringLiteral("productGroupDetail_save")));
        QTRY_COMPARE(s->sentTo(ProductGroupRepository::kUpdate), 1);
        QCOMPARE(s->bodyOf(ProductGroupRepository::kUpdate),
            QByteArray(R"({"id":4,"comId":101,"name":"Bánh ngọt Phap","description":"Bánh tự làm mỗi sáng"})"));
        QCOMPARE(s->sentTo(ProductGroupRepository::kCreate), 0);
        if (isPhone(size)) {
            QTRY_VERIFY(Router::instance().currentRoute() != ProductGroupCtrl::kDetailRoute);
        } else {
            QTRY_COMPARE(
                ui->text(QStringLiteral("productGroupDetail_appBar_title")), QStringLiteral("Thêm nhóm sản phẩm"));
            QCOMPARE(ui->fieldText(QStringLiteral("productGroupDetail_name")), QString());
            QVERIFY(!ui->isShown(QStringLiteral("productGroupDetail_delete")));
        }
        QTRY_COMPARE(list->groups().value(3).name, QStringLiteral("Bánh ngọt Phap"));
        QVERIFY(showList(size, 6));
        QCOMPARE(rowName(3), QStringLiteral("Bánh ngọt Phap"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the management page's form pane with typing in it WHEN "/library_detail" opens (a
    // window made narrow, say) THEN the route gets a form of its own reading its group, and the
    // pane stays registered with its typing, also after the route has gone.
    void theRouteLeavesTheManagementPaneInPlace()
    {
        enter(kDesktop);
        QVERIFY(openList(kDesktop));
        pane->setNameText(QStringLiteral("Đang gõ"));
        const QPointer<ProductGroupDetailCtrl> standing(pane);
        Router::instance().push(ProductGroupCtrl::kDetailRoute, qint64(4));
        QTRY_COMPARE(Router::instance().currentRoute(), ProductGroupCtrl::kDetailRoute);
        auto *routed = qobject_cast<ProductGroupDetailCtrl *>(Router::instance().top()->controller());
        QVERIFY(routed && routed != pane);
        QTRY_COMPARE(routed->nameText(), QStringLiteral("Bánh ngọt"));
        QCOMPARE(Registry::instance().find<ProductGroupDetailCtrl>(), pane);
        QVERIFY(Router::instance().back());
        QTest::qWait(50);
        QVERIFY(standing);
        QCOMPARE(Registry::instance().find<ProductGroupDetailCtrl>(), pane);
        QCOMPARE(pane->nameText(), QStringLiteral("Đang gõ"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a phone's form opened from a card WHEN its back arrow is pressed THEN nothing is saved
    // and the list is not read again.
    void leavingThePhoneFormReloadsNothing()
    {
        enter(kPhone);
        QVERIFY(openList(kPhone));
        QVERIFY(openRow(kPhone, 0));
        const int pages = s->sentTo(ProductGroupRepository::kPage);
        QVERIFY(ui->tap(QStringLiteral("productGroupDetail_appBar_back")));
        QTRY_VERIFY(Router::instance().currentRoute() != ProductGroupCtrl::kDetailRoute);
        QTest::qWait(100);
        QCOMPARE(s->sentTo(ProductGroupRepository::kPage), pages);
        QCOMPARE(s->sentTo(ProductGroupRepository::kUpdate), 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a group's form WHEN the bin is pressed THEN "Bạn có muốn xoá danh mục này không?"
    // asks; cancelling sends nothing; confirming deletes it, says "Xoá thành công", and a phone
    // goes back while a desktop's pane empties itself; the list loses the group.
    void theBinAsksThenDeletes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("button");
        QTest::newRow("phone, confirmed") << kPhone << QStringLiteral("confirm");
        QTest::newRow("phone, cancelled") << kPhone << QStringLiteral("cancel");
        QTest::newRow("desktop, confirmed") << kDesktop << QStringLiteral("confirm");
        QTest::newRow("desktop, cancelled") << kDesktop << QStringLiteral("cancel");
    }
    void theBinAsksThenDeletes()
    {
        QFETCH(QSize, size);
        QFETCH(QString, button);
        enter(size);
        QVERIFY(openList(size));
        QVERIFY(openRow(size, 3));
        QTRY_VERIFY(ui->isShown(QStringLiteral("productGroupDetail_delete")));
        QVERIFY(ui->tap(QStringLiteral("productGroupDetail_delete_tap")));
        QTRY_COMPARE(dialogs().value(0), QStringLiteral("Bạn có muốn xoá danh mục này không?"));
        QVERIFY(pressDialogButton(button));
        const bool confirmed = button == QLatin1String("confirm");
        if (!confirmed) {
            QTest::qWait(100);
            QCOMPARE(s->sentTo(ProductGroupRepository::kDelete), 0);
            QCOMPARE(form()->nameText(), QStringLiteral("Bánh ngọt"));
            QVERIFY(ui->isShown(QStringLiteral("productGroupDetail_delete")));
            QORV_VERIFY_NO_WARNINGS(ui->warnings);
            return;
        }
        QTRY_COMPARE(s->sentTo(ProductGroupRepository::kDelete), 1);
        QCOMPARE(s->bodyOf(ProductGroupRepository::kDelete), QByteArray(R"({"id":4,"comId":101})"));
        QTRY_COMPARE(snackBars().value(0), (std::pair<QString, QVariant>("productDetail_deleteSuccess", true)));
        if (isPhone(size))
            QTRY_VERIFY(Router::instance().currentRoute() != ProductGroupCtrl::kDetailRoute);
        else
            QTRY_VERIFY(pane->isCreate() && ui->fieldText(QStringLiteral("productGroupDetail_name")).isEmpty());
        QTRY_COMPARE(list->groups().size(), 5);
        QVERIFY(!storedNames().contains(QStringLiteral("Bánh ngọt")));
        QVERIFY(showList(size, 5));
        QCOMPARE(rowName(3), QStringLiteral("Đồ ăn nhẹ"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN rights that lack one code WHEN the user does what it guards THEN "Bạn không có quyền
    // truy cập chức năng này" shows (or, for the delete, the bin is not there) and nothing is sent.
    void refusedRightsSayWhy_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("missing");
        for (const auto &[label, size] : {std::pair{"phone", kPhone}, std::pair{"desktop", kDesktop}}) {
            for (const QString &code : kAllCodes)
                QTest::addRow("%s without %s", label, qPrintable(code)) << size << code;
        }
    }
    void refusedRightsSayWhy()
    {
        QFETCH(QSize, size);
        QFETCH(QString, missing);
        QStringList codes = kAllCodes;
        codes.removeAll(missing);
        enter(size, codes);
        QVERIFY(openList(size));
        const QString before = Router::instance().currentRoute();
        if (missing == QLatin1String("0402")) {
            // Neither "+" nor a card opens the form.
            QVERIFY(ui->tap(QStringLiteral("productGroupPage_add_tap")));
            QTRY_COMPARE(dialogs().value(0), kRefused);
            UiBus::instance().dismissTopDialog();
            QVERIFY(ui->tap(QStringLiteral("productGroupRow_3_tap")));
            QTRY_COMPARE(dialogs().value(1), kRefused);
            QCOMPARE(Router::instance().currentRoute(), before);
            QCOMPARE(server.requestsTo(ProductGroupRepository::kById + "4").size(), 0);
            QORV_VERIFY_NO_WARNINGS(ui->warnings);
            return;
        }
        const bool creating = missing == QLatin1String("0401");
        if (creating)
            QVERIFY(ui->tap(QStringLiteral("productGroupPage_add_tap")) && showForm(size));
        else
            QVERIFY(openRow(size, 3));
        QTRY_VERIFY(creating || form()->productGroup().has_value());
        if (missing == QLatin1String("0404")) {
            QVERIFY(ui->isShown(QStringLiteral("productGroupDetail_save")));
            QVERIFY(!ui->isShown(QStringLiteral("productGroupDetail_delete")));
            QORV_VERIFY_NO_WARNINGS(ui->warnings);
            return;
        }
        QVERIFY(ui->type(QStringLiteral("productGroupDetail_name"), QStringLiteral("Moi")));
        QVERIFY(ui->tap(QStringLiteral("productGroupDetail_save")));
        QTRY_COMPARE(dialogs().value(0), kRefused);
        QTest::qWait(100);
        QCOMPARE(s->sentTo(ProductGroupRepository::kCreate), 0);
        QCOMPARE(s->sentTo(ProductGroupRepository::kUpdate), 0);
        // The form keeps its mode and what was typed.
        QCOMPARE(form()->isCreate(), creating);
        QVERIFY(ui->fieldText(QStringLiteral("productGroupDetail_name")).endsWith(QStringLiteral("Moi")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the application offline WHEN "+" is pressed THEN the no-internet dialog shows and the
    // form does not open.
    void offlineTheFormDoesNotOpen_data() { addPhoneAndDesktopRows(); }
    void offlineTheFormDoesNotOpen()
    {
        QFETCH(QSize, size);
        enter(size);
        QVERIFY(openList(size));
        if (pane) {
            pane->setNameText(QStringLiteral("Đang gõ"));
        }
        AppConfig::instance().setIsOffline(true);
        const QString before = Router::instance().currentRoute();
        QVERIFY(ui->tap(QStringLiteral("productGroupPage_add_tap")));
        AppConfig::instance().setIsOffline(false);
        QTRY_VERIFY(lastShown("dialog"));
        QCOMPARE(lastShown("dialog")->details.value("kind").toString(), QStringLiteral("noInternet"));
        QCOMPARE(Router::instance().currentRoute(), before);
        if (pane)
            QCOMPARE(pane->nameText(), QStringLiteral("Đang gõ"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a group whose read fails WHEN its form shows THEN the failure shows with a retry in
    // place of the fields, so nothing can be saved over it or as a new group; THEN a retry that
    // reads it brings the form back.
    void aGroupThatFailsToLoadShowsTheFailure_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("fault"); // backend::Fault, or -1: a refusal
        QTest::newRow("phone, refused") << kPhone << -1;
        QTest::newRow("phone, no answer") << kPhone << int(backend::Fault::DropConnection);
        QTest::newRow("desktop, refused") << kDesktop << -1;
        QTest::newRow("desktop, no answer") << kDesktop << int(backend::Fault::DropConnection);
    }
    void aGroupThatFailsToLoadShowsTheFailure()
    {
        QFETCH(QSize, size);
        QFETCH(int, fault);
        enter(size);
        backend::Script script = backend::Script::on("GET", ProductGroupRepository::kById + "4");
        if (fault < 0)
            script.json(QByteArray(R"({"status": false, "reason": "Không tìm thấy nhóm sản phẩm", "message": []})"));
        else
            script.fault(backend::Fault(fault));
        const int scriptId = server.addScript(script.always());
        QVERIFY(openList(size));
        QVERIFY(openRow(size, 3));
        QTRY_VERIFY(ui->isShown(QStringLiteral("productGroupDetail_loadFailed")));
        QCOMPARE(ui->text(QStringLiteral("productGroupDetail_loadFailed_message")),
            QStringLiteral("Không tải được dữ liệu. Vui lòng thử lại."));
        QVERIFY(!ui->isShown(QStringLiteral("productGroupDetail_save")));
        QVERIFY(!ui->isShown(QStringLiteral("productGroupDetail_name")));
        QVERIFY(!ui->isShown(QStringLiteral("productGroupDetail_delete")));
        QVERIFY(!ui->isShown(QStringLiteral("baseGetWidget_overlay")));
        // The keyboard's way to save does nothing either.
        form()->setNameText(QStringLiteral("Bánh"));
        form()->saveProductGroup();
        QTest::qWait(100);
        QCOMPARE(s->sentTo(ProductGroupRepository::kCreate), 0);
        QCOMPARE(s->sentTo(ProductGroupRepository::kUpdate), 0);
        server.removeScript(scriptId);
        // The user closes what the request framework said about the connection, then retries.
        while (UiBus::instance().dismissTopDialog()) { }
        QVERIFY(ui->tap(QStringLiteral("productGroupDetail_loadFailed_retry")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("productGroupDetail_save")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("productGroupDetail_name")), QStringLiteral("Bánh ngọt"));
        QVERIFY(ui->isShown(QStringLiteral("productGroupDetail_delete")));
        QVERIFY(!ui->isShown(QStringLiteral("productGroupDetail_loadFailed")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the list WHEN a refresh, a load-more or a search gets no answer THEN the page's
    // indicators end and the rows stay.
    void unansweredPagesEndTheIndicators_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("gesture");
        for (const QString &gesture :
            {QStringLiteral("refresh"), QStringLiteral("loadMore"), QStringLiteral("search")}) {
            QTest::addRow("phone, %s", qPrintable(gesture)) << kPhone << gesture;
            QTest::addRow("desktop, %s", qPrintable(gesture)) << kDesktop << gesture;
        }
    }
    void unansweredPagesEndTheIndicators()
    {
        QFETCH(QSize, size);
        QFETCH(QString, gesture);
        enter(size);
        QVERIFY(openList(size));
        const int asked = s->sentTo(ProductGroupRepository::kPage);
        const int scriptId = server.addScript(
            backend::Script::on("GET", ProductGroupRepository::kPage).fault(backend::Fault::DropConnection).always());
        QQuickItem *refresher = ui->item(QStringLiteral("productGroupPage_refresher"));
        QVERIFY(refresher);
        if (gesture == QLatin1String("refresh")) {
            list->setRefreshing(true);
            QTRY_VERIFY(refresher->property("refreshing").toBool());
            list->onRefresh();
        } else if (gesture == QLatin1String("loadMore")) {
            list->setLoadingMore(true);
            QTRY_VERIFY(refresher->property("loadingMore").toBool());
            list->onLoadMore();
        } else {
            QVERIFY(ui->type(QStringLiteral("productGroupPage_search"), QStringLiteral("banh")));
        }
        QTRY_VERIFY(s->sentTo(ProductGroupRepository::kPage) > asked);
        QTRY_VERIFY(!refresher->property("refreshing").toBool() && !refresher->property("loadingMore").toBool());
        QTRY_VERIFY(!ui->isShown(QStringLiteral("productGroupPage_loading")));
        QVERIFY(ui->isShown(QStringLiteral("productGroupRow_5")));
        server.removeScript(scriptId);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the product form's group sheet WHEN its "+" is pressed THEN a phone opens the group
    // form's route, a desktop the group form in a sheet of its own ("Thêm nhóm sản phẩm", no title
    // bar); WHEN a group is added there THEN the form goes (the route back, the sheet closed) and
    // the group sheet reads page 0 again, listing the new group. A desktop's management pane beside
    // keeps what was typed into it.
    void theQuickAddCreatesAGroup_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("withPanes");
        QTest::newRow("phone") << kPhone << false;
        QTest::newRow("desktop") << kDesktop << false;
        QTest::newRow("desktop, beside the management panes") << kDesktop << true;
    }
    void theQuickAddCreatesAGroup()
    {
        QFETCH(QSize, size);
        QFETCH(bool, withPanes);
        enter(size);
        if (withPanes) {
            auto form = makeShared<ProductGroupDetailCtrlImp>(QVariant());
            list = Registry::instance().put<ProductGroupCtrl>(makeShared<ProductGroupCtrlImp>(form.get()));
            pane = Registry::instance().put<ProductGroupDetailCtrl>(form);
            pane->setNameText(QStringLiteral("Đang gõ"));
            QTRY_COMPARE(list->groups().size(), 6);
        }
        QVERIFY(openGroupSheet(size));
        const int firstPages = firstPagesAsked();
        const int listPages = s->sentTo(ProductGroupRepository::kPage);
        const QString before = Router::instance().currentRoute();
        QVERIFY(ui->tap(QStringLiteral("groupPicker_add_tap")));
        if (isPhone(size)) {
            QVERIFY(showForm(size));
            QVERIFY(form()->isCreate());
        } else {
            QTRY_VERIFY(ui->isShown(QStringLiteral("productGroupDetailSheet")));
            QCOMPARE(Router::instance().currentRoute(), before);
            QCOMPARE(sheets().last(), QStringLiteral("ProductGroupDetailSheet.qml"));
            QCOMPARE(lastShown("sheet")->text, QStringLiteral("productGroup_addProductGroup"));
            QVERIFY(!ui->isShown(QStringLiteral("productGroupDetail_appBar")));
            QCOMPARE(ui->text(QStringLiteral("productGroupDetail_save_label")), QStringLiteral("Thêm"));
            QTest::qWait(300);
        }
        QVERIFY(ui->type(QStringLiteral("productGroupDetail_name"), QStringLiteral("Banh mi")));
        QVERIFY(ui->tap(QStringLiteral("productGroupDetail_save")));
        QTRY_COMPARE(s->sentTo(ProductGroupRepository::kCreate), 1);
        QCOMPARE(s->bodyOf(ProductGroupRepository::kCreate),
            QByteArray(R"({"comId":101,"name":"Banh mi","description":""})"));
        if (isPhone(size))
            QTRY_COMPARE(Router::instance().currentRoute(), before);
        else
            QTRY_COMPARE(UiBus::instance().openSheetCount(), 1); // the group sheet stays
        QTRY_VERIFY(firstPagesAsked() > firstPages);
        QTRY_VERIFY(pickerNames().contains(QStringLiteral("Banh mi")));
        QCOMPARE(snackBars().value(0).second, QVariant(true));
        if (withPanes) {
            QCOMPARE(pane->nameText(), QStringLiteral("Đang gõ"));
            QTRY_VERIFY(s->sentTo(ProductGroupRepository::kPage) > listPages + 1); // the list beside too
            QTRY_COMPARE(list->groups().size(), 7);
        }
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a desktop's quick-add sheet WHEN it is closed without adding THEN nothing is sent and
    // the group sheet reads page 0 again; the next quick add starts from an empty form.
    void aQuickAddSheetClosedAddsNothing()
    {
        enter(kDesktop);
        QVERIFY(openGroupSheet(kDesktop));
        QVERIFY(ui->tap(QStringLiteral("groupPicker_add_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("productGroupDetailSheet")));
        QTest::qWait(300);
        QVERIFY(ui->type(QStringLiteral("productGroupDetail_name"), QStringLiteral("Bo do")));
        const int firstPages = firstPagesAsked();
        QVERIFY(UiBus::instance().closeTopSheet());
        QTRY_VERIFY(firstPagesAsked() > firstPages);
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        QCOMPARE(s->sentTo(ProductGroupRepository::kCreate), 0);
        QVERIFY(ui->tap(QStringLiteral("groupPicker_add_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("productGroupDetailSheet")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("productGroupDetail_name")), QString());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a store without groups WHEN the product form's group section is tapped on a desktop
    // THEN the question offers to create one; WHEN it is confirmed and a group is added in the sheet
    // THEN the group sheet opens with it.
    void theEmptyQuestionLeadsToTheSheetThenThePicker()
    {
        enter(kDesktop);
        const int empty = server.addScript(backend::Script::on("GET", ProductGroupRepository::kPage)
                                               .json(QByteArray(R"({"status": true, "data": [], "count": 0})"))
                                               .always());
        pictures = std::make_unique<NetworkImageCache>(scratch.filePath(QStringLiteral("cache")));
        product.reset(new ProductDetailCtrlImp(*pictures, QVariant(), Services::process(), s->store.fx->box));
        product->onInit();
        QVERIFY(ui->open(kFormPage, {{"controller", QVariant::fromValue<QObject *>(product.get())}}, kDesktop));
        product->onTapProductGroup();
        QTRY_COMPARE(dialogs().value(0), QStringLiteral("productDetail_messageCreateProductGroup"));
        server.removeScript(empty);
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("productGroupDetailSheet")));
        QTest::qWait(300);
        QVERIFY(ui->type(QStringLiteral("productGroupDetail_name"), QStringLiteral("Banh mi")));
        QVERIFY(ui->tap(QStringLiteral("productGroupDetail_save")));
        QTRY_COMPARE(s->sentTo(ProductGroupRepository::kCreate), 1);
        QTRY_VERIFY(ui->isShown(QStringLiteral("groupPicker_row_6")));
        QVERIFY(!ui->isShown(QStringLiteral("productGroupDetailSheet")));
        QVERIFY(pickerNames().contains(QStringLiteral("Banh mi")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestProductGroupPage)
#include "tst_productgrouppage.moc"
