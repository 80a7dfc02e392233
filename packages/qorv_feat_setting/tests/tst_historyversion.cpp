// The version history: the store page read with the HTML parser (the first script element of
// the data's id, its values joined in the order written), the list it gives, and the page's
// controller against the stand-in's copy of the store page.

#include "controller/versionctrlimp.h"
#include "controller/versionholder.h"
#include "repository/versionpageparser.h"

#include "platform/settings/appsettings.h"

#include <QFile>
#include <QJsonArray>
#include <QTest>

#include "demologin.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
const QString kPage = QStringLiteral("/store/apps/tillora-pos");

// Gives an empty array when the resource can't be opened, so the parser then fails on empty input
// and the test that checks its result reports it.
QByteArray fixture()
{
    QFile f(QStringLiteral(":/backend/data/version_page.html"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The JSON writer takes only arrays and objects, so the text is wrapped in a one-element array and
// the brackets are cut off again: x becomes ["x"], 5 bytes, and mid(1, 3) leaves "x" with its
// quotes. Quotes inside the text come out escaped, which lets a member's value hold JSON text
// itself.
QByteArray quoted(const QString &text)
{
    const QByteArray list = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact); // ["text"]
    return list.mid(1, list.size() - 2);
}

/// A JSON object text with its keys in the order given (a QJsonObject would sort them).
QByteArray objectText(const QList<std::pair<QString, QString>> &members)
{
    QByteArray out = "{";
    for (const auto &[key, value] : members) {
        // Before the first member out holds just the opening brace, size 1, so the comma is
        // written from the second member on.
        if (out.size() > 1)
            out += ',';
        out += quoted(key) + ':' + quoted(value);
    }
    return out + "}";
}

// The script text goes in as it is, without HTML escaping, so it must not hold a closing script
// tag. The default id is the one parse() looks for; a test passes another to hide the data from
// it.
QByteArray page(const QByteArray &scriptText, const QByteArray &id = "shoebox-media-api-cache-apps")
{
    return "<html><head><title>t</title></head><body><script type=\"fastboot/shoebox\" id=\"" + id + "\">" + scriptText
        + "</script></body></html>";
}
} // namespace

// Qt Test calls initTestCase() once and init() and cleanup() around each test function and each
// data row. The server lives for the whole case, while its scripts and recorded requests are reset
// between tests.
class TestHistoryVersion : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(Assets::loadTranslations());
        QVERIFY(server.start());
        // The address is known only once the server has started, so this has to follow start().
        EnvSwitcher::setBaseUrl(server.baseUrl());
    }
    void init()
    {
        server.reset();
        UiBus::instance().reset();
        // Must be set before a controller is created, because the load begins with it. It is set
        // again for each test since cleanup() clears the overrides.
        AppSettings::instance().setOverride(QStringLiteral("links/versionPage"), server.url(kPage).toString());
    }
    void cleanup()
    {
        // The controller is registered for the whole process, so it is removed here for the next
        // test to begin with a load of its own. Tests that have closed it themselves arrive here
        // with nothing registered.
        Registry::instance().remove<VersionCtrl>();
        AppSettings::instance().clearOverrides();
    }

    // ---- the parser ----

    void fixturePageGivesTheVersions()
    {
        QString error;
        const auto versions = VersionPageParser::parse(fixture(), &error);
        QVERIFY2(versions, qPrintable(error));
        QCOMPARE(versions->size(), 4);
        QCOMPARE(versions->at(0).versionDisplay, QStringLiteral("2.7.2"));
        QCOMPARE(versions->at(0).releaseDate, QStringLiteral("2024-04-18"));
        QCOMPARE(versions->at(0).releaseTimestamp, QStringLiteral("2024-04-18T09:12:00Z"));
        QCOMPARE(VersionCtrl::displayNotes(versions->at(0).releaseNotes),
            QStringLiteral("- Đồng bộ đơn hàng ngoại tuyến nhanh hơn\n- Sửa lỗi in hoá đơn khi mất kết nối"));
        QCOMPARE(versions->at(2).versionDisplay, QStringLiteral("2.6.5"));
        // A null QString compares equal to an empty one, so this holds for either.
        QCOMPARE(versions->at(2).releaseNotes, QString()); // no notes in the page
        QCOMPARE(versions->at(3).releaseDate, QStringLiteral("2023-01-15"));
    }

    void valuesAreJoinedInTheOrderWritten()
    {
        // Decoded, the object sorts its keys ("a" before "z"): joined that way the data breaks.
        const QByteArray split
            = objectText({{QStringLiteral("z"), QString::fromUtf8(J("{'d':[{'attributes':{'platformAttributes':"))},
                {QStringLiteral("a"),
                    QString::fromUtf8(J("{'ios':{'versionHistory':"
                                        "[{'versionDisplay':'1.0'}]}}}}]}"))}});
        const auto values = VersionPageParser::valuesInOrder(split);
        QVERIFY(values);
        QCOMPARE(values->size(), 2);
        // In sorted order the value of "a", which starts with {"ios", would come first.
        QVERIFY(values->at(0).toString().startsWith(QLatin1String("{\"d\"")));
        const auto versions = VersionPageParser::parse(page(split));
        QVERIFY(versions);
        QCOMPARE(versions->size(), 1);
        QCOMPARE(versions->first().versionDisplay, QStringLiteral("1.0"));
    }

    void valueTexts_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QStringList>("texts");
        // The keys are b, then a, so the expected x, y is the order written and not the order of
        // the keys.
        QTest::newRow("texts") << J("{'b':'x','a':'y'}") << QStringList{"x", "y"};
        // Strings lose their quotes, while numbers, objects and null keep their compact JSON form.
        // The comma and brace inside 'a,b}' belong to the string and must not end the value early.
        QTest::newRow("other kinds as JSON") << J("{'n':12,'o':{'k':[1,true]},'s':'a,b}','t':null}")
                                             << QStringList{"12", "{\"k\":[1,true]}", "a,b}", "null"};
        QTest::newRow("empty") << J("{}") << QStringList{};
    }
    void valueTexts()
    {
        QFETCH(QByteArray, object);
        QFETCH(QStringList, texts);
        const auto values = VersionPageParser::valuesInOrder(object);
        QVERIFY(values);
        QStringList got;
        for (const auto &v : *values)
            got << VersionPageParser::valueText(v);
        QCOMPARE(got, texts);
    }

    // The rows fail at different stages: finding the script, reading its object, parsing the
    // joined text and reaching the list inside it.
    void pagesWithoutTheList_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::newRow("no such script") << page(J("{'a':'{}'}"), "another-id");
        QTest::newRow("not an object") << page("[1,2]");
        // The object itself is valid, but its one value gives the joined text {"d": which breaks
        // off before a value.
        QTest::newRow("joined text is not JSON")
            << page(objectText({{QStringLiteral("a"), QStringLiteral("{\"d\":")}}));
        // The joined text is valid JSON here, but d is empty and so has no first element to hold a
        // list.
        QTest::newRow("no version list") << page(objectText({{QStringLiteral("a"), QStringLiteral("{\"d\":[]}")}}));
        // The length is given because the text begins with a zero byte; without it the array would
        // end there and repeat the empty row below.
        QTest::newRow("not HTML at all") << QByteArray("\x00\x01", 2);
        QTest::newRow("empty") << QByteArray();
    }
    void pagesWithoutTheList()
    {
        QFETCH(QByteArray, html);
        QString error;
        QVERIFY(!VersionPageParser::parse(html, &error));
        QVERIFY(!error.isEmpty());
    }

    void theFirstScriptOfTheIdCounts()
    {
        // The fixture holds a second script of the same id with an empty list, and a script of
        // another id with a list of its own before them.
        QCOMPARE(VersionPageParser::parse(fixture())->size(), 4);
        // Asking for the other id gives that script's own list, which shows that the id, and not
        // just the position in the page, decides which script is read.
        const auto text = VersionPageParser::scriptText(fixture(), QStringLiteral("other-data"));
        QVERIFY(text);
        QVERIFY(text->contains("0.0.1"));
    }

    void releaseDates_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ISO date") << "2023-05-10"
                                  << "10/05/2023";
        // Slashes are accepted as well as dashes, and both forms give the day first: 2023/05/10 is
        // shown as 10/05/2023.
        QTest::newRow("with slashes dropped") << "2023/05/10"
                                              << "10/05/2023";
        // Text that can't be read as a date is shown as nothing, not passed through as it stands.
        QTest::newRow("not a date") << "soon"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void releaseDates()
    {
        QFETCH(QString, date);
        QFETCH(QString, shown);
        QCOMPARE(VersionCtrl::displayDate(date), shown);
    }

    // ---- the controller ----

    // GIVEN the store page at its configured address, WHEN the page opens, THEN it shows the
    // loading state, then the versions; the back-end's token and headers are not sent there.
    void pageLoadsOnceUnderItsLoadingState()
    {
        // Creating the controller starts the load. The reply needs the event loop, which first
        // runs in waitFor(), so the loading state can be checked on the next line without a race.
        auto *c = Registry::instance().put<VersionCtrl>(makeShared<VersionCtrlImp>());
        QVERIFY(c->isLoading());
        QVERIFY(waitFor([c] { return !c->isLoading(); }));
        QCOMPARE(c->versions().size(), 4);
        QCOMPARE(c->versionsModel()->count(), 4);
        const auto sent = server.requestsTo(kPage);
        QCOMPARE(sent.size(), 1);
        QVERIFY(!sent.first().hasHeader("Authorization"));
        QVERIFY(!sent.first().hasHeader("x-platform"));
        QVERIFY(snackBars().isEmpty());
    }

    void failedPageShowsTheError_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("server error") << 500;
        QTest::newRow("not found") << 404;
    }
    void failedPageShowsTheError()
    {
        QFETCH(int, status);
        // The script takes the place of the server's normal answer for this address, and is added
        // before the controller sends its request.
        server.addScript(Script::on("GET", kPage).status(status).json(J("{}")));
        auto *c = Registry::instance().put<VersionCtrl>(makeShared<VersionCtrlImp>());
        QVERIFY(waitFor([c] { return !c->isLoading(); }));
        QVERIFY(c->versions().isEmpty());
        QCOMPARE(snackBars().size(), 1);
        QCOMPARE(snackBars().first().first, QStringLiteral("label_errorDio"));
        QCOMPARE(snackBars().first().second, QVariant(false));
    }

    void unreachablePageShowsTheError()
    {
        // Replaces the address set by init(). Nothing normally listens on port 1 of the local
        // machine, so the connection fails without an HTTP status, unlike the error rows above.
        AppSettings::instance().setOverride(
            QStringLiteral("links/versionPage"), QStringLiteral("http://127.0.0.1:1/x"));
        auto *c = Registry::instance().put<VersionCtrl>(makeShared<VersionCtrlImp>());
        QVERIFY(waitFor([c] { return !c->isLoading(); }));
        QCOMPARE(snackBars().size(), 1);
        QCOMPARE(snackBars().first().first, QStringLiteral("label_errorDio"));
    }

    void pageWithoutDataLeavesTheListEmpty()
    {
        // The page arrives as valid HTML but has no script element to read, so loading must still
        // end, with an empty list.
        server.addScript(Script::on("GET", kPage).raw("<html><body>Bảo trì</body></html>", "text/html"));
        auto *c = Registry::instance().put<VersionCtrl>(makeShared<VersionCtrlImp>());
        QVERIFY(waitFor([c] { return !c->isLoading(); }));
        QVERIFY(c->versions().isEmpty());
    }

    void closingAbandonsTheLoad()
    {
        // The three-second delay keeps the reply outstanding while the controller is removed.
        server.addScript(Script::on("GET", kPage).delay(3000));
        auto *c = Registry::instance().put<VersionCtrl>(makeShared<VersionCtrlImp>());
        // Waits until the request has reached the server; removed earlier, the controller might
        // not have sent anything to abandon.
        QVERIFY(waitFor([this] { return !server.requestsTo(kPage).isEmpty(); }));
        // The pointer turns null when the controller is destroyed, which may happen a turn of the
        // event loop after its removal, hence the wait below.
        const QPointer<VersionCtrl> alive(c);
        Registry::instance().remove<VersionCtrl>();
        QVERIFY(waitFor([&alive] { return alive.isNull(); }));
        // Gives a late reply or cancel signal time to be handled, so that an error shown after the
        // removal would still be caught.
        QTest::qWait(50);
        QVERIFY(snackBars().isEmpty()); // a cancelled load is no error
    }

    void holderRegistersForThePane()
    {
        {
            // The inner scope ends the holder's life before the last check. That check doesn't
            // wait, so the holder has to unregister the controller in its destructor and not later
            // from the event loop.
            VersionHolder holder;
            QVERIFY(holder.controller());
            QCOMPARE(Registry::instance().find<VersionCtrl>(), holder.controller());
            QVERIFY(waitFor([&holder] { return !holder.controller()->isLoading(); }));
        }
        QVERIFY(!Registry::instance().isRegistered<VersionCtrl>());
    }
};

// The tests need an event loop for the network but no window, so a core application without GUI is
// enough.
QTEST_GUILESS_MAIN(TestHistoryVersion)
#include "tst_historyversion.moc"
