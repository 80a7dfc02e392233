// The processing-area controllers against the in-process stand-in: the list's pages, search and
// store, the way into an area on a phone and on a tablet, the form's reads (a late answer
// dropped), its local search, what counts as unsaved, create, edit and delete with their bodies,
// refusals and permission codes, and the picker's order.
#include "processingareaendpoints.h"
#include "productendpoints.h"
#include "utils/basicfunction.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>

#include "processingareatesthelpers.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::ProcessingAreaEndpoints;
using backend::ProductEndpoints;
using backend::Script;

namespace {
const QString kPage = ProcessingAreaRepository::kPage;
// The text the presenter gets when the user lacks the permission code an action needs.
const QString kRefused = BasicFunction::kRefusedMessage;

// An area without a name gives an empty string, so the result keeps one entry for each area and
// its positions match the list's rows.
QStringList areaNames(const ProcessingAreaCtrl &c)
{
    QStringList out;
    for (const AreaModel &a : c.areas())
        out << a.name.value_or(QString());
    return out;
}

// Takes productProductUnitId and not id, because that is the key a save sends in "listProduct".
// The order is kept, since several tests compare it.
QList<qint64> unitIds(const QList<ProductAreaModel> &products)
{
    QList<qint64> out;
    for (const ProductAreaModel &p : products)
        out << p.productProductUnitId;
    return out;
}

QStringList names(const QList<ProductAreaModel> &products)
{
    QStringList out;
    for (const ProductAreaModel &p : products)
        out << p.name;
    return out;
}

// The unit ids a recorded save sent, in the order of the body. A body without "listProduct" gives
// an empty list, as an undefined JSON value converts to an empty array.
QList<qint64> listed(const QJsonObject &body)
{
    QList<qint64> out;
    for (const QJsonValue &v : body.value(QStringLiteral("listProduct")).toArray())
        out << v.toInteger();
    return out;
}

AreaModel areaModel(qint64 id, const QString &name)
{
    AreaModel a;
    a.id = id;
    a.comId = 101;
    a.name = name;
    a.setting = AreaSettingEnum::printer;
    a.active = AreaStatusEnum::active;
    return a;
}
} // namespace

// Runs the list, form and picker controllers against one in-process server, with a new session for
// each test. The tests count on store 101 starting with areas 1 (Bếp) and 2 (Quầy bar) and on
// nothing left over from the test before: theListLoadsPagesOfTen adds twelve areas, while a
// cleared search expects just those two. The controllers work asynchronously, so a test waits on a
// condition or finishes the task before it compares.
class TestProcessingAreaCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Declared after the server and so destroyed before it, because the session's controllers send
    // their requests there.
    std::unique_ptr<AreaSession> s;
    // Filled by the presenter that init() installs: the refusal messages here, the number of
    // no-internet notices in the next member.
    QStringList refusals;
    int noInternet = 0;

    /// Adds an area of the café holding `units` (moved from wherever they were).
    qint64 seedArea(const QString &name, const QList<qint64> &units, int active = 1)
    {
        const QJsonObject area = server.collection(ProcessingAreaEndpoints::areaCollection)
                                     ->insert(QJsonObject{{"comId", 101}, {"name", name}, {"setting", 0},
                                         {"active", active}, {"createTime", "2024-01-10T08:00:00"}});
        const qint64 id = area.value("id").toInteger();
        // A unit's own record names its area, so writing the new area there is what moves the
        // unit. It thereby leaves the area that held it before.
        for (qint64 unit : units) {
            server.collection(ProductEndpoints::productCollection)
                ->update(101, QJsonObject{{"id", unit}, {"processingArea", QJsonObject{{"id", id}, {"name", name}}}},
                    QDateTime::currentDateTime());
        }
        return id;
    }
    /// The units the stand-in's area `id` holds, in the catalogue's order.
    QList<qint64> storedUnits(qint64 id)
    {
        QList<qint64> out;
        for (const QJsonObject &p : server.collection(ProductEndpoints::productCollection)->records(101)) {
            // A unit without an area converts to an empty object and reads as id 0, which none of
            // the areas asked for here has.
            if (p.value("processingArea").toObject().value("id").toInteger() == id)
                out << p.value("id").toInteger();
        }
        return out;
    }
    // Needs at least one request recorded for the path, since last() may not be called on an empty
    // list. Wait for the request or finish the save first.
    QJsonObject lastBody(const QString &path) { return server.requestsTo(path).last().jsonObject(); }
    /// The picker opened from `detail`, its first page loaded.
    AddProductProcessingAreaCtrl *openPicker(ProcessingAreaDetailCtrl &detail)
    {
        // Counted before the sheet opens, so the wait below sees the load of this opening and not
        // one left from an earlier picker.
        const int loads = int(server.requestsTo(ProcessingAreaDetailRepository::kProductPage).size());
        // The next line looks the picker up at once, so the sheet's controller has to be
        // registered by the time this call returns.
        detail.openAddProductBottomSheet();
        auto *picker = AreaSession::picker();
        tryVerify(
            [&] { return server.requestsTo(ProcessingAreaDetailRepository::kProductPage).size() > loads; }, "picked");
        // The wait above only shows that the request went out. This one leaves time for the answer
        // to reach the picker's rows.
        s->waitIdle();
        return picker;
    }
    /// The row of the unit `unitId` in the picker's loaded page, -1 when not loaded.
    static int rowOf(const AddProductProcessingAreaCtrl &picker, qint64 unitId)
    {
        // Rows move with each search, so tests find a unit by its key and look its row up again
        // instead of keeping a number.
        for (int row = 0; row < picker.products().size(); ++row) {
            if (picker.products().at(row).productProductUnitId == unitId)
                return row;
        }
        return -1;
    }

private Q_SLOTS:
    // When this check fails, Qt Test runs none of the test functions, as they could not work
    // without the server.
    void initTestCase() { QVERIFY(AreaSession::startCase(server)); }
    void init()
    {
        // Qt Test calls init() and cleanup() around each data row too, so every row gets its own
        // session and empty counters.
        s = std::make_unique<AreaSession>(server);
        refusals.clear();
        noInternet = 0;
        // The first callback stands for the missing network, the second for a refused permission.
        // Tests tell the two outcomes apart by which of them was called.
        BasicFunction::setPresenter({[this] { ++noInternet; }, [this](const QString &m) { refusals << m; }});
    }
    void cleanup()
    {
        // The presenter goes before the session: closing the session still runs the event loop
        // while cancelled requests end, and the callbacks write to this object's members.
        BasicFunction::setPresenter({});
        s.reset();
    }

    // ---- the list ----

    void theListLoadsPagesOfTen()
    {
        // Twelve areas join the two already there, 14 in all: page 0 holds ten, page 1 the other
        // four and page 2 none. They are added before the list opens, so its first load counts
        // them.
        for (int i = 1; i <= 12; ++i)
            seedArea(QStringLiteral("Máy in %1").arg(i), {});
        s->login(101);
        auto *c = s->openList();
        // Watches the model from here on and fails the test when rows are added or reset without
        // the matching signals, which covers the appended pages and the refresh below.
        QAbstractItemModelTester tester(c->areasModel());
        QCOMPARE(c->areas().size(), 10);
        QCOMPARE(areaNames(*c).mid(0, 2), (QStringList{"Bếp", "Quầy bar"}));
        const auto first = server.requestsTo(kPage).last();
        QCOMPARE(first.queryValue("size"), QStringLiteral("10"));
        QCOMPARE(first.queryValue("page"), QStringLiteral("0"));
        QCOMPARE(first.queryValue("comId"), QStringLiteral("101"));
        // WHEN more is pulled twice
        finish(c->loadMore());
        // The first pull appends page 1 to the ten rows there are: 10 + 4 = 14.
        QCOMPARE(c->areas().size(), 14);
        finish(c->loadMore());
        // THEN the empty page appends nothing and gives its number back
        QCOMPARE(c->areas().size(), 14);
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("2"));
        // The third pull asks for page 2 again and not for page 3. If an empty page used up its
        // number, areas added later at the end would be passed over.
        finish(c->loadMore());
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("2"));
        QVERIFY(!c->isLoadingMore());
        // AND a refresh starts again at the first page
        finish(c->refresh());
        // Ten rows and not 14 or 24: the refresh replaces the rows instead of appending to them.
        QCOMPARE(c->areas().size(), 10);
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("0"));
    }

    void theSearchGoesToTheBackEnd_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("searching");
        QTest::newRow("without tone marks") << " quay " << QStringList{"Quầy bar"} << true;
        // The blanks around the text are part of the case: the request is expected to carry
        // "quay", and the answer to hold the name with its tone marks.
        QTest::newRow("with them") << "Bếp" << QStringList{"Bếp"} << true;
        QTest::newRow("nothing found") << "kho" << QStringList{} << true;
        // An empty text also sends a request, because the full list has to come back from the
        // server, but it does not count as searching.
        QTest::newRow("cleared") << "" << QStringList{"Bếp", "Quầy bar"} << false;
    }
    void theSearchGoesToTheBackEnd()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QFETCH(bool, searching);
        s->login(101);
        auto *c = s->openList();
        finish(c->loadMore()); // the search starts again at page 0
        const int loads = int(server.requestsTo(kPage).size());
        c->functionSearch(text);
        // functionSearch() returns before its request is made or answered, so both the request
        // count and the names are polled.
        QTRY_COMPARE(int(server.requestsTo(kPage).size()), loads + 1);
        QTRY_COMPARE(areaNames(*c), expected);
        QCOMPARE(c->isSearching(), searching);
        // The trimmed text goes out as typed: "Bếp" keeps its tone marks here, and the matching
        // without them is left to the back-end.
        QCOMPARE(server.requestsTo(kPage).last().queryValue("name"), text.trimmed());
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("0"));
    }

    void aSlowSearchDoesNotOverwriteANewerOne()
    {
        s->login(101);
        auto *c = s->openList();
        // The delayed answer arrives about 500 ms after its request, long after a quick one, which
        // sets up the wrong order on purpose.
        server.addScript(Script::on("GET", kPage).delay(500));
        c->functionSearch(QStringLiteral("quay"));
        c->functionSearch(QStringLiteral("bep"));
        // One load from opening the list and one for each search: the second search does not take
        // back the request of the first, so a stale answer can still come in.
        QTRY_COMPARE(server.requestsTo(kPage).size(), 3);
        // Waits longer than the 500 ms delay. Checking earlier would pass even if the late answer
        // were about to replace the newer rows.
        QTest::qWait(700);
        QCOMPARE(areaNames(*c), QStringList{"Bếp"});
    }

    void everyRequestNamesTheSessionsStore()
    {
        s->login(101);
        auto *c = s->openList();
        auto *detail = AreaSession::detail();
        QVERIFY(!detail); // a phone: no pane
        // GIVEN the user moves to the other store
        s->login(102, AreaSession::kPhone, AreaSession::kAllCodes, QStringLiteral("thungan.baichay"));
        // The same controller is used after the change of store, which shows that it reads the
        // store when it builds the request and not when it was made.
        finish(c->refresh());
        QCOMPARE(server.requestsTo(kPage).last().queryValue("comId"), QStringLiteral("102"));
        QCOMPARE(c->areas().size(), 0);
        auto *form = s->openDetail();
        form->setNameText(QStringLiteral("Bếp"));
        // Saving is refused without a product, so the form gets one by hand. Both ids are set, as
        // the form removes rows by id and sends productProductUnitId.
        ProductAreaModel fuel;
        fuel.id = 611;
        fuel.productProductUnitId = 611;
        form->updateListProductOfArea({fuel});
        finish(form->saveArea());
        QCOMPARE(lastBody(ProcessingAreaDetailRepository::kCreate).value("comId").toInteger(), 102);
    }

    void aPhoneOpensTheDetailPage()
    {
        s->login(101);
        auto *c = s->openList();
        // The argument is a row, not an id: row 1 is the second area, whose id is 2.
        c->goToDetail(1);
        QCOMPARE(SessionFixture::route(), ProcessingAreaCtrlImp::kDetailRoute);
        const AreaModel opened = SessionFixture::routeArgument().value<AreaModel>();
        QCOMPARE(opened.id, 2);
        QCOMPARE(opened.name.value_or(QString()), QStringLiteral("Quầy bar"));
        // Going back first is needed: otherwise the route would still be the detail's and the next
        // check would pass without a new navigation.
        Router::instance().back();
        // A row of -1 asks for a new area. The route then gets no argument, which the detail takes
        // as create mode.
        c->goToDetail(-1);
        QCOMPARE(SessionFixture::route(), ProcessingAreaCtrlImp::kDetailRoute);
        QVERIFY(!SessionFixture::routeArgument().isValid());
    }

    void theAddButtonIsGuarded_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("opens");
        QTest::newRow("granted") << true << AreaSession::kAllCodes << true;
        QTest::newRow("1201 refused") << true << QStringList{"1203", "1204"} << false;
        QTest::newRow("offline") << false << AreaSession::kAllCodes << false;
    }
    void theAddButtonIsGuarded()
    {
        QFETCH(bool, online);
        QFETCH(QStringList, codes);
        QFETCH(bool, opens);
        s->login(101, AreaSession::kPhone, codes);
        auto *c = s->openList();
        // The network goes off only after the list has loaded, because openList() waits for a
        // first page that would never be asked for offline.
        SessionFixture::setNetwork(online);
        c->goToDetail(-1);
        QCOMPARE(SessionFixture::route() == ProcessingAreaCtrlImp::kDetailRoute, opens);
        // The two notices exclude each other here: a missing code while online gives one refusal
        // and no network notice, and being offline gives the network notice alone.
        QCOMPARE(refusals.size(), online && !opens ? 1 : 0);
        QCOMPARE(noInternet, online ? 0 : 1);
        // The network state is set through a static function and not on this session, so it is
        // switched back on before the next row.
        SessionFixture::setNetwork(true);
    }

    // ---- the tablet's panes ----

    void aTabletDrivesThePaneBesideTheList_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<bool>("placeholder");
        // Without an argument the pane starts on its placeholder with no title; the map in the
        // second row asks for the empty create form instead.
        QTest::newRow("the placeholder first") << QVariant() << true;
        QTest::newRow("an empty form at once")
            << QVariant(QVariantMap{{QStringLiteral("showDefaultScreen"), false}}) << false;
    }
    void aTabletDrivesThePaneBesideTheList()
    {
        QFETCH(QVariant, argument);
        QFETCH(bool, placeholder);
        s->login(101, AreaSession::kTablet);
        auto *c = s->openList(argument);
        auto *detail = c->processingAreaDetailCtrl();
        QVERIFY(detail);
        // The list's pane and the registered detail controller have to be one object, or a tap in
        // the list would fill a form the page does not show.
        QCOMPARE(detail, AreaSession::detail());
        QCOMPARE(detail->showDefaultScreen(), placeholder);
        QCOMPARE(detail->title(), placeholder ? QString() : QStringLiteral("Thêm mới khu vực"));
        // WHEN an area is tapped
        c->goToDetail(0);
        // isLoading() is already true when goToDetail() returns, so this waits for the read to end
        // and does not slip through before it starts.
        QTRY_VERIFY(!detail->isLoading());
        QVERIFY(!detail->showDefaultScreen());
        QCOMPARE(detail->title(), QStringLiteral("Chi tiết khu vực"));
        QCOMPARE(detail->saveButtonText(), QStringLiteral("Cập nhật"));
        QCOMPARE(detail->nameText(), QStringLiteral("Bếp"));
        QCOMPARE(unitIds(detail->workingList()), storedUnits(1));
        // The stored setting of area 1, not the 0 that a new form starts with, so the value has
        // come from the area.
        QCOMPARE(detail->settingCode(), 1);
        // AND the add button empties it for a new area
        c->goToDetail(-1);
        QVERIFY(!detail->hasSelectedArea());
        QCOMPARE(detail->nameText(), QString());
        QVERIFY(detail->workingList().isEmpty());
        QCOMPARE(detail->title(), QStringLiteral("Thêm mới khu vực"));
        // On a tablet the pane changes in place. Opening the detail route as well would cover the
        // list with a second form.
        QCOMPARE(SessionFixture::route() == ProcessingAreaCtrlImp::kDetailRoute, false);
    }

    void onlyTheLastTappedAreasAnswerShows_data()
    {
        QTest::addColumn<int>("slowRow");
        // With row 0 slow, the bar's answer comes first and the kitchen's arrives later, when it
        // must not overwrite the form.
        QTest::newRow("the first answer late") << 0;
        // With row 1 slow, the kitchen's answer comes while the bar's read still runs. It must
        // neither fill the form nor end the loading state.
        QTest::newRow("the second answer late") << 1;
    }
    void onlyTheLastTappedAreasAnswerShows()
    {
        QFETCH(int, slowRow);
        s->login(101, AreaSession::kTablet);
        auto *c = s->openList();
        auto *detail = c->processingAreaDetailCtrl();
        const qint64 slowId = c->areas().at(slowRow).id;
        server.addScript(
            Script::on("GET", ProcessingAreaDetailRepository::urlFind(slowId)).delay(slowRow == 0 ? 600 : 300));
        // WHEN the kitchen is tapped and then the bar, before the first answer
        c->goToDetail(0);
        // This second tap makes the kitchen's read outdated: the ticket is raised again, so an
        // answer holding the older one is dropped.
        c->goToDetail(1);
        // THEN the form cannot be saved while the bar's read runs
        QVERIFY(detail->isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!detail->isLoading(), 3000);
        // Outlasts the longer delay of 600 ms, so the kitchen's late answer has come in by the
        // time the form is compared.
        QTest::qWait(700);
        // The kitchen was really asked for, once; without that request there would be no outdated
        // answer for the form to drop.
        QCOMPARE(server.requestsTo(ProcessingAreaDetailRepository::urlFind(1)).size(), 1);
        QCOMPARE(detail->selectedAreaId(), 2);
        QCOMPARE(detail->nameText(), QStringLiteral("Quầy bar"));
        QCOMPARE(unitIds(detail->workingList()), storedUnits(2));
        // The loaded list is what the form compares against for unsaved changes. If it came from
        // the kitchen, the untouched bar would count as changed.
        QCOMPARE(unitIds(detail->loadedList()), storedUnits(2));
        QVERIFY(!detail->isDataChanged());
    }

    // ---- the form ----

    void theLocalSearchIgnoresToneMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // The same name is expected twice because a product has one row for each of its units, and
        // the search keeps both rows.
        QTest::newRow("without tone marks") << "ca phe sua" << QStringList{"Cà phê sữa đá", "Cà phê sữa đá"};
        QTest::newRow("with them") << " Cà Phê Sữa " << QStringList{"Cà phê sữa đá", "Cà phê sữa đá"};
        // The match is on part of the search form: "Cà phê đen đá" becomes "ca phe den da", which
        // contains "den da".
        QTest::newRow("đ as d") << "den da" << QStringList{"Cà phê đen đá"};
        QTest::newRow("a unit's name is not searched") << "chai" << QStringList{};
    }
    void theLocalSearchIgnoresToneMarks()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        s->login(101);
        auto *d = s->openDetail(QVariant::fromValue(areaModel(2, QStringLiteral("Quầy bar"))));
        QAbstractItemModelTester tester(d->productsModel());
        // Taken before filtering. The filter narrows only the displayed rows, so an empty text has
        // to bring back exactly this many.
        const int all = int(d->workingList().size());
        const int before = int(server.requests().size());
        d->filter(text);
        QCOMPARE(names(d->displayedList()), expected);
        QCOMPARE(d->isSearching(), true);
        QCOMPARE(int(server.requests().size()), before); // no request
        d->filter(QString());
        QCOMPARE(d->displayedList().size(), all);
        QCOMPARE(d->isSearching(), false);
    }

    void whatCountsAsUnsaved_data()
    {
        // The number selects a branch of the switch in the test: 1 and 2 change the name, 3 to 5
        // the product list, and 0 falls to the default and changes nothing.
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("changed");
        QTest::newRow("nothing") << 0 << false;
        QTest::newRow("blanks around the name") << 1 << false;
        QTest::newRow("another name") << 2 << true;
        QTest::newRow("the same products in another order") << 3 << false;
        QTest::newRow("one product fewer") << 4 << true;
        QTest::newRow("one product swapped") << 5 << true;
    }
    void whatCountsAsUnsaved()
    {
        QFETCH(int, change);
        QFETCH(bool, changed);
        s->login(101);
        auto *d = s->openDetail(QVariant::fromValue(areaModel(1, QStringLiteral("Bếp"))));
        QCOMPARE(d->nameText(), QStringLiteral("Bếp"));
        QList<ProductAreaModel> products = d->workingList();
        // Ensures that reversing really gives another order and that removing one product does not
        // leave the area empty.
        QVERIFY(products.size() >= 3);
        switch (change) {
        case 1: d->setNameText(QStringLiteral("  Bếp ")); break;
        case 2: d->setNameText(QStringLiteral("Bếp 2")); break;
        case 3: std::reverse(products.begin(), products.end()); break;
        case 4: products.removeLast(); break;
        // The number of products stays the same and only the unit key differs, so a comparison of
        // the counts alone would miss this change.
        case 5: products.last().productProductUnitId = 11; break;
        default: break;
        }
        // Cases 3 to 5 alter a local copy, which has to be handed to the form; the name cases have
        // already gone through the setter.
        if (change >= 3)
            d->updateListProductOfArea(products);
        QCOMPARE(d->isDataChanged(), changed);
    }

    void aNewFormIsNeverUnsaved()
    {
        s->login(101);
        auto *d = s->openDetail();
        // A name and a product make the form as full as it gets. It still has no loaded area to
        // differ from, so it reports no change.
        d->setNameText(QStringLiteral("Khu vực 1"));
        auto *picker = openPicker(*d);
        picker->toggleProduct(0);
        picker->submit();
        QCOMPARE(d->workingList().size(), 1);
        QVERIFY(!d->isDataChanged());
        // AND leaving asks nothing
        d->goBack();
        QCOMPARE(countShown(QStringLiteral("dialog")), 0);
    }

    void thePickerLivesAsLongAsItsSheet()
    {
        s->login(101);
        auto *d = s->openDetail(QVariant::fromValue(areaModel(1, QStringLiteral("Bếp"))));
        // A copy taken before the picker opens; later changes to the form's own list do not reach
        // it.
        const QList<ProductAreaModel> before = d->workingList();
        auto *picker = openPicker(*d);
        QVERIFY(picker);
        QCOMPARE(sheets(), QStringList{QStringLiteral("AddProductPage.qml")});
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("processingArea_listProduct"));
        // The tick changes the picker's selection only. The form takes it over on submit(), which
        // this test leaves out.
        picker->toggleProduct(0);
        // WHEN the sheet closes any other way than done
        UiBus::instance().closeTopSheet();
        // The controller is unregistered once the sheet's coroutine resumes, a little after the
        // close. The registry is asked because the local pointer may be dangling by then.
        QTRY_VERIFY(!AreaSession::picker());
        // THEN the form's products are as they were
        QCOMPARE(unitIds(d->workingList()), unitIds(before));
    }

    void leavingUnsavedChangesAsksFirst()
    {
        s->login(101);
        // The list goes on the stack first, so that leaving the detail has a page to return to.
        Router::instance().toNamed(ProcessingAreaCtrlImp::kListRoute);
        Router::instance().toNamed(ProcessingAreaCtrlImp::kDetailRoute);
        auto *d = s->openDetail(QVariant::fromValue(areaModel(1, QStringLiteral("Bếp"))));
        d->setNameText(QStringLiteral("Bếp mới"));
        d->goBack();
        QCOMPARE(SessionFixture::lastDialog(),
            QStringLiteral("Dữ liệu khu vực chưa được lưu, bạn có chắc chắn muốn thoát không?"));
        // The dialog alone does not navigate: the detail stays until the user confirms.
        QCOMPARE(SessionFixture::route(), ProcessingAreaCtrlImp::kDetailRoute);
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QCOMPARE(SessionFixture::route(), ProcessingAreaCtrlImp::kListRoute);
    }

    void aNewPrinterAreaIsCreated_data()
    {
        QTest::addColumn<QSize>("layout");
        QTest::newRow("phone") << AreaSession::kPhone;
        QTest::newRow("tablet") << AreaSession::kTablet;
    }
    void aNewPrinterAreaIsCreated()
    {
        QFETCH(QSize, layout);
        const bool tablet = layout == AreaSession::kTablet;
        s->login(101, layout);
        // On a tablet the argument opens the pane as an empty form. On a phone there is no pane,
        // so the add button and the detail page follow below.
        auto *list = s->openList(QVariantMap{{QStringLiteral("showDefaultScreen"), false}});
        if (!tablet) {
            list->goToDetail(-1);
            // Obtains the detail controller the way its route does, because detail() below only
            // looks up a registered one and creates none.
            s->openDetail();
        }
        auto *d = AreaSession::detail();
        QVERIFY(d && !d->hasSelectedArea());
        // A new form starts as active (1) with the printer setting (0), the same defaults the
        // request body has.
        QCOMPARE(d->stateCode(), 1);
        QCOMPARE(d->settingCode(), 0);
        QVERIFY(d->showAddProductButton());
        // GIVEN a blank name: refused under the field, nothing sent
        finish(d->saveArea());
        QCOMPARE(d->nameError(), QStringLiteral("Tên khu vực không được để trống!"));
        // AND no product: refused with its message
        d->setNameText(QStringLiteral(" Máy in quầy "));
        // Typing a name takes the error away at once, without another attempt to save.
        QCOMPARE(d->nameError(), QString());
        finish(d->saveArea());
        QCOMPARE(snackBars().last().first, QStringLiteral("processingArea_listProductMustNotBeEmpty"));
        QCOMPARE(snackBars().last().second, QVariant(false));
        // Neither refused attempt reached the server; the name is checked before the products, so
        // each refusal showed its own message.
        QCOMPARE(server.requestsTo(ProcessingAreaDetailRepository::kCreate).size(), 0);
        // WHEN two units are picked and the form is saved
        auto *picker = openPicker(*d);
        picker->toggleProduct(0);
        picker->toggleProduct(1);
        // The keys are read before submit(), because it closes the sheet and the picker's
        // controller ends with it.
        const qint64 first = picker->products().at(0).productProductUnitId;
        const qint64 second = picker->products().at(1).productProductUnitId;
        picker->submit();
        QCOMPARE(sheets(), QStringList{QStringLiteral("AddProductPage.qml")});
        // Counted just before the save, so the reload that follows can be told from the list's
        // earlier loads.
        const int loads = int(server.requestsTo(kPage).size());
        finish(d->saveArea());
        // THEN the body is a new active printer area with the units, the last picked first
        const QJsonObject body = lastBody(ProcessingAreaDetailRepository::kCreate);
        // QJsonObject sorts its keys, so this compares names and values but not the order in which
        // the fields were written. The units stand with the later pick in front, hence second
        // before first.
        QCOMPARE(QJsonDocument(body).toJson(QJsonDocument::Compact),
            QJsonDocument(QJsonObject{{"id", QJsonValue::Null}, {"comId", 101}, {"name", "Máy in quầy"}, {"setting", 0},
                              {"active", 1}, {"listProduct", QJsonArray{second, first}}})
                .toJson(QJsonDocument::Compact));
        // Looks at the raw bytes for what the parsed comparison cannot show: the id is written
        // first, and as an explicit null.
        QCOMPARE(server.requestsTo(ProcessingAreaDetailRepository::kCreate).first().body.left(10),
            QByteArray("{\"id\":null"));
        QCOMPARE(snackBars().last().first, QStringLiteral("Thêm mới khu vực thành công"));
        QCOMPARE(snackBars().last().second, QVariant(true));
        // AND the list reloaded its first page, holding the new area
        QTRY_VERIFY(server.requestsTo(kPage).size() > loads);
        QTRY_COMPARE(areaNames(*list).last(), QStringLiteral("Máy in quầy"));
        // The new area gets id 3 after the two existing ones. storedUnits() follows the catalogue,
        // so first comes before second here although the body had them the other way round.
        QCOMPARE(storedUnits(3), (QList<qint64>{first, second}));
        // After a successful create the tablet keeps the pane open for the next area, while the
        // phone leaves the detail page.
        if (tablet) {
            // the pane empties for the next area
            QVERIFY(!d->hasSelectedArea());
            QCOMPARE(d->nameText(), QString());
            QVERIFY(d->workingList().isEmpty());
        } else {
            QCOMPARE(SessionFixture::route() == ProcessingAreaCtrlImp::kDetailRoute, false);
        }
    }

    void anAreaIsEdited()
    {
        s->login(101, AreaSession::kTablet);
        auto *list = s->openList();
        list->goToDetail(0);
        auto *d = list->processingAreaDetailCtrl();
        QTRY_VERIFY(!d->isLoading());
        // Taken before the edit: changing only the name must send the same units in the same
        // order.
        const QList<qint64> units = unitIds(d->workingList());
        d->setNameText(QStringLiteral("Bếp chính"));
        QVERIFY(d->isDataChanged());
        d->createUpdateArea();
        // createUpdateArea() starts the save and returns nothing to await, so the test polls for
        // the request instead of finishing a task.
        QTRY_COMPARE(server.requestsTo(ProcessingAreaDetailRepository::kUpdate).size(), 1);
        const QJsonObject body = lastBody(ProcessingAreaDetailRepository::kUpdate);
        QCOMPARE(body.value("id").toInteger(), 1);
        // The area's own setting is sent back. A form that fell back to its create default would
        // send 0 and change the area without notice.
        QCOMPARE(body.value("setting").toInt(), 1);
        QCOMPARE(body.value("active").toInt(), 1);
        QCOMPARE(listed(body), units);
        // The list shows the new name only after the save has been answered, so this is polled
        // too.
        QTRY_COMPARE(areaNames(*list).first(), QStringLiteral("Bếp chính"));
        QCOMPARE(snackBars().last().first, QStringLiteral("Cập nhật khu vực thành công"));
    }

    void aRefusedSaveKeepsTheForm()
    {
        s->login(101, AreaSession::kTablet);
        auto *list = s->openList();
        list->goToDetail(0);
        auto *d = list->processingAreaDetailCtrl();
        QTRY_VERIFY(!d->isLoading());
        d->setNameText(QStringLiteral("quầy BAR"));
        finish(d->saveArea());
        QCOMPARE(snackBars().last().first, QStringLiteral("Tên khu vực đã tồn tại"));
        QCOMPARE(snackBars().last().second, QVariant(false));
        // The area stays selected and the typed name stays in the field, so the user can correct
        // it and save again.
        QCOMPARE(d->selectedAreaId(), 1);
        QCOMPARE(d->nameText(), QStringLiteral("quầy BAR"));
    }

    void savingIsGuarded_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("sent");
        // Creating needs code 1201 and updating needs 1203. The refused rows grant the other
        // codes, so a check of the wrong code would let them through.
        QTest::newRow("a new area, 1201") << false << QStringList{"1201"} << true;
        QTest::newRow("a new area without 1201") << false << QStringList{"1203", "1204"} << false;
        QTest::newRow("an update, 1203") << true << QStringList{"1203"} << true;
        QTest::newRow("an update without 1203") << true << QStringList{"1201", "1204"} << false;
    }
    void savingIsGuarded()
    {
        QFETCH(bool, existing);
        QFETCH(QStringList, codes);
        QFETCH(bool, sent);
        s->login(101, AreaSession::kPhone, codes);
        auto *d = existing ? s->openDetail(QVariant::fromValue(areaModel(1, QStringLiteral("Bếp")))) : s->openDetail();
        // A new form needs a name and a product, or the save would stop at the form's own checks;
        // an existing area already has both from its read.
        if (!existing) {
            d->setNameText(QStringLiteral("Khu vực 1"));
            auto *picker = openPicker(*d);
            picker->toggleProduct(5);
            picker->submit();
        }
        d->createUpdateArea();
        const QString path
            = existing ? ProcessingAreaDetailRepository::kUpdate : ProcessingAreaDetailRepository::kCreate;
        // Polled only where a request is expected; in the refused rows there is nothing to wait
        // for.
        if (sent)
            QTRY_COMPARE(server.requestsTo(path).size(), 1);
        // Gives a request that should not go out the time to appear, which makes the count of 0 or
        // 1 below meaningful.
        s->waitIdle();
        QCOMPARE(server.requestsTo(path).size(), sent ? 1 : 0);
        QCOMPARE(refusals, sent ? QStringList{} : QStringList{kRefused});
    }

    void deletingAnArea_data()
    {
        QTest::addColumn<bool>("withProducts");
        QTest::addColumn<QString>("question");
        // The question depends on whether the area holds products: with some, it adds that they
        // will no longer be printed.
        QTest::newRow("with products") << true
                                       << "Bạn có chắc chắn muốn xoá khu vực chế biến này không? Sản phẩm đang thiết "
                                          "lập ở khu vực chế biến này sẽ không được in ra nữa.";
        QTest::newRow("without") << false << "Bạn có chắc chắn muốn xoá khu vực này?";
    }
    void deletingAnArea()
    {
        QFETCH(bool, withProducts);
        QFETCH(QString, question);
        // Seeded before the login, so the list's first load already holds the empty area, as its
        // third row (row 2).
        const qint64 id = withProducts ? 1 : seedArea(QStringLiteral("Máy in trống"), {});
        s->login(101, AreaSession::kTablet);
        auto *list = s->openList();
        list->goToDetail(withProducts ? 0 : 2);
        auto *d = list->processingAreaDetailCtrl();
        QTRY_VERIFY(!d->isLoading());
        QCOMPARE(d->selectedAreaId(), id);
        // The count must not change through the delete, which shows that the row was taken out
        // locally.
        const int loads = int(server.requestsTo(kPage).size());
        d->deleteArea();
        QCOMPARE(SessionFixture::lastDialog(), question);
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        const QString path = ProcessingAreaDetailRepository::urlDelete(id);
        QTRY_COMPARE(server.requestsTo(path).size(), 1);
        // The request is recorded before its answer is handled, so the placeholder is waited for
        // separately. Once it shows, the rest can be compared directly.
        QTRY_VERIFY(d->showDefaultScreen());
        // THEN the area left the list without a reload, and the pane shows the placeholder
        QVERIFY(!areaNames(*list).contains(withProducts ? QStringLiteral("Bếp") : QStringLiteral("Máy in trống")));
        QCOMPARE(int(server.requestsTo(kPage).size()), loads);
        QVERIFY(!d->hasSelectedArea());
        QVERIFY(!d->isDataChanged());
        QCOMPARE(snackBars().last().first, QStringLiteral("Xoá khu vực thành công"));
        if (withProducts)
            QCOMPARE(storedUnits(1), QList<qint64>{});
    }

    void deletingIsGuarded()
    {
        // The only code missing of those the form uses is 1204. The refusal comes before the
        // question, so no dialog is shown.
        s->login(101, AreaSession::kPhone, {QStringLiteral("1201"), QStringLiteral("1203")});
        auto *d = s->openDetail(QVariant::fromValue(areaModel(1, QStringLiteral("Bếp"))));
        d->deleteArea();
        QCOMPARE(refusals, QStringList{kRefused});
        QCOMPARE(countShown(QStringLiteral("dialog")), 0);
    }

    void theLastProductOfAnExistingAreaStays()
    {
        // Unit 331 is moved into a new area of its own, which makes it the last product there.
        const qint64 id = seedArea(QStringLiteral("Máy in bánh"), {331});
        s->login(101);
        auto *d = s->openDetail(QVariant::fromValue(areaModel(id, QStringLiteral("Máy in bánh"))));
        QCOMPARE(unitIds(d->workingList()), QList<qint64>{331});
        d->deleteProductArea(331);
        QCOMPARE(SessionFixture::lastDialog(), QStringLiteral("Bạn có chắc chắn muốn xoá sản phẩm này?"));
        // The question comes first and the check for the last product only after the confirmation,
        // so both texts are seen in this order.
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QCOMPARE(snackBars().last().first,
            QStringLiteral("Sản phẩm Bánh tiramisu là sản phẩm cuối cùng trong khu vực này, không thể xoá"));
        QCOMPARE(unitIds(d->workingList()), QList<qint64>{331});
        // The read of the form was a GET, and a change would be a POST; a last request that is a
        // GET means no change was sent.
        QCOMPARE(server.requests().last().method, QByteArray("GET")); // nothing sent
    }

    void aProductLeavesTheFormUntilTheNextSave()
    {
        s->login(101);
        auto *d = s->openDetail();
        auto *picker = openPicker(*d);
        picker->toggleProduct(0);
        picker->submit();
        // In create mode the last product can go.
        d->removeProductConfirmed(d->workingList().first().id);
        // The displayed rows are kept apart from the working list because of the local search, so
        // a removal has to reach both.
        QVERIFY(d->workingList().isEmpty());
        QVERIFY(d->displayedList().isEmpty());
        // In an existing area every entry with that id goes, and nothing is sent.
        d->selectArea(areaModel(1, QStringLiteral("Bếp")));
        // The same controller passes from create mode to an existing area, so the read has to end
        // before its products are counted.
        QTRY_VERIFY(!d->isLoading());
        const int before = int(d->workingList().size());
        const qint64 gone = d->workingList().first().id;
        // The removal is only an edit of the form: it counts as unsaved, and the number of
        // requests stays as it is here until a save.
        const int requests = int(server.requests().size());
        d->deleteProductArea(gone);
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QCOMPARE(int(d->workingList().size()), before - 1);
        QVERIFY(!unitIds(d->workingList()).contains(gone));
        QVERIFY(d->isDataChanged());
        QCOMPARE(int(server.requests().size()), requests);
    }

    void thePickersOrder()
    {
        // GIVEN an area holding A and B
        const qint64 id = seedArea(QStringLiteral("Máy in bánh"), {331, 341});
        s->login(101);
        auto *d = s->openDetail(QVariant::fromValue(areaModel(id, QStringLiteral("Máy in bánh"))));
        // Checks the starting order, on which the final order of the four units depends.
        QCOMPARE(unitIds(d->workingList()), (QList<qint64>{331, 341}));
        // WHEN the picker opens, C and then D are picked, and done is pressed
        auto *picker = openPicker(*d);
        // Follows the picker's model while the search replaces its rows and the ticks change
        // single ones.
        QAbstractItemModelTester tester(picker->productsModel());
        // The selection comes from the form's products and not from the loaded rows, so it holds
        // both units before a search brings them into view.
        QCOMPARE(unitIds(picker->selection()), (QList<qint64>{331, 341}));
        picker->functionSearch(QStringLiteral("banh"));
        // Unit 351 is not in the area, so its row shows that the search's answer has come; the
        // ticks are compared only after that.
        QTRY_VERIFY(rowOf(*picker, 351) >= 0);
        QVERIFY(picker->products().at(rowOf(*picker, 331)).selected);
        QVERIFY(!picker->products().at(rowOf(*picker, 351)).selected);
        // Reads the same tick through the model's record, which is where recordAt() adds
        // "selected" for the page.
        QVERIFY(picker->productsModel()->get(rowOf(*picker, 331)).value("selected").toBool());
        // Each pick goes to the front of the selection: 351 gives 351, 331, 341, and then 361
        // gives 361, 351, 331, 341. The row is looked up by unit for each toggle.
        picker->toggleProduct(rowOf(*picker, 351)); // C
        picker->toggleProduct(rowOf(*picker, 361)); // D
        picker->submit();
        // THEN the form holds D, C, A, B and the save sends them in that order
        QCOMPARE(unitIds(d->workingList()), (QList<qint64>{361, 351, 331, 341}));
        // The order is checked again in the request, since the save builds its own list of ids
        // from the form.
        finish(d->saveArea());
        QCOMPARE(listed(lastBody(ProcessingAreaDetailRepository::kUpdate)), (QList<qint64>{361, 351, 331, 341}));
    }

    void untickingAndUnselectingAll()
    {
        const qint64 id = seedArea(QStringLiteral("Máy in bánh"), {331, 341});
        s->login(101);
        auto *d = s->openDetail(QVariant::fromValue(areaModel(id, QStringLiteral("Máy in bánh"))));
        auto *picker = openPicker(*d);
        // The first page holds neither A nor B.
        QCOMPARE(rowOf(*picker, 331), -1);
        picker->toggleProduct(0);
        // The two units of the area and the one just ticked make three, although only the last of
        // them is among the loaded rows.
        QCOMPARE(picker->selectedCount(), 3);
        picker->toggleProduct(0);
        // A second toggle of the same row takes it out again and leaves the other two in their old
        // order.
        QCOMPARE(unitIds(picker->selection()), (QList<qint64>{331, 341}));
        // Unselecting all also drops the units not loaded.
        picker->toggleProduct(1);
        picker->unSelectAll();
        QCOMPARE(picker->selectedCount(), 0);
        // The ticks of the loaded rows have to go together with the selection, or the page would
        // show units that are no longer picked.
        for (const ProductAreaModel &p : picker->products())
            QVERIFY(!p.selected);
        picker->submit();
        // The picker may hand over an empty selection, even for an existing area. It is the save
        // that insists on a product, and so no update is sent.
        QVERIFY(d->workingList().isEmpty());
        finish(d->saveArea());
        QCOMPARE(snackBars().last().first, QStringLiteral("processingArea_listProductMustNotBeEmpty"));
        QCOMPARE(server.requestsTo(ProcessingAreaDetailRepository::kUpdate).size(), 0);
    }

    void thePickerLoadsMoreAndSearches()
    {
        s->login(101);
        auto *d = s->openDetail();
        auto *picker = openPicker(*d);
        QCOMPARE(picker->products().size(), 10);
        const auto q = server.requestsTo(ProcessingAreaDetailRepository::kProductPage).last();
        QCOMPARE(q.queryValue("comId"), QStringLiteral("101"));
        QCOMPARE(q.queryValue("size"), QStringLiteral("10"));
        QCOMPARE(q.queryValue("isCountAll"), QStringLiteral("true"));
        // Ticked before more is loaded, to show that the next page is appended without rebuilding
        // or unticking the rows already there.
        picker->toggleProduct(0);
        finish(picker->loadMore());
        // Ten rows of page 0 and ten of page 1; the pull appends and does not replace.
        QCOMPARE(picker->products().size(), 20);
        QVERIFY(picker->products().at(0).selected);
        picker->functionSearch(QStringLiteral(" tra sua "));
        QTRY_COMPARE(server.requestsTo(ProcessingAreaDetailRepository::kProductPage).last().queryValue("keyword"),
            QStringLiteral("tra sua"));
        // The poll above ends as soon as the request is recorded. The rows still belong to the old
        // page until the answer is in.
        s->waitIdle();
        QCOMPARE(server.requestsTo(ProcessingAreaDetailRepository::kProductPage).last().queryValue("page"),
            QStringLiteral("0"));
        // searchName is derived when a product is read, so names with tone marks can be compared
        // directly with the plain keyword.
        for (const ProductAreaModel &p : picker->products())
            QVERIFY(p.searchName.contains(QStringLiteral("tra sua")));
    }

    void offlineNothingLoads()
    {
        s->login(101);
        // The network goes off before either controller exists, so their very first loads are
        // covered as well.
        SessionFixture::setNetwork(false);
        // Obtained directly, because openList() would wait for a first request that must not
        // happen here.
        auto *c = ProcessingAreaCtrlImp::obtain({});
        auto *d = ProcessingAreaDetailCtrlImp::obtain(QVariant::fromValue(areaModel(1, QStringLiteral("Bếp"))));
        QTest::qWait(200);
        QCOMPARE(server.requestsTo(kPage).size(), 0);
        QCOMPARE(server.requestsTo(ProcessingAreaDetailRepository::urlFind(1)).size(), 0);
        QVERIFY(c->areas().isEmpty());
        // The name comes from the area in the route's argument, so the form shows it without any
        // read.
        QCOMPARE(d->nameText(), QStringLiteral("Bếp"));
        finish(c->refresh());
        // An offline refresh still has to end its refreshing state, or the page would show it as
        // running for good.
        QVERIFY(!c->isRefreshing());
        d->createUpdateArea();
        // One notice in all: the silent first loads and the refresh add none, and only the save
        // the user asked for reports the missing network.
        QCOMPARE(noInternet, 1);
        SessionFixture::setNetwork(true);
    }
};

// Gives the program its main() with an application object and runs the class's slots. The moc
// output is included after it because a class with Q_OBJECT in a .cpp file needs its generated
// code in the same file, below the full definition.
QTEST_MAIN(TestProcessingAreaCtrl)
#include "tst_processingareactrl.moc"
