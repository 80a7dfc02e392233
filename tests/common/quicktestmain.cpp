// The one Qt Quick Test runner: Material style, the translation table, the static QML modules
// on the import path, and a non-zero exit when any QML warning was printed.
#include "assets.h"
#include "qmlwarningguard.h"

#include <QQmlEngine>
#include <QQmlError>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest>

#include TILLORA_QML_PLUGIN_IMPORTS

class QuickTestSetup : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        qorv::Assets::loadTranslations();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        // Qt Quick Test replaces the message handler while it runs; count the engine's own
        // warnings (binding errors, type errors, failed loads) instead.
        QObject::connect(engine, &QQmlEngine::warnings, engine,
            [](const QList<QQmlError> &errors) { qorvtest::qmlWarningCount() += int(errors.size()); });
    }
};

int main(int argc, char **argv)
{
    qorvtest::installQmlWarningGuard();
    QTEST_SET_MAIN_SOURCE_PATH
    QuickTestSetup setup;
    const int failed = quick_test_main_with_setup(argc, argv, TILLORA_QUICK_TEST_NAME, TILLORA_QUICK_TEST_DIR, &setup);
    if (failed)
        return failed;
    if (const int warnings = qorvtest::qmlWarningCount()) {
        std::fprintf(stderr, "FAIL: %d QML warning(s) printed\n", warnings);
        return 1;
    }
    return 0;
}

#include "quicktestmain.moc"
