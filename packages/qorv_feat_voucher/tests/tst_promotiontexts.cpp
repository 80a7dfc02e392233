// The promotion texts and calendars: the weekday labels byte for byte, the three calendar ranges
// with worked dates, the descriptions of a promotion, the tier discount by its kind, the
// flattening of the tiers' goods and the panel modes of the list.
#include "model/promotiondiffextcondition.h"
#include "util/datetimerange.h"
#include "util/iterablesx.h"
#include "util/voucherstring.h"
#include "util/weekdays.h"
#include "value/vouchermethod.h"

#include "assets.h"

#include <QTest>

using namespace qorv;
using namespace qorv::promotion;

namespace {
// Both times default to midnight, so a day used as an end means its first minute. The range tests
// rely on this to show that the last date still counts. Built without a time zone, so the result
// is in local time.
QDateTime day(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

// Both ends are included and the numbers carry no leading zero: numbers(1, 3) gives "1", "2", "3".
// A from above to would give an empty list.
QStringList numbers(int from, int to)
{
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QString::number(n);
    return out;
}

// The labels as bytes: "Thứ" with u, U+031B, U+0301; "Chủ nhật" precomposed.
const QByteArray kThu = QByteArray("Thu") + "\xCC\x9B" + "\xCC\x81" + " ";
// The two accented vowels are one code point each here (three bytes apiece), unlike the combining
// marks in kThu, so the two constants must not be brought to one spelling.
const QByteArray kChuNhat = QByteArray("Ch\xE1\xBB\xA7 nh\xE1\xBA\xAD"
                                       "t");

// Takes the digit as a character, not a number, because it is appended to the bytes before
// decoding. fromUtf8 does not normalise, so the combining marks survive. '2' is Monday and '7' is
// Saturday; Sunday has no digit and uses kChuNhat.
QString thu(char n)
{
    return QString::fromUtf8(kThu + n);
}

// The values mean different things by type: weekday codes, month numbers, ISO dates or hour spans.
// Nothing is checked here, so a test can pass a code that has no label.
PromotionExtTimeCondition condition(const QString &type, const QStringList &values)
{
    PromotionExtTimeCondition c;
    c.type = type;
    c.values = values;
    return c;
}

// Sets just the unit id, code and name; the text tests read the last two, while the flattening
// test tells goods apart by the id.
OrderProductMB product(qint64 unitId, const QString &code, const QString &name)
{
    OrderProductMB p;
    p.productProductUnitId = unitId;
    p.productCode = code;
    p.productName = name;
    return p;
}

ProductGroup group(qint64 id, const QString &name)
{
    ProductGroup g;
    g.id = id;
    g.name = name;
    return g;
}
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table first, and the
// slot of the same name without the suffix then runs once per row, so the two names must stay
// paired.
class TestPromotionTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before the other slots; if the translations fail to load, Qt Test runs none of them,
    // which avoids a string of misleading text mismatches.
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }

    void weekdayLabelsByteForByte()
    {
        const QList<QByteArray> expected{
            kThu + '2', kThu + '3', kThu + '4', kThu + '5', kThu + '6', kThu + '7', kChuNhat};
        // Checked before the loop: QCOMPARE leaves the function on failure, so at(i) cannot run
        // past a shorter list.
        QCOMPARE(WeekDays::labels().size(), 7);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(WeekDays::labels().at(i).toUtf8(), expected.at(i));
        // The six "Thứ" labels are not the precomposed spelling, which is another text.
        QVERIFY(WeekDays::labels().first() != QString::fromUtf8("Th\xE1\xBB\xA9 2"));
        // The lookup compares the text exactly, with no Unicode normalisation, so a label that
        // looks the same on screen but is precomposed finds no code.
        QCOMPARE(WeekDays::codeOf(QString::fromUtf8("Th\xE1\xBB\xA9 2")), QString());
        // The codes stand in the same Monday-first order as the labels. The extra parentheses keep
        // the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(WeekDays::codes(), (QStringList{"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"}));
    }

    // Walks the lookups between code, label and day number. Unknown input gives an empty string or
    // 0 instead of an error, so callers have to test for that.
    void weekdayLookups()
    {
        QCOMPARE(WeekDays::codeOf(thu('2')), QStringLiteral("MON"));
        QCOMPARE(WeekDays::codeOf(QString::fromUtf8(kChuNhat)), QStringLiteral("SUN"));
        QCOMPARE(WeekDays::labelOf(QStringLiteral("SAT")).toUtf8(), kThu + '7');
        QCOMPARE(WeekDays::labelOf(QStringLiteral("SUN")).toUtf8(), kChuNhat);
        QCOMPARE(WeekDays::labelOf(QStringLiteral("XYZ")), QString());
        // Qt counts Monday as 1 and Sunday as 7, so the digit in a label is one more than Qt's day
        // number: day 1 gives the label with 2.
        QCOMPARE(WeekDays::labelOfDay(QDate(2024, 5, 6).dayOfWeek()), thu('2')); // a Monday
        // 0 is what QDate::dayOfWeek() returns for an invalid date, so such a date ends up with an
        // empty label.
        QCOMPARE(WeekDays::labelOfDay(0), QString());
        QCOMPARE(WeekDays::dayOf(QString::fromUtf8(kChuNhat)), 7);
        QCOMPARE(WeekDays::dayOf(QStringLiteral("Thứ 9")), 0);
    }

    void weekdayRange_data()
    {
        // The column names and types must match the QFETCH calls in weekdayRange() exactly, or the
        // fetch fails at run time.
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QStringList>("labels");
        const QStringList all = WeekDays::labels();
        const QString sun = QString::fromUtf8(kChuNhat);
        // 2024-05-06 is a Monday.
        QTest::newRow("no end") << day(2024, 5, 6) << QDateTime() << all;
        QTest::newRow("Monday to the next Monday") << day(2024, 5, 6) << day(2024, 5, 13) << all;
        // The end, at midnight, is earlier than the start at 10:30, yet the day is still listed:
        // dates decide, not times.
        QTest::newRow("Monday 10:30 to the same Monday")
            << day(2024, 5, 6, 10, 30) << day(2024, 5, 6) << QStringList{thu('2')};
        QTest::newRow("Wednesday to Friday")
            << day(2024, 5, 8) << day(2024, 5, 10) << QStringList{thu('4'), thu('5'), thu('6')};
        QTest::newRow("Friday to Sunday")
            << day(2024, 5, 10) << day(2024, 5, 12) << QStringList{thu('6'), thu('7'), sun};
        // The result follows the week's order, not the calendar's: Sunday the 12th comes first in
        // time, but Monday leads the list.
        QTest::newRow("Sunday to the next Monday")
            << day(2024, 5, 12) << day(2024, 5, 13) << QStringList{thu('2'), sun};
        QTest::newRow("Saturday to the next Tuesday")
            << day(2024, 5, 11) << day(2024, 5, 14) << QStringList{thu('2'), thu('3'), thu('7'), sun};
        // Both ends count, so a difference of six days already covers seven dates, the 7th to the
        // 13th, and thus the whole week.
        QTest::newRow("Tuesday to the next Monday, six days") << day(2024, 5, 7) << day(2024, 5, 13) << all;
        QTest::newRow("a month") << day(2024, 5, 1) << day(2024, 5, 31) << all;
    }

    void weekdayRange()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QStringList, labels);
        QCOMPARE(DateTimeRange::getWeekdayRange(start, end), labels);
    }

    void monthRange_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QStringList>("months");
        QTest::newRow("no end") << day(2024, 1, 20) << QDateTime() << numbers(1, 12);
        // A month counts as soon as one of its dates is touched: 1 March alone brings in "3",
        // though less than two full months have passed.
        QTest::newRow("20 January to 1 March") << day(2024, 1, 20) << day(2024, 3, 1) << QStringList{"1", "2", "3"};
        QTest::newRow("20 January to 25 January") << day(2024, 1, 20) << day(2024, 1, 25) << QStringList{"1"};
        QTest::newRow("15 December to 10 January") << day(2024, 12, 15) << day(2025, 1, 10) << QStringList{"1", "12"};
        // Sorted as numbers, so the new year's months come first and "2" stands before "11";
        // sorting as text would put "11" ahead of "2".
        QTest::newRow("20 November to 3 February")
            << day(2024, 11, 20) << day(2025, 2, 3) << QStringList{"1", "2", "11", "12"};
        QTest::newRow("same date, other hours") << day(2024, 7, 4, 9) << day(2024, 7, 4, 18) << QStringList{"7"};
        // The range touches thirteen calendar months, March 2024 to March 2025, and March is
        // listed once.
        QTest::newRow("a year and more") << day(2024, 3, 10) << day(2025, 3, 9) << numbers(1, 12);
        QTest::newRow("the last day to the first of the next month")
            << day(2024, 1, 31) << day(2024, 2, 1) << QStringList{"1", "2"};
    }

    void monthRange()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QStringList, months);
        QCOMPARE(DateTimeRange::getMonthRange(start, end), months);
    }

    void dayRange_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QStringList>("days");
        QTest::newRow("no end") << day(2024, 1, 25) << QDateTime() << numbers(1, 31);
        QTest::newRow("same date") << day(2024, 1, 25, 8) << day(2024, 1, 25) << QStringList{"25"};
        // The 25th to 31st of January and the 1st to 5th of February are merged and sorted by
        // number, leaving a gap from 6 to 24.
        QTest::newRow("25 January to 5 February")
            << day(2024, 1, 25) << day(2024, 2, 5) << numbers(1, 5) + numbers(25, 31);
        QTest::newRow("15 January to 15 February") << day(2024, 1, 15) << day(2024, 2, 15) << numbers(1, 31);
        // February gives 10 to 28 and March gives 1 to 20, which join up as 1 to 28. March stops
        // before the 29th, so the length of February sets the upper limit; in the leap-year row it
        // is 29.
        QTest::newRow("10 February to 20 March, not a leap year")
            << day(2023, 2, 10) << day(2023, 3, 20) << numbers(1, 28);
        QTest::newRow("10 February to 20 March, a leap year") << day(2024, 2, 10) << day(2024, 3, 20) << numbers(1, 29);
        QTest::newRow("1 February to 31 March") << day(2023, 2, 1) << day(2023, 3, 31) << numbers(1, 31);
        QTest::newRow("3 March to 9 March") << day(2024, 3, 3) << day(2024, 3, 9) << numbers(3, 9);
        // The 30th falls on none of these dates (31 January, 1 to 29 February, 1 March), yet the
        // full list is expected: touching three calendar months is enough for all 31 days.
        QTest::newRow("31 January to 1 March, three months") << day(2024, 1, 31) << day(2024, 3, 1) << numbers(1, 31);
        QTest::newRow("over the new year") << day(2024, 12, 28) << day(2025, 1, 2) << numbers(1, 2) + numbers(28, 31);
    }

    void dayRange()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QStringList, days);
        QCOMPARE(DateTimeRange::getDayRange(start, end), days);
    }

    void fixedRanges()
    {
        QCOMPARE(DateTimeRange::monthRange(), numbers(1, 12));
        QCOMPARE(DateTimeRange::dayRange(), numbers(1, 31));
        // Compares addresses, not contents: both calls must return a reference to the same list,
        // so returning a fresh list by value would break this.
        QCOMPARE(&DateTimeRange::dayRange(), &DateTimeRange::dayRange()); // built once
    }

    // The second column picks the part of the label: true gives the kind, false the group, and an
    // empty optional both, joined as "group - kind". Without a promotion type, the prompt to
    // choose one comes back whatever the flag says.
    void promotionType_data()
    {
        QTest::addColumn<std::optional<PromotionTypeEnum::Value>>("kind");
        QTest::addColumn<std::optional<bool>>("primary");
        QTest::addColumn<QString>("label");
        using K = std::optional<PromotionTypeEnum::Value>;
        using P = std::optional<bool>;
        QTest::newRow("100 whole") << K(PromotionTypeEnum::t100) << P()
                                   << QStringLiteral("Khuyến mại theo đơn hàng - Giảm giá theo tổng tiền");
        QTest::newRow("102 kind") << K(PromotionTypeEnum::t102) << P(true) << QStringLiteral("Tặng hàng hóa");
        QTest::newRow("102 group") << K(PromotionTypeEnum::t102) << P(false)
                                   << QStringLiteral("Khuyến mại theo đơn hàng");
        QTest::newRow("200 kind") << K(PromotionTypeEnum::t200) << P(true)
                                  << QStringLiteral("Mua hàng khuyến mại hàng");
        QTest::newRow("200 group") << K(PromotionTypeEnum::t200) << P(false)
                                   << QStringLiteral("Khuyến mại theo sản phẩm");
        QTest::newRow("none") << K() << P() << QStringLiteral("Chọn hình thức");
        QTest::newRow("none, kind") << K() << P(true) << QStringLiteral("Chọn hình thức");
        QTest::newRow("none, group") << K() << P(false) << QStringLiteral("Chọn hình thức");
        // A type that exists in the enum can still get the prompt, here even with the flag set to
        // true.
        QTest::newRow("300") << K(PromotionTypeEnum::t300) << P(true) << QStringLiteral("Chọn hình thức");
    }

    void promotionType()
    {
        QFETCH(std::optional<PromotionTypeEnum::Value>, kind);
        QFETCH(std::optional<bool>, primary);
        QFETCH(QString, label);
        QCOMPARE(VoucherString::getPromotionType(kind, primary), label);
    }

    // Only 1 and 0 have a text; other numbers and an empty optional give an empty string.
    void statusAndGoodsKind()
    {
        QCOMPARE(VoucherString::getStatusVoucher(1), QStringLiteral("Kích hoạt"));
        QCOMPARE(VoucherString::getStatusVoucher(0), QStringLiteral("Chưa kích hoạt"));
        QCOMPARE(VoucherString::getStatusVoucher(-1), QString());
        QCOMPARE(VoucherString::getStatusVoucher(std::nullopt), QString());
        QCOMPARE(VoucherString::getProductType(1), QStringLiteral("Sản phẩm"));
        QCOMPARE(VoucherString::getProductType(0), QStringLiteral("Nhóm sản phẩm"));
        QCOMPARE(VoucherString::getProductType(2), QString());
        QCOMPARE(VoucherString::getProductType(std::nullopt), QString());
    }

    void goodsTexts()
    {
        const QList<OrderProductMB> products{product(101, QStringLiteral("SP01"), QStringLiteral("Cà phê trứng")),
            product(22, QStringLiteral("SP02"), QStringLiteral("Trà đào"))};
        const QList<ProductGroup> groups{group(2, QStringLiteral("Trà")), group(4, QStringLiteral("Bánh ngọt"))};
        QCOMPARE(VoucherString::getProducts(products), QStringLiteral("SP01 - Cà phê trứng, SP02 - Trà đào"));
        QCOMPARE(VoucherString::getProductGroups(groups), QStringLiteral("Trà, Bánh ngọt"));
        // Products win when both lists are filled: the groups are left out, not appended.
        QCOMPARE(VoucherString::getProductProductGroups(products, groups),
            QStringLiteral("SP01 - Cà phê trứng, SP02 - Trà đào"));
        QCOMPARE(VoucherString::getProductProductGroups({}, groups), QStringLiteral("Trà, Bánh ngọt"));
        // With both lists empty the result is an empty optional, whereas getProducts() on an empty
        // list gives an empty string. Callers must tell the two apart.
        QCOMPARE(VoucherString::getProductProductGroups({}, {}), std::nullopt);
        QCOMPARE(VoucherString::getProducts({}), QString());
    }

    void applyTime()
    {
        // The start's 10:30 does not show, and an invalid end drops the "đến" part altogether.
        QCOMPARE(VoucherString::getApplyTime(day(2024, 3, 5, 10, 30), QDateTime()), QStringLiteral("Từ 05/03/2024"));
        QCOMPARE(VoucherString::getApplyTime(day(2024, 3, 5), day(2024, 4, 1)),
            QStringLiteral("Từ 05/03/2024 đến 01/04/2024"));
        // The optional third argument replaces the default dd/MM/yyyy for both dates.
        QCOMPARE(VoucherString::getApplyTime(day(2024, 3, 5), day(2024, 4, 1), QStringLiteral("yyyy-MM-dd")),
            QStringLiteral("Từ 2024-03-05 đến 2024-04-01"));
    }

    // The whole mixed list goes to each method, which picks out the conditions of its own type;
    // the order of the types in the list does not matter.
    void timeConditionTexts()
    {
        const QList<PromotionExtTimeCondition> conditions{
            condition(PromotionExtTimeCondition::kWeekdays, {"MON", "SUN"}),
            condition(PromotionExtTimeCondition::kMonths, {"1", "12"}),
            condition(PromotionExtTimeCondition::kIgnoreDays, {"2024-02-10", "2024-02-11"}),
            condition(PromotionExtTimeCondition::kTimeSlots, {"08:00-11:00", "14:00-17:00"}),
            condition(PromotionExtTimeCondition::kIgnoreDays, {"2024-04-30"}),
        };
        QCOMPARE(VoucherString::getWeekdaysCondition(conditions).toUtf8(), kThu + "2, " + kChuNhat);
        QCOMPARE(VoucherString::getIgnoreCondition(conditions), QStringLiteral("10/02/2024, 11/02/202430/04/2024"));
        // These values are joined unchanged, unlike weekday codes, which are turned into labels
        // first. A type absent from the list, such as kDays below, gives an empty string.
        QCOMPARE(VoucherString::getExtTimeCondition(conditions, PromotionExtTimeCondition::kTimeSlots),
            QStringLiteral("08:00-11:00, 14:00-17:00"));
        QCOMPARE(VoucherString::getExtTimeCondition(conditions, PromotionExtTimeCondition::kMonths),
            QStringLiteral("1, 12"));
        QCOMPARE(VoucherString::getExtTimeCondition(conditions, PromotionExtTimeCondition::kDays), QString());
        QCOMPARE(VoucherString::getIgnoreCondition({}), QString());

        // Two weekday conditions: nothing; a code without a label shows as it came.
        QCOMPARE(VoucherString::getWeekdaysCondition({condition(PromotionExtTimeCondition::kWeekdays, {"MON"}),
                     condition(PromotionExtTimeCondition::kWeekdays, {"TUE"})}),
            QString());
        QCOMPARE(VoucherString::getWeekdaysCondition({condition(PromotionExtTimeCondition::kWeekdays, {"FRI", "HOL"})})
                     .toUtf8(),
            kThu + "6, HOL");
    }

    void revertDateTime()
    {
        QCOMPARE(VoucherString::revertDateTime(QStringLiteral("2024-02-29")), QStringLiteral("29/02/2024"));
        QCOMPARE(VoucherString::revertDateTime(QString()), QString());
    }

    // discountType decides which field is read: 0 the percent, 1 the amount. The other field may
    // be filled or empty without any effect on the text.
    void tierDiscount_data()
    {
        QTest::addColumn<int>("discountType");
        QTest::addColumn<std::optional<int>>("percent");
        QTest::addColumn<std::optional<qint64>>("amount");
        QTest::addColumn<QString>("text");
        using P = std::optional<int>;
        using A = std::optional<qint64>;
        // A percent tier carries its percent in the value too: shown as the percent all the same.
        QTest::newRow("percent, value repeats it") << 0 << P(15) << A(15) << QStringLiteral("15%");
        QTest::newRow("percent, no value") << 0 << P(10) << A() << QStringLiteral("10%");
        QTest::newRow("amount") << 1 << P(0) << A(20000) << QStringLiteral("20,000 ₫");
        QTest::newRow("amount, percent left") << 1 << P(10) << A(1500000) << QStringLiteral("1,500,000 ₫");
        // No fallback to the other field: the 5000 is not shown for a percent tier whose percent
        // is missing, and the next row holds the same for an amount tier.
        QTest::newRow("percent without one") << 0 << P() << A(5000) << QString();
        QTest::newRow("amount without one") << 1 << P(5) << A() << QString();
    }

    void tierDiscount()
    {
        QFETCH(int, discountType);
        QFETCH(std::optional<int>, percent);
        QFETCH(std::optional<qint64>, amount);
        QFETCH(QString, text);
        // The three discount fields are overwritten below, so whatever fromType() puts in them
        // does not reach the comparison.
        PromotionCondition tier = PromotionCondition::fromType(PromotionTypeEnum::t200);
        tier.discountType = discountType;
        tier.discountPercent = percent;
        tier.discountValue = amount;
        QCOMPARE(VoucherString::getTierDiscount(tier), text);
    }

    // Flattening goes one level deep, keeps the order of the tiers and of the goods in them, and
    // does not remove duplicates: two goods plus one make three, with unit 1 appearing twice.
    void reducedGoods()
    {
        QCOMPARE(reduced(QList<QList<OrderProductMB>>{}).size(), 0);
        const QList<QList<OrderProductMB>> tiers{
            {product(1, "A", "a"), product(2, "B", "b")},
            {product(1, "A", "a")},
        };
        const QList<OrderProductMB> all = reduced(tiers);
        QCOMPARE(all.size(), 3);
        QCOMPARE(all.at(0).productProductUnitId, 1);
        QCOMPARE(all.at(1).productProductUnitId, 2);
        QCOMPARE(all.at(2).productProductUnitId, 1);
        // Empty inner lists add nothing and leave no gap; the int list also shows that the
        // function is not tied to products.
        QCOMPARE(reduced(QList<QList<int>>{{}, {4}, {}}), QList<int>{4});
    }

    void panelModes()
    {
        VoucherResponse v;
        v.id = 7;
        QVERIFY(VoucherMethod{}.isNothingSelected());
        // A default-built mode must equal none(), so a fresh panel state needs no explicit setup.
        QCOMPARE(VoucherMethod{}, VoucherMethod::none());
        QVERIFY(VoucherMethod::create().isCreate() && !VoucherMethod::create().isNothingSelected());
        QVERIFY(VoucherMethod::detail(v).isShowingDetail());
        QVERIFY(VoucherMethod::update(v).isUpdate());
        QCOMPARE(VoucherMethod::update(v).voucher->id, 7);
        // The same voucher in two modes compares unequal, so equality takes in the mode as well as
        // the voucher.
        QVERIFY(VoucherMethod::detail(v) != VoucherMethod::update(v));
    }
};

// Builds a main() with a QCoreApplication, so the tests run without a display. The moc include
// after it is needed because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestPromotionTexts)
#include "tst_promotiontexts.moc"
