// The quick-filter helpers, the right-Shift guard's rule and the insets QML passes to fields.
#include "inputs/filterviews.h"
#include "inputs/insets.h"
#include "inputs/rightshiftkey.h"

#include <QTest>

using namespace qorv;

class TestFilterViews : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initDateTime()
    {
        QCOMPARE(FilterViews::initDateTime(QString()), QStringLiteral("--/--/----"));
        QCOMPARE(FilterViews::initDateTime(QStringLiteral("null")), QStringLiteral("--/--/----"));
        QCOMPARE(FilterViews::initDateTime(QStringLiteral("01/02/2024")), QStringLiteral("01/02/2024"));
    }

    void chips()
    {
        QCOMPARE(FilterViews::chipBoxWidth(1280, true), 128.0);
        QCOMPARE(FilterViews::chipBoxWidth(375, false), 75.0);
        // 300 wide, chips of 75: four per run with no gap; the fifth starts a run of its own.
        auto p = FilterViews::chipPositions(5, 75, 32, 300, 8);
        QCOMPARE(p, (QList<QPointF>{{0, 0}, {75, 0}, {150, 0}, {225, 0}, {0, 40}}));
        // 320 wide: 20 of free space, a third of it between each pair.
        p = FilterViews::chipPositions(4, 75, 32, 320);
        QVERIFY(qFuzzyCompare(p.at(1).x(), 75 + 20.0 / 3));
        QCOMPARE(p.at(3).x(), 245.0);
        // A chip wider than the run still gets a run of its own.
        QCOMPARE(FilterViews::chipPositions(2, 400, 32, 300), (QList<QPointF>{{0, 0}, {0, 32}}));
        QVERIFY(FilterViews::chipPositions(0, 75, 32, 300).isEmpty());
    }

    void rightShift()
    {
#if defined(Q_OS_WIN)
        const quint32 right = 0x36, left = 0x2A;
#else
        const quint32 right = 62, left = 50;
#endif
        QVERIFY(RightShiftKey::matches(Qt::Key_Shift, right));
        QVERIFY(!RightShiftKey::matches(Qt::Key_Shift, left));
        QVERIFY(!RightShiftKey::matches(Qt::Key_A, right));
    }

    void insets()
    {
        const QMarginsF fallback(8, 0, 8, 0);
        QCOMPARE(Insets::from(QVariant(), fallback), fallback);
        QCOMPARE(Insets::from(4, fallback), QMarginsF(4, 4, 4, 4));
        QCOMPARE(Insets::from(QVariantMap{{"top", 4}}, fallback), QMarginsF(0, 4, 0, 0));
        QCOMPARE(Insets::from(QVariantMap{{"horizontal", 16}, {"left", 2}}, fallback), QMarginsF(2, 0, 16, 0));
        QCOMPARE(Insets::toMap(QMarginsF(1, 2, 3, 4)).value("bottom").toDouble(), 4.0);
    }
};

QTEST_GUILESS_MAIN(TestFilterViews)
#include "tst_filterviews.moc"
