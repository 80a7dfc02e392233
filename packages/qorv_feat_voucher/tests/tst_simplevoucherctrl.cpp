// The simple-voucher list and form over the stand-in: the list query as sent (the session's store
// read when it is sent, also after an offline start), the coupon texts by each voucher's kind,
// search, refresh offline, load-more, a deleted row leaving, opening a voucher on a phone (the
// form's route with a fresh tag) and on a tablet (the right half); the form's value rules (a
// percentage at most 100), the kind of an opened voucher, the bodies saved, the messages of an
// empty input and of an end before the start, the permission guards of create, update, delete
// and apply, and one save at a time.
#include "voucher/create/createvoucherctrlimp.h"
#include "voucher/management/vouchermanagementctrlimp.h"
#include "voucher/repository/vouchermanagementrepository.h"
#include "voucher/repository/voucherrepository.h"

#include "platform/registry/registry.h"
#include "script.h"
#include "testjson.h"
#include "utils/basicfunction.h"
#include "voucherdetail/maplistmodel.h"

#include "simplevouchersession.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace qorv;
using namespace qorv::voucher;
using namespace qorv::test;

namespace {

// The text expected in every refusal check below. It is taken from BasicFunction, so a change of
// wording there doesn't break these cases.
const QString kRefused = BasicFunction::kRefusedMessage;

// Wraps a JSON array in the answer envelope of the list query. `rows` is appended after J() has
// run, so it must already be valid JSON, as J() output is. The count is fixed at 9 however many
// rows are given.
QByteArray pageOf(const QByteArray &rows)
{
    return J("{'status':true,'message':[],'count':9,'data':") + rows + "}";
}

// Text that doesn't parse becomes an empty object, and a refused object becomes a default
// VoucherModel. A mistake in a test's JSON therefore shows up as a failed comparison in the case,
// not as access to an empty optional.
VoucherModel voucherOf(const QByteArray &json)
{
    return VoucherModel::fromJson(QJsonDocument::fromJson(json).object()).value_or(VoucherModel());
}

// Builds what the list hands to a form. An empty `v` means a new voucher; the tag should equal the
// one passed to CreateVoucherCtrlImp::obtain, which form() takes care of.
ArgumentToVoucherDetail argumentOf(std::optional<VoucherModel> v, const QString &tag = QStringLiteral("t1"))
{
    ArgumentToVoucherDetail a;
    a.voucher = std::move(v);
    a.openTag = tag;
    return a;
}

// discountType is the boolean true here, and openingAVoucher expects kind 0 (percentage) for it.
// The number 1 in kMoney250k is expected to give kind 1 (money), so the JSON type of this field
// matters and the two spellings must not be swapped.
const QByteArray kPercent15 = J("{'id':57,'code':'KM57','name':'Giảm 15%','status':2,'startTime':'2024-05-01',"
                                "'endTime':'2024-05-31','type':300,'conditions':[{'type':300,'discountValue':0,"
                                "'discountPercent':15,'discountType':true}]}");
// Has no startTime or endTime on purpose: openingAVoucher uses it to check that the form then
// falls back to the session's today, 07/05/2024.
const QByteArray kMoney250k = J("{'id':58,'code':'KM58','name':'Giảm 250.000','status':1,'type':300,'conditions':["
                                "{'type':300,'discountValue':250000,'discountPercent':0,'discountType':1}]}");

} // namespace

class TestSimpleVoucherCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Null until the case calls session(), so sentTo() and bodyOf() can only be used after that.
    std::unique_ptr<SimpleVoucherSession> s;

    // Comes first in a case: before scripts are added and before a controller is obtained, since
    // obtaining the list already sends a request. Call it once per case: the new session is built
    // before the old one is destroyed, so a second call would have both alive for a moment.
    void session(
        QSize layout = SimpleVoucherSession::kPhone, const QStringList &codes = SimpleVoucherSession::kAllCodes)
    {
        s = std::make_unique<SimpleVoucherSession>(server, layout, codes);
    }
    /// The list as its page registers it (which loads its first page), that page loaded.
    VoucherManagementCtrlImp *listed()
    {
        auto *list = VoucherManagementCtrlImp::obtain();
        // Only warns on a timeout, because QVERIFY returns without a value and can't be used in a
        // function that returns a pointer. The case goes on and fails at its own comparisons, with
        // this warning above them in the log.
        if (!QTest::qWaitFor([list] { return !list->isLoading(); }, 5000))
            qWarning("the list's first page did not come");
        return list;
    }
    // The cast is unchecked and relies on vouchersModel() being a MapListModel. It gives the cases
    // get(i), the row as the QML delegates see it, with the texts ready to show.
    static promotion::MapListModel *rows(VoucherManagementCtrlImp *list)
    {
        return static_cast<promotion::MapListModel *>(list->vouchersModel());
    }
    // Reads the controller's own rows, not the model, and keeps their order, so a comparison
    // checks both which vouchers are left and how they are sorted.
    static QList<qint64> idsOf(VoucherManagementCtrlImp *list)
    {
        QList<qint64> out;
        for (const VoucherModel &v : list->rows())
            out << v.id;
        return out;
    }
    /// The form of `voucher` (none: a new one) as the list opens it.
    CreateVoucherCtrlImp *form(std::optional<VoucherModel> voucher = std::nullopt, const QString &tag = "t1")
    {
        // The same tag goes in as the key and inside the argument, so the two can't disagree.
        return CreateVoucherCtrlImp::obtain(tag, argumentOf(std::move(voucher), tag));
    }
    /// A valid new voucher in the form: code, name and value typed.
    static void fill(CreateVoucherCtrlImp *c, int kind, const QString &value)
    {
        // The spaces around the code are deliberate. theBodySaved expects the code sent without
        // them, while oneSaveAtATime expects the field to keep them: trimming belongs to the body,
        // not to the input.
        c->setCode(QStringLiteral("  KHAITRUONG "));
        c->setName(u"Voucher khai trương"_qs);
        // The kind goes before the value, because the value is formatted and limited by the kind
        // in force. With the order reversed, 100,000 typed into a new form, which starts as a
        // percentage, would be cut to 100.
        c->chooseKind(kind);
        c->setValueText(value);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    void cleanup()
    {
        // The controllers go first, while the session they work with still stands.
        Registry::instance().reset();
        s.reset();
    }

    // ---- the list ----

    void theFirstPage()
    {
        session();
        // Obtained directly and not through listed(), so that the model tester is attached before
        // the first page arrives and sees its rows being inserted.
        auto *list = VoucherManagementCtrlImp::obtain();
        QAbstractItemModelTester tester(list->vouchersModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTRY_VERIFY(!list->isLoading());
        // A second obtain() gives the same controller and starts no second load, which the single
        // request counted below confirms.
        QCOMPARE(VoucherManagementCtrlImp::obtain(), list);
        const auto asked = server.requestsTo(VoucherManagementRepository::kPage);
        QCOMPARE(asked.size(), 1);
        QStringList keys = asked.at(0).queryKeys();
        // The order of the query keys doesn't matter, but the exact set does: a missing or an
        // extra parameter fails the comparison.
        keys.sort();
        QCOMPARE(keys, (QStringList{"comId", "fromDate", "keyword", "page", "size", "toDate", "type"}));
        QCOMPARE(asked.at(0).queryValue("type"), QStringLiteral("1"));
        QCOMPARE(asked.at(0).queryValue("comId"), QStringLiteral("101"));
        QCOMPARE(asked.at(0).queryValue("page"), QStringLiteral("0"));
        QCOMPARE(asked.at(0).queryValue("size"), QStringLiteral("20"));
        // The store's simple vouchers only.
        QVERIFY(!list->rows().isEmpty());
        // The query asks with type 1, yet the vouchers that come back carry t300. The two numbers
        // are not the same code and must not be unified.
        for (const VoucherModel &v : list->rows())
            QCOMPARE(v.type, PromotionTypeEnum::t300);
        QCOMPARE(list->emptyText(), QStringLiteral("Không có voucher nào"));
    }

    void couponTexts()
    {
        session();
        // Added before listed(), since obtaining the list sends the query at once. The rows differ
        // in what decides the text: kind 0 with 10 in both fields, kind 1 without a percentage, no
        // conditions, kind 1 with 100,000 in both fields, and a status of -1.
        server.addScript(
            backend::Script::on("GET", VoucherManagementRepository::kPage)
                .json(pageOf(J("[{'id':1,'code':'P10','name':'Mười phần trăm','applyType':'Khách hàng',"
                               "'endTime':'2024-12-31 23:59:59','conditions':[{'discountPercent':10,"
                               "'discountValue':10,'discountType':0}]},"
                               "{'id':2,'code':'M50','conditions':[{'discountValue':50000,'discountType':1}]},"
                               "{'id':3,'code':'NONE'},"
                               "{'id':4,'code':'M100K','conditions':[{'discountValue':100000,"
                               "'discountPercent':100000,'discountType':1}]},"
                               "{'id':5,'code':'GONE','status':-1}]"))));
        auto *list = listed();
        QAbstractItemModelTester tester(list->vouchersModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Five rows are sent and four are kept: id 5 with status -1 is left out by the client,
        // although the server returned it.
        QCOMPARE(idsOf(list), (QList<qint64>{1, 2, 3, 4}));
        QCOMPARE(rows(list)->get(0).value("amountText").toString(), QStringLiteral("Giảm giá 10%"));
        // Only the day is shown: 2024-12-31 23:59:59 becomes 31/12/2024 and the time is dropped.
        QCOMPARE(rows(list)->get(0).value("expiryText").toString(), QStringLiteral("HSD: 31/12/2024"));
        QCOMPARE(rows(list)->get(0).value("applyType").toString(), QStringLiteral("Khách hàng"));
        QCOMPARE(rows(list)->get(1).value("amountText").toString(), u"Giảm giá 50,000 ₫"_qs);
        // A voucher without conditions is shown as money with a zero amount, and one without an
        // end date keeps the bare label, trailing space included.
        QCOMPARE(rows(list)->get(2).value("amountText").toString(), u"Giảm giá 0 ₫"_qs);
        QCOMPARE(rows(list)->get(2).value("expiryText").toString(), QStringLiteral("HSD: "));
        // Both fields hold 100,000; the kind says money.
        QCOMPARE(rows(list)->get(3).value("amountText").toString(), u"Giảm giá 100,000 ₫"_qs);
    }

    void searchSendsTheTrimmedWord()
    {
        session();
        auto *list = listed();
        // Pretends the user has scrolled on, so that page=0 in the request below shows that a
        // search starts again from the first page.
        list->page = 3;
        list->functionSearch(QStringLiteral("  km13 "));
        // Waits for the request before waiting for the loading to end. In the other order the
        // loading check could pass before the search has gone out, and the old rows would be
        // compared.
        QTRY_COMPARE(s->sentTo(VoucherManagementRepository::kPage), 2);
        QTRY_VERIFY(!list->isLoading());
        const auto asked = server.requestsTo(VoucherManagementRepository::kPage).last();
        QCOMPARE(asked.queryValue("keyword"), QStringLiteral("km13"));
        QCOMPARE(asked.queryValue("page"), QStringLiteral("0"));
        QVERIFY(list->hasSearchText());
        QCOMPARE(idsOf(list), (QList<qint64>{13}));
    }

    void offlineStartThenOnline()
    {
        session();
        // Set before obtain(), because that call is what would load the first page.
        AppConfig::instance().setIsOffline(true);
        auto *list = VoucherManagementCtrlImp::obtain();
        // A request that must not happen can't be waited for, so the event loop runs for 50 ms to
        // give a wrongly sent one time to be counted.
        QTest::qWait(50);
        QCOMPARE(s->sentTo(VoucherManagementRepository::kPage), 0);
        QSignalSpy ended(list, &VoucherManagementCtrl::refreshStateChanged);
        // Raises the flag as a pull on the list would. onRefresh() has to lower it offline too, or
        // the list would stay in its refreshing state with no answer to end it.
        list->setRefreshing(true);
        list->onRefresh();
        QTRY_VERIFY(!list->isRefreshing());
        QCOMPARE(s->sentTo(VoucherManagementRepository::kPage), 0);
        // Back online: the request names the session's store, read as it is sent.
        AppConfig::instance().setIsOffline(false);
        // The same controller, which has sent nothing so far, must now ask with the store id. This
        // would fail if the id had been kept from the offline start.
        list->onRefresh();
        QTRY_COMPARE(s->sentTo(VoucherManagementRepository::kPage), 1);
        QCOMPARE(
            server.requestsTo(VoucherManagementRepository::kPage).at(0).queryValue("comId"), QStringLiteral("101"));
    }

    void loadMoreAsksTheNextPage()
    {
        session();
        auto *list = listed();
        // listed() has loaded page 0, so this is the second request, at index 1, and it asks for
        // page 1.
        list->onLoadMore();
        QTRY_COMPARE(s->sentTo(VoucherManagementRepository::kPage), 2);
        QCOMPARE(server.requestsTo(VoucherManagementRepository::kPage).at(1).queryValue("page"), QStringLiteral("1"));
        QTRY_VERIFY(!list->isLoadingMore());
    }

    void aDeletedRowLeaves()
    {
        // The desktop layout is needed here, as only there does opening a row fill the right half
        // that the deletion must empty again.
        session(SimpleVoucherSession::kDesktop);
        server.addScript(backend::Script::on("GET", VoucherManagementRepository::kPage)
                             .json(pageOf(J("[{'id':56,'code':'A'},{'id':57,'code':'B'},{'id':58,'code':'C'}]"))));
        auto *list = listed();
        QAbstractItemModelTester tester(list->vouchersModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        list->openRow(1);
        QVERIFY(list->hasDetail());
        QVERIFY(rows(list)->get(1).value("isSelected").toBool());
        // Takes a voucher id, while openRow() above takes a row index: row 1 is id 57. The row
        // leaves the list and, being the open one, takes the detail with it.
        list->onDeleteVoucher(57);
        QCOMPARE(idsOf(list), (QList<qint64>{56, 58}));
        QVERIFY(!list->hasDetail());
    }

    void openingOnAPhone()
    {
        session();
        auto *list = listed();
        list->goToVoucherDetail(std::nullopt);
        QCOMPARE(Router::instance().currentRoute(), VoucherManagementCtrl::kCreateRoute);
        const auto first = Router::instance().top()->arguments().value<ArgumentToVoucherDetail>();
        QVERIFY(!first.voucher);
        // The tag names the form's controller in the registry, so two openings with one tag would
        // meet in the same form.
        QVERIFY(first.openTag && !first.openTag->isEmpty());
        // On a phone the argument travels with the route, and the list keeps no detail of its own.
        QVERIFY(!list->hasDetail());
        // Another opening at the same moment of the clock still gets a tag of its own.
        list->openRow(0);
        const auto second = Router::instance().top()->arguments().value<ArgumentToVoucherDetail>();
        QCOMPARE(second.voucher->id, list->rows().at(0).id);
        QVERIFY(second.openTag != first.openTag);
    }

    void openingOnATablet()
    {
        session(SimpleVoucherSession::kDesktop);
        auto *list = listed();
        // Taken before the opening, so that an unchanged depth proves that no route was pushed: on
        // a wide layout the form appears beside the list.
        const int depth = Router::instance().depth();
        QSignalSpy changed(list, &VoucherManagementCtrl::argumentChanged);
        list->goToVoucherDetail(std::nullopt);
        QCOMPARE(Router::instance().depth(), depth);
        QVERIFY(list->hasDetail());
        QVERIFY(!list->argument().voucher);
        QCOMPARE(changed.size(), 1);
        // The right half's form, one per opening.
        QObject page;
        // `page` stands for the form page shown in the right half. Asking again for the same page
        // gives the same form, while the next opening, with its own page, must give a different
        // one; otherwise the new voucher's inputs would show up in the edited one.
        CreateVoucherCtrl *newForm = list->detailController(&page);
        QVERIFY(newForm && !newForm->isEdit());
        QCOMPARE(list->detailController(&page), newForm);
        list->openRow(0);
        QObject page2;
        CreateVoucherCtrl *editForm = list->detailController(&page2);
        QVERIFY(editForm && editForm != newForm && editForm->isEdit());
        list->clearDetail();
        QVERIFY(!list->hasDetail());
    }

    // The codes used in this class are 0901 for creating, 0903 for updating, 0904 for deleting and
    // 0905 for applying. The refused row holds a code of another action, to show that having some
    // permission isn't enough.
    void thePlusIsGuarded_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("opens");
        QTest::newRow("granted") << QStringList{"0901"} << false << true;
        QTest::newRow("refused") << QStringList{"0903"} << false << false;
        QTest::newRow("offline") << QStringList{"0901"} << true << false;
    }
    void thePlusIsGuarded()
    {
        QFETCH(QStringList, codes);
        QFETCH(bool, offline);
        QFETCH(bool, opens);
        session(SimpleVoucherSession::kPhone, codes);
        auto *list = listed();
        // Clears what loading the list may have shown, so that the dialogs counted below come from
        // add() alone.
        UiBus::instance().clearHistory();
        // Goes offline only after the first page has loaded, so just the "+" is affected.
        AppConfig::instance().setIsOffline(offline);
        list->add();
        QCOMPARE(Router::instance().currentRoute() == VoucherManagementCtrl::kCreateRoute, opens);
        if (!opens && !offline)
            QCOMPARE(dialogs(), QStringList{kRefused});
        // Offline, the check covers that exactly one dialog appears; its wording isn't compared.
        if (offline)
            QCOMPARE(countShown("dialog"), 1);
    }

    // ---- the form ----

    void theValueAsTyped_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // A percentage is cut to its limit, 150 to 100, and not rejected. Money has no such limit:
        // 7650000 only gets its thousands separators.
        QTest::newRow("150 % is 100") << 0 << "150"
                                      << "100";
        QTest::newRow("20 %") << 0 << "20"
                              << "20";
        QTest::newRow("7650000 đồng") << 1 << "7650000"
                                      << "7,650,000";
        QTest::newRow("a fraction rounded away") << 1 << "12.5"
                                                 << "13";
        // Blank input stays blank and doesn't become 0, which is what lets save() report the value
        // as missing.
        QTest::newRow("blank") << 1 << "  "
                               << "";
    }
    void theValueAsTyped()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        session();
        auto *c = form();
        c->chooseKind(kind);
        // The setter returns the corrected text, and valueText() must agree with it, so an input
        // can show the result directly.
        QCOMPARE(c->setValueText(typed), shown);
        QCOMPARE(c->valueText(), shown);
    }

    void switchingTheKind()
    {
        session();
        auto *c = form();
        c->chooseKind(1);
        c->setValueText(QStringLiteral("5000"));
        // 5000 can't be a percentage, so the switch resets it to 0 and doesn't cut it to 100 as
        // typing would. The 50 typed next is valid for both kinds and survives the switch back.
        c->chooseKind(0);
        QCOMPARE(c->valueText(), QStringLiteral("0"));
        c->setValueText(QStringLiteral("50"));
        c->chooseKind(1);
        QCOMPARE(c->valueText(), QStringLiteral("50"));
    }

    void openingAVoucher_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("15 %") << kPercent15 << 0 << "15" << 2 << "01/05/2024"
                              << "31/05/2024";
        QTest::newRow("250,000 đồng, no dates") << kMoney250k << 1 << "250,000" << 1 << "07/05/2024"
                                                << "07/05/2024";
        // The kind chooses the field: 100,000 is read as money and isn't limited to 100, although
        // discountPercent holds the same number. The missing status opens as 0 and the missing
        // dates as today.
        QTest::newRow("100,000 đồng in both fields")
            << J("{'id':9,'conditions':[{'discountValue':100000,'discountPercent':100000,'discountType':1}]}") << 1
            << "100,000" << 0 << "07/05/2024"
            << "07/05/2024";
    }
    void openingAVoucher()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, kind);
        QFETCH(QString, value);
        QFETCH(int, status);
        QFETCH(QString, from);
        QFETCH(QString, to);
        session();
        auto *c = form(voucherOf(json));
        QVERIFY(c->isEdit());
        QCOMPARE(c->discountKind(), kind);
        QCOMPARE(c->valueText(), value);
        QCOMPARE(c->status(), status);
        QCOMPARE(c->fromDateText(), from);
        QCOMPARE(c->toDateText(), to);
        // An existing voucher offers all four statuses; a new one only two, as the next case
        // checks.
        QCOMPARE(c->statusOptions().size(), 4);
    }

    void aNewVoucherOffersTwoStatuses()
    {
        session();
        auto *c = form();
        QVERIFY(!c->isEdit());
        QCOMPARE(c->status(), 1);
        const QVariantList options = c->statusOptions();
        QCOMPARE(options.size(), 2);
        QCOMPARE(options.at(0).toMap().value("label").toString(), QStringLiteral("Đang chạy"));
        QCOMPARE(options.at(1).toMap().value("label").toString(), QStringLiteral("Chưa chạy"));
        // The form keeps a full date and time, whereas the body saved carries the day alone,
        // 2024-05-07.
        QCOMPARE(c->fromDate(), QStringLiteral("2024-05-07 12:00:00"));
    }

    void theBodySaved_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("condition");
        // Only the field of the chosen kind gets the amount and the other is sent as 0: 20 % gives
        // discountPercent 20 and discountValue 0. Here discountType goes out as a number, 0 for a
        // percentage and 1 for money.
        QTest::newRow("20 %") << 0 << "20"
                              << J("{'type':300,'discountValue':0,'discountPercent':20,'desc':null,'discountType':0}");
        QTest::newRow("100,000 đồng")
            << 1 << "100,000"
            << J("{'type':300,'discountValue':100000,'discountPercent':0,'desc':null,'discountType':1}");
    }
    void theBodySaved()
    {
        QFETCH(int, kind);
        QFETCH(QString, value);
        QFETCH(QByteArray, condition);
        session();
        auto *list = listed();
        const int before = s->sentTo(VoucherManagementRepository::kPage);
        // form() makes the controller without a page, so the route is pushed by hand. Without it
        // there would be nothing for a successful save to close, and the check of the current
        // route would prove nothing.
        Router::instance().push(VoucherManagementCtrl::kCreateRoute);
        auto *c = form();
        fill(c, kind, value);
        c->save();
        QTRY_COMPARE(s->sentTo(VoucherRepository::kCreate), 1);
        // Compared as text, not as parsed JSON, so the order of the keys, the null id of a new
        // voucher and the number types are all part of the check.
        QCOMPARE(QString::fromUtf8(s->bodyOf(VoucherRepository::kCreate)),
            QString::fromUtf8(J("{'code':'KHAITRUONG','name':'Voucher khai trương','id':null,'startTime':'2024-05-07',"
                                "'endTime':'2024-05-07','type':300,'status':1,'comId':101,'conditions':[")
                + condition + "]}"));
        // Saved: the message, the list reloads, the phone's form closes.
        QTRY_COMPARE(snackBars().value(0), (std::pair<QString, QVariant>(u"Thêm mới thành công"_qs, true)));
        QTRY_COMPARE(s->sentTo(VoucherManagementRepository::kPage), before + 1);
        QVERIFY(Router::instance().currentRoute() != VoucherManagementCtrl::kCreateRoute);
        QTRY_VERIFY(!list->isLoading());
        QCOMPARE(list->rows().first().code, QStringLiteral("KHAITRUONG"));
    }

    void nothingSentForABadForm()
    {
        session();
        auto *c = form();
        // One good field among the bad ones shows that the inputs are checked separately and that
        // all messages appear at once, not just the first. The kind isn't chosen, so the message
        // for the value speaks of a percentage, the kind a new form starts with.
        c->setName(QStringLiteral("Tên"));
        c->save();
        QCOMPARE(c->codeError(), QStringLiteral("Mã voucher không được để trống!"));
        QCOMPARE(c->nameError(), QString());
        QCOMPARE(c->valueError(), QStringLiteral("Phần trăm không được để trống!"));
        QCOMPARE(c->dateError(), QString());
        // Typing clears a message.
        c->setCode(QStringLiteral("A"));
        QCOMPARE(c->codeError(), QString());
        QTest::qWait(50);
        QCOMPARE(s->sentTo(VoucherRepository::kCreate), 0);
    }

    void anEndBeforeTheStartIsRefused()
    {
        session();
        auto *c = form();
        fill(c, 1, QStringLiteral("1000"));
        c->selectDateFromDate();
        // The date is picked in a sheet that opens later, so the case waits for it before closing
        // it with the picked day as its result.
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        UiBus::instance().closeTopSheet(QStringLiteral("2024-05-20"));
        QTRY_COMPARE(c->fromDateText(), QStringLiteral("20/05/2024"));
        // The end stays where it was, before the new start.
        QCOMPARE(c->toDateText(), QStringLiteral("07/05/2024"));
        c->save();
        QCOMPARE(c->dateError(), QStringLiteral("Ngày kết thúc không được trước ngày bắt đầu"));
        QTest::qWait(50);
        QCOMPARE(s->sentTo(VoucherRepository::kCreate), 0);
        // A new end on or after the start clears it, and the voucher goes.
        c->selectDateToDate();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        UiBus::instance().closeTopSheet(QStringLiteral("2024-05-25"));
        QTRY_COMPARE(c->dateError(), QString());
        c->save();
        QTRY_COMPARE(s->sentTo(VoucherRepository::kCreate), 1);
        // The saved body carries both picked days, so the earlier refusal left no old date behind
        // in the form.
        const QJsonObject sent = QJsonDocument::fromJson(s->bodyOf(VoucherRepository::kCreate)).object();
        QCOMPARE(sent.value("startTime").toString(), QStringLiteral("2024-05-20"));
        QCOMPARE(sent.value("endTime").toString(), QStringLiteral("2024-05-25"));
    }

    void theGuards_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("sent");
        QTest::newRow("create with 0901") << false << QStringList{"0901"} << true;
        QTest::newRow("create without 0901") << false << QStringList{"0903"} << false;
        // Updating needs 0903 and nothing else, and 0901 doesn't stand in for it: the codes are
        // separate, not levels of one right.
        QTest::newRow("update with 0903 alone") << true << QStringList{"0903"} << true;
        QTest::newRow("update without 0903") << true << QStringList{"0901"} << false;
    }
    void theGuards()
    {
        QFETCH(bool, edit);
        QFETCH(QStringList, codes);
        QFETCH(bool, sent);
        session(SimpleVoucherSession::kDesktop, codes);
        const QString path = edit ? VoucherRepository::kUpdate : VoucherRepository::kCreate;
        server.addScript(backend::Script::on(edit ? "PUT" : "POST", path).json(J("{'status':true,'message':[]}")));
        // The explicit optional gives both arms of the conditional a common type; a bare
        // VoucherModel and std::nullopt have none. Only the new voucher is filled in afterwards,
        // as the edited one already holds valid values.
        auto *c = form(edit ? std::optional<VoucherModel>(voucherOf(kPercent15)) : std::nullopt);
        if (!edit)
            fill(c, 0, QStringLiteral("20"));
        UiBus::instance().clearHistory();
        c->save();
        // Needed for the rows that expect 0: QTRY_COMPARE is satisfied at once by a count of 0 and
        // would miss a request sent a moment later.
        QTest::qWait(50);
        QTRY_COMPARE(s->sentTo(path), sent ? 1 : 0);
        if (!sent)
            QCOMPARE(dialogs(), QStringList{kRefused});
        else if (edit)
            QCOMPARE(QJsonDocument::fromJson(s->bodyOf(path)).object().value("id").toInteger(), 57);
    }

    void oneSaveAtATime()
    {
        session(SimpleVoucherSession::kDesktop);
        // The delay keeps the first save unanswered while the second save and the deletion are
        // tried; with an immediate answer the case could pass by luck of timing.
        server.addScript(backend::Script::on("POST", VoucherRepository::kCreate)
                             .delay(300)
                             .json(J("{'status':false,'message':[{'code':'X','message':'Mã đã tồn tại'}]}")));
        auto *c = form();
        fill(c, 0, QStringLiteral("20"));
        c->save();
        QVERIFY(c->isSaving());
        c->save();
        c->deleteVoucher();
        QTRY_VERIFY(!c->isSaving());
        QCOMPARE(s->sentTo(VoucherRepository::kCreate), 1);
        // A refusal: its message as an error, the form stays as it was.
        QCOMPARE(snackBars().value(0), (std::pair<QString, QVariant>(u"Mã đã tồn tại"_qs, false)));
        QCOMPARE(c->codeText(), QStringLiteral("  KHAITRUONG "));
        QCOMPARE(c->valueText(), QStringLiteral("20"));
    }

    void deleting_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("button"); // empty: refused before the question
        QTest::addColumn<int>("sent");
        QTest::newRow("confirmed") << QStringList{"0904"} << "confirm" << 1;
        QTest::newRow("cancelled") << QStringList{"0904"} << "cancel" << 0;
        QTest::newRow("without 0904") << QStringList{"0903"} << "" << 0;
    }
    void deleting()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, button);
        QFETCH(int, sent);
        session(SimpleVoucherSession::kDesktop, codes);
        // Puts kPercent15 in second place, so that openRow(1) opens id 57, the id the path of the
        // deletion is built from.
        server.addScript(backend::Script::on("GET", VoucherManagementRepository::kPage)
                             .json(pageOf(J("[{'id':56,'code':'A'},") + kPercent15 + "]")));
        auto *list = listed();
        list->openRow(1);
        const QString path = VoucherRepository::kDelete + QStringLiteral("57");
        // The deletion is a PUT with the id at the end of its path, which is why its body is
        // expected to be empty.
        server.addScript(
            backend::Script::on("PUT", path).json(J("{'status':true,'message':[{'message':'Xóa thành công'}]}")));
        QObject page;
        auto *c = static_cast<CreateVoucherCtrlImp *>(list->detailController(&page));
        UiBus::instance().clearHistory();
        c->deleteVoucher();
        if (button.isEmpty()) {
            QCOMPARE(dialogs(), QStringList{kRefused});
        } else {
            // The question is recorded by its translation key, not by the text the user reads.
            // Nothing may be sent until its confirm button is pressed.
            QCOMPARE(dialogs(), QStringList{QStringLiteral("voucher_messageDeleteVoucher")});
            QVERIFY(pressDialogButton(button));
        }
        QTest::qWait(50);
        QTRY_COMPARE(s->sentTo(path), sent);
        if (sent) {
            QVERIFY(s->bodyOf(path).isEmpty());
            QTRY_COMPARE(idsOf(list), QList<qint64>{56});
            QVERIFY(!list->hasDetail());
            QCOMPARE(snackBars().value(0), (std::pair<QString, QVariant>(u"Xóa thành công"_qs, true)));
        } else {
            // A cancelled or refused deletion changes nothing: the row stays and so does the open
            // form.
            QCOMPARE(idsOf(list), (QList<qint64>{56, 57}));
            QVERIFY(list->hasDetail());
        }
    }

    void applyingIsGuarded_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("opens");
        QTest::newRow("with 0905") << QStringList{"0905"} << true;
        QTest::newRow("without 0905") << QStringList{"0904"} << false;
    }
    void applyingIsGuarded()
    {
        QFETCH(QStringList, codes);
        QFETCH(bool, opens);
        session(SimpleVoucherSession::kPhone, codes);
        auto *c = form(voucherOf(kPercent15));
        UiBus::instance().clearHistory();
        c->applyVoucher();
        QCOMPARE(Router::instance().currentRoute() == CreateVoucherCtrl::kApplyRoute, opens);
        // This route's argument is the bare VoucherModel, not the ArgumentToVoucherDetail that the
        // form's route carries.
        if (opens)
            QCOMPARE(Router::instance().top()->arguments().value<VoucherModel>().id, 57);
        else
            QCOMPARE(dialogs(), QStringList{kRefused});
    }

    void anUpdateOnATabletReloadsAndEmptiesTheHalf()
    {
        session(SimpleVoucherSession::kDesktop);
        auto *list = listed();
        list->openRow(0);
        QObject page;
        auto *c = list->detailController(&page);
        const int before = s->sentTo(VoucherManagementRepository::kPage);
        // Moves the list off its first page, so that page=0 in the reload shows that saving starts
        // the list again from the top.
        list->page = 2;
        c->setValueText(QStringLiteral("25"));
        c->save();
        QTRY_COMPARE(s->sentTo(VoucherRepository::kUpdate), 1);
        QTRY_COMPARE(s->sentTo(VoucherManagementRepository::kPage), before + 1);
        QCOMPARE(server.requestsTo(VoucherManagementRepository::kPage).last().queryValue("page"), QStringLiteral("0"));
        QVERIFY(!list->hasDetail());
    }
};

// Provides main() with the application object and runs the private slots above. The .moc include
// after it is needed because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestSimpleVoucherCtrl)
#include "tst_simplevoucherctrl.moc"
