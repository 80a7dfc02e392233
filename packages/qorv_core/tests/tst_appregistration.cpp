// What the packages register: routes grouped by package in the order they came, shared pages by
// name (a name belongs to one package), and the services' start-up work run in its order.

#include "platform/router/appregistration.h"

#include <QRegularExpression>
#include <QTest>

using namespace qorv;

namespace {

RouteDef route(const char *name)
{
    return {QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/pages/") + QString::fromLatin1(name + 1)), {}};
}

QStringList namesOf(const QList<RouteDef> &routes)
{
    QStringList names;
    for (const auto &r : routes)
        names << r.name;
    return names;
}

} // namespace

class TestAppRegistration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void routesAreKeptByPackageInTheirOrder()
    {
        AppRegistration app;
        app.addRoutes(QStringLiteral("setting"), {route("/storeConfig"), route("/deviceName")});
        app.addRoutes(QStringLiteral("account"), {route("/login")});
        // A second call of the same package adds after its first routes; its place stays.
        app.addRoutes(QStringLiteral("setting"), {route("/historyVersion")});

        QCOMPARE(app.packages(), QStringList({"setting", "account"}));
        QCOMPARE(namesOf(app.routes(QStringLiteral("setting"))),
            QStringList({"/storeConfig", "/deviceName", "/historyVersion"}));
        QCOMPARE(namesOf(app.routes(QStringLiteral("account"))), QStringList({"/login"}));
        QCOMPARE(app.routes(QStringLiteral("account")).first().page, QUrl(QStringLiteral("qrc:/pages/login")));
        QVERIFY(app.routes(QStringLiteral("customer")).isEmpty());
    }

    void aPageNameBelongsToOnePackage()
    {
        AppRegistration app;
        const QUrl first(QStringLiteral("qrc:/Setting/DeviceNamePage.qml"));
        app.addPage(QStringLiteral("Setting/DeviceNamePage"), first);
        app.addPage(QStringLiteral("Notification/NotificationPage"), QUrl(QStringLiteral("qrc:/N.qml")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Setting/DeviceNamePage.*twice")));
        app.addPage(QStringLiteral("Setting/DeviceNamePage"), QUrl(QStringLiteral("qrc:/Other.qml")));

        QCOMPARE(app.page(QStringLiteral("Setting/DeviceNamePage")), first);
        QCOMPARE(app.pageNames(), QStringList({"Setting/DeviceNamePage", "Notification/NotificationPage"}));
        // A page no package shares (its package is not built yet) is empty.
        QVERIFY(app.page(QStringLiteral("Bill/OrderPage")).isEmpty());
    }

    void servicesStartOnlyWhenInstalledInTheirOrder()
    {
        AppRegistration app;
        QStringList started;
        app.addService([&started] { started << QStringLiteral("core"); });
        app.addService({}); // nothing to run is not kept
        app.addService([&started] { started << QStringLiteral("dio_log"); });
        // Registering runs nothing.
        QVERIFY(started.isEmpty());

        app.installServices();
        QCOMPARE(started, QStringList({"core", "dio_log"}));
    }
};

QTEST_GUILESS_MAIN(TestAppRegistration)
#include "tst_appregistration.moc"
