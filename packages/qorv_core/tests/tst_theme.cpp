#include "platform/tr/tr.h"
#include "theme/appcolors.h"
#include "theme/appstr.h"
#include "theme/theme.h"

#include <QFont>
#include <QTest>

using namespace qorv;

class TestTheme : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fixedTexts()
    {
        QCOMPARE(AppStr::noteDeleteBillOffline(QStringLiteral("DH000000042")),
            QStringLiteral("Đơn hàng DH000000042 sẽ bị xoá vĩnh viễn và không thể khôi phục. Bạn có tiếp tục?"));
        QCOMPARE(AppStr::deviceCodeSuccess(QStringLiteral("007")),
            QStringLiteral("Đăng ký thành công. Mã thiết bị của bạn là 007"));
        QCOMPARE(AppStr::percentExt(), QStringLiteral(" (") + tr_(QStringLiteral("tag_default")) + QStringLiteral(")"));
        QCOMPARE(Theme::getThemeByAppTheme().exitToastText(), QStringLiteral("Chạm lần nữa để thoát"));
    }

    void colours()
    {
        QCOMPARE(AppColors::primaryColor().rgba(), 0xFF0074BDu);
        QCOMPARE(AppColors::lightColor().alpha(), 10);
        QCOMPARE(AppColors::lightColor().rgb(), AppColors::primaryColor().rgb());
        QCOMPARE(AppColors::borderLightPrimaryColor().alpha(), 50);
        QCOMPARE(AppColors::borderLightPrimaryColor().rgb(), AppColors::primaryColor().rgb());
        QCOMPARE(AppColors::chipColorTheme().rgba(), 0xFFBBDEFBu);
        const Theme &t = Theme::getThemeByAppTheme();
        QCOMPARE(t.scaffoldBackgroundColor().rgba(), 0xFFF0EFF2u);
        QCOMPARE(t.primaryColor().rgba(), 0xFFFCE4ECu);
        QCOMPARE(t.cardThemeColor().rgba(), 0xFFFAFAFAu);
        QCOMPARE(t.buttonColor().rgba(), 0xFF25273Fu);
        QCOMPARE(t.dialogBackgroundColor().rgba(), 0xFF3E4161u);
        QCOMPARE(t.textButtonPressedOverlay().alphaF(), 0x61 / 255.0f);
    }

    void textStyles_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<uint>("colour");
        QTest::newRow("displayLarge") << "displayLarge" << 36 << int(QFont::Bold) << 0xDD000000u;
        QTest::newRow("displayMedium") << "displayMedium" << 32 << int(QFont::Bold) << 0xDD000000u;
        QTest::newRow("displaySmall") << "displaySmall" << 26 << int(QFont::Bold) << 0xDD000000u;
        QTest::newRow("headlineMedium") << "headlineMedium" << 24 << int(QFont::Bold) << 0xDD000000u;
        QTest::newRow("headlineSmall") << "headlineSmall" << 22 << int(QFont::Normal) << 0xDD000000u;
        QTest::newRow("titleLarge") << "titleLarge" << 20 << int(QFont::Normal) << 0xDD000000u;
        QTest::newRow("titleMedium") << "titleMedium" << 14 << int(QFont::Normal) << 0xDD000000u;
        QTest::newRow("titleSmall") << "titleSmall" << 12 << int(QFont::Normal) << 0x8A000000u;
        QTest::newRow("bodyLarge") << "bodyLarge" << 16 << int(QFont::Normal) << 0xDD000000u;
        QTest::newRow("bodyMedium") << "bodyMedium" << 14 << int(QFont::Normal) << 0x8A000000u;
        QTest::newRow("bodySmall") << "bodySmall" << 12 << int(QFont::Normal) << 0xDD000000u;
        QTest::newRow("labelLarge") << "labelLarge" << 14 << int(QFont::Normal) << 0xDD000000u;
    }
    void textStyles()
    {
        QFETCH(QString, style);
        QFETCH(int, size);
        QFETCH(int, weight);
        QFETCH(uint, colour);
        // Read through the meta-object, as QML does.
        const Theme &t = Theme::getThemeByAppTheme();
        const QVariant v = t.property(style.toLatin1().constData());
        QVERIFY(v.isValid());
        const auto s = v.value<TextStyle>();
        QCOMPARE(s.size, size);
        QCOMPARE(s.weight, weight);
        QCOMPARE(s.color.rgba(), colour);
        QCOMPARE(s.font().family(), QStringLiteral("SanFranciscoDisplay"));
        QCOMPARE(s.font().pixelSize(), size);
    }

    void designFontResolvesToStandIns()
    {
        Theme::installFontSubstitutions();
        // Qt keeps substitute names in lower case.
        QCOMPARE(QFont::substitutes(Theme::kFontFamily), (QStringList{"noto sans", "dejavu sans"}));
    }
};

QTEST_GUILESS_MAIN(TestTheme)
#include "tst_theme.moc"
