#include "assets.h"
#include "platform/tr/tr.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace qorv;

class TestTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }

    void wholeTableIsCompiledIn()
    {
        QFile f(QString::fromUtf8(SOURCE_TABLE));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonObject table = QJsonDocument::fromJson(f.readAll()).object();
        // Every key of the source table is compiled in; the table only grows (features append
        // their keys), so its size is held to the source rather than to a number each one edits.
        QVERIFY(table.size() >= 1909);
        QCOMPARE(Tr::instance().size(), int(table.size()));
        for (auto it = table.begin(); it != table.end(); ++it)
            QVERIFY2(Tr::instance().contains(it.key()), qPrintable(it.key()));
        // Only the support links are left to the installation's settings.
        QStringList nulls;
        for (auto it = table.begin(); it != table.end(); ++it) {
            if (it.value().isNull())
                nulls << it.key();
        }
        nulls.sort();
        QCOMPARE(nulls,
            (QStringList{"bills_zaloLink", "login_fbLink", "login_hotlineLink", "login_zaloLink", "profile_fbLink",
                "profile_hotlineLink", "profile_zaloLink"}));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("product name") << "label_appName"
                                      << "Tillora";
        QTest::newRow("leading space kept") << "bills_errorEmpty"
                                            << " không được để trống!";
        QTest::newRow("line break") << "error_errorConnectFailedStr"
                                    << "Không thể kết nối tới máy chủ\nQuý khách vui lòng kiểm tra lại kết nối mạng";
        QTest::newRow("offline") << "connectInternet_offlineMode"
                                 << "Chế độ offline";
        QTest::newRow("close") << "label_close"
                               << "Đóng";
        QTest::newRow("data not loaded") << "label_loadFailed"
                                         << "Không tải được dữ liệu. Vui lòng thử lại.";
        QTest::newRow("date picker's confirmation") << "label_ok"
                                                    << "OK";
    }
    void texts()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QCOMPARE(Tr::instance().t(key), text);
    }

    void combiningAccentsAreKept()
    {
        // Written with a combining accent in the table: it must not be normalised away.
        const QString t = Tr::instance().t(QStringLiteral("config_config"));
        QVERIFY(t != t.normalized(QString::NormalizationForm_C));
    }

    void placeholders()
    {
        QCOMPARE(Tr::instance().t(QStringLiteral("bills_homeSyncWaring"), {{QStringLiteral("number"), 3}}),
            QStringLiteral("Bạn có 3 đơn hàng chưa đồng bộ"));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
