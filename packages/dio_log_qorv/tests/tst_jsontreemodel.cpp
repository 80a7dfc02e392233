// The collapsible JSON tree of the log pages: lines, node numbering, the flags that belong to
// numbers, expand-all, and what a long press copies.
#include "testjson.h"
#include "json/jsontreemodel.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QTest>

using namespace qorv;

namespace {
// Text that does not parse makes a null document, whose toVariant() is an invalid QVariant, so a
// typo in a test's JSON shows up as a wrong tree and not as a parse error.
QVariant json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).toVariant();
}
// {"items":[1,[1,2],{"a":true}],"meta":{"x":null},"name":"Tea","price":20000}
QVariant sample()
{
    // The object becomes a QVariantMap, which sorts by key: the tests expect items, meta, name,
    // price although the text starts with name.
    return json(J("{'name':'Tea','price':20000,'items':[1,[1,2],{'a':true}],'meta':{'x':null}}"));
}
} // namespace

class TestJsonTreeModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void collapsedByDefault()
    {
        JsonTreeModel m;
        // Attached before setValue(), so the tester also follows the change from the empty model
        // to the filled one and fails the test on inconsistent model signals.
        QAbstractItemModelTester tester(&m);
        m.setValue(sample());
        QCOMPARE(m.texts(),
            (QStringList{QStringLiteral("{"), QStringLiteral("  items:[...]"), QStringLiteral("  meta:{...}"),
                QStringLiteral("  name:\"Tea\","), QStringLiteral("  price:20000,"), QStringLiteral("},")}));
        // Numbers go to the lines that open an object or array, counted from the top: the root is
        // 1, items 2, meta 3. What sits inside the collapsed items takes no number yet.
        QCOMPARE(m.lines().at(0).node, 1);
        QCOMPARE(m.lines().at(1).node, 2);
        QCOMPARE(m.lines().at(2).node, 3);
        // The root stays expanded whatever is tapped.
        m.toggle(1);
        QCOMPARE(m.count(), 6);
    }

    // Expanded flags belong to numbers and not to values. Tapping 3 opens meta; tapping 2 then
    // opens items, whose element object now takes number 3 and finds the flag set, while meta
    // moves to 4 and shows collapsed. The inner [1, 2] stays on one line and takes no number, or
    // meta would be 5.
    void expandingRenumbersWhatFollows()
    {
        JsonTreeModel m;
        m.setValue(sample());
        m.toggle(3); // "meta" is node 3 while "items" is collapsed
        QCOMPARE(m.texts().at(2), QStringLiteral("  meta:{"));
        m.toggle(2); // "items": its element object becomes node 3, "meta" node 4
        QCOMPARE(m.texts(),
            (QStringList{QStringLiteral("{"), QStringLiteral("  items:["), QStringLiteral("    :1,"),
                QStringLiteral("    :[1, 2],"), QStringLiteral("    {"), QStringLiteral("      a:true,"),
                QStringLiteral("    },"), QStringLiteral("  ]"), QStringLiteral("  meta:{...}"),
                QStringLiteral("  name:\"Tea\","), QStringLiteral("  price:20000,"), QStringLiteral("},")}));
    }

    void expandAllSetsEveryFlag()
    {
        JsonTreeModel m;
        m.setValue(sample());
        m.setExpandAll(true);
        // Two root braces, seven lines for items, three for meta and one each for name and price
        // make 14.
        QCOMPARE(m.count(), 14);
        QVERIFY(m.texts().contains(QStringLiteral("    x:null,")));
        // The first tap on an expanded node collapses it.
        m.toggle(2);
        QCOMPARE(m.texts().at(1), QStringLiteral("  items:[...]"));
        // Off and on again expands every node, those collapsed by taps too.
        m.setExpandAll(false);
        QCOMPARE(m.count(), 6);
        m.setExpandAll(true);
        QCOMPARE(m.count(), 14);
    }

    void longPressCopies_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("copyable");
        QTest::addColumn<QString>("copied");
        QTest::newRow("a number") << QStringLiteral("  price:20000,") << true << QStringLiteral("20000");
        QTest::newRow("a text, without quotes") << QStringLiteral("  name:\"Tea\",") << true << QStringLiteral("Tea");
        QTest::newRow("true") << QStringLiteral("      a:true,") << true << QStringLiteral("true");
        QTest::newRow("null") << QStringLiteral("    x:null,") << true << QStringLiteral("null");
        // An array header copies its whole array as one line of plain text, with no quotes around
        // the keys.
        QTest::newRow("an array header") << QStringLiteral("  items:[") << true
                                         << QStringLiteral("[1, [1, 2], {a: true}]");
        QTest::newRow("an element without key") << QStringLiteral("    :1,") << false << QString();
        QTest::newRow("an object header") << QStringLiteral("  meta:{") << false << QString();
    }
    void longPressCopies()
    {
        QFETCH(QString, line);
        QFETCH(bool, copyable);
        QFETCH(QString, copied);
        JsonTreeModel m;
        m.setValue(sample());
        m.setExpandAll(true);
        // Rows are found by their full text, indentation and trailing comma included. indexOf()
        // gives -1 for a line that is not there, and the check must come before at(row), which
        // needs a valid index.
        const int row = int(m.texts().indexOf(line));
        QVERIFY2(row >= 0, qPrintable(line));
        QCOMPARE(m.lines().at(row).copyable, copyable);
        QCOMPARE(m.copyTextAt(row), copied);
    }

    void otherValues_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("lines");
        // An object in a list shows neither key nor colon, whereas scalars and inner lists get a
        // colon. The list's closing bracket has no comma, unlike the closing brace of a map.
        QTest::newRow("a list") << json(J("[{'id':1},[2,3],'abc',2.5]"))
                                << QStringList{QStringLiteral("["), QStringLiteral("  {...}"),
                                       QStringLiteral("  :[2, 3],"), QStringLiteral("  :\"abc\","),
                                       QStringLiteral("  :2.5,"), QStringLiteral("]")};
        QTest::newRow("a text") << QVariant(QStringLiteral("no response"))
                                << QStringList{QStringLiteral("\"no response\"")};
        QTest::newRow("none") << QVariant() << QStringList{QStringLiteral("null")};
        // A root map without members still takes two lines, one for each brace.
        QTest::newRow("an empty map") << QVariant(QVariantMap())
                                      << QStringList{QStringLiteral("{"), QStringLiteral("},")};
    }
    void otherValues()
    {
        QFETCH(QVariant, value);
        QFETCH(QStringList, lines);
        JsonTreeModel m;
        m.setValue(value);
        QCOMPARE(m.texts(), lines);
    }
};

QTEST_GUILESS_MAIN(TestJsonTreeModel)
#include "tst_jsontreemodel.moc"
