// Every translation key the code and the views look up by a literal is in the table: a missing key
// would show the key itself to the user. The lookups read are Tr.t("...") in QML and JavaScript,
// tr_("...") and Tr's t("...") (Tr::instance().t, a Tr member's .t) in C++, the literal being the
// whole first argument (bare or in QStringLiteral / QLatin1String / u"").
//
// Some calls pass a text on purpose (a pending page's Vietnamese screen name, a fixed message):
// a literal with a space or a letter outside ASCII is a text, not a key, and is left alone. Every
// other literal is a key and must be in the table.
#include "assets.h"
#include "platform/tr/tr.h"

#include <QRegularExpression>
#include <QTest>

#include "sourcetree.h"

using namespace qorv;

namespace {

const QString kRoot = QStringLiteral(SOURCE_ROOT);

struct Lookup
{
    QString literal;
    int line = 0;
};

/// The literal first arguments of the translation lookups in `source`.
QList<Lookup> lookups(const QString &source)
{
    // (.t | ->t | tr_)( [QStringLiteral( | QLatin1String( | QString( | u] "literal"[_s] [)] then , or )
    static const QRegularExpression call(
        QStringLiteral("(?:(?:\\.|->)t|\\btr_)\\(\\s*(?:(?:QStringLiteral|QLatin1String|QString)\\(\\s*|u8?(?=\"))?"
                       "(?:\"((?:[^\"\\\\\\n]|\\\\.)*)\"(?:_s|_qs)?|'((?:[^'\\\\\\n]|\\\\.)*)')\\s*\\)?\\s*[,)]"));
    QList<Lookup> out;
    auto it = call.globalMatch(source);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString literal = m.captured(1).isNull() ? m.captured(2) : m.captured(1);
        out.append({literal, int(source.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1});
    }
    return out;
}

/// The rule of the file's header: a space or a letter outside ASCII makes a text.
bool isText(const QString &literal)
{
    for (const QChar c : literal) {
        if (c.isSpace() || c.unicode() > 0x7F)
            return true;
    }
    return false;
}

} // namespace

class TestTranslationKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }

    // The scanner and the rule, on sample lines.
    void scanner_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("QML") << "text: Tr.t(\"label_close\")" << QStringList{"label_close"} << QStringList{};
        QTest::newRow("QML, single quotes")
            << "text: Tr.t('label_close')" << QStringList{"label_close"} << QStringList{};
        QTest::newRow("QML, with parameters")
            << "Tr.t(\"bills_homeSyncWaring\", { number: 3 })" << QStringList{"bills_homeSyncWaring"} << QStringList{};
        QTest::newRow("QML, over two lines")
            << "Tr.t(\n    \"label_close\")" << QStringList{"label_close"} << QStringList{};
        QTest::newRow("C++ tr_") << "tr_(QStringLiteral(\"label_appName\"))" << QStringList{"label_appName"}
                                 << QStringList{};
        QTest::newRow("C++ Tr::instance") << "Tr::instance().t(QStringLiteral(\"label_close\"), params)"
                                          << QStringList{"label_close"} << QStringList{};
        QTest::newRow("C++ Tr member") << "m_tr.t(QStringLiteral(\"label_appName\"))" << QStringList{"label_appName"}
                                       << QStringList{};
        QTest::newRow("C++ Tr pointer, string literal operator")
            << "tr->t(u\"label_close\"_s)" << QStringList{"label_close"} << QStringList{};
        QTest::newRow("a text with a space") << "Tr.t(\"Coming soon\")" << QStringList{} << QStringList{"Coming soon"};
        QTest::newRow("a Vietnamese text")
            << "tr_(QStringLiteral(\"Đổi mật khẩu\"))" << QStringList{} << QStringList{"Đổi mật khẩu"};
        QTest::newRow("not a literal") << "Tr.t(root.title)" << QStringList{} << QStringList{};
        QTest::newRow("a literal joined to more") << "Tr.t(\"label_\" + name)" << QStringList{} << QStringList{};
        QTest::newRow("another function") << "root.at(\"label_close\")" << QStringList{} << QStringList{};
    }
    void scanner()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, texts);
        QStringList foundKeys;
        QStringList foundTexts;
        for (const Lookup &l : lookups(source))
            (isText(l.literal) ? foundTexts : foundKeys).append(l.literal);
        QCOMPARE(foundKeys, keys);
        QCOMPARE(foundTexts, texts);
    }

    void everyKeyIsInTheTable_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("where");
        const QStringList files = qorvtest::sourceFiles(
            kRoot, {QStringLiteral("*.qml"), QStringLiteral("*.js"), QStringLiteral("*.cpp"), QStringLiteral("*.h")});
        bool sawMain = false;
        for (const QString &file : files) {
            // This test's own samples are not lookups of the application.
            if (file.endsWith(QLatin1String("/tst_translationkeys.cpp")))
                continue;
            for (const Lookup &l : lookups(qorvtest::readSource(kRoot, file))) {
                if (isText(l.literal))
                    continue;
                const QString where = file + QLatin1Char(':') + QString::number(l.line);
                sawMain = sawMain || (file == QLatin1String("tillora/qml/Main.qml") && l.literal == "label_appName");
                QTest::newRow(qPrintable(where)) << l.literal << where;
            }
        }
        // The tree was found and read: a wrong root would pass with nothing checked.
        QVERIFY(sawMain);
    }
    void everyKeyIsInTheTable()
    {
        QFETCH(QString, key);
        QFETCH(QString, where);
        QVERIFY2(Tr::instance().contains(key),
            qPrintable(QStringLiteral("%1 looks up \"%2\", which the translation table does not have (add it to "
                                      "packages/qorv_assets/i18n/vi_VN.json)")
                           .arg(where, key)));
    }
};

QTEST_GUILESS_MAIN(TestTranslationKeys)
#include "tst_translationkeys.moc"
