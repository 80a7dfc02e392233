// The baseline of the start-up benchmark: a bare Qt Quick Controls window in the Material style,
// built in the same tree with the same options as the application. It prints "first-frame" on
// stdout once its first frame is on the screen, then quits.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <atomic>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/BareWindow/Main.qml")));
    auto *window
        = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    // frameSwapped may come from the render thread: print there, quit on the GUI thread.
    static std::atomic_bool printed = false;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window] {
            if (printed.exchange(true))
                return;
            std::fputs("first-frame\n", stdout);
            std::fflush(stdout);
            QMetaObject::invokeMethod(
                window, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    return QGuiApplication::exec();
}
