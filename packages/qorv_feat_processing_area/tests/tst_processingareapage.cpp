// The processing-area screens as a manager uses them, over the stand-in back-end, at phone and
// desktop sizes: the list and its search, a tap opening the area (its own page on a phone, the
// pane beside the list on a desktop, which starts on its hint), the form with its products, the
// picker's order, and an area created, edited and deleted through the pages with the refusals'
// texts. Some cases script the back-end's answers so that the areas and product units are exactly
// the ones the case needs. No QML warning is allowed.
#include "routepageprocessingarea.h"

#include "platform/tr/tr.h"
#include "utils/basicfunction.h"
#include "utils/tapguard.h"

#include <QJsonArray>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

#include "pagesuite.h"
#include "processingareatesthelpers.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_ProcessingAreaPlugin)

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
const QString kList = QStringLiteral("/api/client/page/processing-area/get-with-paging");
const QString kFind = QStringLiteral("/api/client/page/processing-area/find");
const QString kCatalogue = QStringLiteral("/api/client/page/product-processing-area/get-with-paging");
const QString kCreate = QStringLiteral("/api/client/page/processing-area/create");
const QString kUpdate = QStringLiteral("/api/client/page/processing-area/update");
const QString kDelete = QStringLiteral("/api/client/page/processing-area/delete");

QJsonObject areaJson(qint64 id, const QString &name, int active = 1, int setting = 1)
{
    return {{"id", id}, {"comId", 101}, {"name", name}, {"setting", setting}, {"active", active}};
}

QJsonObject unitJson(qint64 id, const QString &code, const QString &name, const QString &unit, qint64 areaId = 0)
{
    return {{"id", id}, {"comId", 101}, {"processingAreaId", areaId}, {"productProductUnitId", id}, {"code2", code},
        {"name", name}, {"unit", unit}};
}

QJsonObject page(const QJsonArray &data)
{
    return {{"status", true}, {"message", QJsonArray()}, {"data", data}, {"count", data.size()}};
}

/// The scripted answer of one area's read.
Script areaAnswer(const QJsonObject &area, const QJsonArray &products)
{
    const QJsonObject data{{"processingArea", area}, {"processingAreaProductItemResponses", products}};
    return Script::on("GET", kFind + QLatin1Char('/') + QString::number(area.value("id").toInteger()))
        .json(QJsonObject{{"status", true}, {"message", QJsonArray()}, {"data", data}})
        .always();
}

/// A units A and B, the catalogue A to D.
const QJsonObject kUnitA = unitJson(501, QStringLiteral("SP501"), QStringLiteral("Bánh mì A"), QStringLiteral("Ổ"), 7);
const QJsonObject kUnitB
    = unitJson(502, QStringLiteral("SP502"), QStringLiteral("Bánh bao B"), QStringLiteral("Cái"), 7);
const QJsonObject kUnitC = unitJson(503, QStringLiteral("SP503"), QStringLiteral("Chả giò C"), QStringLiteral("Đĩa"));
const QJsonObject kUnitD = unitJson(504, QStringLiteral("SP504"), QStringLiteral("Dưa hấu D"), QString());
} // namespace

class TestProcessingAreaPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<AreaSession> s;
    std::unique_ptr<PageHarness> ui;
    QStringList refusals;

    static ProcessingAreaCtrl *list() { return Registry::instance().find<ProcessingAreaCtrl>(); }
    static ProcessingAreaDetailCtrl *detail() { return Registry::instance().find<ProcessingAreaDetailCtrl>(); }
    static AddProductProcessingAreaCtrl *picker() { return Registry::instance().find<AddProductProcessingAreaCtrl>(); }

    /// Logs the café's manager into `companyId` with `codes`.
    void login(qint64 companyId = 101, const QStringList &codes = AreaSession::kAllCodes)
    {
        s->login(companyId, AppConfig::instance().viewSize().toSize(), codes);
    }

    /// Shows the page of the route on top of the router at `size`.
    bool showTop(QSize size)
    {
        RouteEntry *entry = Router::instance().top();
        if (!entry)
            return false;
        return ui->open(entry->page().toString(),
                   {{QStringLiteral("controller"), QVariant::fromValue(entry->controller())},
                       {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(entry)}},
                   size)
            != nullptr;
    }
    /// Opens "/processing_area_list" as the home tile does (with `argument`) and waits for its
    /// first page.
    bool openList(QSize size, const QVariant &argument = {}, int areas = -1)
    {
        // The route builds its controllers for the layout of the window.
        AppConfig::instance().setViewSize(size);
        Router::instance().push(ProcessingAreaCtrlImp::kListRoute, argument);
        if (!list() || !showTop(size)) {
            qWarning() << "the list did not open:" << ui->warnings;
            return false;
        }
        const bool loaded = QTest::qWaitFor(
            [areas] {
                return !list()->isLoading()
                    && (areas < 0 ? list()->areas().size() > 0 : list()->areas().size() == areas);
            },
            5000);
        QTest::qWait(50);
        return loaded;
    }
    /// The area of the list named `name`, or -1.
    static int rowOf(const QString &name)
    {
        for (int row = 0; row < list()->areas().size(); ++row) {
            if (list()->areas().at(row).name == name)
                return row;
        }
        return -1;
    }
    /// Taps the area `name` and shows its detail (the phone's page, the desktop's pane), loaded.
    bool openArea(QSize size, const QString &name)
    {
        const int row = rowOf(name);
        if (row < 0 || !ui->click(QStringLiteral("processingAreaCard_%1_tap").arg(row)))
            return false;
        if (size == kPhone) {
            if (!QTest::qWaitFor([] { return SessionFixture::route() == ProcessingAreaCtrlImp::kDetailRoute; }, 3000)
                || !showTop(size))
                return false;
        }
        const bool loaded = QTest::qWaitFor(
            [name] {
                return detail() && detail()->hasSelectedArea() && !detail()->isLoading()
                    && detail()->nameText() == name;
            },
            5000);
        QTest::qWait(50);
        return loaded;
    }
    /// The names of the product rows shown, top to bottom.
    [[nodiscard]] QStringList productRows() const
    {
        QStringList names;
        for (int row = 0; row < detail()->displayedList().size(); ++row)
            names << ui->text(QStringLiteral("processingAreaProduct_%1_name").arg(row));
        return names;
    }
    void scriptAreaList(const QJsonArray &areas)
    {
        server.addScript(Script::on("GET", kList).json(page(areas)).always());
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        s = std::make_unique<AreaSession>(server);
        // The package's own routes, pages and all, over the session's placeholders.
        Router::instance().addRoutes(RoutePageProcessingArea::route());
        refusals.clear();
        BasicFunction::setPresenter({{}, [this](const QString &m) { refusals << m; }});
        beginPageTest(*ui);
        login();
    }
    void cleanup()
    {
        endPageTest(*ui);
        BasicFunction::setPresenter({});
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // ---- the list ----

    // The store's areas as cards with their names in bold; a phone shows the list alone, a
    // desktop the detail pane beside it.
    void theListShowsTheStoresAreas_data() { addPhoneAndDesktopRows(); }
    void theListShowsTheStoresAreas()
    {
        QFETCH(QSize, size);
        QVERIFY(openList(size));
        QCOMPARE(
            ui->text(QStringLiteral("processingAreaPage_appBar_title")), QStringLiteral("Danh sách khu vực chế biến"));
        QVERIFY(rowOf(QStringLiteral("Bếp")) >= 0);
        QVERIFY(rowOf(QStringLiteral("Quầy bar")) >= 0);
        const QString card = QStringLiteral("processingAreaCard_%1_name").arg(rowOf(QStringLiteral("Bếp")));
        QVERIFY(ui->isShown(card));
        QCOMPARE(ui->text(card), QStringLiteral("Bếp"));
        QCOMPARE(ui->item(card)->property("font").value<QFont>().bold(), true);
        QCOMPARE(ui->text(QStringLiteral("processingAreaPage_search_input")).isEmpty(), true);
        QVERIFY(ui->isShown(QStringLiteral("processingAreaPage_add")));
        QCOMPARE(ui->isShown(QStringLiteral("processingAreaDetailPage")), size != kPhone);
        QVERIFY(!ui->isShown(QStringLiteral("processingAreaPage_empty")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // On a phone a tap opens "/processing_area_detail" with that area, whose page shows it with
    // its products.
    void aTapOnAPhoneOpensTheAreasPage()
    {
        QVERIFY(openList(kPhone));
        const AreaModel kitchen = list()->areas().at(rowOf(QStringLiteral("Bếp")));
        QVERIFY(openArea(kPhone, QStringLiteral("Bếp")));
        const QVariant argument = SessionFixture::routeArgument();
        QVERIFY(argument.canConvert<AreaModel>());
        QCOMPARE(argument.value<AreaModel>().id, kitchen.id);
        QCOMPARE(ui->text(QStringLiteral("processingAreaDetail_appBar_title")), QStringLiteral("Chi tiết khu vực"));
        QVERIFY(ui->isShown(QStringLiteral("processingAreaDetail_appBar_back")));
        QVERIFY(ui->isShown(QStringLiteral("processingAreaDetail_delete")));
        QCOMPARE(ui->fieldText(QStringLiteral("processingAreaDetail_name")), QStringLiteral("Bếp"));
        QTRY_VERIFY(!detail()->displayedList().isEmpty());
        QTRY_VERIFY(ui->isShown(QStringLiteral("processingAreaProduct_0")));
        QCOMPARE(ui->text(QStringLiteral("processingAreaProduct_0_name")), detail()->displayedList().first().name);
        QCOMPARE(ui->text(QStringLiteral("multiButton_main_label")).isEmpty(), false);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The add button opens the create form: a phone's page without argument, a desktop's pane.
    void theAddButtonOpensACreateForm_data() { addPhoneAndDesktopRows(); }
    void theAddButtonOpensACreateForm()
    {
        QFETCH(QSize, size);
        QVERIFY(openList(size));
        QVERIFY(ui->click(QStringLiteral("processingAreaPage_add_tap")));
        if (size == kPhone) {
            QTRY_COMPARE(SessionFixture::route(), ProcessingAreaCtrlImp::kDetailRoute);
            QVERIFY(!SessionFixture::routeArgument().isValid());
            QVERIFY(showTop(size));
        }
        QTRY_VERIFY(detail() && !detail()->hasSelectedArea() && !detail()->showDefaultScreen());
        QTRY_COMPARE(ui->text(QStringLiteral("processingAreaDetail_appBar_title")), QStringLiteral("Thêm mới khu vực"));
        QVERIFY(!ui->isShown(QStringLiteral("processingAreaDetail_delete")));
        QVERIFY(ui->isShown(QStringLiteral("processingAreaDetail_form")));
        QCOMPARE(ui->fieldText(QStringLiteral("processingAreaDetail_name")), QString());
        QCOMPARE(ui->text(QStringLiteral("processingAreaDetail_empty")), QStringLiteral("Chưa có sản phẩm nào"));
        QVERIFY(ui->isShown(QStringLiteral("processingAreaDetail_addProduct")));
        QCOMPARE(ui->isShown(QStringLiteral("processingAreaDetail_appBar_back")), size == kPhone);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Without "1201" the add button is refused with the guard's message, and nothing opens.
    void theAddButtonIsGuarded_data() { addPhoneAndDesktopRows(); }
    void theAddButtonIsGuarded()
    {
        QFETCH(QSize, size);
        login(101, {QStringLiteral("1203"), QStringLiteral("1204")});
        QVERIFY(openList(size));
        QVERIFY(ui->click(QStringLiteral("processingAreaPage_add_tap")));
        QTRY_COMPARE(refusals, QStringList{BasicFunction::kRefusedMessage});
        QCOMPARE(SessionFixture::route(), ProcessingAreaCtrlImp::kListRoute);
        if (size != kPhone)
            QVERIFY(detail()->showDefaultScreen());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The desktop pane starts on its hint, with an empty title and no back button; the route's
    // {"showDefaultScreen": false} opens it on an empty create form at once.
    void theDesktopPaneStartsOnItsHint_data()
    {
        QTest::addColumn<bool>("createForm");
        QTest::newRow("hint") << false;
        QTest::newRow("showDefaultScreen false") << true;
    }
    void theDesktopPaneStartsOnItsHint()
    {
        QFETCH(bool, createForm);
        const QVariant argument
            = createForm ? QVariant(QVariantMap{{ProcessingAreaDetailCtrl::kShowDefaultScreen, false}}) : QVariant();
        QVERIFY(openList(kDesktop, argument));
        QCOMPARE(ui->isShown(QStringLiteral("processingAreaDetail_placeholder")), !createForm);
        QCOMPARE(ui->isShown(QStringLiteral("processingAreaDetail_form")), createForm);
        QCOMPARE(ui->isShown(QStringLiteral("processingAreaDetail_save")), createForm);
        QVERIFY(!ui->isShown(QStringLiteral("processingAreaDetail_appBar_back")));
        QVERIFY(!ui->isShown(QStringLiteral("processingAreaDetail_delete")));
        if (createForm) {
            QCOMPARE(ui->text(QStringLiteral("processingAreaDetail_appBar_title")), QStringLiteral("Thêm mới khu vực"));
            QCOMPARE(ui->text(QStringLiteral("multiButton_main_label")), QStringLiteral("Thêm mới khu vực"));
        } else {
            QCOMPARE(ui->text(QStringLiteral("processingAreaDetail_placeholder")),
                QStringLiteral("Nhấn vào khu vực để xem chi tiết"));
            QCOMPARE(ui->text(QStringLiteral("processingAreaDetail_appBar_title")), QString());
        }
        // A tap on an area leaves the hint for its form.
        QVERIFY(openArea(kDesktop, QStringLiteral("Quầy bar")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("processingAreaDetail_form")));
        QCOMPARE(ui->text(QStringLiteral("processingAreaDetail_appBar_title")), QStringLiteral("Chi tiết khu vực"));
        QCOMPARE(ui->text(QStringLiteral("multiButton_main_label")), QStringLiteral("Cập nhật"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The empty texts: a search that finds no area, a store without areas; in the form a search
    // that finds no product, and a new area without any.
    void theEmptyTexts_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("searching");
        QTest::newRow("phone, a search") << kPhone << true;
        QTest::newRow("phone, no area") << kPhone << false;
        QTest::newRow("desktop, a search") << kDesktop << true;
        QTest::newRow("desktop, no area") << kDesktop << false;
    }
    void theEmptyTexts()
    {
        QFETCH(QSize, size);
        QFETCH(bool, searching);
        if (!searching)
            scriptAreaList({});
        QVERIFY(openList(size, {}, searching ? -1 : 0));
        if (searching) {
            QVERIFY(ui->type(QStringLiteral("processingAreaPage_search"), QStringLiteral("khong co")));
            QTRY_VERIFY_WITH_TIMEOUT(list()->areas().isEmpty() && !list()->isLoading(), 5000);
            QCOMPARE(server.requestsTo(kList).last().queryValue(QStringLiteral("name")), QStringLiteral("khong co"));
        }
        QTRY_VERIFY(ui->isShown(QStringLiteral("processingAreaPage_empty")));
        QCOMPARE(ui->text(QStringLiteral("processingAreaPage_empty")),
            searching ? QStringLiteral("Không tìm thấy khu vực") : QStringLiteral("Chưa có khu vực chế biến nào"));
        QVERIFY(!ui->isShown(QStringLiteral("processingAreaPage_viewMore")));
        if (searching) {
            // The clear button brings every area back.
            QVERIFY(ui->click(QStringLiteral("processingAreaPage_search_clear")));
            QTRY_VERIFY(!list()->areas().isEmpty());
            QTRY_VERIFY(!ui->isShown(QStringLiteral("processingAreaPage_empty")));
        }
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // On a desktop the pane's search starts again with the next area tapped.
    void anotherAreaStartsTheSearchAgain()
    {
        QVERIFY(openList(kDesktop));
        QVERIFY(openArea(kDesktop, QStringLiteral("Bếp")));
        QVERIFY(ui->type(QStringLiteral("processingAreaDetail_search"), QStringLiteral("zzz")));
        QTRY_VERIFY_WITH_TIMEOUT(detail()->displayedList().isEmpty(), 5000);
        TapGuard::shared().reset();
        QVERIFY(openArea(kDesktop, QStringLiteral("Quầy bar")));
        QTRY_VERIFY(!detail()->displayedList().isEmpty());
        QCOMPARE(ui->item(QStringLiteral("processingAreaDetail_search"))->property("text").toString(), QString());
        QVERIFY(!ui->isShown(QStringLiteral("processingAreaDetail_search_clear")));
        QVERIFY(!ui->isShown(QStringLiteral("processingAreaDetail_empty")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theFormsEmptyTexts_data() { addPhoneAndDesktopRows(); }
    void theFormsEmptyTexts()
    {
        QFETCH(QSize, size);
        QVERIFY(openList(size));
        QVERIFY(openArea(size, QStringLiteral("Bếp")));
        QTRY_VERIFY(!detail()->displayedList().isEmpty());
        QVERIFY(!ui->isShown(QStringLiteral("processingAreaDetail_empty")));
        QVERIFY(ui->type(QStringLiteral("processingAreaDetail_search"), QStringLiteral("zzz")));
        QTRY_VERIFY_WITH_TIMEOUT(detail()->displayedList().isEmpty(), 5000);
        QTRY_VERIFY(ui->isShown(QStringLiteral("processingAreaDetail_empty")));
        QCOMPARE(ui->text(QStringLiteral("processingAreaDetail_empty")), QStringLiteral("Không tìm thấy sản phẩm"));
        // The search is local: no request went for it.
        QVERIFY(ui->click(QStringLiteral("processingAreaDetail_search_clear")));
        QTRY_COMPARE(detail()->searchText(), QString());
        QTRY_VERIFY(!detail()->displayedList().isEmpty());
        QTRY_VERIFY(!ui->isShown(QStringLiteral("processingAreaDetail_empty")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // ---- the form ----

    // A product row: its name in bold; the code alone without a unit, the unit after the code
    // on the same line with one.
    void aProductRowShowsItsCodeAndUnit_data() { addPhoneAndDesktopRows(); }
    void aProductRowShowsItsCodeAndUnit()
    {
        QFETCH(QSize, size);
        scriptAreaList({areaJson(7, QStringLiteral("Bếp nóng"))});
        server.addScript(areaAnswer(areaJson(7, QStringLiteral("Bếp nóng")), {kUnitA, kUnitD}));
        QVERIFY(openList(size));
        QVERIFY(openArea(size, QStringLiteral("Bếp nóng")));
        QTRY_COMPARE(productRows(), (QStringList{QStringLiteral("Bánh mì A"), QStringLiteral("Dưa hấu D")}));
        QVERIFY(ui->item(QStringLiteral("processingAreaProduct_0_name"))->property("font").value<QFont>().bold());
        QCOMPARE(ui->text(QStringLiteral("processingAreaProduct_0_code")), QStringLiteral("Mã sản phẩm: SP501"));
        QVERIFY(ui->isShown(QStringLiteral("processingAreaProduct_0_unit")));
        QCOMPARE(ui->text(QStringLiteral("processingAreaProduct_0_unit")), QStringLiteral("Đơn vị tính: Ổ"));
        QQuickItem *code = ui->item(QStringLiteral("processingAreaProduct_0_code"));
        QQuickItem *unit = ui->item(QStringLiteral("processingAreaProduct_0_unit"));
        QCOMPARE(code->mapToScene({0, 0}).y(), unit->mapToScene({0, 0}).y());
        QVERIFY(unit->mapToScene({0, 0}).x() > code->mapToScene({code->width(), 0}).x());
        QCOMPARE(ui->text(QStringLiteral("processingAreaProduct_1_code")), QStringLiteral("Mã sản phẩm: SP504"));
        QVERIFY(!ui->isShown(QStringLiteral("processingAreaProduct_1_unit")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // An inactive area's product section has no add button; an active one has.
    void anInactiveAreaHasNoAddButton_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("active");
        QTest::newRow("phone, inactive") << kPhone << 0;
        QTest::newRow("phone, active") << kPhone << 1;
        QTest::newRow("desktop, inactive") << kDesktop << 0;
        QTest::newRow("desktop, active") << kDesktop << 1;
    }
    void anInactiveAreaHasNoAddButton()
    {
        QFETCH(QSize, size);
        QFETCH(int, active);
        scriptAreaList({areaJson(7, QStringLiteral("Bếp nóng"), active)});
        server.addScript(areaAnswer(areaJson(7, QStringLiteral("Bếp nóng"), active), {kUnitA, kUnitB}));
        QVERIFY(openList(size));
        QVERIFY(openArea(size, QStringLiteral("Bếp nóng")));
        QTRY_COMPARE(detail()->displayedList().size(), 2);
        QVERIFY(ui->isShown(QStringLiteral("processingAreaDetail_search")));
        QCOMPARE(ui->isShown(QStringLiteral("processingAreaDetail_addProduct")), active == 1);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The area holds A and B; C then D ticked in the picker and "Xong" give D, C, A, B, and the
    // update sends them in that order.
    void thePickersOrder_data() { addPhoneAndDesktopRows(); }
    void thePickersOrder()
    {
        QFETCH(QSize, size);
        scriptAreaList({areaJson(7, QStringLiteral("Bếp nóng"))});
        server.addScript(areaAnswer(areaJson(7, QStringLiteral("Bếp nóng")), {kUnitA, kUnitB}));
        server.addScript(Script::on("GET", kCatalogue).json(page({kUnitA, kUnitB, kUnitC, kUnitD})).always());
        QVERIFY(openList(size));
        QVERIFY(openArea(size, QStringLiteral("Bếp nóng")));
        QTRY_COMPARE(productRows(), (QStringList{QStringLiteral("Bánh mì A"), QStringLiteral("Bánh bao B")}));

        QVERIFY(ui->click(QStringLiteral("processingAreaDetail_addProduct_tap")));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("processingArea_listProduct"));
        QCOMPARE(sheets().last(), QStringLiteral("AddProductPage.qml"));
        QTRY_VERIFY(picker() && picker()->products().size() == 4);
        QTRY_VERIFY(ui->isShown(QStringLiteral("addProductRow_3")));
        QTest::qWait(300); // the sheet's entrance ends before a row is tapped
        // The area's units come ticked: bold and dark; the others grey.
        QVERIFY(ui->item(QStringLiteral("addProductRow_0"))->property("selected").toBool());
        QVERIFY(!ui->item(QStringLiteral("addProductRow_2"))->property("selected").toBool());
        QVERIFY(ui->item(QStringLiteral("addProductRow_0_name"))->property("font").value<QFont>().bold());
        QVERIFY(!ui->item(QStringLiteral("addProductRow_2_name"))->property("font").value<QFont>().bold());
        QCOMPARE(ui->text(QStringLiteral("addProductRow_2_unit")), QStringLiteral("Đơn vị tính: Đĩa"));
        QVERIFY(!ui->isShown(QStringLiteral("addProductRow_3_unit")));

        QVERIFY(ui->click(QStringLiteral("addProductRow_2_tap")));
        QTRY_VERIFY(ui->item(QStringLiteral("addProductRow_2"))->property("selected").toBool());
        QVERIFY(ui->click(QStringLiteral("addProductRow_3_check")));
        QTRY_VERIFY(ui->item(QStringLiteral("addProductRow_3"))->property("selected").toBool());
        QVERIFY(ui->item(QStringLiteral("addProductRow_3_name"))->property("font").value<QFont>().bold());
        QVERIFY(ui->click(QStringLiteral("addProductPage_done")));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QTRY_COMPARE(productRows(),
            (QStringList{QStringLiteral("Dưa hấu D"), QStringLiteral("Chả giò C"), QStringLiteral("Bánh mì A"),
                QStringLiteral("Bánh bao B")}));
        QVERIFY(detail()->isDataChanged());

        server.addScript(
            Script::on("POST", kUpdate)
                .json(QJsonObject{{"status", true},
                    {"message", QJsonArray{QJsonObject{{"code", "OK"}, {"message", "Cập nhật thành công"}}}}}));
        QVERIFY(ui->click(QStringLiteral("multiButton_main")));
        QTRY_COMPARE(server.requestsTo(kUpdate).size(), 1);
        const QJsonObject body = server.requestsTo(kUpdate).first().jsonObject();
        QCOMPARE(body.value("id").toInteger(), 7);
        QCOMPARE(body.value("listProduct").toArray(), (QJsonArray{504, 503, 501, 502}));
        QTRY_COMPARE(snackBars().size(), 1);
        QCOMPARE(snackBars().first(), (std::pair<QString, QVariant>{QStringLiteral("Cập nhật thành công"), true}));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Picking and then closing the sheet with its close button changes nothing; "Bỏ chọn tất
    // cả" then "Xong" empties the form, which then refuses to save.
    void closingThePickerChangesNothing()
    {
        scriptAreaList({areaJson(7, QStringLiteral("Bếp nóng"))});
        server.addScript(areaAnswer(areaJson(7, QStringLiteral("Bếp nóng")), {kUnitA, kUnitB}));
        server.addScript(Script::on("GET", kCatalogue).json(page({kUnitA, kUnitB, kUnitC, kUnitD})).always());
        QVERIFY(openList(kDesktop));
        QVERIFY(openArea(kDesktop, QStringLiteral("Bếp nóng")));
        QTRY_COMPARE(detail()->displayedList().size(), 2);

        QVERIFY(ui->click(QStringLiteral("processingAreaDetail_addProduct_tap")));
        QTRY_VERIFY(picker() && picker()->products().size() == 4);
        QTRY_VERIFY(ui->isShown(QStringLiteral("addProductRow_3")));
        QTest::qWait(300);
        QVERIFY(ui->click(QStringLiteral("addProductRow_2_tap")));
        QTRY_VERIFY(ui->item(QStringLiteral("addProductRow_2"))->property("selected").toBool());
        QVERIFY(ui->click(QStringLiteral("bottomSheet_close")));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(productRows(), (QStringList{QStringLiteral("Bánh mì A"), QStringLiteral("Bánh bao B")}));
        QVERIFY(!detail()->isDataChanged());

        TapGuard::shared().reset();
        QVERIFY(ui->click(QStringLiteral("processingAreaDetail_addProduct_tap")));
        QTRY_VERIFY(picker() && picker()->products().size() == 4);
        QTRY_VERIFY(ui->isShown(QStringLiteral("addProductPage_unselect")));
        QTest::qWait(300);
        QCOMPARE(ui->text(QStringLiteral("addProductPage_unselect")), QStringLiteral("Bỏ chọn tất cả"));
        QVERIFY(ui->click(QStringLiteral("addProductPage_unselect_tap")));
        QTRY_VERIFY(!ui->item(QStringLiteral("addProductRow_0"))->property("selected").toBool());
        QVERIFY(ui->click(QStringLiteral("addProductPage_done")));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QTRY_VERIFY(detail()->displayedList().isEmpty());
        QTRY_COMPARE(ui->text(QStringLiteral("processingAreaDetail_empty")), QStringLiteral("Chưa có sản phẩm nào"));
        QVERIFY(ui->click(QStringLiteral("multiButton_main")));
        QTRY_COMPARE(snackBars().size(), 1);
        QCOMPARE(snackBars().first(),
            (std::pair<QString, QVariant>{QStringLiteral("processingArea_listProductMustNotBeEmpty"), false}));
        QCOMPARE(server.requestsTo(kUpdate).size(), 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // ---- create, edit and delete through the pages ----

    // A new area: a blank name is refused under the field, an empty product list by a snack bar;
    // with a product picked it is created (printer, active) and the list shows it.
    void anAreaIsCreatedThroughThePages_data() { addPhoneAndDesktopRows(); }
    void anAreaIsCreatedThroughThePages()
    {
        QFETCH(QSize, size);
        QVERIFY(openList(size));
        const int before = int(list()->areas().size());
        QVERIFY(ui->click(QStringLiteral("processingAreaPage_add_tap")));
        if (size == kPhone) {
            QTRY_COMPARE(SessionFixture::route(), ProcessingAreaCtrlImp::kDetailRoute);
            QVERIFY(showTop(size));
        }
        QTRY_VERIFY(ui->isShown(QStringLiteral("processingAreaDetail_save")));
        // GIVEN no name, THEN the field says so and nothing is sent
        QVERIFY(ui->click(QStringLiteral("multiButton_main")));
        QTRY_COMPARE(ui->fieldError(QStringLiteral("processingAreaDetail_name")),
            QStringLiteral("Tên khu vực không được để trống!"));
        QCOMPARE(server.requestsTo(kCreate).size(), 0);
        // GIVEN a name without products, THEN the snack bar refuses
        QVERIFY(ui->type(QStringLiteral("processingAreaDetail_name"), QStringLiteral("Bep lanh")));
        QTRY_COMPARE(detail()->nameText(), QStringLiteral("Bep lanh"));
        TapGuard::shared().reset();
        QVERIFY(ui->click(QStringLiteral("multiButton_main")));
        QTRY_COMPARE(snackBars().size(), 1);
        QCOMPARE(snackBars().last().first, QStringLiteral("processingArea_listProductMustNotBeEmpty"));
        QCOMPARE(ui->fieldError(QStringLiteral("processingAreaDetail_name")), QString());
        QCOMPARE(server.requestsTo(kCreate).size(), 0);
        // WHEN a product is picked and the form saved
        QVERIFY(ui->click(QStringLiteral("processingAreaDetail_addProduct_tap")));
        QTRY_VERIFY(picker() && !picker()->products().isEmpty());
        QTRY_VERIFY(ui->isShown(QStringLiteral("addProductRow_0")));
        QTest::qWait(300);
        const qint64 unit = picker()->products().first().productProductUnitId;
        QVERIFY(ui->click(QStringLiteral("addProductRow_0_tap")));
        QTRY_VERIFY(ui->item(QStringLiteral("addProductRow_0"))->property("selected").toBool());
        QVERIFY(ui->click(QStringLiteral("addProductPage_done")));
        QTRY_COMPARE(detail()->displayedList().size(), 1);
        TapGuard::shared().reset();
        QVERIFY(ui->click(QStringLiteral("multiButton_main")));
        // THEN the create goes, printer and active, and the list shows the new area
        QTRY_COMPARE(server.requestsTo(kCreate).size(), 1);
        const QJsonObject body = server.requestsTo(kCreate).first().jsonObject();
        QVERIFY(body.value("id").isNull());
        QCOMPARE(body.value("comId").toInteger(), 101);
        QCOMPARE(body.value("name").toString(), QStringLiteral("Bep lanh"));
        QCOMPARE(body.value("setting").toInt(), 0);
        QCOMPARE(body.value("active").toInt(), 1);
        QCOMPARE(body.value("listProduct").toArray(), QJsonArray{unit});
        QTRY_COMPARE(snackBars().size(), 2);
        QCOMPARE(snackBars().last().second, QVariant(true));
        QTRY_COMPARE(int(list()->areas().size()), before + 1);
        QVERIFY(rowOf(QStringLiteral("Bep lanh")) >= 0);
        if (size == kPhone) {
            // The page went back to the list.
            QTRY_COMPARE(SessionFixture::route(), ProcessingAreaCtrlImp::kListRoute);
        } else {
            // The pane is an empty create form again.
            QTRY_COMPARE(ui->fieldText(QStringLiteral("processingAreaDetail_name")), QString());
            QVERIFY(!detail()->hasSelectedArea());
            QVERIFY(detail()->displayedList().isEmpty());
        }
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // An area renamed through its form: the update carries the new name and the area's products.
    void anAreaIsRenamedThroughItsForm_data() { addPhoneAndDesktopRows(); }
    void anAreaIsRenamedThroughItsForm()
    {
        QFETCH(QSize, size);
        QVERIFY(openList(size));
        QVERIFY(openArea(size, QStringLiteral("Quầy bar")));
        QTRY_VERIFY(!detail()->workingList().isEmpty());
        const qint64 id = detail()->selectedAreaId();
        QJsonArray units;
        for (const ProductAreaModel &p : detail()->workingList())
            units << p.productProductUnitId;
        QVERIFY(ui->type(QStringLiteral("processingAreaDetail_name"), QStringLiteral(" 2")));
        QTRY_VERIFY(detail()->isDataChanged());
        QCOMPARE(ui->text(QStringLiteral("multiButton_main_label")), QStringLiteral("Cập nhật"));
        QVERIFY(ui->click(QStringLiteral("multiButton_main")));
        QTRY_COMPARE(server.requestsTo(kUpdate).size(), 1);
        const QJsonObject body = server.requestsTo(kUpdate).first().jsonObject();
        QCOMPARE(body.value("id").toInteger(), id);
        QCOMPARE(body.value("name").toString(), QStringLiteral("Quầy bar 2"));
        QCOMPARE(body.value("listProduct").toArray(), units);
        QTRY_COMPARE(snackBars().size(), 1);
        QCOMPARE(snackBars().first().second, QVariant(true));
        QTRY_VERIFY(rowOf(QStringLiteral("Quầy bar 2")) >= 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Without "1203" the save of an existing area is refused, and nothing is sent.
    void anUpdateIsGuarded()
    {
        login(101, {QStringLiteral("1201"), QStringLiteral("1204")});
        QVERIFY(openList(kDesktop));
        QVERIFY(openArea(kDesktop, QStringLiteral("Quầy bar")));
        QVERIFY(ui->click(QStringLiteral("multiButton_main")));
        QTRY_COMPARE(refusals, QStringList{BasicFunction::kRefusedMessage});
        QTest::qWait(100);
        QCOMPARE(server.requestsTo(kUpdate).size(), 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Deleting an area with products asks the longer question; after "Xóa" the area leaves the
    // list without a reload, the phone goes back and the desktop pane shows its hint.
    void anAreaIsDeletedThroughItsForm_data() { addPhoneAndDesktopRows(); }
    void anAreaIsDeletedThroughItsForm()
    {
        QFETCH(QSize, size);
        QVERIFY(openList(size));
        QVERIFY(openArea(size, QStringLiteral("Quầy bar")));
        QTRY_VERIFY(!detail()->workingList().isEmpty());
        const qint64 id = detail()->selectedAreaId();
        const auto loads = server.requestsTo(kList).size();
        QVERIFY(ui->click(QStringLiteral("processingAreaDetail_delete_tap")));
        QTRY_COMPARE(UiBus::instance().openDialogCount(), 1);
        QCOMPARE(UiBus::instance().topDialog()->message,
            QStringLiteral(
                "Bạn có chắc chắn muốn xoá khu vực chế biến này không? Sản phẩm đang thiết lập ở khu vực chế "
                "biến này sẽ không được in ra nữa."));
        QTRY_VERIFY(ui->isShown(QStringLiteral("dialogButton_confirm")));
        QTest::qWait(300);
        QCOMPARE(ui->item(QStringLiteral("dialogButton_confirm"))->property("label").toString(), QStringLiteral("Xóa"));
        QVERIFY(ui->click(QStringLiteral("dialogButton_confirm")));
        QTRY_COMPARE(server.requestsTo(kDelete + QLatin1Char('/') + QString::number(id)).size(), 1);
        QTRY_VERIFY(rowOf(QStringLiteral("Quầy bar")) < 0);
        QCOMPARE(server.requestsTo(kList).size(), loads);
        QTRY_COMPARE(snackBars().size(), 1);
        QCOMPARE(snackBars().first().second, QVariant(true));
        if (size == kPhone)
            QTRY_COMPARE(SessionFixture::route(), ProcessingAreaCtrlImp::kListRoute);
        else
            QTRY_VERIFY(ui->isShown(QStringLiteral("processingAreaDetail_placeholder")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // An area with one product: removing it is refused with its name; the form keeps it.
    void theLastProductCannotBeRemoved()
    {
        scriptAreaList({areaJson(7, QStringLiteral("Bếp nóng"))});
        server.addScript(areaAnswer(areaJson(7, QStringLiteral("Bếp nóng")), {kUnitA}));
        QVERIFY(openList(kPhone));
        QVERIFY(openArea(kPhone, QStringLiteral("Bếp nóng")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("processingAreaProduct_0_delete")));
        QVERIFY(ui->click(QStringLiteral("processingAreaProduct_0_delete")));
        QTRY_COMPARE(UiBus::instance().openDialogCount(), 1);
        QCOMPARE(UiBus::instance().topDialog()->message, QStringLiteral("Bạn có chắc chắn muốn xoá sản phẩm này?"));
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QTRY_COMPARE(snackBars().size(), 1);
        QCOMPARE(snackBars().first(),
            (std::pair<QString, QVariant>{
                QStringLiteral("Sản phẩm Bánh mì A là sản phẩm cuối cùng trong khu vực này, không thể xoá"), false}));
        QCOMPARE(productRows(), QStringList{QStringLiteral("Bánh mì A")});
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Leaving a changed form asks first ("Hủy" stays, "Xác nhận" leaves); an unchanged one
    // leaves at once. On a desktop the list's back asks the same while the pane is changed.
    void leavingUnsavedChangesAsks_data() { addPhoneAndDesktopRows(); }
    void leavingUnsavedChangesAsks()
    {
        QFETCH(QSize, size);
        QVERIFY(openList(size));
        QVERIFY(openArea(size, QStringLiteral("Bếp")));
        const QString back = size == kPhone ? QStringLiteral("processingAreaDetail_appBar_back")
                                            : QStringLiteral("processingAreaPage_appBar_back");
        const QString leaving
            = size == kPhone ? ProcessingAreaCtrlImp::kDetailRoute : ProcessingAreaCtrlImp::kListRoute;
        QVERIFY(ui->type(QStringLiteral("processingAreaDetail_name"), QStringLiteral(" mới")));
        QTRY_VERIFY(detail()->isDataChanged());
        QVERIFY(ui->click(back));
        QTRY_COMPARE(UiBus::instance().openDialogCount(), 1);
        const auto *asked = UiBus::instance().topDialog();
        QCOMPARE(
            tr_(asked->message), QStringLiteral("Dữ liệu khu vực chưa được lưu, bạn có chắc chắn muốn thoát không?"));
        QCOMPARE(tr_(asked->title), QStringLiteral("Thông báo"));
        QCOMPARE(tr_(asked->buttons.first().label), QStringLiteral("Hủy"));
        QCOMPARE(tr_(asked->buttons.last().label), QStringLiteral("Xác nhận"));
        QVERIFY(pressDialogButton(QStringLiteral("cancel")));
        QTRY_COMPARE(UiBus::instance().openDialogCount(), 0);
        QCOMPARE(SessionFixture::route(), leaving);
        QVERIFY(ui->click(back));
        QTRY_COMPARE(UiBus::instance().openDialogCount(), 1);
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QTRY_VERIFY(SessionFixture::route() != leaving);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void leavingAnUnchangedFormLeavesAtOnce()
    {
        QVERIFY(openList(kPhone));
        QVERIFY(openArea(kPhone, QStringLiteral("Bếp")));
        QVERIFY(!detail()->isDataChanged());
        QVERIFY(ui->click(QStringLiteral("processingAreaDetail_appBar_back")));
        QTRY_COMPARE(SessionFixture::route(), ProcessingAreaCtrlImp::kListRoute);
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Every request names the session's store as it is now: after a change of store the next
    // list load asks for the new one.
    void theNextRequestFollowsAChangeOfStore()
    {
        QVERIFY(openList(kPhone));
        QCOMPARE(server.requestsTo(kList).last().queryValue(QStringLiteral("comId")), QStringLiteral("101"));
        login(102);
        list()->onRefresh();
        QTRY_COMPARE(server.requestsTo(kList).last().queryValue(QStringLiteral("comId")), QStringLiteral("102"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestProcessingAreaPage)
#include "tst_processingareapage.moc"
