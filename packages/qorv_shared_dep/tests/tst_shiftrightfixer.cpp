// The key guard around shared text fields: a right Shift key event stops at the guard, a left
// Shift and every other key go on to the page.
#include "inputs/rightshiftkey.h"
#include "qmlwarningguard.h"

#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// The QML modules are linked in statically, so their plugins must be named here or the page's
// imports would not be found.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)

namespace {
#if defined(Q_OS_WIN)
// Both Shift keys arrive as Qt::Key_Shift. The scan code is what tells them apart, and its values
// differ by platform.
constexpr quint32 kRight = qorv::RightShiftKey::kWindowsScanCode;
constexpr quint32 kLeft = 0x2A;
#else
constexpr quint32 kRight = qorv::RightShiftKey::kXkbScanCode;
constexpr quint32 kLeft = 50;
#endif

void sendShift(QQuickWindow *window, quint32 scanCode)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, scanCode, 0, 0);
    // sendEvent delivers before it returns, so the page's counter can be read right after the
    // call.
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, scanCode, 0, 0);
    QCoreApplication::sendEvent(window, &release);
}
} // namespace

class TestShiftRightFixer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rightShiftStopsAtTheGuard()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(QORV_TEST_DATA_DIR "/shiftguardpage.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(object.get());
        QVERIFY(window);
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *field = window->findChild<QQuickItem *>(QStringLiteral("field"));
        // Key events go to the item with active focus, so the field must have it before the first
        // key is sent or the guard would not be on their way.
        QTRY_VERIFY(field->hasActiveFocus());

        sendShift(window, kRight);
        // Press and release must both stop at the guard, since a single leak would already count
        // 1.
        QCOMPARE(object->property("pageKeys").toInt(), 0);
        sendShift(window, kLeft);
        QCOMPARE(object->property("pageKeys").toInt(), 2); // press and release reached the page
        QCOMPARE(qorvtest::qmlWarningCount(), 0);
    }
};

int main(int argc, char **argv)
{
    // Installed before anything else so that warnings raised during start-up and loading are
    // counted too.
    qorvtest::installQmlWarningGuard();
    // The style has to be chosen before any QML that uses Qt Quick Controls is loaded.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication app(argc, argv);
    TestShiftRightFixer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shiftrightfixer.moc"
