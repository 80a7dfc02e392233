// QML draws with the theme's colours only: no QML or JavaScript file of the project writes a hex
// colour. The theme is C++ (theme/theme.h), so no QML file is exempt.
#include <QRegularExpression>
#include <QTest>

#include "sourcetree.h"

namespace {

const QString kRoot = QStringLiteral(SOURCE_ROOT);

/// "#RGB", "#ARGB", "#RRGGBB" or "#AARRGGBB", in a string, a rich text or a comment; not an
/// HTML character reference ("&#123;").
const QRegularExpression &hexColour()
{
    static const QRegularExpression re(
        QStringLiteral("(?<![\\w&])#(?:[0-9A-Fa-f]{8}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{3,4})(?![\\w])"));
    return re;
}

/// The lines of `text` ("12: color: ...") that hold a hex colour.
QStringList linesWithHex(const QString &text)
{
    QStringList found;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (hexColour().match(lines.at(i)).hasMatch())
            found.append(QString::number(i + 1) + QStringLiteral(": ") + lines.at(i).trimmed());
    }
    return found;
}

} // namespace

class TestQmlColours : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The rule itself, on sample lines.
    void detector_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("found");
        QTest::newRow("six digits") << "color: \"#0074BD\"" << true;
        QTest::newRow("eight digits") << "color: root.down ? \"#14000000\" : \"transparent\"" << true;
        QTest::newRow("three digits") << "border.color: '#abc'" << true;
        QTest::newRow("in a rich text") << "text: \"<font color=\\\"#EF4444\\\">\" + t" << true;
        QTest::newRow("in a comment") << "// drawn in #E0E0E0" << true;
        QTest::newRow("a theme token") << "color: Theme.appPrimaryColor" << false;
        QTest::newRow("a named colour") << "color: \"white\"" << false;
        QTest::newRow("a character reference") << "text: \"&#273;\"" << false;
        QTest::newRow("an object name with a number") << "objectName: \"row#12\"" << false;
        QTest::newRow("not hex") << "text: \"#xyz\"" << false;
        QTest::newRow("too many digits") << "text: \"#123456789\"" << false;
    }
    void detector()
    {
        QFETCH(QString, line);
        QFETCH(bool, found);
        QCOMPARE(!linesWithHex(line).isEmpty(), found);
    }

    void noHexColourInQml_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files
            = qorvtest::sourceFiles(kRoot, {QStringLiteral("*.qml"), QStringLiteral("*.js"), QStringLiteral("*.mjs")});
        // The folders are there: a wrong root would pass with nothing checked.
        QVERIFY(files.contains(QStringLiteral("tillora/qml/Main.qml")));
        for (const QString &f : files)
            QTest::newRow(qPrintable(f)) << f;
    }
    void noHexColourInQml()
    {
        QFETCH(QString, file);
        const QStringList found = linesWithHex(qorvtest::readSource(kRoot, file));
        QVERIFY2(found.isEmpty(),
            qPrintable(QStringLiteral("a colour value in %1 (use a Theme token; add one by its role in "
                                      "packages/qorv_core/src/theme/theme.h):\n  %2")
                           .arg(file, found.join(QStringLiteral("\n  ")))));
    }
};

QTEST_GUILESS_MAIN(TestQmlColours)
#include "tst_qmlcolours.moc"
