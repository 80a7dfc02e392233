// Loads the inputs gallery page at phone and desktop sizes: it must load without a single QML
// warning. With TILLORA_SCREENSHOT_DIR set it also writes the pages (and an open drop-down) as PNG
// files for review; run it under Xvfb for the Material shadows.
#include "assets.h"
#include "qmlwarningguard.h"
#include "utils/appconfig.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)

class TestGalleryInputs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(qorv::Assets::loadTranslations()); }

    void pages_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("name");
        QTest::newRow("phone") << QSize(375, 812) << QStringLiteral("gallery-inputs-phone");
        QTest::newRow("desktop") << QSize(1280, 800) << QStringLiteral("gallery-inputs-desktop");
    }

    void pages()
    {
        QFETCH(QSize, size);
        QFETCH(QString, name);
        const int before = qorvtest::qmlWarningCount();
        qorv::AppConfig::instance().setViewSize(size); // the window tells the layout test its size
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        QObject::connect(view.engine(), &QQmlEngine::warnings, &view,
            [](const QList<QQmlError> &errors) { qorvtest::qmlWarningCount() += int(errors.size()); });
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(size);
        view.setSource(QUrl::fromLocalFile(QStringLiteral(TILLORA_GALLERY_FILE)));
        QCOMPARE(view.status(), QQuickView::Ready);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::qWait(50);
        save(view, name);

        // The drop-down opened over the page.
        auto *dropdown = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("galleryDropdown"));
        QVERIFY(dropdown);
        QMetaObject::invokeMethod(view.rootObject(), "reveal", Q_ARG(QQuickItem *, dropdown));
        QTest::qWait(50);
        save(view, name + QStringLiteral("-lower"));
        QMetaObject::invokeMethod(dropdown, "openMenu");
        QTRY_VERIFY(dropdown->property("menuOpen").toBool());
        QTest::qWait(400); // the opening animation
        save(view, name + QStringLiteral("-dropdown"));
        QMetaObject::invokeMethod(dropdown->findChild<QObject *>(QStringLiteral("dropdownMenu")), "close");
        QTRY_VERIFY(!dropdown->property("menuOpen").toBool());

        // A number field with the focus brings up the page's keypad.
        auto *cash = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("galleryNumberCash"));
        QVERIFY(cash);
        QMetaObject::invokeMethod(view.rootObject(), "reveal", Q_ARG(QQuickItem *, cash));
        cash->property("editor").value<QQuickItem *>()->forceActiveFocus();
        auto *host = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("galleryKeypadHost"));
        QTRY_VERIFY(host->property("shown").toBool());
        QTest::qWait(50);
        save(view, name + QStringLiteral("-keypad"));
        QCOMPARE(qorvtest::qmlWarningCount(), before);
    }

private:
    static void save(QQuickView &view, const QString &name)
    {
        const QString dir = qEnvironmentVariable("TILLORA_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        QVERIFY(view.grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
    }
};

int main(int argc, char **argv)
{
    qorvtest::installQmlWarningGuard();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication app(argc, argv);
    TestGalleryInputs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_galleryinputs.moc"
