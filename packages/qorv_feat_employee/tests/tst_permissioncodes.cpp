// Every permission code the application tests is a code of the permission map, so the access
// gate never meets a code it does not know (an unknown code would let the action through). The
// codes are gathered from the sources: the code constants, the map's value / shows / isGranted
// calls, and the QML's shows / isGranted calls. Test folders are left out.
#include "session/permission/permissions.h"
#include "sourcetree.h"

#include <QRegularExpression>
#include <QTest>

using namespace qorv;

namespace {
const QString kRoot = QStringLiteral(SOURCE_ROOT);

struct Use
{
    QString file;
    QString code;
};

/// The codes the text tests, by the patterns above.
QStringList codesIn(const QString &text)
{
    static const QList<QRegularExpression> patterns{
        QRegularExpression(QStringLiteral(R"re(\bk\w*Code\w*\s*=\s*QStringLiteral\("(\d{2}|\d{4})"\))re")),
        QRegularExpression(QStringLiteral(R"re(\bk\w*Code\w*\s*\{\s*QStringLiteral\("(\d{2}|\d{4})"\))re")),
        QRegularExpression(
            QStringLiteral(R"re(\b(?:value|shows|isGranted)\(\s*QStringLiteral\("(\d{2}|\d{4})"\)\s*\))re")),
        QRegularExpression(QStringLiteral(R"re(\b(?:shows|isGranted)\(\s*"(\d{2}|\d{4})"\s*\))re")),
    };
    QStringList out;
    for (const QRegularExpression &re : patterns) {
        for (auto it = re.globalMatch(text); it.hasNext();)
            out << it.next().captured(re.captureCount());
    }
    return out;
}

QList<Use> uses()
{
    QList<Use> out;
    const QStringList files = qorvtest::sourceFiles(
        kRoot, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml"), QStringLiteral("*.js")});
    for (const QString &file : files) {
        if (file.startsWith(QLatin1String("tests/")) || file.startsWith(QLatin1String("bench/"))
            || file.contains(QLatin1String("/tests/")))
            continue;
        QFile f(kRoot + QLatin1Char('/') + file);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QString &code : codesIn(QString::fromUtf8(f.readAll())))
            out.append({file, code});
    }
    return out;
}
} // namespace

class TestPermissionCodes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The patterns find what they are meant to and nothing else.
    void thePatterns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("a constant") << R"(static inline const QString kCodeSave = QStringLiteral("0203");)"
                                    << QStringList{"0203"};
        QTest::newRow("a call") << R"(m_permissions.value(QStringLiteral("0102")))" << QStringList{"0102"};
        QTest::newRow("a short code") << R"(Permissions.shows("17"))" << QStringList{"17"};
        QTest::newRow("a year is no code") << R"(const QString kYear = QStringLiteral("2024");)" << QStringList{};
        QTest::newRow("a route is no code") << R"(kRoute = QStringLiteral("/staff"))" << QStringList{};
    }
    void thePatterns()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, codes);
        QCOMPARE(codesIn(text), codes);
    }

    void everyCodeTestedIsInTheMap()
    {
        const QList<Use> found = uses();
        // The scan found the staff and role codes: a wrong root would pass with nothing checked.
        QStringList codes;
        for (const Use &u : found)
            codes << u.code;
        for (const char *expected : {"0101", "0102", "0201", "0202", "0203", "0204"})
            QVERIFY2(codes.contains(QLatin1String(expected)), expected);
        const QStringList &known = Permissions::knownCodes();
        QStringList unknown;
        for (const Use &u : found) {
            if (!known.contains(u.code))
                unknown << u.file + QStringLiteral(": ") + u.code;
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestPermissionCodes)
#include "tst_permissioncodes.moc"
