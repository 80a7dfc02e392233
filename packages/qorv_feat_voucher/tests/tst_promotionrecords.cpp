// The promotion records on the wire: the tier's seventeen keys and their odd kinds (the percent
// as a decimal text, the discount kind read as a truth value and written as 0 or 1, whole money),
// the promotion's fourteen keys with its dates and store, the time conditions, the options, the
// list query and the goods lookups.
#include "model/productgroup.h"
#include "model/productrequest.h"
#include "model/promotioncondition.h"
#include "model/promotiondiffextcondition.h"
#include "model/promotionexttimecondition.h"
#include "model/promotiontype.h"
#include "model/voucherresponse.h"

#include "platform/clock/clock.h"
#include "platform/record/recordio.h"
#include "testjson.h"

#include <QJsonDocument>
#include <QTest>

using namespace qorv;
using namespace qorv::promotion;

namespace {
// Text that does not parse, or is not an object, gives an empty object and no error. A typing
// mistake in a test's JSON therefore reads like "{}".
QJsonValue value(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// Runs the record reader directly, without a surrounding promotion. On failure the tier is dropped
// and the reader's message is copied out if the caller asked for it.
std::optional<PromotionCondition> readTier(const QByteArray &text, QString *error = nullptr)
{
    rec::ReadContext ctx;
    PromotionCondition tier;
    if (!rec::Kind<PromotionCondition>::read(value(text), tier, ctx)) {
        if (error)
            *error = ctx.error;
        return std::nullopt;
    }
    return tier;
}

// The counterpart of readTier(): the exact bytes the writer produces for one tier, so tests can
// check key order as well as values.
QByteArray tierText(const PromotionCondition &tier)
{
    JsonWriter w;
    rec::Kind<PromotionCondition>::write(w, tier);
    return w.take();
}

/// A clock that stands still, for the "current moment" of an unreadable start.
class StillClock final : public Clock
{
public:
    // promotionDates_data() and promotionDefaults() repeat this moment as their expected start, so
    // the three must change together.
    QDateTime at{QDate(2024, 5, 7), QTime(12, 0)};
    [[nodiscard]] QDateTime now() const override { return at; }
    // The callback is dropped and no timer ever fires; nothing in these tests may wait for one.
    TimerId startTimer(int, bool, QObject *, std::function<void()>) override { return 0; }
    void stopTimer(TimerId) override { }
};

// Passed as the current store, which a promotion takes on when it names none itself.
const qint64 kStore = 101;
} // namespace

// Needed for the optional columns of the test tables, in which an empty optional stands for an
// absent key.
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<int>)

class TestPromotionRecords : public QObject
{
    Q_OBJECT

    StillClock m_clock;

private Q_SLOTS:
    // The global clock points at a member of this test object, so it is unset again in
    // cleanupTestCase() before the object goes away.
    void initTestCase() { Clock::setInstance(&m_clock); }
    void cleanupTestCase() { Clock::setInstance(nullptr); }

    void kindCodes()
    {
        QCOMPARE(promotionTypeCode(PromotionTypeEnum::t300), 300);
        QCOMPARE(promotionTypeCode(PromotionTypeEnum::t100), 100);
        QCOMPARE(promotionTypeCode(PromotionTypeEnum::t102), 102);
        QCOMPARE(promotionTypeCode(PromotionTypeEnum::t200), 200);
        // Walks the kinds the enum itself lists, so a kind added later is checked for a way back
        // from its code without a change here.
        for (PromotionTypeEnum::Value kind : PromotionTypeEnum::values())
            QCOMPARE(promotionTypeOf(promotionTypeCode(kind)), kind);
        // 101 lies between the known codes 100 and 102: a code must match exactly, and an unknown
        // one gives no kind rather than the nearest.
        QCOMPARE(promotionTypeOf(101), std::nullopt);
        QCOMPARE(promotionTypeOf(0), std::nullopt);
        QCOMPARE(promotionTypeOf(std::nullopt), std::nullopt);
    }

    void newTier()
    {
        // The factory sets only the code and the discount kind; the checks below pin the rest as
        // absent, not as zero.
        const PromotionCondition tier = PromotionCondition::fromType(PromotionTypeEnum::t102);
        QCOMPARE(tier.type, 102);
        QCOMPARE(tier.discountType, int(PromotionCondition::ByPercent));
        QVERIFY(!tier.discountPercent && !tier.discountValue && !tier.minValue && !tier.maxValue);
        QVERIFY(!tier.getQuantity && !tier.buyQuantity && !tier.desc);
        QVERIFY(tier.getProductProductUnitId.isEmpty() && tier.buyProductGroupId.isEmpty());
        // Absent values are not written alike: the percent becomes the text '0', the description
        // an empty text, and amounts, limits and quantities become null. The last two keys have no
        // field set here and come out as 0.
        QCOMPARE(tierText(tier),
            J("{'type':102,'desc':'','discountPercent':'0','discountValue':null,'discountType':0,'minValue':null,"
              "'maxValue':null,'buyQuantity':null,'getQuantity':null,'getProductProductUnitId':[],"
              "'getProductGroupId':[],'buyProductProductUnitId':[],'buyProductGroupId':[],"
              "'conditionGetContent':null,'conditionBuyContent':null,'conditionGetType':0,'conditionBuyType':0}"));
    }

    void tierWritten_data()
    {
        QTest::addColumn<std::optional<int>>("percent");
        QTest::addColumn<std::optional<qint64>>("amount");
        QTest::addColumn<QByteArray>("discountKeys"); ///< discountPercent and discountValue as written

        // The value key carries the percent again when no real amount is there. With percent 15,
        // an amount of 0 counts as no amount, so 15 is written in both keys.
        QTest::newRow("percent 15, value 0: the value repeats the percent")
            << std::optional<int>(15) << std::optional<qint64>(0) << J("'discountPercent':'15','discountValue':15");
        QTest::newRow("percent 15, no value")
            << std::optional<int>(15) << std::optional<qint64>() << J("'discountPercent':'15','discountValue':15");
        QTest::newRow("neither") << std::optional<int>() << std::optional<qint64>()
                                 << J("'discountPercent':'0','discountValue':null");
        QTest::newRow("amount 20000 kept, no percent")
            << std::optional<int>() << std::optional<qint64>(20000) << J("'discountPercent':'0','discountValue':20000");
        // A percent of 0 leaves the amount as it is: 0 is written because 0 was set, where the row
        // before last without an amount gave null.
        QTest::newRow("percent 0 and value 0")
            << std::optional<int>(0) << std::optional<qint64>(0) << J("'discountPercent':'0','discountValue':0");
        QTest::newRow("percent 100") << std::optional<int>(100) << std::optional<qint64>()
                                     << J("'discountPercent':'100','discountValue':100");
    }

    void tierWritten()
    {
        QFETCH(std::optional<int>, percent);
        QFETCH(std::optional<qint64>, amount);
        QFETCH(QByteArray, discountKeys);
        PromotionCondition tier = PromotionCondition::fromType(PromotionTypeEnum::t100);
        tier.discountPercent = percent;
        tier.discountValue = amount;
        // The two keys are checked together with their neighbours, so nothing can slip in between.
        // The kind is 0 in every row, also for the amount of 20000: the writer takes it from the
        // field and does not work it out from the amounts.
        QVERIFY2(tierText(tier).contains(J("'desc':'',") + discountKeys + J(",'discountType':0")),
            tierText(tier).constData());
    }

    void tierKeysInOrder()
    {
        PromotionCondition tier = PromotionCondition::fromType(PromotionTypeEnum::t200);
        tier.desc = QStringLiteral("Mua 3 tặng 1");
        // Written as 1, the numeric value of the enum, while the fields for the percent stay unset
        // and give '0'.
        tier.discountType = PromotionCondition::ByAmount;
        tier.discountValue = 5000;
        tier.minValue = 100000;
        tier.maxValue = 500000;
        tier.buyQuantity = 3;
        tier.getQuantity = 1;
        // The ids are deliberately unsorted; the list has to keep its order on the wire.
        tier.getProductProductUnitId = {101, 22};
        tier.buyProductGroupId = {2};
        tier.conditionGetContent = QStringLiteral("Sản phẩm");
        tier.conditionBuyContent = QStringLiteral("Nhóm sản phẩm");
        // The get side holds product units, so conditionGetType is 1. The buy side holds only
        // group 2, so conditionBuyType is 0.
        const QByteArray expected = J("{'type':200,'desc':'Mua 3 tặng 1','discountPercent':'0','discountValue':5000,"
                                      "'discountType':1,'minValue':100000,'maxValue':500000,'buyQuantity':3,"
                                      "'getQuantity':1,'getProductProductUnitId':[101,22],'getProductGroupId':[],"
                                      "'buyProductProductUnitId':[],'buyProductGroupId':[2],"
                                      "'conditionGetContent':'Sản phẩm','conditionBuyContent':'Nhóm sản phẩm',"
                                      "'conditionGetType':1,'conditionBuyType':0}");
        QCOMPARE(tierText(tier), expected);
        // Read back and written again: the same text. The percent written "0" for none reads
        // as 0; the rest is the tier as it was.
        const auto back = readTier(expected);
        QVERIFY(back);
        QCOMPARE(tierText(*back), expected);
        // Writing turns "no percent" into '0', and reading cannot tell the two apart. This is the
        // one difference a round trip leaves, so it is set by hand before the records are compared
        // as a whole.
        PromotionCondition same = tier;
        same.discountPercent = 0;
        QCOMPARE(*back, same);
    }

    void tierDerivedKinds_data()
    {
        QTest::addColumn<QList<qint64>>("getUnits");
        QTest::addColumn<QList<qint64>>("buyUnits");
        QTest::addColumn<int>("getType");
        QTest::addColumn<int>("buyType");
        // The rule behind the three rows: a side is 1 when its list of product units has an entry,
        // otherwise 0. Each side is worked out for itself, as the last row shows with 1 and 0.
        QTest::newRow("product units on both sides") << QList<qint64>{1} << QList<qint64>{2} << 1 << 1;
        QTest::newRow("groups only") << QList<qint64>{} << QList<qint64>{} << 0 << 0;
        QTest::newRow("gift units, bought groups") << QList<qint64>{5, 6} << QList<qint64>{} << 1 << 0;
    }

    void tierDerivedKinds()
    {
        QFETCH(QList<qint64>, getUnits);
        QFETCH(QList<qint64>, buyUnits);
        QFETCH(int, getType);
        QFETCH(int, buyType);
        PromotionCondition tier = PromotionCondition::fromType(PromotionTypeEnum::t200);
        tier.getProductProductUnitId = getUnits;
        tier.buyProductProductUnitId = buyUnits;
        // Gives the get side a group when it has no units, to show that groups do not raise the
        // kind above 0.
        if (getUnits.isEmpty())
            tier.getProductGroupId = {4};
        const QByteArray text = tierText(tier);
        // Both kinds close the record, so matching the end of the text also checks their place.
        QVERIFY(text.endsWith(
            QStringLiteral("\"conditionGetType\":%1,\"conditionBuyType\":%2}").arg(getType).arg(buyType).toUtf8()));
    }

    void tierRead_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("discountType");
        QTest::addColumn<std::optional<int>>("percent");
        QTest::addColumn<std::optional<qint64>>("amount");

        using P = std::optional<int>;
        using A = std::optional<qint64>;
        // As a truth value, true means percent, which is kind 0, and false means amount, which is
        // kind 1. The percent is taken here as a number, though it is written as a text.
        QTest::newRow("true: by percent") << J("{'discountType':true,'discountPercent':10}") << 0 << P(10) << A();
        QTest::newRow("false: by amount") << J("{'discountType':false,'discountValue':20000}") << 1 << P() << A(20000);
        // Numbers run the other way round from truth values: 0 is percent and 1 is amount.
        // Converting the number to a bool before reading it would swap the two kinds.
        QTest::newRow("the 0 written here")
            << J("{'discountType':0,'discountPercent':'15','discountValue':15}") << 0 << P(15) << A(15);
        QTest::newRow("the 1 written here")
            << J("{'discountType':1,'discountPercent':'0','discountValue':20000}") << 1 << P(0) << A(20000);
        // From here on the kind is missing and is worked out from the two values. An amount of 0
        // says nothing is taken off in money, so the tier counts as percent.
        QTest::newRow("absent, value 0") << J("{'discountValue':0}") << 0 << P() << A(0);
        // An amount without any percent to compare it with is taken as money.
        QTest::newRow("absent, value 5000") << J("{'discountValue':5000}") << 1 << P() << A(5000);
        // With neither value the result is by amount, which differs from a tier made by
        // fromType(), where percent is preset.
        QTest::newRow("absent, no value") << J("{}") << 1 << P() << A();
        // Cut, not rounded: 15000.7 gives 15000 and not 15001.
        QTest::newRow("absent, value fraction cut") << J("{'discountValue':15000.7}") << 1 << P() << A(15000);
        // A percent tier as it was written, its kind lost on the way: still a percent, never an
        // amount of 15 money units.
        QTest::newRow("absent, value repeats the percent")
            << J("{'discountPercent':'15','discountValue':15}") << 0 << P(15) << A(15);
        // The amount may be missing altogether; a percent of 5 alone is enough for kind 0.
        QTest::newRow("absent, percent without value") << J("{'discountPercent':5}") << 0 << P(5) << A();
        // The '0' is what the writer puts for no percent. It differs from 20000, so it does not
        // make this a percent tier.
        QTest::newRow("absent, percent 0 text with amount")
            << J("{'discountPercent':'0','discountValue':20000}") << 1 << P(0) << A(20000);
        // A percent above zero does not decide by itself: 10 and 20000 differ, so the value is no
        // repeat of the percent and the tier is by amount. The percent of 10 is still kept in the
        // record.
        QTest::newRow("absent, percent and another amount")
            << J("{'discountPercent':10,'discountValue':20000}") << 1 << P(10) << A(20000);
    }

    void tierRead()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, discountType);
        QFETCH(std::optional<int>, percent);
        QFETCH(std::optional<qint64>, amount);
        QString error;
        const auto tier = readTier(json, &error);
        // The reader's own message is shown when a row that should be accepted is refused.
        QVERIFY2(tier, qPrintable(error));
        QCOMPARE(tier->discountType, discountType);
        // isPercent() has to follow the kind and not the presence of a percent: the last row holds
        // 10 percent and is still by amount.
        QCOMPARE(tier->isPercent(), discountType == 0);
        QCOMPARE(tier->discountPercent, percent);
        QCOMPARE(tier->discountValue, amount);
    }

    void tierMoneyCut()
    {
        // Money may arrive with a fraction and loses it, quantities arrive whole, and an explicit
        // null reads the same as a missing key.
        const auto tier = readTier(J("{'minValue':150000.7,'maxValue':300000,'getQuantity':2,'buyQuantity':null}"));
        QVERIFY(tier);
        QCOMPARE(tier->minValue, 150000);
        QCOMPARE(tier->maxValue, 300000);
        QCOMPARE(tier->getQuantity, 2);
        QCOMPARE(tier->buyQuantity, std::nullopt);
        // The cut is for good: the amount goes back as 150000, without a decimal part.
        QVERIFY(tierText(*tier).contains("\"minValue\":150000,\"maxValue\":300000,"));
    }

    void tierRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("key");
        // A percent may come as a text, but the text has to be a number; it is not read as 0.
        QTest::newRow("a percent text that is no number") << J("{'discountPercent':'abc'}") << "discountPercent";
        // Refused rather than cut to 12, in contrast to money, where a fraction is dropped.
        QTest::newRow("a percent with a fraction") << J("{'discountPercent':12.5}") << "discountPercent";
        QTest::newRow("a kind that is a text") << J("{'discountType':'percent'}") << "discountType";
        // Of the numbers only 0 and 1 are kinds; 2 is not treated as "true".
        QTest::newRow("a kind of 2") << J("{'discountType':2}") << "discountType";
        QTest::newRow("money as a text") << J("{'minValue':'100000'}") << "minValue";
        // The writer works this key out afresh, yet the reader still checks its type when it is
        // present.
        QTest::newRow("a derived kind that is a text") << J("{'conditionGetType':'1'}") << "conditionGetType";
        // One wrong entry refuses the list and with it the tier; the good 1 is not kept on its
        // own.
        QTest::newRow("an id list with a text") << J("{'getProductGroupId':[1,'2']}") << "getProductGroupId";
        QTest::newRow("a quantity with a fraction") << J("{'getQuantity':1.5}") << "getQuantity";
    }

    void tierRefused()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, key);
        QString error;
        QVERIFY(!readTier(json, &error));
        // The message has to name the key at fault, which is what makes a refused answer
        // traceable.
        QVERIFY2(error.contains(key), qPrintable(error));
    }

    void timeConditionRoundTrip()
    {
        PromotionExtTimeCondition timeSlots;
        timeSlots.type = PromotionExtTimeCondition::kTimeSlots;
        timeSlots.values = {QStringLiteral("08:00-11:00"), QStringLiteral("14:00-17:30")};
        // Fields that were never set are written as null and not left out, so all five keys are
        // there each time.
        QCOMPARE(rec::toJsonText(timeSlots),
            J("{'type':'time_slots','values':['08:00-11:00','14:00-17:30'],'birthday':null,'priority':null,"
              "'desc':null}"));
        const QByteArray days = J("{'type':'days','values':['1','15'],'birthday':true,'priority':3,'desc':'x'}");
        const auto read = rec::fromJsonText<PromotionExtTimeCondition>(days);
        QVERIFY(read);
        QCOMPARE(read->birthday, true);
        // The priority is held as a plain JSON value, hence the comparison with a QJsonValue and
        // not with a number.
        QCOMPARE(read->priority, QJsonValue(3));
        // With every field filled, reading and writing must give back the same bytes, the order of
        // the keys included.
        QCOMPARE(rec::toJsonText(*read), days);
        const auto empty = rec::fromJsonText<PromotionExtTimeCondition>("{}");
        QVERIFY(empty && empty->values.isEmpty() && !empty->type && !empty->birthday);
        QString error;
        // A list of texts is strict about its entries: a number is not converted, and below a null
        // is not skipped or read as an empty text.
        QVERIFY(!rec::fromJsonText<PromotionExtTimeCondition>(J("{'values':['MON',2]}"), &error));
        QVERIFY(error.contains(QStringLiteral("values")));
        QVERIFY(!rec::fromJsonText<PromotionExtTimeCondition>(J("{'values':['MON',null]}")));
    }

    void optionsRoundTrip()
    {
        // Filled by position: autoApplyVoucher comes first and isFixedQuantity second. Swapping
        // the two members would compile and change the meaning, which the next check would catch.
        PromotionDiffExtCondition options{true, false};
        QCOMPARE(rec::toJsonText(options), J("{'autoApplyVoucher':true,'isFixedQuantity':false}"));
        // Unset stays null and does not become false, so each option has three states on the wire.
        QCOMPARE(rec::toJsonText(PromotionDiffExtCondition{}), J("{'autoApplyVoucher':null,'isFixedQuantity':null}"));
        const auto read = rec::fromJsonText<PromotionDiffExtCondition>(J("{'isFixedQuantity':true}"));
        QVERIFY(read);
        QCOMPARE(read->autoApplyVoucher, std::nullopt);
        QCOMPARE(read->isFixedQuantity, true);
    }

    void promotionWritten()
    {
        VoucherResponse v;
        v.code = QStringLiteral("KM20");
        v.name = QStringLiteral("Giảm giá cuối tuần");
        // The time of day is set on purpose: only the date is written, so 10:15 is lost and the
        // start reads back as midnight.
        v.startTime = QDateTime(QDate(2024, 3, 5), QTime(10, 15));
        v.status = 1;
        v.type = 100;
        PromotionCondition tier = PromotionCondition::fromType(PromotionTypeEnum::t100);
        tier.minValue = 0;
        tier.maxValue = 100000;
        // Appears twice in the expected text, as '10' in discountPercent and as 10 in
        // discountValue, by the rule tierWritten() checks.
        tier.discountPercent = 10;
        v.conditions = {tier};
        PromotionExtTimeCondition days;
        days.type = PromotionExtTimeCondition::kDays;
        days.birthday = true;
        v.extTimeConditions = {days};
        v.differentExtConditions = PromotionDiffExtCondition{true, true};
        const QByteArray expected
            = J("{'id':null,'code':'KM20','name':'Giảm giá cuối tuần','startTime':'2024-03-05','endTime':null,"
                "'applyType':'','status':1,'type':100,'voucherValue':null,'conditions':[{'type':100,'desc':'',"
                "'discountPercent':'10','discountValue':10,'discountType':0,'minValue':0,'maxValue':100000,"
                "'buyQuantity':null,'getQuantity':null,'getProductProductUnitId':[],'getProductGroupId':[],"
                "'buyProductProductUnitId':[],'buyProductGroupId':[],'conditionGetContent':null,"
                "'conditionBuyContent':null,'conditionGetType':0,'conditionBuyType':0}],'historyUsage':null,"
                "'extTimeConditions':[{'type':'days','values':[],'birthday':true,'priority':null,'desc':null}],"
                "'differentExtConditions':{'autoApplyVoucher':true,'isFixedQuantity':true},'comId':101}");
        // The promotion has no store of its own here, so the 101 passed in is written as comId.
        QCOMPARE(v.toJsonText(kStore), expected);

        // Read back: the same promotion, its start now the date alone.
        const auto back = VoucherResponse::fromJson(value(expected), 999);
        QVERIFY(back);
        // The first loss of a round trip is also the last: the text written from this midnight
        // start equals the text it was read from.
        QCOMPARE(back->startTime, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
        QCOMPARE(back->comId, 101);
        QCOMPARE(back->conditions.size(), 1);
        QVERIFY(back->conditions.first().isPercent());
        QCOMPARE(back->conditions.first().discountPercent, 10);
        QCOMPARE(back->toJsonText(999), expected);
    }

    void promotionDates_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end"); ///< invalid: none
        QTest::addColumn<QByteArray>("written");

        // The same moment as StillClock::at; a start that is missing or unreadable is expected to
        // become exactly this.
        const QDateTime now(QDate(2024, 5, 7), QTime(12, 0));
        // The times are kept in the record after reading, down to the seconds of 23:59:59, and are
        // dropped only on writing.
        QTest::newRow("date-times with a blank")
            << J("{'startTime':'2024-03-05 10:15:00','endTime':'2024-03-31 23:59:59'}")
            << QDateTime(QDate(2024, 3, 5), QTime(10, 15)) << QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59))
            << J("'startTime':'2024-03-05','endTime':'2024-03-31'");
        QTest::newRow("ISO date-time with T")
            << J("{'startTime':'2024-03-05T10:15:00','endTime':'2024-04-01'}")
            << QDateTime(QDate(2024, 3, 5), QTime(10, 15)) << QDateTime(QDate(2024, 4, 1), QTime(0, 0))
            << J("'startTime':'2024-03-05','endTime':'2024-04-01'");
        QTest::newRow("dates alone") << J("{'startTime':'2024-12-20','endTime':'2025-02-03'}")
                                     << QDateTime(QDate(2024, 12, 20), QTime(0, 0))
                                     << QDateTime(QDate(2025, 2, 3), QTime(0, 0))
                                     << J("'startTime':'2024-12-20','endTime':'2025-02-03'");
        // A start is always filled in, with the clock's moment if need be, while a missing end
        // stays an invalid date and is written as null.
        QTest::newRow("no dates: now and no end")
            << J("{}") << now << QDateTime() << J("'startTime':'2024-05-07','endTime':null");
        // A start in another date form is not an error: it falls back to the current moment, and
        // an empty end counts as none. A start of the wrong JSON type is refused instead, see
        // promotionRefused_data().
        QTest::newRow("unreadable start, empty end") << J("{'startTime':'05/03/2024','endTime':''}") << now
                                                     << QDateTime() << J("'startTime':'2024-05-07','endTime':null");
        // A bad end does not touch the good start beside it.
        QTest::newRow("unreadable end") << J("{'startTime':'2024-03-05','endTime':'mai'}")
                                        << QDateTime(QDate(2024, 3, 5), QTime(0, 0)) << QDateTime()
                                        << J("'startTime':'2024-03-05','endTime':null");
    }

    void promotionDates()
    {
        QFETCH(QByteArray, json);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QByteArray, written);
        const auto v = VoucherResponse::fromJson(value(json), kStore);
        QVERIFY(v);
        QCOMPARE(v->startTime, start);
        // Validity is compared first, since an invalid date is the table's way of saying "no end";
        // the dates are compared only when there is one.
        QCOMPARE(v->endTime.isValid(), end.isValid());
        if (end.isValid())
            QCOMPARE(v->endTime, end);
        // The pair is matched as one piece, which also pins endTime right behind startTime.
        QVERIFY2(v->toJsonText(kStore).contains(written), v->toJsonText(kStore).constData());
    }

    void promotionDefaults()
    {
        const auto v = VoucherResponse::fromJson(value("{}"), kStore);
        QVERIFY(v);
        QCOMPARE(v->id, std::nullopt);
        // A missing name is an empty text, while a missing code is written as null below.
        QCOMPARE(v->name, QString());
        QCOMPARE(v->comId, kStore); // the current store stands in
        QVERIFY(v->conditions.isEmpty() && v->extTimeConditions.isEmpty());
        // No history is kept apart from an empty one: it is written as null, where the two
        // condition lists are written as [].
        QCOMPARE(v->historyUsage, std::nullopt);
        QCOMPARE(v->differentExtConditions, std::nullopt);
        QCOMPARE(v->promotionType(), std::nullopt);
        QCOMPARE(v->toJsonText(kStore),
            J("{'id':null,'code':null,'name':'','startTime':'2024-05-07','endTime':null,'applyType':'','status':null,"
              "'type':null,'voucherValue':null,'conditions':[],'historyUsage':null,'extTimeConditions':[],"
              "'differentExtConditions':null,'comId':101}"));
        // Another store's promotion keeps its store.
        const auto other = VoucherResponse::fromJson(value(J("{'comId':102}")), kStore);
        QVERIFY(other);
        QCOMPARE(other->comId, 102);
        QVERIFY(other->toJsonText(kStore).endsWith(",\"comId\":102}"));
    }

    void promotionCarriesBackEndValues()
    {
        const QByteArray json = J("{'id':57,'applyType':'CARD','voucherValue':{'a':1},'type':200,'historyUsage':["
                                  "{'companyName':'Cà phê','customerName':'An','billCode':'HD01','voucherValue':5000,"
                                  "'createTime':'2024-05-01','voucherId':57,'billValue':120000}]}");
        const auto v = VoucherResponse::fromJson(value(json), kStore);
        QVERIFY(v);
        QCOMPARE(v->id, 57);
        QCOMPARE(v->applyType, QStringLiteral("CARD"));
        // voucherValue is carried as the JSON it arrived as, an object included, and goes back
        // unchanged.
        QCOMPARE(v->voucherValue, QJsonValue(QJsonObject{{"a", 1}}));
        // type holds the number 200; promotionType() turns it into the enum when asked.
        QCOMPARE(v->promotionType(), PromotionTypeEnum::t200);
        QVERIFY(v->historyUsage && v->historyUsage->size() == 1);
        QCOMPARE(v->historyUsage->first().billCode, QStringLiteral("HD01"));
        const QByteArray text = v->toJsonText(kStore);
        QVERIFY(text.contains(J("'applyType':'CARD'")));
        QVERIFY(text.contains(J("'voucherValue':{'a':1}")));
        // Amounts in the usage history are written with a decimal part, 5000 as 5000.0, unlike the
        // whole money of the tiers.
        QVERIFY(
            text.contains(J("'historyUsage':[{'companyName':'Cà phê','customerName':'An','billCode':'HD01',"
                            "'voucherValue':5000.0,'createTime':'2024-05-01','voucherId':57,'billValue':120000.0}]")));
    }

    void promotionRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("key");
        QTest::newRow("an id as a text") << J("{'id':'57'}") << "id";
        // Text that is no date falls back to now, but a number is the wrong type and refuses the
        // whole promotion, even though 20240305 looks like a date.
        QTest::newRow("a start that is a number") << J("{'startTime':20240305}") << "startTime";
        QTest::newRow("a status as a text") << J("{'status':'1'}") << "status";
        // A fault inside one tier refuses the whole promotion, and the message names the inner
        // key, not just "conditions".
        QTest::newRow("a bad tier") << J("{'conditions':[{'discountType':'x'}]}") << "discountType";
        QTest::newRow("a time value that is a number")
            << J("{'extTimeConditions':[{'type':'months','values':[1]}]}") << "values";
    }

    void promotionRefused()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, key);
        QString error;
        QVERIFY(!VoucherResponse::fromJson(value(json), kStore, &error));
        QVERIFY2(error.contains(key), qPrintable(error));
    }

    void birthday_data()
    {
        QTest::addColumn<QByteArray>("conditions");
        QTest::addColumn<bool>("birthday");
        // The flag counts only when there is exactly one condition of the type days and that one
        // says true.
        QTest::newRow("one days condition with the flag") << J("[{'type':'days','values':[],'birthday':true}]") << true;
        QTest::newRow("its flag false") << J("[{'type':'days','birthday':false}]") << false;
        QTest::newRow("its flag absent") << J("[{'type':'days','values':['1']}]") << false;
        // The flag is true here, but on a months condition, where it is not looked at.
        QTest::newRow("no days condition") << J("[{'type':'months','values':['1'],'birthday':true}]") << false;
        // Two conditions of the type days give false even though both carry the flag: with more
        // than one, none is picked.
        QTest::newRow("two days conditions")
            << J("[{'type':'days','birthday':true},{'type':'days','birthday':true}]") << false;
        QTest::newRow("none at all") << QByteArray("[]") << false;
    }

    void birthday()
    {
        QFETCH(QByteArray, conditions);
        QFETCH(bool, birthday);
        // The list is wrapped in an otherwise empty promotion, because value() gives an empty
        // object for a bare array.
        const auto v = VoucherResponse::fromJson(value("{\"extTimeConditions\":" + conditions + "}"), kStore);
        QVERIFY(v);
        QCOMPARE(v->birthday(), birthday);
    }

    void productRequestWritten()
    {
        ProductRequest r;
        // The defaults ask for the first page of 20. The store is 0 until the caller sets it, for
        // the request does not look up the current store itself.
        QCOMPARE(rec::toJsonText(r),
            J("{'ids':[],'groupIds':[],'page':0,'size':20,'keyword':'','isDefault':false,'comId':0}"));
        // The repeated 3 has to survive: the ids are sent as given, neither merged nor sorted.
        r.ids = {3, 3, 9};
        r.keyword = QStringLiteral("trà");
        r.comId = kStore;
        QCOMPARE(rec::toJsonText(r),
            J("{'ids':[3,3,9],'groupIds':[],'page':0,'size':20,'keyword':'trà','isDefault':false,'comId':101}"));
    }

    void productGroupRoundTrip()
    {
        const QByteArray json = J("{'id':2,'comId':101,'name':'Trà','description':null,'productCount':4,"
                                  "'createTime':'2024-01-02 08:30:00','updateTime':'oops','productIds':[21,22]}");
        // Both date keys are read leniently: the form with a blank is accepted, and 'oops' gives
        // an invalid date instead of refusing the group.
        const auto g = rec::fromJsonText<ProductGroup>(json);
        QVERIFY(g);
        QCOMPARE(g->id, 2);
        QCOMPARE(g->name, QStringLiteral("Trà"));
        QCOMPARE(g->description, std::nullopt);
        QCOMPARE(g->createTime, QDateTime(QDate(2024, 1, 2), QTime(8, 30)));
        QVERIFY(!g->updateTime.isValid());
        QCOMPARE(g->productIds, (QList<qint64>{21, 22}));
        // Dates here keep their time and are written in the ISO form with T and milliseconds, so
        // '2024-01-02 08:30:00' comes back changed in form; the unreadable date becomes null.
        QCOMPARE(rec::toJsonText(*g),
            J("{'id':2,'comId':101,'name':'Trà','description':null,'productCount':4,"
              "'createTime':'2024-01-02T08:30:00.000','updateTime':null,'productIds':[21,22]}"));
        // No key is required: a group without an id or a name is still accepted, so callers have
        // to check the id themselves.
        const auto bare = rec::fromJsonText<ProductGroup>("{}");
        QVERIFY(bare && bare->name.isEmpty() && bare->productIds.isEmpty() && !bare->id);
    }
};

// Needs no window system: the records are checked with a core application alone.
QTEST_GUILESS_MAIN(TestPromotionRecords)
#include "tst_promotionrecords.moc"
