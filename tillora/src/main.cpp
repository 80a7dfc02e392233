#include "assets.h"
#include "platform/router/router.h"
#include "routes/routepage.h"
#include "theme/theme.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)

int main(int argc, char *argv[])
{
    // Qt Charts needs a QApplication, not a QGuiApplication.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tillora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tillora"));
    QLocale::setDefault(QLocale(QLocale::Vietnamese, QLocale::Vietnam));
    qorv::Theme::installFontSubstitutions();
    QQuickStyle::setStyle(QStringLiteral("Material"));

    qorv::Assets::loadTranslations();
    qorv::RoutePage::install(qorv::Router::instance());

    QQmlApplicationEngine engine;
    // Qt 6.4 does not look for static QML modules under qrc:/ by itself.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Tillora/App/qml/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    qorv::Router::instance().offAllNamed(QStringLiteral("/splash_app"));
    return QApplication::exec();
}
