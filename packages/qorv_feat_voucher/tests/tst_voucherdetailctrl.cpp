// The promotion form over the stand-in: opening it new or on a stored promotion (its time
// conditions, options and the goods of its tiers, read page by page), the checks by kind with
// their messages (and the time slots, and an amount discount above the bill it starts at), the
// record sent on create and update (key order), the save behind "0901"/"0903" and the delete
// behind "0904", a refusal and a missing answer keeping the form, one save at a time, the phone
// closing its page and the tablet pane showing the hint; the tier and time-section actions.
#include "voucherdetail/voucherdetailcontrollerimp.h"
#include "voucherlist/voucherlistcontrollerimp.h"

#include "productlist/productlistcontrollerimp.h"
#include "repository/voucherrepository.h"
#include "util/weekdays.h"

#include "platform/registry/registry.h"
#include "script.h"

#include "promotiontestsession.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace qorv;
using namespace qorv::promotion;
using namespace qorv::test;

namespace {

using Form = ClosingPtr<VoucherDetailControllerImp>;

// The text of the refusal dialog. The rows of saving_data() put it in their "shown" column, and
// saving() compares with it to tell a row that expects a dialog from one that expects a snack bar.
const QString kRefused = BasicFunction::kRefusedMessage;

/// A stored kind-102 promotion: two gift tiers naming product units and a group, every kind of
/// time condition, options off.
const QByteArray kStored = R"({
  "id": 57, "code": "KM57", "name": "Tặng bánh theo hoá đơn", "status": 0, "type": 102,
  "startTime": "2024-05-01 00:00:00", "endTime": "2024-06-30 00:00:00",
  "applyType": "ALL", "voucherValue": 3,
  "conditions": [
    {"type": 102, "minValue": 100000, "maxValue": 300000, "getQuantity": 1,
     "getProductProductUnitId": [331, 341], "getProductGroupId": [], "discountType": true},
    {"type": 102, "minValue": 300001, "getQuantity": 2,
     "getProductProductUnitId": [], "getProductGroupId": [4], "discountType": true}
  ],
  "historyUsage": [{"companyName": "Gió Biển", "customerName": "Chị Lan", "billCode": "HD001",
                    "voucherValue": 25000, "createTime": "2024-05-02 10:00:00", "voucherId": 57, "billValue": 150000}],
  "extTimeConditions": [
    {"type": "days_of_the_week", "values": ["SUN", "MON"]},
    {"type": "months", "values": ["6", "5"]},
    {"type": "days", "values": ["1", "15"], "birthday": false},
    {"type": "time_slots", "values": ["08:00-11:00"]},
    {"type": "ignore_days", "values": ["2024-05-19"]}
  ],
  "differentExtConditions": {"autoApplyVoucher": false, "isFixedQuantity": false}
})";

QStringList productNames(const QList<OrderProductMB> &products)
{
    // Names in the order of the products, so a comparison also fails when the right goods come in
    // the wrong order.
    QStringList out;
    for (const OrderProductMB &p : products)
        out << p.productName;
    return out;
}

// Starts from the kind's own defaults and overwrites the fields the kind-100 checks read. In the
// tables type 0 goes with a percent and type 1 with an amount. An empty {} leaves an optional
// unset, which is not the same as zero: tier100(0, {}, 0, 0, {}) has minimum 0, no maximum and a
// discount of 0 percent, and it passes, while the same tier with {} as its percent is rejected.
PromotionCondition tier100(std::optional<qint64> min, std::optional<qint64> max, int type, std::optional<int> percent,
    std::optional<qint64> value)
{
    PromotionCondition t = PromotionCondition::fromType(PromotionTypeEnum::t100);
    t.minValue = min;
    t.maxValue = max;
    t.discountType = type;
    t.discountPercent = percent;
    t.discountValue = value;
    return t;
}

// A gift can be named by product units or by groups. With the last argument left out the group
// list is empty, so tier102(0, {}, 1, {}) is a tier that asks for one gift and names none.
PromotionCondition tier102(std::optional<qint64> min, std::optional<qint64> max, std::optional<int> quantity,
    QList<qint64> units, QList<qint64> groups = {})
{
    PromotionCondition t = PromotionCondition::fromType(PromotionTypeEnum::t102);
    t.minValue = min;
    t.maxValue = max;
    t.getQuantity = quantity;
    t.getProductProductUnitId = units;
    t.getProductGroupId = groups;
    return t;
}

// The buy side is given as product units and the gift side as groups. The bill range and the two
// other goods lists stay as fromType() made them.
PromotionCondition tier200(int type, std::optional<int> percent, std::optional<qint64> value, std::optional<int> buy,
    std::optional<int> get, QList<qint64> buyUnits, QList<qint64> getGroups)
{
    PromotionCondition t = PromotionCondition::fromType(PromotionTypeEnum::t200);
    t.discountType = type;
    t.discountPercent = percent;
    t.discountValue = value;
    t.buyQuantity = buy;
    t.getQuantity = get;
    t.buyProductProductUnitId = buyUnits;
    t.getProductGroupId = getGroups;
    return t;
}

} // namespace

// Lets a list of tiers be a column of validate_data() and be fetched again in validate(). The
// macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace above.
Q_DECLARE_METATYPE(QList<qorv::promotion::PromotionCondition>)

class TestVoucherDetailCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Null until open() has run, and null again after cleanup(). A test has to call open() before
    // it counts requests or reads a body through it.
    std::unique_ptr<PromotionSession> s;

    // The defaults are the phone layout with all function codes. Tests of the pane beside the list
    // pass kDesktop, and tests of a missing right pass a shorter list of codes.
    void open(QSize layout = PromotionSession::kPhone, const QStringList &codes = PromotionSession::kAllCodes)
    {
        // The new session is built before the assignment lets an old one go. cleanup() has emptied
        // the pointer between tests, so with one open() per test two sessions never overlap.
        s = std::make_unique<PromotionSession>(server, layout, codes);
    }

    /// The form as its page makes it: its start run to its end.
    Form form(const VoucherDetailControllerImp::Voucher &voucher = {})
    {
        // No voucher means a new promotion. The returned pointer owns the controller, so the form
        // is gone when the test function returns, before cleanup() resets the registry and the
        // session.
        Form c(new VoucherDetailControllerImp(voucher));
        c->onInit();
        // Waits with the event loop running, so that the answers to the goods lookups can come in.
        // A timeout only warns, because QVERIFY leaves with a bare return and cannot be used in a
        // function that returns a value. The checks of the calling test then report what is wrong.
        if (!QTest::qWaitFor([&c] { return !c->isLoading(); }, 5000))
            qWarning("the form did not finish opening");
        return c;
    }

    /// The list the form refreshes, registered as its page registers it, on a scripted page.
    VoucherListControllerImp *list()
    {
        // The script comes first because the start below already asks for a page. It answers
        // without limit, as a save, a delete and a cancel load the list again. That first load is
        // counted too, so tests that check for a reload compare with a count taken beforehand.
        server.addScript(backend::Script::on("GET", VoucherRepository::kPage).json(envelope(true, {}, "[]")).always());
        auto *l = VoucherListControllerImp::obtain();
        finish(l->start());
        return l;
    }

    /// A form holding a valid one-tier kind-100 promotion.
    void fillValid(VoucherDetailControllerImp &c)
    {
        // The kind has to be chosen before the tier is filled: a new form has no tiers, and
        // chooseType() makes tier 0. The text "100,000" is stored as 100000. The maximum stays
        // empty, which the last tier may do.
        c.setCodeText(QStringLiteral("KM10"));
        c.setNameText(QStringLiteral("Giảm 10% hoá đơn"));
        c.chooseType(100);
        c.setTierNumber(0, QStringLiteral("minValue"), QStringLiteral("100,000"));
        // A fresh kind-100 tier is in percent mode, so this text is read as 10 percent and not as
        // an amount.
        c.setDiscountText(0, QStringLiteral("10"));
    }

private Q_SLOTS:
    // Runs once, before the first test. If it fails, Qt Test runs none of the test functions.
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    void cleanup()
    {
        // Runs after every test function and after every data row. The registry goes first, so
        // that what it holds is let go while the session is still there.
        Registry::instance().reset();
        s.reset();
    }

    void openingANewPromotion()
    {
        open();
        auto c = form();
        // The testers follow the signals of the models and fail the test when rows and signals
        // disagree. They are declared after the form, so they are destroyed before the models they
        // watch.
        QAbstractItemModelTester tiers(c->tiersModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester slotRows(c->timeSlotsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(c->isCreate());
        QCOMPARE(c->title(), QStringLiteral("Thêm mới khuyến mại"));
        QCOMPARE(c->saveButtonText(), QStringLiteral("Thêm mới khuyến mại"));
        QCOMPARE(c->status(), QVariant(1));
        // A new promotion starts at the session's present moment. That moment lies on 7 May 2024,
        // as the start date in theRecordSentOnCreate() shows.
        QCOMPARE(c->startTime(), StoreTestSession::kNoon);
        QVERIFY(!c->hasEndTime());
        QVERIFY(c->autoApply() && c->fixedQuantity() && c->birthday());
        // Code 0 stands for "no kind chosen yet". The field then shows its prompt, and there is no
        // tier until a kind is chosen.
        QCOMPARE(c->promotionTypeCode(), 0);
        QCOMPARE(c->typeText(), QStringLiteral("Chọn hình thức"));
        QCOMPARE(c->tierCount(), 0);
        // A slot is written as start, hyphen, end, so "-" is a row with neither half filled. The
        // list keeps one such row instead of being empty.
        QCOMPARE(c->timeSlots(), QStringList{"-"});
        QVERIFY(c->months().isEmpty() && c->days().isEmpty() && c->weekdays().isEmpty());
        QVERIFY(c->ignoreDayValues().isEmpty());
        QVERIFY(c->tierGetProducts().isEmpty() && c->tierBuyGroups().isEmpty());
        // Nothing typed yet: no message under the fields.
        QCOMPARE(c->codeError(), QString());
        // A new promotion names no goods, so opening it must not cost a lookup of units or groups.
        QCOMPARE(server.requestsTo(VoucherRepository::kUnitsById).size(), 0);
        QCOMPARE(server.requestsTo(VoucherRepository::kGroupsById).size(), 0);
    }

    void openingAStoredPromotion()
    {
        open();
        auto c = form(promotionOf(kStored));
        QAbstractItemModelTester tiers(c->tiersModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester ignore(c->ignoreDaysModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(!c->isCreate());
        QCOMPARE(c->title(), QStringLiteral("Chi tiết khuyến mại"));
        QCOMPARE(c->saveButtonText(), QStringLiteral("Cập nhật"));
        QCOMPARE(c->codeText(), QStringLiteral("KM57"));
        QCOMPARE(c->status(), QVariant(0));
        QCOMPARE(c->promotionTypeCode(), 102);
        QCOMPARE(c->typeText(), QStringLiteral("Tặng hàng hóa"));
        // All three are on in a new form, so these values can only come from the stored record:
        // two from its options and the birthday flag from its "days" condition.
        QVERIFY(!c->autoApply() && !c->fixedQuantity() && !c->birthday());
        QCOMPARE(c->startText(), QStringLiteral("01/05/2024"));
        QCOMPARE(c->endText(), QStringLiteral("30/06/2024"));
        // The stored order of every list is kept; weekday codes become their labels.
        QCOMPARE(c->weekdays(), (QStringList{WeekDays::labelOf("SUN"), WeekDays::labelOf("MON")}));
        QCOMPARE(c->weekdaysText(), QStringLiteral("Chủ nhật, ") + WeekDays::labelOf("MON"));
        QCOMPARE(c->months(), (QStringList{"6", "5"}));
        QCOMPARE(c->days(), (QStringList{"1", "15"}));
        QCOMPARE(c->timeSlots(), QStringList{"08:00-11:00"});
        QCOMPARE(c->ignoreDayValues(), QStringList{"2024-05-19"});
        // The role is addressed by number and gives the date as shown, 19/05/2024 for the value
        // 2024-05-19. If the roles of the model are put in another order, this number has to
        // follow.
        QCOMPARE(c->ignoreDaysModel()->data(c->ignoreDaysModel()->index(0, 0), Qt::UserRole + 2).toString(),
            QStringLiteral("19/05/2024"));
        // The goods of the tiers: units of each tier, gifts first then buys, ids sent in tier order.
        QCOMPARE(s->sentTo(VoucherRepository::kUnitsById), 1);
        // One request carries the units of all tiers: tier 0 gives 331 and 341, and tier 1 adds
        // nothing because it names a group.
        QCOMPARE(QJsonDocument::fromJson(s->bodyOf(VoucherRepository::kUnitsById)).object().value("ids").toArray(),
            (QJsonArray{331, 341}));
        // The goods lists run parallel to the tiers. Tier 1 names no unit and still has its own,
        // empty entry, so that index 1 means the same tier in every list.
        QCOMPARE(c->tierGetProducts().size(), 2);
        QCOMPARE(productNames(c->tierGetProducts().at(0)),
            (QStringList{QStringLiteral("Bánh tiramisu"), QStringLiteral("Bánh bông lan trứng muối")}));
        QVERIFY(c->tierGetProducts().at(1).isEmpty());
        QCOMPARE(c->tierGetGroups().size(), 2);
        // value(0) gives a default group when the entry is empty, so a missing group fails the
        // comparison instead of stopping the program on a bad index.
        QCOMPARE(c->tierGetGroups().at(1).value(0).name, QStringLiteral("Bánh ngọt"));
        // The second argument picks the side: false is the gift side, true the side to buy.
        // Products are shown as code and name, groups by name alone.
        QCOMPARE(c->goodsText(0, false), QStringLiteral("BN01 - Bánh tiramisu, BN02 - Bánh bông lan trứng muối"));
        QCOMPARE(c->goodsText(1, false), QStringLiteral("Bánh ngọt"));
        QCOMPARE(c->tiersModel()->rowCount(), 2);
        const QVariantMap row = static_cast<MapListModel *>(c->tiersModel())->get(1);
        QCOMPARE(row.value("minValue").toString(), QStringLiteral("300001"));
        // The stored tier has no maxValue. The field must be empty for it and not show 0, which
        // would read as a limit.
        QCOMPARE(row.value("maxValue").toString(), QString());
        QCOMPARE(row.value("getGoodsText").toString(), QStringLiteral("Bánh ngọt"));
        // Tier 1 is the last of two, so it can be closed and offers the add button. A lone tier
        // cannot be closed, as choosingTheKind() checks.
        QCOMPARE(row.value("showClose").toBool(), true);
        QCOMPARE(row.value("showAdd").toBool(), true);
        // The detail page's texts.
        const QVariantList lines = c->detailLines();
        // The lines are read by position below: 2 is the status, 3 the period and 7 the time
        // slots. A line put in before them moves these indexes.
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.at(2).toMap().value("value").toString(), QStringLiteral("Chưa kích hoạt"));
        QCOMPARE(lines.at(3).toMap().value("value").toString(), QStringLiteral("Từ 01/05/2024 đến 30/06/2024"));
        QCOMPARE(lines.at(7).toMap().value("value").toString(), QStringLiteral("08:00-11:00"));
        QCOMPARE(c->conditionHeading(), QStringLiteral("Khuyến mại theo đơn hàng - Tặng hàng hóa"));
        const QVariantList card = c->conditionCards().value(0).toList();
        QCOMPARE(card.size(), 5);
        QCOMPARE(card.at(0).toMap().value("value").toString(), QStringLiteral("100,000 ₫"));
        QCOMPARE(card.at(3).toMap().value("value").toString(),
            QStringLiteral("BN01 - Bánh tiramisu, BN02 - Bánh bông lan trứng muối"));
        QCOMPARE(c->historyCards().value(0).toList().value(4).toMap().value("value").toString(),
            QStringLiteral("150,000 ₫"));
    }

    // Each row opens a stored record with something left out and states what the form puts in its
    // place. The defaults are not all those of a new form, birthday being the exception.
    void storedDefaults_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("autoApply");
        QTest::addColumn<bool>("fixedQuantity");
        QTest::addColumn<bool>("birthday");
        QTest::addColumn<QStringList>("timeSlots");
        QTest::addColumn<QVariant>("status");
        // Without a "days" condition the birthday flag is off, although a new form starts with it
        // on. Missing options count as on in both cases.
        QTest::newRow("no options, no days condition: options on, birthday off")
            << QByteArray(R"({"id": 1, "name": "A", "type": 100, "status": 1, "startTime": "2024-05-01"})") << true
            << true << false << QStringList{"-"} << QVariant(1);
        // An options object that is there but empty counts as on, just like no object at all.
        // Status 3 is not brought into the range of 0 and 1 but kept as stored. The single "days"
        // condition has no days, and its birthday flag is still read.
        QTest::newRow("options without flags: on")
            << QByteArray(R"({"id": 1, "name": "A", "type": 100, "status": 3, "differentExtConditions": {},
                "extTimeConditions": [{"type": "days", "values": [], "birthday": true}, {"type": "months", "values": ["5"]}]})")
            << true << true << true << QStringList{"-"} << QVariant(3);
        // The flag is taken from a lone "days" condition: here there are two, both with birthday
        // true, and the form shows it off. Kind 555 and the "holidays" condition are unknown and
        // do not stop the form from opening. A record without a status gives an invalid QVariant,
        // not 0.
        QTest::newRow("two days conditions: birthday off; an unknown kind: none")
            << QByteArray(R"({"id": 1, "name": "A", "type": 555, "extTimeConditions": [
                {"type": "days", "values": ["1"], "birthday": true}, {"type": "days", "values": ["2"], "birthday": true},
                {"type": "time_slots", "values": ["07:00-09:00", "13:00-15:00"]}, {"type": "holidays", "values": ["x"]}]})")
            << true << true << false << QStringList{"07:00-09:00", "13:00-15:00"} << QVariant();
    }

    void storedDefaults()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, autoApply);
        QFETCH(bool, fixedQuantity);
        QFETCH(bool, birthday);
        QFETCH(QStringList, timeSlots);
        QFETCH(QVariant, status);
        open();
        auto c = form(promotionOf(json));
        QCOMPARE(c->autoApply(), autoApply);
        QCOMPARE(c->fixedQuantity(), fixedQuantity);
        QCOMPARE(c->birthday(), birthday);
        QCOMPARE(c->timeSlots(), timeSlots);
        QCOMPARE(c->status(), status);
        // No tiers: no goods to look up.
        QCOMPARE(s->sentTo(VoucherRepository::kUnitsById), 0);
    }

    void goodsAreReadPageByPage()
    {
        // GIVEN a kind-200 rule naming 25 product units to buy, and a back-end that answers 20 a page
        open();
        QJsonArray ids;
        for (int i = 0; i < 25; ++i)
            ids.append(1000 + i);
        // The side to buy holds the 25 unit ids 1000 to 1024. The gift side names only group 4, so
        // all the units looked up belong to the buy side.
        QJsonObject tier{{"type", 200}, {"buyQuantity", 2}, {"getQuantity", 1}, {"buyProductProductUnitId", ids},
            {"getProductGroupId", QJsonArray{4}}, {"discountType", true}, {"discountPercent", 50}};
        const QByteArray json = QJsonDocument(
            QJsonObject{{"id", 9}, {"name", "Mua 2 tặng 1"}, {"type", 200}, {"conditions", QJsonArray{tier}}})
                                    .toJson();
        // Rows for the indexes from "from" up to but not including "to": (0, 20) gives units 1000
        // to 1019 and (20, 25) gives 1020 to 1024.
        const auto pageOf = [](int from, int to) {
            QJsonArray rows;
            for (int i = from; i < to; ++i)
                rows.append(QJsonObject{{"productProductUnitId", 1000 + i}, {"productCode", QString("SP%1").arg(i)},
                    {"productName", QString("Sản phẩm %1").arg(i)}});
            return envelope(true, {}, QJsonDocument(rows).toJson(QJsonDocument::Compact));
        };
        // The newest script answers first: page 0 (20 rows), then page 1 (5 rows).
        server.addScript(backend::Script::on("POST", VoucherRepository::kUnitsById).json(pageOf(20, 25)).times(1));
        // Each of the two scripts serves a single request. When this one is used up, the one added
        // before it answers. In the other order the request for page 0 would get the 5 rows meant
        // for page 1.
        server.addScript(backend::Script::on("POST", VoucherRepository::kUnitsById).json(pageOf(0, 20)).times(1));
        // WHEN the form opens on it
        auto c = form(promotionOf(json));
        // THEN both pages were asked for and every unit is the rule's, so a save keeps them all
        const auto asked = server.requestsTo(VoucherRepository::kUnitsById);
        // 25 units at 20 a page make two requests. The second page is not full, and no third
        // request may follow it.
        QCOMPARE(asked.size(), 2);
        QCOMPARE(QJsonDocument::fromJson(asked.at(0).body).object().value("page").toInt(), 0);
        QCOMPARE(QJsonDocument::fromJson(asked.at(1).body).object().value("page").toInt(), 1);
        QCOMPARE(QJsonDocument::fromJson(asked.at(1).body).object().value("size").toInt(), 20);
        QCOMPARE(c->tierBuyProducts().size(), 1);
        QCOMPARE(c->tierBuyProducts().at(0).size(), 25);
        // The last unit is 1000 + 24, so the second page was appended after the first and did not
        // replace it.
        QCOMPARE(c->tierBuyProducts().at(0).last().productProductUnitId, 1024);
        QCOMPARE(c->tierGetProducts().at(0).size(), 0);
    }

    void aFailedGoodsLookupLeavesTheListsAndSaysNothing_data()
    {
        QTest::addColumn<bool>("refused"); // false: no answer
        QTest::newRow("refused") << true;
        QTest::newRow("no answer") << false;
    }

    void aFailedGoodsLookupLeavesTheListsAndSaysNothing()
    {
        QFETCH(bool, refused);
        open();
        backend::Script script = backend::Script::on("POST", VoucherRepository::kUnitsById);
        if (refused)
            script.json(envelope(false, QStringLiteral("Lỗi")));
        else
            script.fault(backend::Fault::DropConnection);
        server.addScript(script.always());
        // The count is taken before the form opens, because the lookup that fails is part of
        // opening. The comparison below then covers just the messages of that opening.
        const int snacks = countShown("snackbar");
        auto c = form(promotionOf(kStored));
        // The groups' lookup is separate and came (a missing answer ends the spinner early).
        QTRY_COMPARE(c->tierGetGroups().size(), 2);
        // The whole list is empty here, without an entry per tier, unlike after a lookup that
        // succeeded. Code that uses a tier's index on this list has to allow for that.
        QVERIFY(c->tierGetProducts().isEmpty());
        QCOMPARE(countShown("snackbar"), snacks);
        // A card without its entry still shows and removes its tier.
        QCOMPARE(c->goodsText(0, false), QString());
        c->removeTier(0);
        QCOMPARE(c->tierCount(), 1);
        QVERIFY(c->tierGetProducts().isEmpty());
        // The groups had come, two entries for two tiers, so removing tier 0 takes its entry out.
        // The empty product list has to survive the same removal.
        QCOMPARE(c->tierGetGroups().size(), 1);
    }

    void validate_data()
    {
        QTest::addColumn<int>("kind"); // 0: none
        QTest::addColumn<QString>("code");
        QTest::addColumn<QList<PromotionCondition>>("tiers");
        QTest::addColumn<QStringList>("slotTexts");
        QTest::addColumn<QString>("message"); // empty: passes

        const QString ok = QStringLiteral("KM");
        // A single unfilled row, the state of the time slots in a new form. It passes the slot
        // checks, so the rows using it test the kind, the code and the tiers alone.
        const QStringList none{"-"};
        // Both the kind and the code are missing, and the one message is about the kind: that
        // check comes first.
        QTest::newRow("no kind and no code: the kind only")
            << 0 << QString() << QList<PromotionCondition>{} << none << "Hình thức khuyến mại không được để trống";
        QTest::newRow("no code") << 100 << QString() << QList<PromotionCondition>{} << none
                                 << "Mã chương trình không được để trống";
        // The code is compared as typed, without trimming. The row also has no tiers at all, and
        // that on its own brings no message.
        QTest::newRow("a code of spaces is a code")
            << 100 << QStringLiteral("  ") << QList<PromotionCondition>{} << none << QString();
        // Both ends of a range belong to it. A bill of exactly 100000 would fall into both tiers
        // here, so the second must start above the first's maximum. With 99999 and 100000, a few
        // rows down, the pair passes.
        QTest::newRow("100: the next tier starts at the previous maximum")
            << 100 << ok << QList<PromotionCondition>{tier100(0, 100000, 0, 10, {}), tier100(100000, {}, 0, 20, {})}
            << none << "Giá trị tối thiểu không hợp lệ";
        // Two things are wrong: tier 0 has no maximum and tier 1 has 101 percent. The expected
        // message is about the percent, so the fields of tier 1 are checked before the open end of
        // tier 0 is reported.
        QTest::newRow("100: the first tier without a maximum, the second's own checks first")
            << 100 << ok << QList<PromotionCondition>{tier100(0, {}, 0, 10, {}), tier100(100000, {}, 0, 101, {})}
            << none << "Giá trị giảm giá theo phần trăm không hợp lệ";
        // The same pair with a valid percent. Now the open maximum shows: without an upper end the
        // first tier would take in every bill of the tier after it.
        QTest::newRow("100: the first tier without a maximum")
            << 100 << ok << QList<PromotionCondition>{tier100(0, {}, 0, 10, {}), tier100(100000, {}, 0, 20, {})} << none
            << "Giá trị tối đa không được để trống";
        QTest::newRow("100: the last tier may leave its maximum empty")
            << 100 << ok << QList<PromotionCondition>{tier100(0, 99999, 0, 10, {}), tier100(100000, {}, 0, 20, {})}
            << none << QString();
        // The two limits must differ. Equal ones, 50000 and 50000, are already refused.
        QTest::newRow("100: minimum not below maximum")
            << 100 << ok << QList<PromotionCondition>{tier100(50000, 50000, 0, 10, {})} << none
            << "Giá trị tối đa phải lớn hơn giá trị tối thiểu";
        // An unset minimum is an error, while a minimum of 0 passes in other rows. The text is the
        // one also used for a minimum that runs into the previous tier.
        QTest::newRow("100: no minimum") << 100 << ok << QList<PromotionCondition>{tier100({}, 50000, 0, 10, {})}
                                         << none << "Giá trị tối thiểu không hợp lệ";
        // 60000 is above the maximum of 50000 and also above the minimum of 10000. The message
        // expected is that of the maximum check, the same text as for a missing amount, so this
        // check comes before the one against the minimum.
        QTest::newRow("100: amount above the maximum")
            << 100 << ok << QList<PromotionCondition>{tier100(10000, 50000, 1, {}, 60000)} << none
            << "Giá trị giảm giá theo giá trị không để trống";
        // 30000 is within the maximum of 500000 but above the 20000 the tier starts at. A bill of
        // 20000 would get more taken off than it is worth.
        QTest::newRow("100: amount above the bill it starts at")
            << 100 << ok << QList<PromotionCondition>{tier100(20000, 500000, 1, {}, 30000)} << none
            << "Giá trị giảm giá không được lớn hơn giá trị đơn hàng tối thiểu";
        // The limit itself is allowed: 20000 off a bill of 20000 leaves nothing to pay, but not
        // less than nothing.
        QTest::newRow("100: amount equal to the bill it starts at")
            << 100 << ok << QList<PromotionCondition>{tier100(20000, 500000, 1, {}, 20000)} << none << QString();
        QTest::newRow("100: no amount") << 100 << ok << QList<PromotionCondition>{tier100(20000, {}, 1, {}, {})} << none
                                        << "Giá trị giảm giá theo giá trị không để trống";
        QTest::newRow("100: no percent") << 100 << ok << QList<PromotionCondition>{tier100(0, {}, 0, {}, {})} << none
                                         << "Giá trị giảm giá theo phần trăm không để trống";
        // Zero percent is a value and passes, while an unset percent is refused in the row "100:
        // no percent". A check for "zero or empty" would mix up the two.
        QTest::newRow("100: percent 0 passes")
            << 100 << ok << QList<PromotionCondition>{tier100(0, {}, 0, 0, {})} << none << QString();
        // 0 and 100 are both inside the allowed range. The rows with -1 and 101 stand just outside
        // it.
        QTest::newRow("100: percent 100 passes")
            << 100 << ok << QList<PromotionCondition>{tier100(0, {}, 0, 100, {})} << none << QString();
        QTest::newRow("100: percent -1") << 100 << ok << QList<PromotionCondition>{tier100(0, {}, 0, -1, {})} << none
                                         << "Giá trị giảm giá theo phần trăm không hợp lệ";
        QTest::newRow("102: the first tier without a maximum, after its gift checks")
            << 102 << ok << QList<PromotionCondition>{tier102(0, {}, 1, {331}), tier102(100000, {}, 1, {331})} << none
            << "Giá trị tối đa không được để trống";
        // The quantity and the goods of a gift are checked one by one, each with its own message.
        // Here the goods are there and the number is missing, in the next row the other way round.
        QTest::newRow("102: no gift quantity") << 102 << ok << QList<PromotionCondition>{tier102(0, {}, {}, {331})}
                                               << none << "Số lượng hàng khuyến mại không được trống";
        QTest::newRow("102: no gift goods") << 102 << ok << QList<PromotionCondition>{tier102(0, {}, 1, {})} << none
                                            << "Sản phẩm/nhóm sản phẩm khuyến mại không được trống";
        // Tier 0 names its gift by a unit and tier 1 by a group. Either list is enough, and the
        // two may differ from tier to tier.
        QTest::newRow("102: two ranges in order")
            << 102 << ok << QList<PromotionCondition>{tier102(0, 99999, 1, {331}), tier102(100000, {}, 2, {}, {4})}
            << none << QString();
        // The buy side has its own quantity and goods, but a gap there gives the same texts as a
        // gap on the gift side of kind 102.
        QTest::newRow("200: no buy quantity")
            << 200 << ok << QList<PromotionCondition>{tier200(0, 50, {}, {}, 1, {131}, {6})} << none
            << "Số lượng hàng khuyến mại không được trống";
        QTest::newRow("200: no goods to buy")
            << 200 << ok << QList<PromotionCondition>{tier200(0, 50, {}, 2, 1, {}, {6})} << none
            << "Sản phẩm/nhóm sản phẩm khuyến mại không được trống";
        QTest::newRow("200: amount without a value")
            << 200 << ok << QList<PromotionCondition>{tier200(1, {}, {}, 2, 1, {131}, {6})} << none
            << "Giá trị giảm giá theo giá trị không để trống";
        // A rule of kind 200 is built without a bill range, so its amount of 5000 is not held
        // against a minimum as it would be in kind 100.
        QTest::newRow("200: a whole rule")
            << 200 << ok << QList<PromotionCondition>{tier200(1, {}, 5000, 2, 1, {131}, {6})} << none << QString();
        // The bad slot stands in row 1, between a good one and the unfilled one. Checking only the
        // first or the last row would miss it.
        QTest::newRow("slots: one ends before it starts, whatever its row")
            << 100 << ok << QList<PromotionCondition>{tier100(0, {}, 0, 10, {})}
            << QStringList{"08:00-09:00", "14:00-13:00", "-"} << "Thời gian không hợp lệ";
        // 10:30 lies before the first slot's end at 11:00, so the half hour up to 11:00 would be
        // covered twice.
        QTest::newRow("slots: two overlap")
            << 100 << ok << QList<PromotionCondition>{tier100(0, {}, 0, 10, {})}
            << QStringList{"08:00-11:00", "10:30-12:00", "-"} << "Các khung giờ áp dụng không được trùng nhau";
        // One slot may begin at the minute the other ends, here 11:00. The row "13:00-" has no end
        // and is left out of the comparison, as is the unfilled one.
        QTest::newRow("slots: touching and half-filled rows pass")
            << 100 << ok << QList<PromotionCondition>{tier100(0, {}, 0, 10, {})}
            << QStringList{"08:00-11:00", "11:00-12:00", "13:00-", "-"} << QString();
    }

    void validate()
    {
        QFETCH(int, kind);
        QFETCH(QString, code);
        QFETCH(QList<PromotionCondition>, tiers);
        QFETCH(QStringList, slotTexts);
        QFETCH(QString, message);
        open();
        auto c = form();
        c->setCodeText(code);
        c->setNameText(QStringLiteral("Khuyến mại"));
        // Kind 0 means that nothing is chosen. chooseType() is then not called, and the form keeps
        // the state it opened in.
        if (kind)
            c->chooseType(kind);
        // Set after the kind, because choosing a kind puts in a fresh tier of its own. In the
        // other order that tier would replace the ones under test.
        c->setConditions(tiers);
        c->setTimeSlots(slotTexts);
        // Empties the list of shown messages right before the call under test, so that the counts
        // below belong to validate() alone.
        UiBus::instance().clearHistory();
        QCOMPARE(c->validate(), message.isEmpty());
        if (message.isEmpty()) {
            QCOMPARE(countShown("snackbar"), 0);
        } else {
            // One message for the whole form: the checks stop at the first that fails, even when
            // more than one thing is wrong.
            QCOMPARE(snackBars().size(), 1);
            QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>(message, false)));
        }
        // Checking changes nothing of the form.
        QCOMPARE(c->conditions(), tiers);
        // The row "13:00-" is still there after the checks. Half-filled rows are dropped when the
        // record is built, not here.
        QCOMPARE(c->timeSlots(), slotTexts);
    }

    void theRecordSentOnCreate()
    {
        // In this layout a save ends without the second a phone waits before it closes its page,
        // so finish() can return although the test does not move the clock.
        open(PromotionSession::kDesktop);
        list();
        server.addScript(backend::Script::on("POST", VoucherRepository::kCreate).json(envelope(true)));
        auto c = form();
        fillValid(*c);
        // Both halves of slot 0 are needed before addTimeSlot() gives a second row. That row gets
        // a start but no end, to show that "14:00-" does not reach the back-end.
        c->setTimeSlotStart(0, 8, 0);
        c->setTimeSlotEnd(0, 11, 0);
        QVERIFY(c->addTimeSlot());
        c->setTimeSlotStart(1, 14, 0); // a slot with a start only
        c->openWeekdayChoice();
        // Sunday is ticked before Monday, yet the record holds "MON","SUN": a new choice is put in
        // the order of the week, not of the taps.
        c->toggleChoice(6); // Sunday
        c->toggleChoice(0); // Monday
        c->confirmChoice();
        c->setIgnoreDates({QDate(2024, 5, 20)});
        finish(c->saveVoucher());
        QCOMPARE(s->sentTo(VoucherRepository::kCreate), 1);
        // The text is compared byte by byte, so key order and nulls count. In percent mode the 10
        // goes out twice, as the text "10" in discountPercent and as the number 10 in
        // discountValue, with discountType 0. No months were chosen and no "months" condition is
        // sent, while "days" is sent empty because it carries the birthday flag. The slot without
        // an end is missing, and the start is a date without its time.
        QCOMPARE(s->bodyOf(VoucherRepository::kCreate),
            QByteArray(
                R"({"id":null,"code":"KM10","name":"Giảm 10% hoá đơn","startTime":"2024-05-07","endTime":null,)"
                R"("applyType":"","status":1,"type":100,"voucherValue":null,"conditions":[{"type":100,"desc":"",)"
                R"("discountPercent":"10","discountValue":10,"discountType":0,"minValue":100000,"maxValue":null,)"
                R"("buyQuantity":null,"getQuantity":null,"getProductProductUnitId":[],"getProductGroupId":[],)"
                R"("buyProductProductUnitId":[],"buyProductGroupId":[],"conditionGetContent":null,)"
                R"("conditionBuyContent":null,"conditionGetType":0,"conditionBuyType":0}],"historyUsage":null,)"
                R"("extTimeConditions":[{"type":"days_of_the_week","values":["MON","SUN"],"birthday":null,)"
                R"("priority":null,"desc":null},{"type":"days","values":[],"birthday":true,"priority":null,)"
                R"("desc":null},{"type":"time_slots","values":["08:00-11:00"],"birthday":null,"priority":null,)"
                R"("desc":null},{"type":"ignore_days","values":["2024-05-20"],"birthday":null,"priority":null,)"
                R"("desc":null}],"differentExtConditions":{"autoApplyVoucher":true,"isFixedQuantity":true},)"
                R"("comId":101})"));
    }

    void nothingChosenInTheTimeSections()
    {
        // Exactly one time condition: "days", empty, with the birthday flag; the placeholder slot goes.
        open();
        auto c = form();
        fillValid(*c);
        c->setBirthday(false);
        const VoucherResponse record = c->getVoucher();
        // Built directly, without a save: getVoucher() does no checking and sends nothing, so the
        // record can be looked at by itself.
        QCOMPARE(record.extTimeConditions.size(), 1);
        QCOMPARE(record.extTimeConditions.at(0).type, std::optional<QString>(QStringLiteral("days")));
        QVERIFY(record.extTimeConditions.at(0).values.isEmpty());
        QCOMPARE(record.extTimeConditions.at(0).birthday, std::optional<bool>(false));
        // Without an argument the id stays unset, and the record sent on create then has
        // "id":null.
        QCOMPARE(record.id, std::optional<qint64>());
        QCOMPARE(c->timeSlots(), QStringList{"-"});
        // The id is the edited promotion's when one is given.
        QCOMPARE(c->getVoucher(promotionOf(kStored)).id, std::optional<qint64>(57));
    }

    void theRecordSentOnUpdate()
    {
        // The stored applyType, voucherValue and history are not sent back; the id is.
        open(PromotionSession::kDesktop);
        list();
        server.addScript(backend::Script::on("PUT", VoucherRepository::kUpdate).json(envelope(true)));
        auto c = form(promotionOf(kStored));
        // Saved without touching the form. The body therefore shows what opening a record and
        // building it again keep, change or drop.
        finish(c->saveVoucher());
        QCOMPARE(s->sentTo(VoucherRepository::kUpdate), 1);
        const QJsonObject body = QJsonDocument::fromJson(s->bodyOf(VoucherRepository::kUpdate)).object();
        QCOMPARE(body.value("id").toInt(), 57);
        QCOMPARE(body.value("applyType").toString(), QString());
        // Both keys must be there with the value null. For a missing key QJsonObject gives an
        // undefined value, and isNull() is false for that.
        QVERIFY(body.value("voucherValue").isNull());
        QVERIFY(body.value("historyUsage").isNull());
        // The stored "2024-05-01 00:00:00" is sent back as a date alone.
        QCOMPARE(body.value("startTime").toString(), QStringLiteral("2024-05-01"));
        QCOMPARE(body.value("endTime").toString(), QStringLiteral("2024-06-30"));
        QCOMPARE(body.value("status").toInt(), 0);
        // Both tiers with every id, whatever the lookup brought.
        const QJsonArray tiers = body.value("conditions").toArray();
        QCOMPARE(tiers.size(), 2);
        QCOMPARE(tiers.at(0).toObject().value("getProductProductUnitId").toArray(), (QJsonArray{331, 341}));
        QCOMPARE(tiers.at(1).toObject().value("getProductGroupId").toArray(), (QJsonArray{4}));
        // Sunday stays ahead of Monday because nobody confirmed a new choice. Only a choice made
        // in the sheet is put in the order of the week.
        QCOMPARE(body.value("extTimeConditions").toArray().at(0).toObject().value("values").toArray(),
            (QJsonArray{"SUN", "MON"}));
        // Comparing whole objects also fails on an extra key. Both flags were stored as false and
        // must not fall back to the default of true.
        QCOMPARE(body.value("differentExtConditions").toObject(),
            (QJsonObject{{"autoApplyVoucher", false}, {"isFixedQuantity", false}}));
    }

    void saving_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("shown"); // a dialog, or a snack bar "+"/"-" and its text
        QTest::addColumn<int>("sent");

        const QStringList all = PromotionSession::kAllCodes;
        QTest::newRow("create") << false << true << all << "+Đã thêm chương trình khuyến mại" << 1;
        // On a create the form is checked before the right: the code 0901 is missing as well, but
        // the message is about the form. The row after it has a good form and so gets as far as
        // the refusal.
        QTest::newRow("create without 0901, a bad form: its message first")
            << false << false << QStringList{"0903"} << "-Hình thức khuyến mại không được để trống" << 0;
        QTest::newRow("create without 0901, a good form: refused")
            << false << true << QStringList{"0903"} << kRefused << 0;
        QTest::newRow("update with 0903 only")
            << true << true << QStringList{"0903"} << "+Cập nhật chương trình khuyến mại thành công" << 1;
        // An update goes the other way round. The tier is emptied so that the checks would fail,
        // and still the refusal is the answer, since the right is asked for first.
        QTest::newRow("update without 0903: refused before any check")
            << true << false << QStringList{"0901"} << kRefused << 0;
    }

    void saving()
    {
        QFETCH(bool, edit);
        QFETCH(bool, valid);
        QFETCH(QStringList, codes);
        QFETCH(QString, shown);
        QFETCH(int, sent);
        open(PromotionSession::kDesktop, codes);
        list();
        const QString path = edit ? VoucherRepository::kUpdate : VoucherRepository::kCreate;
        server.addScript(backend::Script::on(edit ? "PUT" : "POST", path).json(envelope(true)));
        // A null voucher opens the form for a new promotion. Only the rows that edit are given the
        // stored one.
        auto c = form(edit ? promotionOf(kStored) : nullptr);
        if (!edit && valid)
            fillValid(*c);
        if (!edit && !valid) {
            // Code and name are filled in so that the missing kind is the one thing left to
            // complain about.
            c->setCodeText(QStringLiteral("KM"));
            c->setNameText(QStringLiteral("Không hình thức"));
        }
        // A tier of kind 102 with nothing filled in, which would not pass the checks if the save
        // got that far.
        if (edit && !valid)
            c->setConditions({tier102({}, {}, {}, {})});
        UiBus::instance().clearHistory();
        finish(c->saveVoucher());
        QCOMPARE(s->sentTo(path), sent);
        if (shown == kRefused) {
            QCOMPARE(dialogs().value(0), kRefused);
            QCOMPARE(countShown("snackbar"), 0);
        } else {
            // The first character of the column is a mark and not part of the message: "+" expects
            // a snack bar of success, "-" one of failure. mid(1) takes the mark off.
            QCOMPARE(snackBars().value(0), (std::pair<QString, QVariant>(shown.mid(1), shown.startsWith('+'))));
        }
        // A sent record empties the form, so its kind is back at 0. When nothing was sent, the
        // form must still be in the mode it was opened in.
        if (sent)
            QCOMPARE(c->promotionTypeCode(), 0); // cleared after the save
        else
            QCOMPARE(c->isCreate(), !edit);
    }

    void aPhoneClosesTheFormASecondLater_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("closed"); // pages closed: the form, and on an update the detail under it
        QTest::newRow("create") << false << 1;
        QTest::newRow("update") << true << 2;
    }

    void aPhoneClosesTheFormASecondLater()
    {
        QFETCH(bool, edit);
        QFETCH(int, closed);
        open();
        auto *vouchers = list();
        const QString path = edit ? VoucherRepository::kUpdate : VoucherRepository::kCreate;
        server.addScript(backend::Script::on(edit ? "PUT" : "POST", path).json(envelope(true)));
        // Puts the two pages on the stack as a user would have them, the form above the detail. A
        // create takes away the form alone. An update takes both, as the detail below would show
        // the promotion as it was before the save.
        Router::instance().push(VoucherListController::kDetailRoute);
        Router::instance().push(VoucherDetailController::kCreateRoute);
        const int depth = Router::instance().depth();
        auto c = form(edit ? promotionOf(kStored) : nullptr);
        if (!edit)
            fillValid(*c);
        // Moves the pane away from its hint, so that finding the hint again further down proves
        // that the save put it back.
        vouchers->showCreate();
        const int listLoads = s->sentTo(VoucherRepository::kPage);
        // The save is started but not waited for. It ends only once the clock has been moved on,
        // and waiting here would never come to an end.
        auto saving = c->saveVoucher();
        // The message, the list on its first page with nothing selected, the form empty …
        QTRY_COMPARE(s->sentTo(VoucherRepository::kPage), listLoads + 1);
        QTRY_COMPARE(c->promotionTypeCode(), 0);
        QCOMPARE(vouchers->paneMode(), QStringLiteral("hint"));
        QCOMPARE(c->codeText(), QString());
        QCOMPARE(c->timeSlots(), QStringList{"-"});
        QCOMPARE(Router::instance().depth(), depth);
        // … and a second later the page goes.
        StoreTestSession::clock.advance(999);
        // At 999 milliseconds nothing has closed yet. One more makes the full second, so the two
        // steps pin the delay exactly.
        QCOMPARE(Router::instance().depth(), depth);
        StoreTestSession::clock.advance(1);
        // Lets the save run to its end before the depth is read, as closing the pages is its last
        // part.
        finish(std::move(saving));
        QCOMPARE(Router::instance().depth(), depth - closed);
    }

    void aTabletPaneStaysWithTheHint()
    {
        open(PromotionSession::kDesktop);
        auto *vouchers = list();
        server.addScript(backend::Script::on("POST", VoucherRepository::kCreate).json(envelope(true)));
        // A page lies on the stack that a save on a phone would close. If the depth stays the
        // same, the tablet layout has closed nothing.
        Router::instance().push(VoucherListController::kDetailRoute);
        const int depth = Router::instance().depth();
        vouchers->showCreate();
        auto c = form();
        QVERIFY(c->isTabletLayout());
        fillValid(*c);
        finish(c->saveVoucher());
        QCOMPARE(vouchers->paneMode(), QStringLiteral("hint"));
        QCOMPARE(c->promotionTypeCode(), 0);
        // Five times the wait of a phone, so a closing that was merely delayed would have shown by
        // now.
        StoreTestSession::clock.advance(5000);
        QCOMPARE(Router::instance().depth(), depth);
    }

    void aRefusalOrNoAnswerKeepsTheForm_data()
    {
        // Holds the number of a fault, or -1 for an answer that came and said no. One column is
        // enough for both ways of failing.
        QTest::addColumn<int>("fault"); // -1: a refusal
        QTest::newRow("refused") << -1;
        QTest::newRow("no answer") << int(backend::Fault::DropConnection);
    }

    void aRefusalOrNoAnswerKeepsTheForm()
    {
        QFETCH(int, fault);
        open(PromotionSession::kDesktop);
        auto *vouchers = list();
        backend::Script script = backend::Script::on("POST", VoucherRepository::kCreate);
        if (fault < 0)
            script.json(envelope(false, QStringLiteral("Mã chương trình đã tồn tại")));
        else
            script.fault(backend::Fault(fault));
        server.addScript(script);
        auto c = form();
        fillValid(*c);
        c->setTimeSlotStart(0, 9, 0); // half a slot: pruned when the record was built, an empty row left
        vouchers->showCreate();
        // Taken after list() has done its own first load, so the comparison below covers the save
        // alone: a failed one must not reload the list.
        const int listLoads = s->sentTo(VoucherRepository::kPage);
        UiBus::instance().clearHistory();
        finish(c->saveVoucher());
        QCOMPARE(s->sentTo(VoucherRepository::kCreate), 1);
        if (fault < 0)
            QCOMPARE(snackBars().value(0), (std::pair<QString, QVariant>("Mã chương trình đã tồn tại", false)));
        QCOMPARE(c->codeText(), QStringLiteral("KM10"));
        QCOMPARE(c->promotionTypeCode(), 100);
        // The tier is still filled in as typed, 100000 for the text "100,000", so the user can
        // correct the code and try again.
        QCOMPARE(c->conditions().value(0).minValue, std::optional<qint64>(100000));
        QCOMPARE(c->timeSlots(), QStringList{"-"});
        // The mark has to be taken back on failure too. Left on, it would make the next press of
        // the button do nothing.
        QVERIFY(!c->isSaving());
        QCOMPARE(s->sentTo(VoucherRepository::kPage), listLoads);
        QCOMPARE(vouchers->paneMode(), QStringLiteral("create"));
        // The user may save again.
        server.addScript(backend::Script::on("POST", VoucherRepository::kCreate).json(envelope(true)));
        // The script added last answers first, so this second try meets the good answer and not
        // the refusal or the dropped connection.
        finish(c->saveVoucher());
        QCOMPARE(s->sentTo(VoucherRepository::kCreate), 2);
    }

    void aSecondPressWhileSavingDoesNothing()
    {
        open(PromotionSession::kDesktop);
        list();
        // The delayed answer keeps the first save open while the other two presses are made. With
        // an answer at once they might come after it and count as saves of their own.
        server.addScript(backend::Script::on("POST", VoucherRepository::kCreate).json(envelope(true)).delay(300));
        auto c = form();
        fillValid(*c);
        auto first = c->saveVoucher();
        // Already true when saveVoucher() hands back control. There is no gap in which a quick
        // second press could get through.
        QVERIFY(c->isSaving());
        c->save();
        c->save();
        finish(std::move(first));
        QCOMPARE(s->sentTo(VoucherRepository::kCreate), 1);
        QVERIFY(!c->isSaving());
    }

    void deleting_data()
    {
        // The rights of the user. The third row has the codes for create and update, and these do
        // not count for a delete.
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("button"); // pressed on the question; empty: no question
        QTest::addColumn<int>("sent");
        QTest::newRow("confirmed") << PromotionSession::kAllCodes << "confirm" << 1;
        QTest::newRow("cancelled") << PromotionSession::kAllCodes << "cancel" << 0;
        QTest::newRow("without 0904: refused, no question") << QStringList{"0901", "0903"} << QString() << 0;
    }

    void deleting()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, button);
        QFETCH(int, sent);
        open(PromotionSession::kDesktop, codes);
        auto *vouchers = list();
        // The id of the promotion is part of the path, and the body of the request stays empty.
        const QString path = VoucherRepository::kDelete + QStringLiteral("57");
        server.addScript(backend::Script::on("PUT", path).json(envelope(true)));
        auto c = form(promotionOf(kStored));
        // Puts the pane on this promotion, so that the two outcomes differ: the hint after a
        // delete, still the detail after a cancel or a refusal.
        vouchers->showDetail(c->voucher());
        UiBus::instance().clearHistory();
        c->askDelete();
        if (button.isEmpty()) {
            QCOMPARE(dialogs(), QStringList{kRefused});
        } else {
            QCOMPARE(dialogs(), QStringList{QStringLiteral("promotion_confirmDelete")});
            QVERIFY(pressDialogButton(button));
        }
        QTRY_COMPARE(s->sentTo(path), sent);
        if (sent) {
            QVERIFY(s->bodyOf(path).isEmpty());
            // Waited for, because the request is counted when it arrives, while the pane changes
            // only after its answer has come back.
            QTRY_COMPARE(vouchers->paneMode(), QStringLiteral("hint"));
            QCOMPARE(snackBars().value(0),
                (std::pair<QString, QVariant>("Đã xóa chương trình khuyến mại thành công", true)));
        } else {
            QCOMPARE(vouchers->paneMode(), QStringLiteral("detail"));
        }
    }

    void editAndCancelOnATablet()
    {
        open(PromotionSession::kDesktop);
        auto *vouchers = list();
        auto c = form(promotionOf(kStored));
        vouchers->showDetail(c->voucher());
        // In the tablet layout edit() changes the pane beside the list. On a phone the same call
        // opens a page, which the next test checks.
        c->edit();
        QCOMPARE(vouchers->paneMode(), QStringLiteral("edit"));
        // The pane gets the very object the form holds and not a copy, as the comparison is of the
        // two pointers.
        QCOMPARE(vouchers->paneObject(), c->voucher());
        // Cancel: the form empties, the list reloads and shows its hint, no question, no request.
        const int listLoads = s->sentTo(VoucherRepository::kPage);
        c->cancel();
        QCOMPARE(vouchers->paneMode(), QStringLiteral("hint"));
        QCOMPARE(c->tierCount(), 0);
        QTRY_COMPARE(s->sentTo(VoucherRepository::kPage), listLoads + 1);
        QCOMPARE(countShown("dialog"), 0);
    }

    void editOnAPhoneOpensTheForm()
    {
        open();
        auto c = form(promotionOf(kStored));
        c->edit();
        QCOMPARE(Router::instance().currentRoute(), VoucherDetailController::kCreateRoute);
        // The route carries the shared pointer itself. The page that opens works on the same
        // promotion without reading it again.
        QCOMPARE(Router::instance().top()->arguments().value<VoucherDetailControllerImp::Voucher>(), c->voucher());
        // The route's controller edits that very promotion; given its JSON it reads it.
        auto *routed = qobject_cast<VoucherDetailControllerImp *>(
            VoucherDetailControllerImp::forRoute(VoucherDetailControllerImp::routeArgument(c->voucher())));
        QVERIFY(routed);
        QCOMPARE(routed->voucher(), c->voucher());
        // The goods lookup of the routed controller has to end before the registry is emptied
        // under it.
        QTRY_VERIFY(!routed->isLoading());
        // Drops the first controller, so that forRoute() has to make a new one from the map
        // instead of meeting the one already registered. The pointer "routed" must not be used
        // after this.
        Registry::instance().reset();
        auto *read = qobject_cast<VoucherDetailControllerImp *>(
            VoucherDetailControllerImp::forRoute(c->voucher()->toVariantMap()));
        QVERIFY(read);
        // Compared by content this time: a promotion read from a map is a new object, and its
        // address says nothing.
        QCOMPARE(read->voucher()->id, std::optional<qint64>(57));
        QCOMPARE(read->voucher()->extTimeConditions, c->voucher()->extTimeConditions);
        QTRY_VERIFY(!read->isLoading());
    }

    void oneControllerPerPageInstance()
    {
        open();
        // Two plain objects stand in for pages, since the tag is made from the page instance
        // alone.
        QObject pageA, pageB;
        auto *a = VoucherDetailControllerImp::obtain(VoucherDetailControllerImp::tagOf(&pageA), promotionOf(kStored));
        // The second call passes no promotion and still gets the first controller with its
        // promotion: for a known tag the argument changes nothing.
        auto *again = VoucherDetailControllerImp::obtain(VoucherDetailControllerImp::tagOf(&pageA), nullptr);
        auto *b = VoucherDetailControllerImp::obtain(VoucherDetailControllerImp::tagOf(&pageB), nullptr);
        QCOMPARE(again, a);
        QVERIFY(b != a);
        QVERIFY(!a->isCreate());
        QVERIFY(b->isCreate());
        // Its goods are read before the page goes.
        QTRY_VERIFY(!a->isLoading());
    }

    void choosingTheKind()
    {
        open();
        auto c = form();
        QAbstractItemModelTester tiers(c->tiersModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester choices(c->choicesModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The sheet offers the three kinds, the current one marked; closing it changes nothing.
        c->openTypeChoice();
        QCOMPARE(c->choiceTitle(), QStringLiteral("Hình thức"));
        QCOMPARE(c->choicesModel()->rowCount(), 3);
        QCOMPARE(static_cast<MapListModel *>(c->choicesModel())->get(2).value("text").toString(),
            QStringLiteral("Mua hàng khuyến mại hàng"));
        // A tap only marks the row in the sheet. The kind is taken over by confirmChoice(), which
        // is why the code is still 0 in the next line.
        c->toggleChoice(0);
        QCOMPARE(c->promotionTypeCode(), 0);
        c->confirmChoice();
        QCOMPARE(c->promotionTypeCode(), 100);
        QCOMPARE(c->typeText(), QStringLiteral("Giảm giá theo tổng tiền"));
        QCOMPARE(c->tierCount(), 1);
        // A lone tier shows no close button, so the user cannot be left with a kind that has no
        // tier. It can still be followed by another.
        QCOMPARE(static_cast<MapListModel *>(c->tiersModel())->get(0).value("showClose").toBool(), false);
        QCOMPARE(static_cast<MapListModel *>(c->tiersModel())->get(0).value("showAdd").toBool(), true);
        // Two filled tiers; confirming the same kind keeps them, another kind starts over.
        c->setTierNumber(0, "minValue", "0");
        c->setTierNumber(0, "maxValue", "99,999");
        c->setDiscountText(0, "5");
        // Works because tier 0 is complete and has an upper end of 99999. The new tier then starts
        // at 100000, right above it.
        QVERIFY(c->addTier());
        c->setTierNumber(1, "minValue", "100000");
        c->setDiscountText(1, "10");
        c->chooseType(100);
        QCOMPARE(c->tierCount(), 2);
        c->chooseType(200);
        QCOMPARE(c->tierCount(), 1);
        // The new tier is exactly what fromType() gives: nothing of the two kind-100 tiers has
        // been carried over.
        QCOMPARE(c->conditions().at(0), PromotionCondition::fromType(PromotionTypeEnum::t200));
        // The goods lists are started over together with the tiers and hold one entry each for the
        // single new rule.
        QCOMPARE(c->tierBuyProducts().size(), 1);
        QCOMPARE(c->tierGetGroups().size(), 1);
    }

    void addingAndRemovingTiers()
    {
        open();
        auto c = form();
        c->chooseType(100);
        // The last tier without a maximum cannot be followed.
        c->setTierNumber(0, "minValue", "0");
        c->setDiscountText(0, "5");
        UiBus::instance().clearHistory();
        // Saving accepts an open maximum on the last tier, but adding another one would make it no
        // longer the last, so addTier() asks for the maximum first.
        QVERIFY(!c->addTier());
        QCOMPARE(snackBars().value(0), (std::pair<QString, QVariant>("Giá trị tối đa không được để trống", false)));
        QCOMPARE(c->tierCount(), 1);
        // Kind 200 adds without that check, with one empty entry in each goods list.
        c->chooseType(200);
        // Fills the rule through a function that works on the tier itself. It must be complete
        // before addTier() accepts it. Both rules give from group 6, which is allowed, while their
        // goods to buy differ.
        c->editTier(0, [](PromotionCondition &t) {
            t.discountPercent = 10;
            t.buyQuantity = 1;
            t.getQuantity = 1;
            t.buyProductProductUnitId = {131};
            t.getProductGroupId = {6};
        });
        QVERIFY(c->addTier());
        c->editTier(1, [](PromotionCondition &t) {
            t.discountPercent = 20;
            t.buyQuantity = 2;
            t.getQuantity = 1;
            t.buyProductProductUnitId = {141};
            t.getProductGroupId = {6};
        });
        QVERIFY(c->addTier());
        QCOMPARE(c->tierCount(), 3);
        QCOMPARE(c->tierBuyProducts().size(), 3);
        // Removing tier 1 of three removes entry 1 everywhere.
        ProductResponse picked;
        // Type 1 means that single products were picked, type 0 that groups were.
        picked.productType = 1;
        OrderProductMB third;
        third.productProductUnitId = 151;
        third.productName = QStringLiteral("Trà sen vàng");
        picked.products = {third};
        // Gives the third rule goods that can be recognised, unit 151, before the middle one is
        // taken out. This shows which entry has moved up.
        c->applyPickedGoods(2, true, picked);
        c->removeTier(1);
        QCOMPARE(c->tierCount(), 2);
        QCOMPARE(c->tierBuyProducts().size(), 2);
        QCOMPARE(c->tierBuyGroups().size(), 2);
        QCOMPARE(c->tierGetProducts().size(), 2);
        QCOMPARE(c->tierGetGroups().size(), 2);
        // What was entry 2 is now entry 1, in the goods list and in the tier alike. If one list
        // kept its old place, a rule would show the goods of another.
        QCOMPARE(c->tierBuyProducts().at(1).value(0).productProductUnitId, 151);
        QCOMPARE(c->conditions().at(1).buyProductProductUnitId, QList<qint64>{151});
    }

    void discountField_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<std::optional<int>>("storedPercent");
        QTest::addColumn<std::optional<qint64>>("storedValue");
        QTest::newRow("percent 15") << 100 << true << "15"
                                    << "15" << std::optional<int>(15) << std::optional<qint64>();
        // A number that is too high is not refused but brought down to 100, both in the field and
        // in the tier.
        QTest::newRow("percent 150 is cut to 100") << 100 << true << "150"
                                                   << "100" << std::optional<int>(100) << std::optional<qint64>();
        // Emptying the field unsets the value instead of storing 0, so the check for a missing
        // percent can still find it.
        QTest::newRow("percent emptied") << 100 << true << ""
                                         << "" << std::optional<int>() << std::optional<qint64>();
        // The comma stays on screen, and the tier gets the bare number 20000. The percent stays
        // unset, as the mode decides which of the two values is written.
        QTest::newRow("amount 20,000") << 200 << false << "20,000"
                                       << "20,000" << std::optional<int>() << std::optional<qint64>(20000);
    }

    void discountField()
    {
        QFETCH(int, kind);
        QFETCH(bool, percent);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(std::optional<int>, storedPercent);
        QFETCH(std::optional<qint64>, storedValue);
        open();
        auto c = form();
        c->chooseType(kind);
        c->setDiscountMode(0, percent);
        // The setter returns the text the field should show next. For "150" that is "100", so the
        // page can put the corrected number in place of the typed one.
        QCOMPARE(c->setDiscountText(0, typed), shown);
        QCOMPARE(c->conditions().at(0).discountPercent, storedPercent);
        QCOMPARE(c->conditions().at(0).discountValue, storedValue);
        QCOMPARE(c->conditions().at(0).discountType, percent ? 0 : 1);
        // The other mode's button empties both values and keeps the text on screen.
        c->setDiscountMode(0, !percent);
        // Both values are emptied on a change of mode, because a 20000 meant as an amount must not
        // be read as a percent, nor the other way round.
        QCOMPARE(c->conditions().at(0).discountPercent, std::optional<int>());
        QCOMPARE(c->conditions().at(0).discountValue, std::optional<qint64>());
        QCOMPARE(c->conditions().at(0).discountType, percent ? 1 : 0);
    }

    void pickedGoodsReplaceTheSide()
    {
        open();
        auto c = form(promotionOf(kStored));
        // Two groups for the gift side of a tier that had two products.
        ProductGroup drinks;
        drinks.id = 2;
        drinks.name = QStringLiteral("Trà & Trà sữa");
        ProductGroup cakes;
        cakes.id = 4;
        cakes.name = QStringLiteral("Bánh ngọt");
        ProductResponse picked;
        // The result is marked as one of groups. The products set two lines below must therefore
        // be ignored.
        picked.productType = 0;
        picked.productGroups = {drinks, cakes};
        picked.products = c->tierGetProducts().at(0); // both lists come back; the kind decides
        QSignalSpy goods(c.get(), &VoucherDetailController::goodsChanged);
        c->applyPickedGoods(0, false, picked);
        const PromotionCondition &tier = c->conditions().at(0);
        // The two units the tier had are gone: a pick replaces the whole side and does not add to
        // it. Leaving them would send both products and groups for one gift.
        QVERIFY(tier.getProductProductUnitId.isEmpty());
        QCOMPARE(tier.getProductGroupId, (QList<qint64>{2, 4}));
        QCOMPARE(tier.conditionGetContent, std::optional<QString>(QStringLiteral("Nhóm sản phẩm")));
        QVERIFY(c->tierGetProducts().at(0).isEmpty());
        QCOMPARE(c->goodsText(0, false), QStringLiteral("Trà & Trà sữa, Bánh ngọt"));
        // One signal for the whole change, though ids, lists and text all changed. Views that
        // listen redraw once.
        QCOMPARE(goods.size(), 1);
        // Another kind of result only names the side.
        ProductResponse odd;
        odd.productType = 7;
        c->applyPickedGoods(0, false, odd);
        // Type 7 is neither products nor groups, so the goods of the tier stay as they were. Only
        // the text that names the sort of goods becomes empty.
        QCOMPARE(c->conditions().at(0).getProductGroupId, (QList<qint64>{2, 4}));
        QCOMPARE(c->conditions().at(0).conditionGetContent, std::optional<QString>(QString()));
    }

    void theBuySideRefusesTheOtherRulesGoods()
    {
        open();
        auto c = form();
        c->chooseType(200);
        c->editTier(0, [](PromotionCondition &t) {
            t.discountPercent = 10;
            t.buyQuantity = 1;
            t.getQuantity = 1;
            t.getProductGroupId = {6};
        });
        ProductResponse first;
        first.productType = 1;
        OrderProductMB tea;
        tea.productProductUnitId = 131;
        first.products = {tea};
        c->applyPickedGoods(0, true, first);
        // Accepted because the first rule now has its goods to buy as well. Before
        // applyPickedGoods() that side was still empty.
        QVERIFY(c->addTier());
        ProductResponse second;
        second.productType = 0;
        ProductGroup cakes;
        cakes.id = 4;
        second.productGroups = {cakes};
        c->applyPickedGoods(1, true, second);
        // Rule 2's buy side refuses rule 1's goods to buy, and not its own.
        QCOMPARE(c->excludedProductsFor(1, true).size(), 1);
        // Unit 131 is bought in rule 1, so rule 2 must not offer it again. The refusal covers
        // products and groups separately, and rule 1 holds no groups.
        QCOMPARE(c->excludedProductsFor(1, true).at(0).productProductUnitId, 131);
        QVERIFY(c->excludedGroupsFor(1, true).isEmpty());
        // It works in both directions: the first rule refuses group 4, which was picked later for
        // the second.
        QCOMPARE(c->excludedGroupsFor(0, true).value(0).id, std::optional<qint64>(4));
        QVERIFY(c->excludedProductsFor(0, true).isEmpty());
        // The gift sides refuse nothing.
        QVERIFY(c->excludedProductsFor(1, false).isEmpty());
        QVERIFY(c->excludedGroupsFor(0, false).isEmpty());
    }

    void thePickerOpensAndItsChoiceLands()
    {
        open();
        auto c = form();
        c->chooseType(102);
        c->pickGoods(0, false);
        // The sheet is open with its own controller, registered while it is open.
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        // Looked up by its interface and then cast to the class behind it, because rowsModel(),
        // toggleRow() and confirm() are used on that class.
        auto *picker = qobject_cast<ProductListControllerImp *>(Registry::instance().find<ProductListController>());
        QVERIFY(picker);
        QCOMPARE(picker->productType(), 0);
        // The rows come from the back-end, so they have to be waited for. Ticking a row before
        // that would find nothing to tick.
        QTRY_VERIFY(picker->rowsModel()->rowCount() > 0);
        // A second tap on the field while it is open does nothing.
        c->pickGoods(0, false);
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        picker->toggleRow(3); // "Bánh ngọt"
        picker->confirm();
        // The choice lands in the tier after confirm() has returned, when the sheet has closed,
        // hence the wait.
        QTRY_COMPARE(c->conditions().at(0).getProductGroupId, QList<qint64>{4});
        QCOMPARE(c->goodsText(0, false), QStringLiteral("Bánh ngọt"));
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        // The picker's controller has to leave the registry with its sheet. If it stayed, the next
        // pickGoods() could meet the old one with its old ticks.
        QTRY_VERIFY(!Registry::instance().isRegistered<ProductListController>());
        // Closed any other way: nothing changes.
        c->pickGoods(0, false);
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        // Closes the sheet without confirming. Group 4 from the first round must still be there
        // afterwards, so a dismissed sheet is not taken for an empty choice.
        UiBus::instance().closeTopSheet();
        QTRY_VERIFY(!Registry::instance().isRegistered<ProductListController>());
        QCOMPARE(c->conditions().at(0).getProductGroupId, QList<qint64>{4});
    }

    void datesAndPruning()
    {
        open();
        auto c = form();
        // Chosen days 5 and 25 from 1 March: an end on 20 March drops 25, a start on 10 March 5.
        c->chooseStartDate(QDate(2024, 3, 1));
        QCOMPARE(c->status(), QVariant(1)); // a past start keeps the status
        c->openDayChoice();
        QCOMPARE(c->choicesModel()->rowCount(), 31);
        // The start is on the first of the month, so row 24 is day 25 and row 4 is day 5. They are
        // ticked in falling order and come out as 5 and 25.
        c->toggleChoice(24);
        c->toggleChoice(4);
        c->confirmChoice();
        QCOMPARE(c->days(), (QStringList{"5", "25"}));
        c->setIgnoreDates({QDate(2024, 3, 12), QDate(2024, 3, 2)});
        // The dates are given latest first and kept in rising order.
        QCOMPARE(c->ignoreDayValues(), (QStringList{"2024-03-02", "2024-03-12"}));
        c->chooseEndDate(QDate(2024, 3, 20));
        // Between 1 and 20 March there is no 25th, so that day can no longer apply. Both days to
        // skip, the 2nd and the 12th, still lie in the range and stay.
        QCOMPARE(c->days(), QStringList{"5"});
        QCOMPARE(c->status(), QVariant(0)); // an end before today
        c->chooseStartDate(QDate(2024, 3, 10));
        // From 10 to 20 March there is no 5th either. The date 2 March goes for the same reason,
        // and 12 March stays.
        QVERIFY(c->days().isEmpty());
        QCOMPARE(c->ignoreDayValues(), QStringList{"2024-03-12"});
        // The end sheet's bounds follow the start; a start after the end clears it, an equal one keeps it.
        QCOMPARE(c->endDateMin(), QDate(2024, 3, 10));
        // Ten years after the start is the latest end on offer, so this limit moves along when the
        // start is changed.
        QCOMPARE(c->endDateMax(), QDate(2034, 3, 10));
        c->chooseStartDate(QDate(2024, 3, 20));
        QVERIFY(c->hasEndTime());
        c->chooseStartDate(QDate(2024, 3, 21));
        QVERIFY(!c->hasEndTime());
        QCOMPARE(c->ignoreDateMax(), QDate(2034, 3, 21));
        // An end outside the sheet's range is held to it.
        c->chooseEndDate(QDate(2050, 1, 1));
        // 2050 is past the limit of ten years from 21 March 2024, so the end becomes 21 March
        // 2034. The next call tries the other side: an end in January becomes the start date
        // itself.
        QCOMPARE(c->endTime().date(), QDate(2034, 3, 21));
        c->chooseEndDate(QDate(2024, 1, 1));
        QCOMPARE(c->endTime().date(), QDate(2024, 3, 21));
        // The close icon removes the end and prunes nothing.
        c->setMonths({"3"});
        c->clearEndDate();
        QVERIFY(!c->hasEndTime());
        // March is still chosen after the end is gone. Taking away the end makes the range longer,
        // so no choice can fall out of it.
        QCOMPARE(c->months(), QStringList{"3"});
    }

    void aLaterStartSetsNotActive()
    {
        open();
        auto c = form();
        c->chooseStartDate(StoreTestSession::kNoon.date());
        QCOMPARE(c->status(), QVariant(1));
        c->chooseStartDate(StoreTestSession::kNoon.date().addDays(1));
        // A promotion that starts tomorrow cannot be active today. A start today, two lines above,
        // leaves the status alone.
        QCOMPARE(c->status(), QVariant(0));
        // Only the status choice sets it back.
        c->chooseStartDate(StoreTestSession::kNoon.date());
        // Going back to today does not switch it on again: the form cannot know whether the user
        // wanted it off.
        QCOMPARE(c->status(), QVariant(0));
        c->setStatus(1);
        QCOMPARE(c->status(), QVariant(1));
    }

    void monthsAndWeekdaysSheets()
    {
        open();
        auto c = form();
        c->chooseStartDate(QDate(2024, 1, 10));
        c->chooseEndDate(QDate(2024, 1, 20));
        c->openMonthChoice();
        QCOMPARE(c->choiceTitle(), QStringLiteral("Theo tháng"));
        // From 10 to 20 January there is only one month to choose, so the sheet offers one row and
        // not twelve.
        QCOMPARE(c->choicesModel()->rowCount(), 1);
        QCOMPARE(
            static_cast<MapListModel *>(c->choicesModel())->get(0).value("text").toString(), QStringLiteral("Tháng 1"));
        c->openDayChoice();
        // 10 to 20 January with both ends counted: 20 - 10 + 1 = 11. Row 0 is day 10 here, so a
        // row's number is not simply the day less one.
        QCOMPARE(c->choicesModel()->rowCount(), 11);
        QCOMPARE(
            static_cast<MapListModel *>(c->choicesModel())->get(0).value("text").toString(), QStringLiteral("Ngày 10"));
        // Not confirmed: nothing changes.
        c->toggleChoice(0);
        QVERIFY(c->days().isEmpty());
        // Weekdays: Sunday, then Monday, shows Monday first.
        c->clearEndDate();
        c->openWeekdayChoice();
        QCOMPARE(c->choicesModel()->rowCount(), 7);
        // Row 6 is Sunday and row 0 Monday. labelOfDay() counts from 1 for Monday to 7 for Sunday,
        // so its number is one more than the row.
        c->toggleChoice(6);
        c->toggleChoice(0);
        QCOMPARE(static_cast<MapListModel *>(c->choicesModel())->get(6).value("selected").toBool(), true);
        c->confirmChoice();
        QCOMPARE(c->weekdays(), (QStringList{WeekDays::labelOfDay(1), WeekDays::labelOfDay(7)}));
        // Unticking in a new sheet takes the value out.
        c->openWeekdayChoice();
        c->toggleChoice(0);
        c->confirmChoice();
        // The new sheet opened with both days ticked, so one tap on Monday took it out and Sunday
        // stayed.
        QCOMPARE(c->weekdays(), QStringList{WeekDays::labelOfDay(7)});
    }

    void timeSlotRows()
    {
        open();
        auto c = form();
        QAbstractItemModelTester slotRows(c->timeSlotsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto *rows = static_cast<MapListModel *>(c->timeSlotsModel());
        // 7:05 shows as 07:05; the add button only once both halves are there.
        c->setTimeSlotStart(0, 7, 5);
        QCOMPARE(c->timeSlots(), QStringList{"07:05-"});
        QCOMPARE(rows->get(0).value("showRemove").toBool(), true);
        // A row with only a start may be removed but not followed by another.
        QCOMPARE(rows->get(0).value("showAdd").toBool(), false);
        // An end not after the start cannot be added.
        c->setTimeSlotEnd(0, 7, 5);
        UiBus::instance().clearHistory();
        QVERIFY(!c->addTimeSlot());
        QCOMPARE(snackBars().value(0), (std::pair<QString, QVariant>("Thời gian không hợp lệ", false)));
        // The refused row keeps what was typed, so the user can correct the end, as the next line
        // does.
        QCOMPARE(c->timeSlots(), QStringList{"07:05-07:05"});
        c->setTimeSlotEnd(0, 9, 0);
        QVERIFY(c->addTimeSlot());
        // The second slot is earlier in the day than the first, so the order after adding shows
        // whether the rows are sorted.
        c->setTimeSlotStart(1, 6, 0);
        c->setTimeSlotEnd(1, 6, 30);
        QVERIFY(c->addTimeSlot());
        // Sorted by start, an empty row after them.
        QCOMPARE(c->timeSlots(), (QStringList{"06:00-06:30", "07:05-09:00", "-"}));
        // The unfilled row at the end has nothing to remove. It is the place for the next slot.
        QCOMPARE(rows->get(2).value("showRemove").toBool(), false);
        QCOMPARE(rows->get(0).value("isFirst").toBool(), true);
        // Removing the only row leaves an empty one.
        c->removeTimeSlot(2);
        c->removeTimeSlot(1);
        c->removeTimeSlot(0);
        QCOMPARE(c->timeSlots(), QStringList{"-"});
    }

    void clearingResetsEverything()
    {
        open();
        auto c = form(promotionOf(kStored));
        c->clearData();
        QCOMPARE(c->codeText(), QString());
        QCOMPARE(c->status(), QVariant(1));
        // The start goes back to the present moment and not to the stored 1 May.
        QCOMPARE(c->startTime(), StoreTestSession::kNoon);
        QVERIFY(!c->hasEndTime());
        QCOMPARE(c->promotionTypeCode(), 0);
        QCOMPARE(c->tierCount(), 0);
        QVERIFY(c->birthday() && c->autoApply() && c->fixedQuantity());
        QVERIFY(c->months().isEmpty() && c->days().isEmpty() && c->weekdays().isEmpty());
        QVERIFY(c->ignoreDayValues().isEmpty());
        QCOMPARE(c->timeSlots(), QStringList{"-"});
        // The looked-up goods have to go with the tiers. Left behind, they would belong to tiers
        // of the next promotion entered.
        QVERIFY(c->tierGetProducts().isEmpty() && c->tierGetGroups().isEmpty());
        // The promotion it was made for stays.
        QVERIFY(!c->isCreate());
    }

    void headerMessages()
    {
        open();
        auto c = form();
        // Typing a letter and deleting it again counts as having used the field, and only then
        // does an empty code get its message. The name has not been touched and shows none yet.
        c->setCodeText(QStringLiteral("K"));
        c->setCodeText(QString());
        QCOMPARE(c->codeError(), QStringLiteral("Mã chương trình không được để trống!"));
        QCOMPARE(c->nameError(), QString());
        // A save shows both fields' messages and sends nothing.
        finish(c->saveVoucher());
        // The attempt to save counts as using both fields. The texts under the fields end in an
        // exclamation mark, unlike the snack bar's text for a missing code.
        QCOMPARE(c->nameError(), QStringLiteral("Tên chương trình không được để trống!"));
        QCOMPARE(s->sentTo(VoucherRepository::kCreate), 0);
    }
};

// Supplies main() with an application object, whose event loop the waits above depend on. The
// class with Q_OBJECT is declared in a .cpp file, so the generated .moc file has to be included
// after it, or its meta-object would not be linked.
QTEST_MAIN(TestVoucherDetailCtrl)
#include "tst_voucherdetailctrl.moc"
