// The profit tables' sorting on its own: the phone columns' states (none → desc → asc → desc, one
// column at a time, the product title clearing the sort), the prepared orders a tap swaps in,
// and the wide table's first-tap-ascending rule with its name order by code unit.
#include "profit/profitsort.h"

#include <QTest>

using namespace qorv::report;
using Sort = ProfitSort::Sort;
using Type = ProfitSort::Type;
using Column = ProfitSort::Column;

namespace {
// The brace lists in this file fill the fields by position, and the three figures share one type,
// so swapping two of them still compiles but moves numbers into the wrong column.
struct Line
{
    QString name;
    QJsonValue quantity;
    QJsonValue revenue;
    QJsonValue profit;
};

// The back-end's order: A, b, C, Đ, with numbers that order each column differently.
QList<Line> lines()
{
    // Ascending, quantity runs 2.5, 3, 7, 10; revenue 20000, 75000, 90000, 150000; profit -5000,
    // 0, 30000, 45000. No column holds a duplicate, so the expected orders don't depend on how
    // ties are broken. Quantity also tells numbers from text: compared as text, 10 would come
    // before 2.5.
    return {
        {QStringLiteral("Cà phê"), 3, 90000, 30000},
        {QStringLiteral("bánh mì"), 10, 150000, 0},
        {QStringLiteral("Trà đào"), 2.5, 75000, 45000},
        {QStringLiteral("Đá me"), 7, 20000, -5000},
    };
}

// Comparing names is enough to check an order because the names within a list are distinct, and it
// spares Line an equality operator.
QStringList names(const QList<Line> &l)
{
    QStringList out;
    for (const Line &x : l)
        out << x.name;
    return out;
}

// Position i in the result is the state of header i, the same index that tap() takes.
QList<Sort> states(const PhoneProfitSort<Line> &s)
{
    QList<Sort> out;
    for (const ProfitHeader &h : s.headers())
        out << h.sort;
    return out;
}
} // namespace

// Qt Test runs the private slots; one ending in _data fills the table for the slot of the same
// name. Sorters are local to each test, so no sort carries over.
class TestProfitSort : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theHeadersStartAsTheTableSays()
    {
        PhoneProfitSort<Line> s;
        QCOMPARE(s.headers().size(), 4);
        // The product header starts as Nothing while the figure headers start as Unsorted. The
        // extra parentheses keep the commas of the brace list from splitting the macro's
        // arguments.
        QCOMPARE(states(s), (QList<Sort>{Sort::Nothing, Sort::Unsorted, Sort::Unsorted, Sort::Unsorted}));
        QCOMPARE(s.headers().at(0).titleKey, QStringLiteral("report_product_profit_stats_title_product"));
        QCOMPARE(s.headers().at(1).titleKey, QStringLiteral("report_product_profit_stats_title_quantity"));
        QCOMPARE(s.headers().at(2).titleKey, QStringLiteral("report_product_profit_stats_title_revenue"));
        QCOMPARE(s.headers().at(3).titleKey, QStringLiteral("report_product_profit_stats_title_profit"));
        QCOMPARE(s.headers().at(0).flex, 3);
        QCOMPARE(s.headers().at(1).flex, 2);
        QCOMPARE(s.headers().at(2).flex, 3);
        QCOMPARE(s.headers().at(3).flex, 3);
        QCOMPARE(s.headers().at(0).alignment, Qt::AlignLeft);
        QCOMPARE(s.headers().at(1).alignment, Qt::AlignHCenter);
        QCOMPARE(s.headers().at(3).alignment, Qt::AlignRight);
    }

    // Taps in turn (header index), the states after each and the names shown.
    void phoneTaps_data()
    {
        // phoneTaps() fetches these columns by name, so a name or type changed here must change in
        // its QFETCH too.
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<QList<Sort>>("expected");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("no tap: the back-end's order")
            << QList<int>{} << QList<Sort>{Sort::Nothing, Sort::Unsorted, Sort::Unsorted, Sort::Unsorted}
            << QStringList{"Cà phê", "bánh mì", "Trà đào", "Đá me"};
        QTest::newRow("SL once: largest first")
            << QList<int>{1} << QList<Sort>{Sort::Nothing, Sort::Desc, Sort::Unsorted, Sort::Unsorted}
            << QStringList{"bánh mì", "Đá me", "Cà phê", "Trà đào"};
        QTest::newRow("SL twice: smallest first")
            << QList<int>{1, 1} << QList<Sort>{Sort::Nothing, Sort::Asc, Sort::Unsorted, Sort::Unsorted}
            << QStringList{"Trà đào", "Cà phê", "Đá me", "bánh mì"};
        // The third tap returns to descending, not to Unsorted: repeated taps on one figure column
        // only alternate between two directions.
        QTest::newRow("SL three times: largest first again")
            << QList<int>{1, 1, 1} << QList<Sort>{Sort::Nothing, Sort::Desc, Sort::Unsorted, Sort::Unsorted}
            << QStringList{"bánh mì", "Đá me", "Cà phê", "Trà đào"};
        // Quantity is ascending when revenue is tapped, yet revenue starts descending (150000,
        // 90000, 75000, 20000), so the direction isn't carried from one column to the next.
        QTest::newRow("SL then Doanh thu: revenue descending, SL neutral")
            << QList<int>{1, 1, 2} << QList<Sort>{Sort::Nothing, Sort::Unsorted, Sort::Desc, Sort::Unsorted}
            << QStringList{"bánh mì", "Cà phê", "Trà đào", "Đá me"};
        // Profit is compared with its sign, and zero counts as an ordinary figure: -5000, 0,
        // 30000, 45000.
        QTest::newRow("Lợi nhuận twice: ascending, negative first")
            << QList<int>{3, 3} << QList<Sort>{Sort::Nothing, Sort::Unsorted, Sort::Unsorted, Sort::Asc}
            << QStringList{"Đá me", "bánh mì", "Cà phê", "Trà đào"};
        QTest::newRow("Sản phẩm after profit: back to the back-end's order")
            << QList<int>{3, 0} << QList<Sort>{Sort::Nothing, Sort::Unsorted, Sort::Unsorted, Sort::Unsorted}
            << QStringList{"Cà phê", "bánh mì", "Trà đào", "Đá me"};
        // The last header index is 3, so 7 is out of range. Tapping revenue first shows that such
        // a tap neither reads past the headers nor clears the sort in force.
        QTest::newRow("a tap outside the headers changes nothing")
            << QList<int>{2, 7} << QList<Sort>{Sort::Nothing, Sort::Unsorted, Sort::Desc, Sort::Unsorted}
            << QStringList{"bánh mì", "Cà phê", "Trà đào", "Đá me"};
    }
    void phoneTaps()
    {
        QFETCH(QList<int>, taps);
        QFETCH(QList<Sort>, expected);
        QFETCH(QStringList, shown);
        PhoneProfitSort<Line> s;
        s.setSource(lines());
        // The rows are loaded before the taps, so a tap has to reorder what is already there;
        // aNewAnswerKeepsTheSort() covers rows that arrive after the taps.
        for (int t : taps)
            s.tap(t);
        QCOMPARE(states(s), expected);
        QCOMPARE(names(s.displayed()), shown);
        // The back-end's order is kept aside, whatever is shown.
        QCOMPARE(names(s.source()), (QStringList{"Cà phê", "bánh mì", "Trà đào", "Đá me"}));
    }

    // A new period's lines come in the sort already chosen.
    void aNewAnswerKeepsTheSort()
    {
        PhoneProfitSort<Line> s;
        s.setSource(lines());
        s.tap(2);
        s.tap(2); // revenue ascending
        // Quantity and profit are 1 throughout, so only revenue can yield the expected order: 100,
        // 300, 500 gives Y, Z, X, whereas descending would give X, Z, Y.
        s.setSource(
            {{QStringLiteral("X"), 1, 500, 1}, {QStringLiteral("Y"), 1, 100, 1}, {QStringLiteral("Z"), 1, 300, 1}});
        QCOMPARE(states(s), (QList<Sort>{Sort::Nothing, Sort::Unsorted, Sort::Asc, Sort::Unsorted}));
        QCOMPARE(names(s.displayed()), (QStringList{"Y", "Z", "X"}));
    }

    void anEmptyAnswerShowsNothing()
    {
        PhoneProfitSort<Line> s;
        // Tapping before any source is set checks that a sorter without rows accepts a tap, and
        // that an empty list is then sorted without trouble.
        s.tap(1);
        s.setSource({});
        QVERIFY(s.displayed().isEmpty());
    }

    // The wide header: (current sort, tapped column) → new sort.
    void wideTaps_data()
    {
        QTest::addColumn<Type>("current");
        QTest::addColumn<Column>("column");
        QTest::addColumn<Type>("next");
        // The phone columns begin descending; here the first tap gives ascending.
        QTest::newRow("first tap on revenue: ascending") << Type::None << Column::Revenue << Type::RevenueAsc;
        QTest::newRow("second: descending") << Type::RevenueAsc << Column::Revenue << Type::RevenueDesc;
        QTest::newRow("third: ascending again") << Type::RevenueDesc << Column::Revenue << Type::RevenueAsc;
        // This row starts from an ascending sort and the profit-to-quantity row from a descending
        // one; both must end ascending, so neither copying nor flipping the old direction would
        // pass the two.
        QTest::newRow("another column starts ascending") << Type::RevenueAsc << Column::Product << Type::NameAsc;
        QTest::newRow("name descending") << Type::NameAsc << Column::Product << Type::NameDesc;
        QTest::newRow("quantity after profit desc") << Type::ProfitDesc << Column::Quantity << Type::QuantityAsc;
        QTest::newRow("profit") << Type::None << Column::Profit << Type::ProfitAsc;
    }
    void wideTaps()
    {
        QFETCH(Type, current);
        QFETCH(Column, column);
        QFETCH(Type, next);
        QCOMPARE(ProfitSort::nextWideSort(current, column), next);
        // The expected column is wrapped in std::optional because QCOMPARE needs the same type on
        // both sides.
        QCOMPARE(ProfitSort::columnOf(next), std::optional<Column>(column));
        // RevenueDesc and NameDesc are the descending results in the table; a new row ending in
        // QuantityDesc or ProfitDesc has to be added to this condition.
        QCOMPARE(ProfitSort::isAscending(next), next != Type::RevenueDesc && next != Type::NameDesc);
    }

    void wideOrders_data()
    {
        QTest::addColumn<Type>("type");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("none") << Type::None << QStringList{"Cà phê", "bánh mì", "Trà đào", "Đá me"};
        // Code units: "C" < "T" < "b" < "Đ" (U+0110).
        QTest::newRow("name asc") << Type::NameAsc << QStringList{"Cà phê", "Trà đào", "bánh mì", "Đá me"};
        // The exact reverse of the ascending names. A comparison ignoring case would place "bánh
        // mì" before "Cà phê" and fail both name rows.
        QTest::newRow("name desc") << Type::NameDesc << QStringList{"Đá me", "bánh mì", "Trà đào", "Cà phê"};
        QTest::newRow("quantity asc") << Type::QuantityAsc << QStringList{"Trà đào", "Cà phê", "Đá me", "bánh mì"};
        QTest::newRow("quantity desc") << Type::QuantityDesc << QStringList{"bánh mì", "Đá me", "Cà phê", "Trà đào"};
        QTest::newRow("revenue asc") << Type::RevenueAsc << QStringList{"Đá me", "Trà đào", "Cà phê", "bánh mì"};
        QTest::newRow("revenue desc") << Type::RevenueDesc << QStringList{"bánh mì", "Cà phê", "Trà đào", "Đá me"};
        QTest::newRow("profit asc") << Type::ProfitAsc << QStringList{"Đá me", "bánh mì", "Cà phê", "Trà đào"};
        QTest::newRow("profit desc") << Type::ProfitDesc << QStringList{"Trà đào", "Cà phê", "bánh mì", "Đá me"};
    }
    void wideOrders()
    {
        QFETCH(Type, type);
        QFETCH(QStringList, shown);
        QCOMPARE(names(sortedForWide(lines(), type)), shown);
    }
};

// No window is created here, so a core application without a GUI platform is enough.
QTEST_GUILESS_MAIN(TestProfitSort)
#include "tst_profitsort.moc"
