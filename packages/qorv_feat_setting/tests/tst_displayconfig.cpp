// The display configuration editor: the record's wire form, the derived lists, the renumbering
// and switch rules of the detail, the name inputs, and loading, opening and saving against the
// stand-in, where a save reaches the session's copy (AppInfor.updateDisplayConfig).

#include "controller/displayconfigctrlimp.h"
#include "controller/displayconfigdetailctrlimp.h"
#include "controller/displayconfigholder.h"
#include "model/displayconfiginfo.h"
#include "platform/record/recordio.h"
#include "routepagesetting.h"

#include "utils/basicfunction.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include "demologin.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
const QString kGet = QStringLiteral("/api/client/page/config/get-display_config");
const QString kUpdate = QStringLiteral("/api/client/page/config/update-display_config");

// Fills the model by position, so the order here must follow its fields. Texts are UTF-8 literals,
// and a null parentCode becomes an unset optional, which marks a top-level function.
DisplayConfigModel entry(const char *code, const char *name, int position, bool active = true, bool hiddenAble = true,
    bool renameAble = true, const char *parentCode = nullptr)
{
    return {QString::fromUtf8(code), QString::fromUtf8(name), position, active, hiddenAble, renameAble,
        parentCode ? std::optional<QString>(QString::fromUtf8(parentCode)) : std::nullopt};
}

/// Two top-level functions; the first has sub-functions at positions 3, 5 and 9, stored out of
/// order, and the second one of its own.
DisplayConfigInfo sampleRecord(bool homeHiddenAble = false)
{
    // Positions are shared by the whole record, not counted per function: BILL's child at 4 lies
    // between HOME's children at 3 and 5. INVOICE can be neither hidden nor renamed, and the
    // switch and editing tests build on that.
    DisplayConfigInfo r;
    r.id = 9101;
    r.companyId = 101;
    r.description = QStringLiteral("Cấu hình hiển thị chức năng");
    r.value.items = {
        entry("HOME", "Trang chủ", 1, true, homeHiddenAble),
        entry("CUSTOMER", "Khách hàng", 9, true, true, true, "HOME"),
        entry("BILL", "Đơn hàng", 2),
        entry("BILL_ORDER", "Tạo đơn", 3, true, true, true, "HOME"),
        entry("DC/DH", "Đang xử lý", 4, true, true, true, "BILL"),
        entry("INVOICE", "Hoá đơn", 5, true, false, false, "HOME"),
    };
    return r;
}

// Keyed by code, so a code that occurs twice would keep only its last position.
QMap<QString, int> positions(const DisplayConfigInfo &r)
{
    QMap<QString, int> m;
    for (const auto &e : r.entries())
        m.insert(e.code, e.position);
    return m;
}

// Keeps the list's order, so comparing the result checks the sorting as well as the content.
QStringList codes(const QList<DisplayConfigModel> &list)
{
    QStringList out;
    for (const auto &e : list)
        out << e.code;
    return out;
}

// Returns a pointer into the given record, or null for an unknown code. On a temporary such as
// d->getRequest() it may be used only within the same expression. Most callers dereference it
// unchecked and so must ask for a code that exists.
const DisplayConfigModel *find(const DisplayConfigInfo &r, const QString &code)
{
    for (const auto &e : r.entries()) {
        if (e.code == code)
            return &e;
    }
    return nullptr;
}
} // namespace

class TestDisplayConfig : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Rebuilt for each test, so that a configuration stored by one save is not found by the next
    // test.
    std::unique_ptr<SessionFixture> fx;

    // Builds a detail controller outside Registry and Router, so that its rules can be tested
    // without a page. It is given both the chosen function and the whole record, because a save
    // sends back every entry. The code must exist in the record.
    std::shared_ptr<DisplayConfigDetailCtrlImp> detailFor(const DisplayConfigInfo &record, const QString &code)
    {
        auto d = std::make_shared<DisplayConfigDetailCtrlImp>();
        d->initData({*find(record, code), record});
        return d;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(Assets::loadTranslations());
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }
    void init()
    {
        server.reset();
        fx = std::make_unique<SessionFixture>();
        // The routes must be known before offAllNamed below and the pushes in the tests can
        // resolve their names.
        Router::instance().addRoutes(RoutePageSetting::route());
        QVERIFY(loginAs(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"), 101));
        // A phone-sized view is the default, in which opening a function pushes a page. The tablet
        // test widens it.
        AppConfig::instance().setViewSize(QSizeF(390, 844));
        Router::instance().offAllNamed(QStringLiteral("/page_builder"));
        // Cleared after the login so that the load and save counts start from zero.
        server.clearRequests();
        UiBus::instance().reset();
    }
    void cleanup()
    {
        // Pages are dropped first, then the registered controllers, and last the session they read
        // from. Tests that register no controller pass through here too.
        Router::instance().clear();
        Registry::instance().remove<DisplayConfigCtrl>();
        Registry::instance().remove<DisplayConfigDetailCtrl>();
        fx.reset();
    }

    // ---- the record ----

    void recordReadsItsEntriesFromText()
    {
        // The entries travel as JSON text inside a JSON string, so reading the record takes two
        // parses: one for the record and one for the content of "value".
        QString error;
        const QByteArray entries = J("[{'code':'HOME','displayName':'Trang chủ','position':1,'active':true,"
                                     "'isHiddenAble':false,'isRenameAble':true,'parentCode':null}]");
        const QJsonObject wire{
            {"id", 9101}, {"companyId", 101}, {"description", "d"}, {"value", QString::fromUtf8(entries)}};
        const auto r = rec::fromJson<DisplayConfigInfo>(wire, &error);
        QVERIFY2(r, qPrintable(error));
        QCOMPARE(r->entries().size(), 1);
        QCOMPARE(r->entries().first().displayName, QStringLiteral("Trang chủ"));
        // A JSON null for the parent reads as an unset optional, not as an empty code, which keeps
        // the entry top-level.
        QVERIFY(!r->entries().first().parentCode);
    }

    void recordWritesItsEntriesAsText()
    {
        DisplayConfigInfo r;
        r.id = 1;
        r.companyId = 101;
        r.value.items = {entry("BILL", "Đơn hàng", 2, false, true, false, "HOME")};
        const QJsonObject o = QJsonDocument::fromJson(rec::toJsonText(r)).object();
        // QJsonObject returns its keys sorted, so this checks which keys exist and not the order
        // they were written in. The description was never set and is still written.
        QCOMPARE(o.keys(), (QStringList{"companyId", "description", "id", "value"}));
        QVERIFY(o.value("value").isString());
        // Compared as text and not parsed, so the order of the keys within an entry is fixed here
        // as well.
        QCOMPARE(o.value("value").toString().toUtf8(),
            J("[{'code':'BILL','displayName':'Đơn hàng','position':2,'active':false,'isHiddenAble':true,"
              "'isRenameAble':false,'parentCode':'HOME'}]"));
    }

    // Missing content and wrong content are kept apart. Empty text, no value and null all give a
    // record without entries, while broken JSON, an object in the text or a bare list makes the
    // whole record unreadable.
    void recordValueVariants_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<int>("entries");
        QTest::newRow("empty text") << J("{'id':1,'value':''}") << true << 0;
        QTest::newRow("no value") << J("{'id':1}") << true << 0;
        QTest::newRow("null value") << J("{'id':1,'value':null}") << true << 0;
        QTest::newRow("empty list") << J("{'id':1,'value':'[]'}") << true << 0;
        QTest::newRow("not JSON") << J("{'id':1,'value':'[{'}") << false << 0;
        QTest::newRow("not a list") << J("{'id':1,'value':'{}'}") << false << 0;
        QTest::newRow("a list, not a text") << J("{'id':1,'value':[]}") << false << 0;
    }
    void recordValueVariants()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, reads);
        QFETCH(int, entries);
        const auto r = rec::fromJsonText<DisplayConfigInfo>(json);
        QCOMPARE(r.has_value(), reads);
        // The entry count is looked at only when a record came back; the rejected rows have none
        // to read.
        if (r)
            QCOMPARE(r->entries().size(), entries);
    }

    void derivedListsAreByPosition()
    {
        const DisplayConfigInfo r = sampleRecord();
        QCOMPARE(codes(r.parents()), (QStringList{"HOME", "BILL"}));
        // The three are stored with positions 9, 3 and 5, so this order can come only from
        // sorting.
        QCOMPARE(
            codes(r.getSortedChildren(QStringLiteral("HOME"))), (QStringList{"BILL_ORDER", "INVOICE", "CUSTOMER"}));
        QCOMPARE(codes(r.getSortedChildren(QStringLiteral("BILL"))), (QStringList{"DC/DH"}));
        // A function with no children gives an empty list, not an error.
        QVERIFY(r.getSortedChildren(QStringLiteral("DC/DH")).isEmpty());
    }

    // ---- the record to save ----

    // Children at 3, 5, 9 saved without a change come back as 3, 4, 5; entries of the other
    // function are sent back unchanged; the list is sorted by position.
    void unchangedSaveRenumbers()
    {
        const DisplayConfigInfo r = sampleRecord();
        const auto d = detailFor(r, QStringLiteral("HOME"));
        // Renumbering counts up from the lowest child position, here 3 out of 3, 5 and 9.
        QCOMPARE(d->startPosition(), std::optional<int>(3));
        const DisplayConfigInfo out = d->getRequest();
        QCOMPARE(out.id, 9101);
        QCOMPARE(out.companyId, 101);
        QCOMPARE(out.description, r.description);
        const auto p = positions(out);
        QCOMPARE(p.value("BILL_ORDER"), 3);
        QCOMPARE(p.value("INVOICE"), 4);
        QCOMPARE(p.value("CUSTOMER"), 5);
        QCOMPARE(p.value("HOME"), 1);
        // Only the opened function's children are renumbered, so this one keeps its 4 although
        // INVOICE has just moved to 4 as well.
        QCOMPARE(*find(out, QStringLiteral("DC/DH")), *find(r, QStringLiteral("DC/DH")));
        QCOMPARE(*find(out, QStringLiteral("BILL")), *find(r, QStringLiteral("BILL")));
        // Neighbours may be equal, because INVOICE and DC/DH now share position 4. A strict
        // comparison would fail.
        for (int i = 1; i < out.entries().size(); ++i)
            QVERIFY(out.entries().at(i - 1).position <= out.entries().at(i).position);
    }

    // The target is a gap between rows, counted before the row is taken out. Moving down therefore
    // lands one index lower: 0 to 3 ends at index 2, 0 to 2 at index 1, and 1 to 2 changes
    // nothing. Moving up, 2 to 0 ends at index 0.
    void reorderAndRenumber_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("first below the last") << 0 << 3 << QStringList{"INVOICE", "CUSTOMER", "BILL_ORDER"};
        QTest::newRow("last to the top") << 2 << 0 << QStringList{"CUSTOMER", "BILL_ORDER", "INVOICE"};
        QTest::newRow("onto its own slot") << 1 << 2 << QStringList{"BILL_ORDER", "INVOICE", "CUSTOMER"};
        QTest::newRow("first below the second") << 0 << 2 << QStringList{"INVOICE", "BILL_ORDER", "CUSTOMER"};
    }
    void reorderAndRenumber()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, order);
        const auto d = detailFor(sampleRecord(), QStringLiteral("HOME"));
        // Watches the model while rows move and reports wrong row signals or indexes as test
        // failures, which the comparison of the final order would not notice.
        QAbstractItemModelTester tester(d->childrenModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The first row is edited before the move so that it can be recognised afterwards:
        // BILL_ORDER must carry its new name and its switched-off state to wherever it lands.
        d->setChildName(0, QStringLiteral("Bán hàng"));
        d->updateChildActiveStatus(false, 0);
        d->reorder(from, to);
        QCOMPARE(codes(d->children().entries()), order);
        // The names and switches move with their rows.
        const int moved = int(order.indexOf(QStringLiteral("BILL_ORDER")));
        QCOMPARE(d->children().names().at(moved), QStringLiteral("Bán hàng"));
        QCOMPARE(d->children().actives().at(moved), false);
        const auto p = positions(d->getRequest());
        // Positions follow the new order from the same start. For the first case INVOICE gets 3,
        // CUSTOMER 4 and BILL_ORDER 5.
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(p.value(order.at(i)), 3 + i);
    }

    void namesOnSaving()
    {
        const auto d = detailFor(sampleRecord(), QStringLiteral("HOME"));
        d->setParentName(QStringLiteral(" Trang chính "));
        // Rows follow position, so index 2 is CUSTOMER, although it is stored ahead of the other
        // two children.
        d->setChildName(2, QStringLiteral("  Khách quen  "));
        const DisplayConfigInfo out = d->getRequest();
        QCOMPARE(find(out, QStringLiteral("HOME"))->displayName, QStringLiteral(" Trang chính "));  // as typed
        QCOMPARE(find(out, QStringLiteral("CUSTOMER"))->displayName, QStringLiteral("Khách quen")); // trimmed
        QCOMPARE(find(out, QStringLiteral("BILL"))->displayName, QStringLiteral("Đơn hàng"));
    }

    void parentWithoutChildren()
    {
        const DisplayConfigInfo r = sampleRecord();
        DisplayConfigInfo lone = r;
        lone.value.items.append(entry("REPORT", "Báo cáo", 7));
        const auto d = detailFor(lone, QStringLiteral("REPORT"));
        QCOMPARE(d->children().count(), 0);
        // Without children there is no lowest position to count from, so the start is unset and
        // the save renumbers nothing.
        QCOMPARE(d->startPosition(), std::nullopt);
        d->updateParentActiveStatus(false);
        d->setParentName(QStringLiteral("Báo cáo doanh thu"));
        const DisplayConfigInfo out = d->getRequest();
        QCOMPARE(out.entries().size(), lone.entries().size());
        // Every entry is compared, so a change that leaks into another function would show. REPORT
        // itself may differ only in its switch and its name.
        for (const auto &e : lone.entries()) {
            if (e.code == QLatin1String("REPORT"))
                QCOMPARE(*find(out, e.code), e.copyWith(false, QStringLiteral("Báo cáo doanh thu")));
            else
                QCOMPARE(*find(out, e.code), e);
        }
    }

    // ---- the switches ----

    void switchRules_data()
    {
        // The columns give the state before, one switch action and the state after. The lists are
        // in row order: BILL_ORDER, INVOICE, CUSTOMER.
        QTest::addColumn<bool>("parentHiddenAble");
        QTest::addColumn<QList<bool>>("start"); // the children's switches (all may be hidden but INVOICE)
        QTest::addColumn<bool>("parentStart");
        QTest::addColumn<int>("index"); // -1: the parent's switch
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("parentAfter");
        QTest::addColumn<QList<bool>>("after");
        // When the last child goes off the parent would follow, but a parent that may not be
        // hidden stays on with all its children off.
        QTest::newRow("last child off, parent may not hide") << false << QList<bool>{false, false, true} << true << 2
                                                             << false << true << QList<bool>{false, false, false};
        QTest::newRow("last child off, parent may hide") << true << QList<bool>{false, false, true} << true << 2
                                                         << false << false << QList<bool>{false, false, false};
        // The parent follows only when no child is left on; here CUSTOMER still is.
        QTest::newRow("one child off, another still on")
            << true << QList<bool>{true, false, true} << true << 0 << false << true << QList<bool>{false, false, true};
        // A child cannot be shown under a hidden function, so switching one on brings the parent
        // on and leaves the other children off.
        QTest::newRow("a child on switches the parent on") << true << QList<bool>{false, false, false} << false << 1
                                                           << true << true << QList<bool>{false, true, false};
        // INVOICE (index 1) may not be hidden: the parent's switch leaves it.
        QTest::newRow("parent off keeps the child that may not hide")
            << true << QList<bool>{true, true, true} << true << -1 << false << false << QList<bool>{false, true, false};
        // Switching the parent on turns on the children that may be hidden. INVOICE is skipped in
        // this direction too and stays off.
        QTest::newRow("parent on") << true << QList<bool>{false, false, false} << false << -1 << true << true
                                   << QList<bool>{true, false, true};
    }
    void switchRules()
    {
        QFETCH(bool, parentHiddenAble);
        QFETCH(QList<bool>, start);
        QFETCH(bool, parentStart);
        QFETCH(int, index);
        QFETCH(bool, on);
        DisplayConfigInfo r = sampleRecord(parentHiddenAble);
        // Matched by code because the stored order is not the row order; the reference makes the
        // change land in the record itself.
        for (auto &e : r.value.items) {
            if (e.code == QLatin1String("HOME"))
                e.active = parentStart;
            if (e.code == QLatin1String("BILL_ORDER"))
                e.active = start.at(0);
            if (e.code == QLatin1String("INVOICE"))
                e.active = start.at(1);
            if (e.code == QLatin1String("CUSTOMER"))
                e.active = start.at(2);
        }
        const auto d = detailFor(r, QStringLiteral("HOME"));
        // Loading shows the stored switches as they are. The rules apply to user actions, so even
        // a record with all children off opens unchanged.
        QCOMPARE(d->children().actives(), start);
        if (index < 0)
            d->updateParentActiveStatus(on);
        else
            d->updateChildActiveStatus(on, index);
        QFETCH(bool, parentAfter);
        QFETCH(QList<bool>, after);
        QCOMPARE(d->parentActive(), parentAfter);
        QCOMPARE(d->children().actives(), after);
        // The saved record must carry the same parent state as the screen, including when it was
        // changed indirectly by a child.
        QCOMPARE(find(d->getRequest(), QStringLiteral("HOME"))->active, parentAfter);
    }

    // ---- the name inputs ----

    void nameEditing()
    {
        const auto d = detailFor(sampleRecord(), QStringLiteral("HOME"));
        d->startEditing(1); // INVOICE may not be renamed
        // The request is ignored without an error, and no row enters editing.
        QCOMPARE(d->editingIndex(), DisplayConfigDetailCtrl::NoRow);
        d->startEditing(0);
        QCOMPARE(d->editingIndex(), 0);
        d->setChildName(0, QString());
        QVERIFY(!d->isDataValid()); // the row being edited is empty
        QCOMPARE(
            DisplayConfigDetailCtrl::validateName(QStringLiteral("  ")), QStringLiteral("config_errorEmptyContent"));
        // An empty result means no error. Double spaces inside a name are accepted here; only a
        // name made up of nothing but spaces is refused.
        QCOMPARE(DisplayConfigDetailCtrl::validateName(QStringLiteral("Tạo  đơn")), QString());
        // Ending the edit is what repairs an empty name. Until then it stays empty and keeps the
        // data invalid, which blocks saving.
        d->finishEditing(0);
        QCOMPARE(d->children().names().at(0), QStringLiteral("Tạo đơn")); // the loaded name again
        QCOMPARE(d->editingIndex(), DisplayConfigDetailCtrl::NoRow);
        QVERIFY(d->isDataValid());

        // A name of spaces is no name either: the loaded one comes back instead of a blank save.
        d->startEditing(DisplayConfigDetailCtrl::ParentRow);
        // The parent's name uses the same editing calls as the children, with ParentRow in place
        // of a row index.
        d->setParentName(QStringLiteral("   "));
        d->finishEditing(DisplayConfigDetailCtrl::ParentRow);
        QCOMPARE(d->parentName(), QStringLiteral("Trang chủ"));
    }

    void detailWithoutParentIsNotValid()
    {
        // No initData is called, as when there is no function to show. The controller has to
        // answer without a parent and must not count as ready to save.
        DisplayConfigDetailCtrlImp d;
        QVERIFY(!d.hasParent());
        QVERIFY(!d.isDataValid());
    }

    // ---- against the stand-in ----

    // GIVEN the store's record at the back-end, WHEN the list loads, THEN it shows the top-level
    // functions and hands every entry to the session, which stores them in the store record.
    void listLoadsAndPublishes()
    {
        // Registering the controller is enough to start the load; the test asks for nothing itself
        // and only waits for the result.
        auto *list = Registry::instance().put<DisplayConfigCtrl>(makeShared<DisplayConfigCtrlImp>());
        QAbstractItemModelTester tester(list->parentsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(waitFor([list] { return list->parents().size() == 4; }));
        QCOMPARE(codes(list->parents()), (QStringList{"HOME", "BILL", "KITCHEN", "INVOICE_CONFIG"}));
        QCOMPARE(list->record().id, 9101);
        // The session gets the full list, sub-functions included, although the list page shows
        // only the four top-level functions.
        QCOMPARE(AppInfor::instance().listDisplayConfig(), list->record().entries());
        QVERIFY(AppInfor::instance().displayConfig(QStringLiteral("KITCHEN")));
        const auto stored = fx->box->getRecord<LastCompany>(SessionKeys::lastCompany);
        // The store record keeps the entries as JSON text, compared here with the same
        // serialisation of the loaded list.
        QCOMPARE(stored->displayConfig,
            std::optional<QString>(QString::fromUtf8(rec::listToJsonText(list->record().entries()))));
    }

    void offlineListFetchesNothing()
    {
        // The network is switched off before the controller exists, because it starts loading on
        // its own.
        SessionFixture::setNetwork(false);
        auto *list = Registry::instance().put<DisplayConfigCtrl>(makeShared<DisplayConfigCtrlImp>());
        // There is no event to wait for when nothing should happen, so a fixed pause gives a
        // wrongly sent request time to arrive.
        QTest::qWait(50);
        QVERIFY(server.requestsTo(kGet).isEmpty());
        QVERIFY(list->parents().isEmpty());
    }

    void openingOnAPhoneNavigates()
    {
        Router::instance().push(QStringLiteral("/displayConfig"));
        auto *list = qobject_cast<DisplayConfigCtrl *>(Router::instance().top()->controller());
        QVERIFY(list);
        QVERIFY(waitFor([list] { return !list->parents().isEmpty(); }));
        // Index 2 is KITCHEN in the order HOME, BILL, KITCHEN, INVOICE_CONFIG.
        list->gotoDetailAt(2);
        QCOMPARE(SessionFixture::route(), QStringLiteral("/displayConfigDetail"));
        auto *detail = qobject_cast<DisplayConfigDetailCtrl *>(Router::instance().top()->controller());
        QVERIFY(detail);
        QCOMPARE(detail->parentTitle(), QStringLiteral("Pha chế"));
        QCOMPARE(codes(detail->children().entries()), (QStringList{"CCB", "CCU"}));
    }

    void openingOnATabletFillsTheDetailBeside()
    {
        // The width is set before the holder and its controllers are created. In the wide view the
        // function opens in the holder's own detail controller, and the route stays where it was.
        AppConfig::instance().setViewSize(QSizeF(1280, 800));
        DisplayConfigHolder holder;
        QVERIFY(waitFor([&holder] { return !holder.listController()->parents().isEmpty(); }));
        holder.listController()->gotoDetailAt(1);
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
        QCOMPARE(holder.detailController()->parentTitle(), QStringLiteral("Đơn hàng"));
        // Another function drops the unsaved edits of the first.
        holder.detailController()->setParentName(QStringLiteral("Hoá đơn bán"));
        // The detail controller is reused for the next function, so it has to be filled again
        // completely.
        holder.listController()->gotoDetailAt(0);
        QCOMPARE(holder.detailController()->parentName(), QStringLiteral("Trang chủ"));
    }

    void entryWithoutCodeOpensNothing()
    {
        auto *list = Registry::instance().put<DisplayConfigCtrl>(makeShared<DisplayConfigCtrlImp>());
        // The entry is passed in directly, so the test need not wait for the list to load. Without
        // a code there is nothing to look up, and an error is shown instead of an empty page.
        list->gotoDetail(entry("", "Không mã", 1));
        QCOMPARE(snackBars().size(), 1);
        QCOMPARE(snackBars().first().first, QStringLiteral("error_errorSystem1"));
        QCOMPARE(snackBars().first().second, QVariant(false));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
    }

    // GIVEN the phone detail of a function, WHEN it is saved, THEN the back-end gets the edited
    // record, the list reloads it and the session's copy changes, the page goes back to the list
    // and the back-end's message shows in green.
    void saveReachesTheSession()
    {
        Router::instance().push(QStringLiteral("/displayConfig"));
        auto *list = qobject_cast<DisplayConfigCtrl *>(Router::instance().top()->controller());
        QVERIFY(waitFor([list] { return !list->parents().isEmpty(); }));
        list->gotoDetailAt(2); // KITCHEN: CCB, CCU
        auto *detail = qobject_cast<DisplayConfigDetailCtrl *>(Router::instance().top()->controller());
        detail->setChildName(1, QStringLiteral(" Chờ mang ra "));
        detail->reorder(1, 0);
        // After the reorder row 1 is CCB, not CCU, which was renamed and moved to the top. The
        // order of these three calls decides which function each change reaches.
        detail->updateChildActiveStatus(false, 1);
        // Taken before the submit, because a successful save leaves the page and the detail
        // controller should not be used after that.
        const DisplayConfigInfo expected = detail->getRequest();
        finish(detail->submit());

        const auto sent = server.requestsTo(kUpdate);
        QCOMPARE(sent.size(), 1);
        // The body is compared byte for byte, so the whole record is sent and not only the changed
        // entries.
        QCOMPARE(sent.first().body, rec::toJsonText(expected));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/displayConfig"));
        QCOMPARE(snackBars().size(), 1);
        QCOMPARE(snackBars().first().first, QStringLiteral("Cập nhật cấu hình hiển thị thành công"));
        QCOMPARE(snackBars().first().second, QVariant(true));
        // The reload after the save is not part of what submit waits for, so the session's copy is
        // polled until the trimmed name arrives.
        QVERIFY(waitFor([] {
            const auto e = AppInfor::instance().displayConfig(QStringLiteral("CCU"));
            return e && e->displayName == QStringLiteral("Chờ mang ra");
        }));
        // One load when the page opened and one after the save.
        QCOMPARE(server.requestsTo(kGet).size(), 2);
        // The children start at 17, so the new order gives CCU 17 and CCB 18.
        QCOMPARE(AppInfor::instance().displayConfig(QStringLiteral("CCU"))->position, 17);
        QCOMPARE(AppInfor::instance().displayConfig(QStringLiteral("CCB"))->position, 18);
        QCOMPARE(AppInfor::instance().displayConfig(QStringLiteral("CCB"))->active, false);
        const auto stored = fx->box->getRecord<LastCompany>(SessionKeys::lastCompany);
        QVERIFY(stored->displayConfig->contains(QStringLiteral("Chờ mang ra")));
    }

    void refusedSaveKeepsEverything()
    {
        // This refusal carries its text in a list under "message", and that text must reach the
        // snack bar as it is.
        server.addScript(Script::on("PUT", kUpdate)
                             .json(J("{'status':false,'message':[{'code':'X','message':'Không thể lưu cấu hình'}]}")));
        auto *list = Registry::instance().put<DisplayConfigCtrl>(makeShared<DisplayConfigCtrlImp>());
        QVERIFY(waitFor([list] { return !list->parents().isEmpty(); }));
        // Taken after the load has finished, so that the comparison below can show only what the
        // refused save did.
        const auto before = AppInfor::instance().listDisplayConfig();
        const auto d = detailFor(list->record(), QStringLiteral("BILL"));
        d->setParentName(QStringLiteral("Hoá đơn"));
        finish(d->submit());
        QCOMPARE(snackBars().last().first, QStringLiteral("Không thể lưu cấu hình"));
        QCOMPARE(snackBars().last().second, QVariant(false));
        // The edit stays in the detail, so the user can try again without typing it once more.
        QCOMPARE(d->parentName(), QStringLiteral("Hoá đơn"));
        QCOMPARE(AppInfor::instance().listDisplayConfig(), before);
        // Only the first load was sent: a refused save causes no reload, which would bring nothing
        // new.
        QCOMPARE(server.requestsTo(kGet).size(), 1);
    }

    void successWithoutMessageSaysSo()
    {
        server.addScript(Script::on("PUT", kUpdate).json(J("{'status':true}")));
        // No list controller is registered here, so this also shows that a save finishes without a
        // list to reload.
        const auto d = detailFor(sampleRecord(), QStringLiteral("HOME"));
        finish(d->submit());
        QCOMPARE(snackBars().size(), 1);
        QCOMPARE(snackBars().first().first, QStringLiteral("config_configSuccess"));
        QCOMPARE(snackBars().first().second, QVariant(true));
    }

    void invalidNameSendsNothing()
    {
        const auto d = detailFor(sampleRecord(), QStringLiteral("HOME"));
        // Row 2 has to be in editing, because the name check concerns the row being edited. The
        // submit makes this check itself and does not rely on the button being disabled.
        d->startEditing(2);
        d->setChildName(2, QStringLiteral("  "));
        finish(d->submit());
        QVERIFY(server.requestsTo(kUpdate).isEmpty());
    }

    // The guard has two barriers, network and permission. The offline row is granted, so it shows
    // that a permission does not get past a missing connection.
    void saveButtonPassesTheGuard_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("sent");
        QTest::newRow("granted") << false << true << QString() << true;
        QTest::newRow("refused") << false << false << BasicFunction::kRefusedMessage << false;
        QTest::newRow("offline") << true << true << QStringLiteral("noInternet") << false;
    }
    void saveButtonPassesTheGuard()
    {
        QFETCH(bool, offline);
        QFETCH(bool, granted);
        QFETCH(QString, shown);
        QFETCH(bool, sent);
        QString seen;
        // The first callback reports a missing connection and the second a refusal with its text.
        // Both write to the same local string, so one comparison tells which barrier answered, and
        // an empty string means neither did.
        BasicFunction::setPresenter(
            {[&seen] { seen = QStringLiteral("noInternet"); }, [&seen](const QString &message) { seen = message; }});
        Permissions::instance().apply(granted ? QStringList{QStringLiteral("3002")} : QStringList{});
        // A permission left out of the applied list is known and false, not unset, so the refused
        // row tests a definite refusal.
        QCOMPARE(Permissions::instance().value(QStringLiteral("3002")), std::optional<bool>(granted));
        const auto d = detailFor(sampleRecord(), QStringLiteral("HOME"));
        // Set just before the save, so that only the save itself meets the missing connection.
        SessionFixture::setNetwork(!offline);
        d->save();
        QVERIFY(waitFor([&] { return !d->isLoadingOverlay(); }));
        // save() returns nothing to wait for. A save that goes through gets longer for its request
        // to be recorded; a blocked one gets a short pause in which a stray request would show.
        QTest::qWait(sent ? 200 : 20);
        QCOMPARE(seen, shown);
        QCOMPARE(server.requestsTo(kUpdate).size(), sent ? 1 : 0);
        // The callbacks above hold a reference to the local string, so they are replaced before it
        // goes out of scope.
        BasicFunction::setPresenter({[] {}, [](const QString &) {}});
    }
};

// Models, routes and controllers run without a GUI application; the view size is only a value set
// in AppConfig.
QTEST_GUILESS_MAIN(TestDisplayConfig)
#include "tst_displayconfig.moc"
