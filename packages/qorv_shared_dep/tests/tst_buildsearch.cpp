// The search field's timing on the process clock: one search a second after the last key while
// online, one per key offline; the clear button follows the debounced step; clearing searches at
// once.
#include "assets.h"
#include "platform/clock/clock.h"
#include "qmlwarningguard.h"
#include "utils/debouncer.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// Links the static QML plugins into the test, so that the import of Qorv.Shared in open() can be
// resolved.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)

using namespace qorv;

// Each test calls open() first, because the helpers below read the root object of the view it
// creates. Debounce time passes only through advance() on the fake clock.
class TestBuildSearch : public QObject
{
    Q_OBJECT

    FakeClock m_clock;
    std::unique_ptr<QQuickView> m_view;
    // Warning count at the start of a test; cleanup() expects the same number, so a QML warning
    // during the test fails it.
    int m_warningsBefore = 0;

    QQuickItem *field() const
    {
        return m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("buildSearch_field"));
    }
    // Null while the button does not exist, which is how the tests recognise a hidden button. Look
    // it up afresh instead of keeping the pointer across a change.
    QQuickItem *clearButton() const
    {
        return m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("buildSearch_clear"));
    }
    // The counter is declared in the inline QML of open() and goes up by one with each search
    // signal.
    int searches() const { return m_view->rootObject()->property("searches").toInt(); }
    bool hasText() const { return m_view->rootObject()->property("hasText").toBool(); }

    void type(const char *keys)
    {
        for (const char *k = keys; *k; ++k)
            QTest::keyClick(m_view.get(), *k);
    }

    void open(bool isOnline)
    {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/"));
        QObject::connect(m_view->engine(), &QQmlEngine::warnings, m_view.get(),
            [](const QList<QQmlError> &errors) { qorvtest::qmlWarningCount() += int(errors.size()); });
        // Must come before setSource, which creates the root object: isOnline then has its value
        // from the start.
        m_view->setInitialProperties({{QStringLiteral("isOnline"), isOnline}});
        // Percent-encoding keeps the spaces, braces and quotes of the QML text from breaking the
        // data URL.
        m_view->setSource(QUrl(QStringLiteral("data:text/plain,")
            + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral(
                "import QtQuick; import Qorv.Shared; QORVBuildSearch { width: 320; property int searches: 0; "
                "onSearch: searches++ }")))));
        QCOMPARE(m_view->status(), QQuickView::Ready);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        // Key clicks go to the window, which hands them to the item with active focus; without
        // this the typed text would not reach the field.
        field()->forceActiveFocus();
        QVERIFY(field()->hasActiveFocus());
    }

private Q_SLOTS:
    void initTestCase()
    {
        qorvtest::installQmlWarningGuard();
        QVERIFY(Assets::loadTranslations());
    }
    void init()
    {
        Clock::setInstance(&m_clock);
        m_warningsBefore = qorvtest::qmlWarningCount();
    }
    void cleanup()
    {
        // The view goes first so that it cannot start another search, then the pending one is
        // cancelled while its clock is still installed. Warnings are compared last, so those
        // raised while the view is torn down count too.
        m_view.reset();
        Debouncer::shared().cancel(); // its timer lives on this test's clock
        Clock::setInstance(nullptr);
        QCOMPARE(qorvtest::qmlWarningCount(), m_warningsBefore);
    }

    void onlineSearchesOnceASecondAfterTheLastKey()
    {
        open(true);
        type("ab");
        QCOMPARE(searches(), 0);
        // The clear button waits for the debounced step, not for the first character.
        QVERIFY(!clearButton());
        // One millisecond short of the delay; the next single step must set off the search.
        m_clock.advance(999);
        QCOMPARE(searches(), 0);
        m_clock.advance(1);
        QCOMPARE(searches(), 1);
        QVERIFY(hasText());
        QTRY_VERIFY(clearButton());
        m_clock.advance(5000);
        QCOMPARE(searches(), 1);
    }

    // The clock is not advanced here, so both searches must come from the key presses themselves.
    void offlineSearchesOnEveryKey()
    {
        open(false);
        type("ab");
        QCOMPARE(searches(), 2);
        QVERIFY(hasText());
    }

    void clearingSearchesAtOnceAndHidesTheButton()
    {
        open(true);
        type("ca");
        m_clock.advance(1000);
        QCOMPARE(searches(), 1);
        QTRY_VERIFY(clearButton());
        // A key typed just before the clear: its pending search is dropped.
        type("x");
        QQuickItem *clear = clearButton();
        // The click position is in window coordinates, so the button's centre is mapped to the
        // scene first.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
            clear->mapToScene(QPointF(clear->width() / 2, clear->height() / 2)).toPoint());
        // One search from "ca" and one from the click. Had the pending search for "x" survived,
        // the 2000 ms below would bring the count to 3.
        QCOMPARE(searches(), 2);
        QVERIFY(!hasText());
        QCOMPARE(field()->property("text").toString(), QString());
        QTRY_VERIFY(!clearButton());
        m_clock.advance(2000);
        QCOMPARE(searches(), 2);
    }
};

// Needs the full GUI application because the tests show a window.
QTEST_MAIN(TestBuildSearch)
#include "tst_buildsearch.moc"
