#include "startup/platformwarmup.h"
#include "startup/startup.h"
#include "startup/startupprobe.h"
#include "theme/theme.h"

#include <QApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

#include "startup/qmlmodules.h"

int main(int argc, char *argv[])
{
    // Qt Charts needs a QApplication, not a QGuiApplication.
    QApplication app(argc, argv);
    // While the window loads, workers load what its first frame waits for from the platform.
    qorv::PlatformWarmup::start();
    QApplication::setApplicationName(QStringLiteral("Tillora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tillora"));
    QLocale::setDefault(QLocale(QLocale::Vietnamese, QLocale::Vietnam));
    qorv::Theme::installFontSubstitutions();
    qorv::Theme::installTextRendering();
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QQmlApplicationEngine engine;
    qorv::Startup::prepareEngine(engine);
    const QUrl window(QStringLiteral("qrc:/Tillora/App/qml/Main.qml"));
    // The type loader compiles the window while this thread registers the run and loads the first
    // page's fonts; it would only wait for the compiling otherwise.
    qorv::Startup::startCompilingWindow(engine, window);
    qorv::Startup::registerApplication();
    qorv::PlatformWarmup::warmGuiThread(qorv::Startup::firstPageFonts());
    qorv::Startup::loadWindow(engine, window);
    if (engine.rootObjects().isEmpty())
        return 1;
    qorv::StartupProbe::installIfAsked(engine);
    qorv::Startup::showFirstPage();
    return QApplication::exec();
}
