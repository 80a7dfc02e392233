/*
 * Pins down the exact texts that the log helpers make from times and values. A map has three
 * printed forms: plainText() on one line without quotes, toJson() as indented JSON, and map2Json()
 * with one key:value line per entry. Times come either in full with milliseconds or as the clock
 * alone. Where a test has a partner ending in _data, Qt Test calls that first and then runs the
 * test once per row.
 */
#include "bean/logformdata.h"
#include "utils/logjsonutils.h"
#include "utils/logtimeutils.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace qorv;

class TestLogUtils : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Two digits is a minimum width and not a limit: 7 becomes 07, while 2024 stays whole.
    void twoNum_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "00";
        QTest::newRow("7") << 7 << "07";
        QTest::newRow("10") << 10 << "10";
        QTest::newRow("59") << 59 << "59";
        QTest::newRow("2024") << 2024 << "2024";
    }
    void twoNum()
    {
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(LogTimeUtils::twoNum(n), text);
    }

    // Milliseconds are the part without padding: 7 ms ends in :7 and a full second in :0, while
    // month, day, hour, minute and second are padded to two digits.
    void timeTexts_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("clock");
        const QDate day(2024, 5, 7);
        QTest::newRow("7 ms") << QDateTime(day, QTime(9, 3, 5, 7)) << "2024.05.07-09:03:05:7"
                              << "09:03:05";
        QTest::newRow("123 ms") << QDateTime(day, QTime(9, 3, 5, 123)) << "2024.05.07-09:03:05:123"
                                << "09:03:05";
        QTest::newRow("24-hour clock") << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 0))
                                       << "2024.12.31-23:59:59:0"
                                       << "23:59:59";
    }
    void timeTexts()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, full);
        QFETCH(QString, clock);
        QCOMPARE(LogTimeUtils::getTimeStr(time), full);
        QCOMPARE(LogTimeUtils::getTimeStr1(time), clock);
    }

    void plainText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << QVariant(QStringLiteral("Trà sữa")) << "Trà sữa";
        QTest::newRow("none") << QVariant() << "null";
        QTest::newRow("JSON null") << QVariant::fromValue(nullptr) << "null";
        QTest::newRow("true") << QVariant(true) << "true";
        QTest::newRow("false") << QVariant(false) << "false";
        QTest::newRow("whole") << QVariant(qint64(20000)) << "20000";
        QTest::newRow("negative") << QVariant(-5) << "-5";
        // A double keeps its point even when whole, so 2.0 prints differently from the integer 2.
        QTest::newRow("whole double") << QVariant(2.0) << "2.0";
        QTest::newRow("half") << QVariant(0.5) << "0.5";
        // Text inside a list gets no quotes either, so this form cannot tell the number 1 from the
        // text 1; toJson() can.
        QTest::newRow("list") << QVariant(QVariantList{1, 2, QStringLiteral("abc")}) << "[1, 2, abc]";
        QTest::newRow("map") << QVariant(QVariantMap{{"name", QStringLiteral("Tea")}, {"price", 20000}})
                             << "{name: Tea, price: 20000}";
        // An invalid QVariant prints as null at depth too, not as an empty text.
        QTest::newRow("nested") << QVariant(QVariantMap{{"a", QVariantList{QVariantMap{{"b", QVariant()}}}}})
                                << "{a: [{b: null}]}";
        QTest::newRow("money double") << QVariant(50000.0) << "50000.0";
        // The QJsonValue is unwrapped: the text it holds is printed, without JSON quotes.
        QTest::newRow("JSON value in a variant") << QVariant(QJsonValue(QStringLiteral("x"))) << "x";
        // A file is described by its name and size; the content type is left out.
        QTest::newRow("file field") << QVariant::fromValue(
            LogFormFile{QStringLiteral("a.png"), QStringLiteral("image/png"), 8})
                                    << "MultipartFile(a.png, 8 bytes)";
    }
    void plainText()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(LogJsonUtils::plainText(value), text);
    }

    void toJson_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        // Empty containers stay on one line, as {} and []. Filled ones take a line per member, two
        // spaces deeper at each level.
        const QVariantMap nested{{"a", QVariantMap{{"b", QVariantList{1, QStringLiteral("Cà phê")}}}},
            {"e", QVariantMap()}, {"f", QVariantList()}};
        QTest::newRow("nested, Vietnamese unescaped") << QVariant(nested)
                                                      << QStringLiteral("{\n"
                                                                        "  \"a\": {\n"
                                                                        "    \"b\": [\n"
                                                                        "      1,\n"
                                                                        "      \"Cà phê\"\n"
                                                                        "    ]\n"
                                                                        "  },\n"
                                                                        "  \"e\": {},\n"
                                                                        "  \"f\": []\n"
                                                                        "}");
        // Whole doubles keep their .0 here as well, which QJsonDocument's own writer would drop.
        QTest::newRow("scalars") << QVariant(QVariantList{true, QVariant(), 2.0, 0.5, -3})
                                 << QStringLiteral("[\n  true,\n  null,\n  2.0,\n  0.5,\n  -3\n]");
        // The slash and the Vietnamese letter must come out unchanged, while newline and tab turn
        // into their two-character escapes.
        QTest::newRow("only quote, backslash and controls are escaped")
            << QVariant(QStringLiteral("a\"b\\c\nd\te/đ")) << QStringLiteral("\"a\\\"b\\\\c\\nd\\te/đ\"");
        QTest::newRow("text") << QVariant(QStringLiteral("no response")) << QStringLiteral("\"no response\"");
        QTest::newRow("none") << QVariant() << QStringLiteral("null");
        QTest::newRow("empty object") << QVariant(QVariantMap()) << QStringLiteral("{}");
    }
    void toJson()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(LogJsonUtils::toJson(value), text);
    }

    void toJsonReadsBackAsTheSameJson()
    {
        const QByteArray in
            = "{\"data\":{\"list\":[{\"id\":1,\"price\":12500.5}],\"ok\":true},\"reason\":\"Thành công\"}";
        const QVariant v = QJsonDocument::fromJson(in).object().toVariantMap();
        // Both sides are compared as parsed documents, so indentation and key order do not count,
        // just the values: 12500.5 and the Vietnamese text must survive the trip. fromJson() reads
        // UTF-8, hence toUtf8().
        QCOMPARE(QJsonDocument::fromJson(LogJsonUtils::toJson(v).toUtf8()), QJsonDocument::fromJson(in));
    }

    void map2Json()
    {
        // No value gives an empty text, while a map without entries, further down, still gives its
        // two braces.
        QCOMPARE(LogJsonUtils::map2Json(QVariant()), QString());
        QCOMPARE(LogJsonUtils::map2Json(QVariant(QVariantMap{{"name", QStringLiteral("Tea")}, {"price", 20000}})),
            QStringLiteral("{\nname:Tea\nprice:20000\n}"));
        QCOMPARE(LogJsonUtils::map2Json(QVariant(QVariantMap())), QStringLiteral("{\n}"));

        // A form's map: text fields first, then files, in the order given (not sorted).
        LogFormData form;
        // Fields and files are kept as pairs in sequence: zName stays ahead of aCode, where a
        // QVariantMap would put aCode first.
        form.fields
            = {{QStringLiteral("zName"), QStringLiteral("Trà")}, {QStringLiteral("aCode"), QStringLiteral("T1")}};
        form.files = {{QStringLiteral("image"), LogFormFile{QStringLiteral("a.png"), QStringLiteral("image/png"), 8}}};
        QCOMPARE(LogJsonUtils::map2Json(QVariant::fromValue(form)),
            QStringLiteral("{\nzName:Trà\naCode:T1\nimage:MultipartFile(a.png, 8 bytes)\n}"));
    }

    void mapEntriesHaveOneOrder_data()
    {
        // A QVariantHash promises no order, so its row needs the keys sorted on the way to the
        // text. QVariantMap and QJsonObject hold them sorted already.
        QTest::addColumn<QVariant>("map");
        QVariantHash hash;
        QVariantMap map;
        // Inserted out of order, each key with its own name as value, so a value printed under the
        // wrong key would show.
        for (const char *key : {"total", "comId", "name", "a", "zone", "items"}) {
            hash.insert(QLatin1String(key), QLatin1String(key));
            map.insert(QLatin1String(key), QLatin1String(key));
        }
        QTest::newRow("hash") << QVariant(hash);
        QTest::newRow("map") << QVariant(map);
        QTest::newRow("json object") << QVariant(QJsonObject::fromVariantMap(map));
    }
    void mapEntriesHaveOneOrder()
    {
        QFETCH(QVariant, map);
        QStringList keys;
        for (const auto &e : LogJsonUtils::entries(LogJsonUtils::plain(map)))
            keys << e.first;
        QCOMPARE(keys, (QStringList{"a", "comId", "items", "name", "total", "zone"}));
        // Every text form follows that order, so a hash and a map of the same entries print alike.
        QCOMPARE(LogJsonUtils::map2Json(map),
            QStringLiteral("{\na:a\ncomId:comId\nitems:items\nname:name\ntotal:total\nzone:zone\n}"));
        // Checking up to the second key will do here, as the full order was compared above.
        QVERIFY(LogJsonUtils::toJson(map).startsWith(QStringLiteral("{\n  \"a\": \"a\",\n  \"comId\"")));
    }
};

// No window system is needed, so the main function creates a plain QCoreApplication. The moc
// include after it is required because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestLogUtils)
#include "tst_logutils.moc"
