// The table page opened through its route over the café's tables on the stand-in (and the fuel
// station's pumps), at phone and desktop sizes: the count card and the areas' free counts, the
// busy tiles' bill counts, ages and sums on the fake clock, the phone's strip and the desktop's
// side list, a free table starting an order, a busy table's bills dialog continuing a bill, the
// area picker and an area that vanishes with a reload. No QML warning is allowed.
#include "areaendpoints.h"
#include "models/argumentmodel.h"
#include "routepagearea.h"
#include "session/appinfor/displayconfigmodel.h"
#include "utils/basicfunction.h"
#include "utils/routepageorder.h"
#include "utils/tapguard.h"

#include <QJsonArray>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QSet>
#include <QtQml/QQmlExtensionPlugin>

#include "areatesthelpers.h"
#include "pagesuite.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_BillPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_AreaPlugin)

using namespace qorv;
using namespace qorv::test;
using backend::AreaEndpoints;

namespace {
const QString kPage = QStringLiteral("qrc:/Qorv/Area/qml/table/TablePage.qml");
const QString kAreas = QStringLiteral("/api/client/page/area/get-all-with-paging");

ArgumentModel topArgument()
{
    return SessionFixture::routeArgument().value<ArgumentModel>();
}

void setManage(bool active)
{
    DisplayConfigModel kv;
    kv.code = QStringLiteral("KV");
    kv.active = active;
    AppInfor::instance().updateDisplayConfig({kv});
}
} // namespace

class TestTablePage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<TableSession> s;
    std::unique_ptr<PageHarness> ui;

    static TableCtrl *controller() { return Registry::instance().find<TableCtrl>(); }

    /// Opens "/table" as the home tile does and waits for its first load.
    bool open(QSize size)
    {
        Router::instance().push(RoutePageOrder::tableRoute);
        RouteEntry *entry = Router::instance().top();
        if (!entry || entry->name() != RoutePageOrder::tableRoute || !controller())
            return false;
        if (!ui->open(kPage,
                {{QStringLiteral("controller"), QVariant::fromValue(entry->controller())},
                    {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(entry)}},
                size))
            return false;
        if (!QTest::qWaitFor([] { return !controller()->isLoading() && controller()->areas().size() > 1; }, 5000))
            return false;
        // The tiles are laid out before anything is tapped.
        QTest::qWait(150);
        return true;
    }
    /// The café with its guests, every code granted, the page open at `size`.
    bool openCafe(QSize size, bool manage = true)
    {
        AreaEndpoints::seedOpenBills(server.store(), s->clock.now());
        s->login(101);
        setManage(manage);
        return open(size);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        s = std::make_unique<TableSession>(server);
        Router::instance().addRoutes(RoutePageArea::route());
        beginPageTest(*ui);
    }
    void cleanup()
    {
        endPageTest(*ui);
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // ---- what the page shows ----

    // GIVEN the café's guests at Bàn 1, 3 and 5, THEN the count card shows the totals, each area
    // its free count, and a busy tile its bills, the age of its first one and their sum.
    void countsAndBusyTiles_data() { addPhoneAndDesktopRows(); }
    void countsAndBusyTiles()
    {
        QFETCH(QSize, size);
        QVERIFY(openCafe(size));
        QCOMPARE(ui->text(QStringLiteral("tableCount_empty")), QStringLiteral("3"));
        QCOMPARE(ui->text(QStringLiteral("tableCount_using")), QStringLiteral("3"));
        QCOMPARE(ui->text(QStringLiteral("tableArea_1001_free")), QStringLiteral("Còn trống: 02"));
        QCOMPARE(ui->text(QStringLiteral("tableArea_1002_free")), QStringLiteral("Còn trống: 01"));
        // Two bills at Bàn 3, the first opened 70 minutes ago: 79,000 + 29,000.
        QVERIFY(ui->isShown(QStringLiteral("tableTile_1103_busy")));
        QCOMPARE(ui->text(QStringLiteral("tableTile_1103_billCount")), QStringLiteral("2 đơn"));
        QCOMPARE(ui->text(QStringLiteral("tableTile_1103_age")), QStringLiteral("1 giờ"));
        QCOMPARE(ui->text(QStringLiteral("tableTile_1103_sum")), QStringLiteral("108,000"));
        QCOMPARE(ui->text(QStringLiteral("tableTile_1101_age")), QStringLiteral("35 phút"));
        QCOMPARE(ui->text(QStringLiteral("tableTile_1103_name")), QStringLiteral("Bàn 3"));
        // A free table shows its icon, no bill lines.
        QVERIFY(ui->isShown(QStringLiteral("tableTile_1102_icon")));
        QVERIFY(!ui->isShown(QStringLiteral("tableTile_1102_busy")));
        // The phone has the strip; the desktop the side list.
        QCOMPARE(ui->isShown(QStringLiteral("tableAreaStrip")), size == kPhone);
        QCOMPARE(ui->isShown(QStringLiteral("tableAreaList")), size != kPhone);
        QCOMPARE(ui->text(QStringLiteral("tableAppBar_title")), QStringLiteral("Quản lý bàn"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void sevenFreeTablesReadZeroSeven_data() { addPhoneAndDesktopRows(); }
    void sevenFreeTablesReadZeroSeven()
    {
        QFETCH(QSize, size);
        for (int i = 0; i < 5; ++i) {
            server.collection(AreaEndpoints::unitCollection)
                ->insert(QJsonObject{{"comId", 101}, {"areaId", 1001}, {"name", QStringLiteral("Bàn %1").arg(20 + i)},
                    {"createTime", "2024-01-10T08:00:00"}, {"updateTime", "2024-01-10T08:00:00"}});
        }
        QVERIFY(openCafe(size));
        QCOMPARE(ui->text(QStringLiteral("tableArea_1001_free")), QStringLiteral("Còn trống: 07"));
        QCOMPARE(ui->text(QStringLiteral("tableCount_empty")), QStringLiteral("8"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN an area of 1, 4 or 7 tables, THEN its card is as tall as its rows of tiles (the
    // tables and the add tile, three to a row on the phone, seven on the desktop) with 12 around
    // them: no empty band under the last row.
    void anAreaCardIsAsTallAsItsRows_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("tables");
        QTest::addColumn<int>("rows");
        QTest::newRow("phone, 1 table") << kPhone << 1 << 1;
        QTest::newRow("phone, 4 tables") << kPhone << 4 << 2;
        QTest::newRow("phone, 7 tables") << kPhone << 7 << 3;
        QTest::newRow("desktop, 1 table") << kDesktop << 1 << 1;
        QTest::newRow("desktop, 4 tables") << kDesktop << 4 << 1;
        QTest::newRow("desktop, 7 tables") << kDesktop << 7 << 2;
    }
    void anAreaCardIsAsTallAsItsRows()
    {
        QFETCH(QSize, size);
        QFETCH(int, tables);
        QFETCH(int, rows);
        const QJsonObject hall = server.collection(AreaEndpoints::areaCollection)
                                     ->insert(QJsonObject{{"comId", 101}, {"name", QStringLiteral("Sảnh")},
                                         {"createTime", "2024-01-10T08:00:00"}, {"updateTime", "2024-01-10T08:00:00"}});
        const qint64 hallId = hall.value("id").toInteger();
        for (int i = 0; i < tables; ++i) {
            server.collection(AreaEndpoints::unitCollection)
                ->insert(QJsonObject{{"comId", 101}, {"areaId", hallId}, {"name", QStringLiteral("Bàn %1").arg(30 + i)},
                    {"createTime", "2024-01-10T08:00:00"}, {"updateTime", "2024-01-10T08:00:00"}});
        }
        QVERIFY(openCafe(size));
        const QString area = QStringLiteral("tableArea_%1").arg(hallId);
        QQuickItem *card = ui->item(area + "_card");
        QVERIFY2(card, qPrintable(area + "_card"));
        // The tiles, in the visual tree (a repeater's tiles have no object parent).
        static const QRegularExpression tileName(QStringLiteral("^tableTile_\\d+$"));
        QList<QQuickItem *> tiles;
        QList<QQuickItem *> pending{card};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (tileName.match(item->objectName()).hasMatch())
                tiles << item;
            pending << item->childItems();
        }
        QCOMPARE(tiles.size(), tables);
        tiles << ui->item(area + "_add");
        // Where the tiles are, in the card: the distinct rows and the bottom of the last one.
        QSet<int> tops;
        qreal bottom = 0;
        for (QQuickItem *tile : std::as_const(tiles)) {
            QVERIFY(tile);
            const QRectF r = tile->mapRectToItem(card, QRectF(0, 0, tile->width(), tile->height()));
            QVERIFY2(r.top() >= 12 && r.right() <= card->width() - 12 + 0.5,
                qPrintable(QStringLiteral("%1 at %2,%3").arg(tile->objectName()).arg(r.left()).arg(r.top())));
            tops.insert(qRound(r.top()));
            bottom = std::max(bottom, r.bottom());
        }
        QCOMPARE(int(tops.size()), rows);
        QCOMPARE(card->height(), rows * 118.0 + (rows - 1) * 16.0 + 24.0);
        QCOMPARE(card->height(), bottom + 12);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // WHEN an area is chosen (the phone's strip, the desktop's side list), THEN only its block
    // shows and the count card shows its counts.
    void choosingAnAreaShowsItsBlockAndCounts_data() { addPhoneAndDesktopRows(); }
    void choosingAnAreaShowsItsBlockAndCounts()
    {
        QFETCH(QSize, size);
        QVERIFY(openCafe(size));
        QVERIFY(ui->isShown(QStringLiteral("tableArea_1001")));
        QVERIFY(ui->isShown(QStringLiteral("tableArea_1002")));
        QVERIFY(ui->click(size == kPhone ? QStringLiteral("tableAreaChip_2") : QStringLiteral("tableAreaRow_2_tap")));
        QTRY_COMPARE(controller()->selectedAreaId(), 1002);
        QCOMPARE(controller()->filterAreaId(), 1002);
        QTRY_VERIFY(!ui->isShown(QStringLiteral("tableArea_1001")));
        QVERIFY(ui->isShown(QStringLiteral("tableArea_1002")));
        QCOMPARE(ui->text(QStringLiteral("tableCount_empty")), QStringLiteral("1"));
        QCOMPARE(ui->text(QStringLiteral("tableCount_using")), QStringLiteral("1"));
        // Back to every area.
        QVERIFY(ui->click(size == kPhone ? QStringLiteral("tableAreaChip_0") : QStringLiteral("tableAreaRow_0_tap")));
        QTRY_COMPARE(controller()->selectedAreaId(), 0);
        QTRY_VERIFY(ui->isShown(QStringLiteral("tableArea_1001")));
        QCOMPARE(ui->text(QStringLiteral("tableCount_empty")), QStringLiteral("3"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Without the active "KV" entry the app bar has no actions and the phone no area menu; the
    // desktop's side list shows regardless.
    void withoutKvNoActionsNoMenu_data() { addPhoneAndDesktopRows(); }
    void withoutKvNoActionsNoMenu()
    {
        QFETCH(QSize, size);
        QVERIFY(openCafe(size, false));
        QVERIFY(!ui->isShown(QStringLiteral("tableAppBar_add")));
        QVERIFY(!ui->isShown(QStringLiteral("tableAppBar_edit")));
        QVERIFY(!ui->isShown(QStringLiteral("tableAreaMenu")));
        QCOMPARE(ui->isShown(QStringLiteral("tableAreaList")), size != kPhone);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // A gas business calls areas pumps and tables hoses.
    void fuelTexts_data() { addPhoneAndDesktopRows(); }
    void fuelTexts()
    {
        QFETCH(QSize, size);
        s->login(102, TableSession::kAllCodes, 4, QStringLiteral("thungan.baichay"));
        setManage(true);
        QVERIFY(open(size));
        QCOMPARE(ui->text(QStringLiteral("tableAppBar_title")), QStringLiteral("Quản lý trụ, vòi bơm"));
        QVERIFY(ui->isShown(QStringLiteral("tableArea_9002_add")));
        // The desktop's side list draws the pumps with the pump icon of their titles.
        if (size != kPhone) {
            QVERIFY(ui->isShown(QStringLiteral("tableAreaRow_1")));
            QVERIFY(ui->item(QStringLiteral("tableAreaRow_1"))
                        ->property("icon")
                        .toUrl()
                        .toString()
                        .endsWith(QLatin1String("icons/fuel.svg")));
        }
        QVERIFY(ui->isShown(QStringLiteral("tableTile_9101_icon")));
        // Edit mode: the settings title, no count card, the free hoses' edit chips.
        QVERIFY(ui->click(QStringLiteral("tableAppBar_edit_tap")));
        QTRY_VERIFY(controller()->isEditMode());
        QTRY_COMPARE(ui->text(QStringLiteral("tableAppBar_title")), QStringLiteral("Cài đặt trụ, vòi bơm"));
        QVERIFY(!ui->isShown(QStringLiteral("tableCountCard")));
        QVERIFY(ui->isShown(QStringLiteral("tableTile_9101_editChip")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The app bar's add opens the new-area form only with "1501".
    void theAddActionIsGuarded_data()
    {
        QTest::addColumn<bool>("granted");
        QTest::newRow("granted") << true;
        QTest::newRow("refused") << false;
    }
    void theAddActionIsGuarded()
    {
        QFETCH(bool, granted);
        QStringList refusals;
        BasicFunction::setPresenter({{}, [&refusals](const QString &m) { refusals << m; }});
        s->login(101, granted ? TableSession::kAllCodes : QStringList{QStringLiteral("1502"), QStringLiteral("1503")});
        setManage(true);
        QVERIFY(open(kPhone));
        QVERIFY(ui->click(QStringLiteral("tableAppBar_add_tap")));
        QTRY_COMPARE(UiBus::instance().openSheetCount() + int(refusals.size()), 1);
        QCOMPARE(UiBus::instance().openSheetCount(), granted ? 1 : 0);
        QCOMPARE(refusals.isEmpty(), granted);
        BasicFunction::setPresenter({});
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // ---- the taps ----

    // A tap on a free table opens the create-order route with that table, from the table page.
    void aFreeTableOpensCreateOrderWithTheTable_data() { addPhoneAndDesktopRows(); }
    void aFreeTableOpensCreateOrderWithTheTable()
    {
        QFETCH(QSize, size);
        QVERIFY(openCafe(size));
        QVERIFY(ui->click(QStringLiteral("tableTile_1102_tap")));
        QTRY_COMPARE(SessionFixture::route(), TableCtrlImp::kCreateOrderRoute);
        const ArgumentModel argument = topArgument();
        QVERIFY(!argument.item);
        QVERIFY(argument.fromTable());
        QCOMPARE(argument.table->areaUnitId, std::optional<qint64>(1102));
        QCOMPARE(argument.table->areaUnitName, std::optional<QString>(QStringLiteral("Bàn 2")));
        QCOMPARE(argument.table->areaId, std::optional<qint64>(1001));
        QCOMPARE(argument.table->areaName, std::optional<QString>(QStringLiteral("Tầng 1")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // A tap on a busy table lists its bills; a card continues that bill, read whole.
    void aBusyTableListsItsBillsAndContinuesOne_data() { addPhoneAndDesktopRows(); }
    void aBusyTableListsItsBillsAndContinuesOne()
    {
        QFETCH(QSize, size);
        QVERIFY(openCafe(size));
        QVERIFY(ui->click(QStringLiteral("tableTile_1103_tap")));
        QTRY_COMPARE(UiBus::instance().openDialogCount(), 1);
        QCOMPARE(UiBus::instance().topDialog()->title, QStringLiteral("table_listBillOfTable"));
        QTRY_VERIFY(ui->isShown(QStringLiteral("tableBill_1")));
        QTest::qWait(300); // the dialog's entrance ends before a card is tapped
        QCOMPARE(ui->text(QStringLiteral("tableBill_0_title")), QStringLiteral("Đơn hàng 1"));
        QCOMPARE(ui->text(QStringLiteral("tableBill_0_total")), QStringLiteral("79,000"));
        QCOMPARE(ui->text(QStringLiteral("tableBill_1_total")), QStringLiteral("29,000"));
        QCOMPARE(ui->text(QStringLiteral("tableBill_1_time")), QStringLiteral("07/05/2024 11:40"));
        const qint64 second = controller()->tableBills().at(1).toMap().value(QStringLiteral("id")).toLongLong();
        QVERIFY(ui->click(QStringLiteral("tableBill_1_tap")));
        QTRY_COMPARE(UiBus::instance().openDialogCount(), 0);
        QTRY_COMPARE(SessionFixture::route(), TableCtrlImp::kCreateOrderRoute);
        const ArgumentModel argument = topArgument();
        QVERIFY(argument.item);
        QCOMPARE(argument.item->id, std::optional<qint64>(second));
        QCOMPARE(argument.table->areaUnitId, std::optional<qint64>(1103));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The dialog's "Tạo đơn mới" starts a further bill on the same table.
    void aFurtherBillOnABusyTable()
    {
        QVERIFY(openCafe(kPhone));
        QVERIFY(ui->click(QStringLiteral("tableTile_1101_tap")));
        QTRY_COMPARE(UiBus::instance().openDialogCount(), 1);
        QTRY_VERIFY(ui->isShown(QStringLiteral("dialogButton_confirm")));
        QTest::qWait(300);
        QVERIFY(ui->click(QStringLiteral("dialogButton_confirm")));
        QTRY_COMPARE(SessionFixture::route(), TableCtrlImp::kCreateOrderRoute);
        QVERIFY(!topArgument().item);
        QCOMPARE(topArgument().table->areaUnitId, std::optional<qint64>(1101));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // ---- the area picker ----

    // From the phone's menu: a tap highlights one area at a time, apply shows it, and the
    // highlight goes back to the area shown when the sheet closes; skip changes nothing; apply
    // without a tap goes on showing every area.
    void theAreaPickerFromTheMenu()
    {
        QVERIFY(openCafe(kPhone));
        QVERIFY(ui->click(QStringLiteral("tableAreaMenu_tap")));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        QTRY_VERIFY(ui->isShown(QStringLiteral("tableFilterArea_1")));
        // The grid never shows the all entry.
        QVERIFY(!ui->isShown(QStringLiteral("tableFilterArea_0")));
        QVERIFY(ui->click(QStringLiteral("tableFilterArea_1")));
        QTRY_COMPARE(controller()->filterAreaId(), 1001);
        QVERIFY(ui->click(QStringLiteral("tableFilterArea_2")));
        QTRY_COMPARE(controller()->filterAreaId(), 1002);
        QVERIFY(ui->item(QStringLiteral("tableFilterArea_2"))->property("isSelected").toBool());
        QVERIFY(!ui->item(QStringLiteral("tableFilterArea_1"))->property("isSelected").toBool());
        QVERIFY(ui->click(QStringLiteral("backConfirmButton_apply")));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(controller()->selectedAreaId(), 1002);
        QCOMPARE(controller()->filterAreaId(), 1002);
        QTRY_VERIFY(!ui->isShown(QStringLiteral("tableArea_1001")));

        // Skip: the area shown stays, the highlight goes back to it.
        TapGuard::shared().reset();
        QVERIFY(ui->click(QStringLiteral("tableAreaMenu_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("tableFilterArea_1")));
        QVERIFY(ui->click(QStringLiteral("tableFilterArea_1")));
        QTRY_COMPARE(controller()->filterAreaId(), 1001);
        QVERIFY(ui->click(QStringLiteral("backConfirmButton_skip")));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(controller()->selectedAreaId(), 1002);
        QTRY_COMPARE(controller()->filterAreaId(), 1002);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void applyWithoutATapKeepsAllAreas()
    {
        QVERIFY(openCafe(kPhone));
        QVERIFY(ui->click(QStringLiteral("tableAreaMenu_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("backConfirmButton_apply")));
        QVERIFY(ui->click(QStringLiteral("backConfirmButton_apply")));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(controller()->selectedAreaId(), 0);
        QVERIFY(ui->isShown(QStringLiteral("tableArea_1001")));
        QVERIFY(ui->isShown(QStringLiteral("tableArea_1002")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // An area chosen on the page and highlighted in the picker that is deleted elsewhere: after
    // the next reload both fall back to all areas, and its block and counts go.
    void aVanishedAreaFallsBackToAllAreas_data() { addPhoneAndDesktopRows(); }
    void aVanishedAreaFallsBackToAllAreas()
    {
        QFETCH(QSize, size);
        QVERIFY(openCafe(size));
        QVERIFY(ui->click(size == kPhone ? QStringLiteral("tableAreaChip_2") : QStringLiteral("tableAreaRow_2_tap")));
        QTRY_COMPARE(controller()->selectedAreaId(), 1002);
        QCOMPARE(ui->text(QStringLiteral("tableCount_empty")), QStringLiteral("1"));
        // GIVEN Sân vườn goes on the back-end, deleted from another device
        server.collection(AreaEndpoints::areaCollection)->remove(101, 1002);
        // WHEN the page reloads
        const auto loads = server.requestsTo(kAreas).size();
        controller()->refresh();
        QTRY_VERIFY(server.requestsTo(kAreas).size() > loads && !controller()->isLoading());
        // THEN every area shows again, with the totals
        QTRY_COMPARE(controller()->selectedAreaId(), 0);
        QCOMPARE(controller()->filterAreaId(), 0);
        QTRY_VERIFY(ui->isShown(QStringLiteral("tableArea_1001")));
        QVERIFY(!ui->item(QStringLiteral("tableArea_1002")) || !ui->isShown(QStringLiteral("tableArea_1002")));
        QCOMPARE(ui->text(QStringLiteral("tableCount_empty")), QStringLiteral("2"));
        QCOMPARE(ui->text(QStringLiteral("tableCount_using")), QStringLiteral("2"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The picker's highlighted area went with a reload while it was open: apply closes it
    // without a result and the page goes on showing what it showed.
    void applyOnAVanishedAreaClosesWithoutAResult()
    {
        QVERIFY(openCafe(kPhone));
        QVERIFY(ui->click(QStringLiteral("tableAreaMenu_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("tableFilterArea_2")));
        QVERIFY(ui->click(QStringLiteral("tableFilterArea_2")));
        QTRY_COMPARE(controller()->filterAreaId(), 1002);
        QCOMPARE(controller()->applyFilter(false), 2);
        controller()->setFilterAreaId(4242); // an area the list does not hold
        QCOMPARE(controller()->applyFilter(false), -1);
        QCOMPARE(controller()->applyFilter(true), -1);
        controller()->setFilterAreaId(0);
        QCOMPARE(controller()->applyFilter(true), -1); // the form's picker needs a real area
        QCOMPARE(controller()->applyFilter(false), 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestTablePage)
#include "tst_tablepage.moc"
