// Where the drop-down's menu opens: worked numbers for a 400 x 600 window and rows of 48.
#include "inputs/dropdowngeometry.h"
#include "inputs/dropdowngeometrybridge.h"

#include <QTest>

using namespace qorv;

namespace {
QList<double> rows(int n)
{
    return QList<double>(n, DropdownGeometry::kItemHeight);
}
} // namespace

class TestDropdownGeometry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void limits_data()
    {
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("windowHeight");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("menuTop");
        QTest::addColumn<double>("menuHeight");
        QTest::addColumn<double>("scroll");
        // Row 1 centred over the button: 200 - (8 + 48) = 144; 16 + 4 x 48 = 208 high.
        QTest::newRow("opens over the button") << 200.0 << 248.0 << 600.0 << 4 << 1 << 144.0 << 208.0 << 0.0;
        // Near the bottom edge: it would end at 740, past max(600 - 48, 588); it ends at 588.
        QTest::newRow("opens above near the bottom") << 540.0 << 588.0 << 600.0 << 4 << 0 << 380.0 << 208.0 << 0.0;
        // 44 is within 48 of the top: the top becomes min(100, 48).
        QTest::newRow("keeps 48 from the top") << 100.0 << 148.0 << 600.0 << 4 << 1 << 48.0 << 208.0 << 0.0;
        // A button above the window's top: the top becomes the button's top.
        QTest::newRow("button above the top") << -20.0 << 28.0 << 600.0 << 4 << 1 << -20.0 << 208.0 << 0.0;
        // A button past the bottom edge: the bottom limit is the window's height.
        QTest::newRow("button past the bottom") << 580.0 << 628.0 << 600.0 << 4 << 0 << 392.0 << 208.0 << 0.0;
        // 40 rows: 504 high (600 - 96), scrolled by 1448 - (200 - 48) = 1296.
        QTest::newRow("long list") << 200.0 << 248.0 << 600.0 << 40 << 30 << 48.0 << 504.0 << 1296.0;
        QTest::newRow("long list, first row") << 200.0 << 248.0 << 600.0 << 40 << 0 << 48.0 << 504.0 << 0.0;
        QTest::newRow("no rows") << 200.0 << 248.0 << 600.0 << 0 << 0 << 192.0 << 16.0 << 0.0;
    }
    void limits()
    {
        QFETCH(double, top);
        QFETCH(double, bottom);
        QFETCH(double, windowHeight);
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(double, menuTop);
        QFETCH(double, menuHeight);
        QFETCH(double, scroll);
        const auto l = DropdownGeometry::menuLimits(top, bottom, windowHeight, rows(count), index);
        QCOMPARE(l.menuTop, menuTop);
        QCOMPARE(l.menuHeight, menuHeight);
        QCOMPARE(l.scrollOffset, scroll);
    }

    void laidOutRowsMoveTheMenu()
    {
        // A taller row 0 (64) pushes row 1 down: it still lies over the button.
        const auto l = DropdownGeometry::menuLimits(300, 348, 600, {64, 48, 48}, 1);
        QCOMPARE(l.menuTop, 300.0 - (8 + 64));
        QCOMPARE(l.menuHeight, 16.0 + 160);
        // A taller selected row is centred: (80 - 48) / 2 above the button.
        QCOMPARE(DropdownGeometry::menuLimits(300, 348, 600, {48, 80}, 1).menuTop, 300.0 - 56 - 16);
    }

    void width_data()
    {
        QTest::addColumn<QRectF>("button");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QRectF>("menu");
        QTest::newRow("16 before, 24 after") << QRectF(100, 200, 200, 48) << false << QRectF(84, 144, 240, 208);
        QTest::newRow("right to left: 24 before, 16 after")
            << QRectF(100, 200, 200, 48) << true << QRectF(76, 144, 240, 208);
        QTest::newRow("wider than the window") << QRectF(-30, 200, 500, 48) << false << QRectF(0, 144, 400, 208);
        QTest::newRow("held inside the right edge") << QRectF(300, 200, 200, 48) << false << QRectF(160, 144, 240, 208);
        QTest::newRow("held inside the left edge") << QRectF(4, 200, 100, 48) << false << QRectF(0, 144, 140, 208);
    }
    void width()
    {
        QFETCH(QRectF, button);
        QFETCH(bool, rtl);
        QFETCH(QRectF, menu);
        const auto p = DropdownGeometry::place(button, 400, 600, rows(4), 1, rtl);
        QCOMPARE(p.menu, menu);
    }

    void placeWithoutSelection()
    {
        // No selected row: placed as if row 0 were selected.
        QCOMPARE(DropdownGeometry::place(QRectF(100, 200, 200, 48), 400, 600, rows(4), -1).menu.top(), 192.0);
        // A window under 96 high leaves no room: the menu has no height.
        QCOMPARE(DropdownGeometry::place(QRectF(0, 0, 100, 48), 400, 80, rows(4), 0).menu.height(), 0.0);
    }

    void animation()
    {
        const auto [top, bottom] = DropdownGeometry::backgroundStartBand(56, 208);
        QCOMPARE(top, 56.0);
        QCOMPARE(bottom, 104.0);
        const auto [top2, bottom2] = DropdownGeometry::backgroundStartBand(300, 208);
        QCOMPARE(top2, 160.0);
        QCOMPARE(bottom2, 208.0);
        // Row i of n fades in from 0.5 + (i + 1)u for 1.5u, u = 0.5 / (n + 1.5).
        const auto [start, end] = DropdownGeometry::rowFadeInterval(0, 4);
        QVERIFY(qFuzzyCompare(start, 0.5 + 0.5 / 5.5));
        QVERIFY(qFuzzyCompare(end, 0.5 + 2.5 * 0.5 / 5.5));
        QCOMPARE(DropdownGeometry::rowFadeInterval(10, 4).second, 1.0);
    }

    void selection()
    {
        const QVariantList items{QVariantMap{{"value", 1}, {"text", "Một"}}, QVariantMap{{"value", 2}, {"text", "Hai"}},
            QVariantMap{{"value", 2}, {"text", "Hai nữa"}}};
        QCOMPARE(DropdownGeometryBridge::selectedIndex(items, 2), 1); // the first of equal values
        QCOMPARE(DropdownGeometryBridge::selectedIndex(items, 2.0), 1);
        QCOMPARE(DropdownGeometryBridge::selectedIndex(items, 9), -1);
        QCOMPARE(DropdownGeometryBridge::selectedIndex(items, QVariant()), -1);
        QCOMPARE(DropdownGeometryBridge::selectedIndex({}, 1), -1);
        QCOMPARE(
            DropdownGeometryBridge::selectedIndex({QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("b")), 1);
    }
};

QTEST_GUILESS_MAIN(TestDropdownGeometry)
#include "tst_dropdowngeometry.moc"
