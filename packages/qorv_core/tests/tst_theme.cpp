/*
 * Pins the theme to literal values: a few fixed texts, the colours, the tints built from
 * fractions, the text styles and the font substitutes. Most checks go through Theme's meta-object
 * and ask for a property by name, as QML does, so a renamed or undeclared property fails here even
 * though the C++ code still compiles. Each _data slot fills the table for the slot of the same
 * name, which then runs once for each row. A deliberate change to a theme value must be made in
 * its row as well.
 */
#include "platform/tr/tr.h"
#include "theme/appcolors.h"
#include "theme/appstr.h"
#include "theme/theme.h"

#include <QFont>
#include <QTest>

using namespace qorv;

// The class has no members and no init or cleanup; each slot fetches what it needs. Qt Test runs
// slots in the order they are declared, so the font substitutions are installed last, after the
// text styles have been checked.
class TestTheme : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fixedTexts()
    {
        // The order number goes into the middle of a warning that the order will be deleted for
        // good. The full sentence is compared, so a change of wording fails as well.
        QCOMPARE(AppStr::noteDeleteBillOffline(QStringLiteral("DH000000042")),
            QStringLiteral("Đơn hàng DH000000042 sẽ bị xoá vĩnh viễn và không thể khôi phục. Bạn có tiếp tục?"));
        // The code is passed as text, so its leading zeros stay: 007 and not 7.
        QCOMPARE(AppStr::deviceCodeSuccess(QStringLiteral("007")),
            QStringLiteral("Đăng ký thành công. Mã thiết bị của bạn là 007"));
        // Only the leading space and the brackets are fixed here. The word between them comes from
        // the translation of tag_default, so the check holds in whatever language is loaded.
        QCOMPARE(AppStr::percentExt(), QStringLiteral(" (") + tr_(QStringLiteral("tag_default")) + QStringLiteral(")"));
        QCOMPARE(Theme::getThemeByAppTheme().exitToastText(), QStringLiteral("Chạm lần nữa để thoát"));
    }

    void colours()
    {
        // rgba() packs a colour as 0xAARRGGBB, so the leading FF means fully opaque and 0074BD is
        // the colour itself.
        QCOMPARE(AppColors::primaryColor().rgba(), 0xFF0074BDu);
        // Alpha runs from 0 to 255, so 10 is about 4% and the 50 below about 20%.
        QCOMPARE(AppColors::lightColor().alpha(), 10);
        // rgb() leaves the alpha out, so this shows that the light colour is the primary colour
        // with nothing but its opacity changed.
        QCOMPARE(AppColors::lightColor().rgb(), AppColors::primaryColor().rgb());
        QCOMPARE(AppColors::borderLightPrimaryColor().alpha(), 50);
        QCOMPARE(AppColors::borderLightPrimaryColor().rgb(), AppColors::primaryColor().rgb());
        QCOMPARE(AppColors::chipColorTheme().rgba(), 0xFFBBDEFBu);
        const Theme &t = Theme::getThemeByAppTheme();
        QCOMPARE(t.scaffoldBackgroundColor().rgba(), 0xFFF0EFF2u);
        // Not the same colour as AppColors::primaryColor(): the theme's own primaryColor is
        // FCE4EC, while 0074BD is offered as the token appPrimaryColor.
        QCOMPARE(t.primaryColor().rgba(), 0xFFFCE4ECu);
        QCOMPARE(t.cardThemeColor().rgba(), 0xFFFAFAFAu);
        QCOMPARE(t.buttonColor().rgba(), 0xFF25273Fu);
        QCOMPARE(t.dialogBackgroundColor().rgba(), 0xFF3E4161u);
        // 0x61 is 97, and 97 / 255 is about 0.38. The f suffix keeps both sides float, since
        // QCOMPARE wants matching types.
        QCOMPARE(t.textButtonPressedOverlay().alphaF(), 0x61 / 255.0f);
    }

    // Each colour token, read through the meta-object as QML does, draws exactly the value the
    // views wrote before the tokens replaced it.
    void colourTokens_data()
    {
        // A value with six digits is opaque; with eight digits the first two are the alpha,
        // because QColor reads #AARRGGBB. Each row is named after its token, so a failure names
        // the token, and the rows are in alphabetical order.
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("value");
        QTest::newRow("accent") << "accent"
                                << "#EB5624";
        QTest::newRow("appPrimaryColor") << "appPrimaryColor"
                                         << "#0074BD";
        QTest::newRow("bannerSurface") << "bannerSurface"
                                       << "#E3F0FA";
        QTest::newRow("border") << "border"
                                << "#D5D8DD";
        // Alpha 0x32 is 50, the same light primary that colours() checks through
        // AppColors::borderLightPrimaryColor().
        QTest::newRow("borderLightPrimary") << "borderLightPrimary"
                                            << "#320074BD";
        QTest::newRow("buttonDisabled") << "buttonDisabled"
                                        << "#9E9E9E";
        QTest::newRow("chipBorder") << "chipBorder"
                                    << "#BBDEFB";
        QTest::newRow("controlActive") << "controlActive"
                                       << "#616161";
        QTest::newRow("controlBorder") << "controlBorder"
                                       << "#5B5B5B";
        QTest::newRow("controlInactive") << "controlInactive"
                                         << "#BDBDBD";
        QTest::newRow("danger") << "danger"
                                << "#E53935";
        QTest::newRow("debugAction") << "debugAction"
                                     << "#FF5252";
        QTest::newRow("divider") << "divider"
                                 << "#E0E0E0";
        QTest::newRow("envProduction") << "envProduction"
                                       << "#FF9800";
        QTest::newRow("envStaging") << "envStaging"
                                    << "#4CAF50";
        QTest::newRow("error") << "error"
                               << "#EF4444";
        // The colour of error with alpha 0xCC: 204 / 255 is 80%.
        QTest::newRow("errorSoft") << "errorSoft"
                                   << "#CCEF4444";
        QTest::newRow("errorSurface") << "errorSurface"
                                      << "#FDECEC";
        QTest::newRow("fieldBorder") << "fieldBorder"
                                     << "#D5E3F0";
        QTest::newRow("fieldSurface") << "fieldSurface"
                                      << "#F3F7FB";
        QTest::newRow("floatingAction") << "floatingAction"
                                        << "#448AFF";
        QTest::newRow("iconDark") << "iconDark"
                                  << "#333333";
        QTest::newRow("iconDisabled") << "iconDisabled"
                                      << "#29000000";
        QTest::newRow("iconSurface") << "iconSurface"
                                     << "#D6EAF7";
        QTest::newRow("neutral") << "neutral"
                                 << "#9BA3B1";
        QTest::newRow("outline") << "outline"
                                 << "#E5E7EB";
        QTest::newRow("panelBorder") << "panelBorder"
                                     << "#D6E6F5";
        QTest::newRow("pending") << "pending"
                                 << "#F59E0B";
        QTest::newRow("primaryDark") << "primaryDark"
                                     << "#004671";
        // Alpha 0x4D is 77, about 30%, so the row's background still shows through.
        QTest::newRow("rowSelected") << "rowSelected"
                                     << "#4D2196F3";
        QTest::newRow("scaffoldBackgroundColor") << "scaffoldBackgroundColor"
                                                 << "#F0EFF2";
        // Black at 0x8A, 138 / 255 or about 54%. The tokens shadow and textHint have the same
        // value, but each has its own row, so changing one token means changing one row.
        QTest::newRow("scrim") << "scrim"
                               << "#8A000000";
        QTest::newRow("scrimLight") << "scrimLight"
                                    << "#61000000";
        QTest::newRow("shadow") << "shadow"
                                << "#8A000000";
        QTest::newRow("shadowRaised") << "shadowRaised"
                                      << "#33000000";
        QTest::newRow("shadowSoft") << "shadowSoft"
                                    << "#22000000";
        // Black at 0x14, which is 20 / 255 or about 8%; the strong layer below has 0x1F, about
        // 12%.
        QTest::newRow("stateLayer") << "stateLayer"
                                    << "#14000000";
        QTest::newRow("stateLayerStrong") << "stateLayerStrong"
                                          << "#1F000000";
        QTest::newRow("success") << "success"
                                 << "#09B409";
        QTest::newRow("successSurface") << "successSurface"
                                        << "#E6F7E6";
        QTest::newRow("successTick") << "successTick"
                                     << "#B2FF59";
        QTest::newRow("successTickStroke") << "successTickStroke"
                                           << "#5C8F2A";
        QTest::newRow("supportChannel") << "supportChannel"
                                        << "#22C55E";
        QTest::newRow("surfaceAccent") << "surfaceAccent"
                                       << "#E3F2FD";
        QTest::newRow("surfaceAccentPressed") << "surfaceAccentPressed"
                                              << "#CCE3F4";
        QTest::newRow("surfaceAccentSoft") << "surfaceAccentSoft"
                                           << "#E3F1FB";
        QTest::newRow("surfaceMuted") << "surfaceMuted"
                                      << "#F5F5F5";
        QTest::newRow("surfacePressed") << "surfacePressed"
                                        << "#EEEEEE";
        QTest::newRow("switchTrack") << "switchTrack"
                                     << "#E9E9EB";
        QTest::newRow("tabPressed") << "tabPressed"
                                    << "#F0F4FA";
        // The primary colour 0074BD at 0x80, about half opaque.
        QTest::newRow("tagBorder") << "tagBorder"
                                   << "#800074BD";
        QTest::newRow("textBody") << "textBody"
                                  << "#374151";
        // Alpha 0xDD is 221, one step below the 0xDE of textOnSurface. The two look alike but are
        // different values, and the exact comparison keeps them apart.
        QTest::newRow("textDefault") << "textDefault"
                                     << "#DD000000";
        QTest::newRow("textDisabled") << "textDisabled"
                                      << "#61000000";
        QTest::newRow("textHeading") << "textHeading"
                                     << "#1F2937";
        QTest::newRow("textHint") << "textHint"
                                  << "#8A000000";
        QTest::newRow("textInactive") << "textInactive"
                                      << "#8E8E93";
        QTest::newRow("textMuted") << "textMuted"
                                   << "#5B6475";
        // The only see-through token built on white; the others with an alpha are black or a tint.
        QTest::newRow("textOnPrimaryMuted") << "textOnPrimaryMuted"
                                            << "#CCFFFFFF";
        QTest::newRow("textOnSurface") << "textOnSurface"
                                       << "#DE000000";
        QTest::newRow("textPlaceholder") << "textPlaceholder"
                                         << "#99000000";
        QTest::newRow("textPrimary") << "textPrimary"
                                     << "#16243D";
        QTest::newRow("textSecondary") << "textSecondary"
                                       << "#58647A";
        // The primary colour again, here at 0x66: 102 / 255 is 40%.
        QTest::newRow("textSelection") << "textSelection"
                                       << "#660074BD";
        QTest::newRow("textSubtle") << "textSubtle"
                                    << "#6B7280";
        QTest::newRow("unreadSurface") << "unreadSurface"
                                       << "#EAF4FB";
        QTest::newRow("warning") << "warning"
                                 << "#F97316";
    }
    void colourTokens()
    {
        QFETCH(QString, token);
        QFETCH(QString, value);
        // property() looks the token up by name at run time and returns an invalid QVariant if
        // Theme has no such property.
        const QVariant v = Theme::getThemeByAppTheme().property(token.toLatin1().constData());
        // Checked before the conversion, because an invalid variant would turn into an invalid
        // colour and hide the real cause. The message gives the token.
        QVERIFY2(v.isValid(), qPrintable(token));
        QCOMPARE(v.value<QColor>().rgba(), QColor(value).rgba());
        // Stricter than the line above: rgba() rounds each channel to 8 bits, while QColor's own
        // comparison uses the 16 bits it stores. A token built from fractions could pass the first
        // check and fail this one.
        QCOMPARE(v.value<QColor>(), QColor(value));
    }

    // The tints the views computed with Qt.rgba(r, g, b, a), which is QColor::fromRgbF: the same
    // colour, to the last bit.
    void computedColourTokens_data()
    {
        QTest::addColumn<QString>("token");
        // Red, green, blue and alpha as fractions from 0 to 1.
        QTest::addColumn<QList<double>>("rgba");
        // In 8 bits 0.455 and 0.741 come to 0x74 and 0xBD, which looks like 0074BD, but the stored
        // 16-bit values differ slightly. Replacing the fractions with the hex colour would
        // therefore fail this case.
        QTest::newRow("keyTint") << "keyTint" << QList<double>{0, 0.455, 0.741, 0.08};
        QTest::newRow("keyTintPressed") << "keyTintPressed" << QList<double>{0, 0.455, 0.741, 0.22};
        QTest::newRow("suggestionPressed") << "suggestionPressed" << QList<double>{0, 0.455, 0.741, 0.12};
        // Red, green and blue are 0, 0.45 and 0.74 here, not the 0.455 and 0.741 of the rows
        // above. Both ring rows read the same token, so their row names add the ring.
        QTest::newRow("panelRing, first ring") << "panelRing" << QList<double>{0, 0.45, 0.74, 0.10};
        // Each ring is 0.02 fainter than the one before, which leaves 0.06 for the third.
        QTest::newRow("panelRing, third ring") << "panelRing" << QList<double>{0, 0.45, 0.74, 0.10 - 2 * 0.02};
    }
    void computedColourTokens()
    {
        QFETCH(QString, token);
        QFETCH(QList<double>, rgba);
        // Builds the expected colour straight from the fractions, in the way the views did.
        const QColor before = QColor::fromRgbF(float(rgba[0]), float(rgba[1]), float(rgba[2]), float(rgba[3]));
        const QColor tint = Theme::getThemeByAppTheme().property(token.toLatin1().constData()).value<QColor>();
        // One check covers two failures: a missing property also converts to an invalid colour.
        QVERIFY(tint.isValid());
        // A ring keeps the token's colour and sets its own alpha, as the view does
        // (Qt.rgba(c.r, c.g, c.b, alpha): the value type's r, g and b are redF, greenF and blueF).
        const QColor now = token == QLatin1String("panelRing")
            ? QColor::fromRgbF(tint.redF(), tint.greenF(), tint.blueF(), float(rgba[3]))
            : tint;
        // For panelRing this also shows that the token's red, green and blue come through the trip
        // to fractions and back without losing a bit.
        QCOMPARE(now, before);
        QCOMPARE(now.rgba64(), before.rgba64());
    }

    void textStyles_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("size");
        // The weight column is an int, so the rows cast QFont's enum; Qt Test insists that the
        // value and its column have the same type.
        QTest::addColumn<int>("weight");
        QTest::addColumn<uint>("colour");
        QTest::newRow("displayLarge") << "displayLarge" << 36 << int(QFont::Bold) << 0xDD000000u;
        QTest::newRow("displayMedium") << "displayMedium" << 32 << int(QFont::Bold) << 0xDD000000u;
        QTest::newRow("displaySmall") << "displaySmall" << 26 << int(QFont::Bold) << 0xDD000000u;
        // The last bold style: sizes from 24 up are bold, and from 22 down normal.
        QTest::newRow("headlineMedium") << "headlineMedium" << 24 << int(QFont::Bold) << 0xDD000000u;
        QTest::newRow("headlineSmall") << "headlineSmall" << 22 << int(QFont::Normal) << 0xDD000000u;
        QTest::newRow("titleLarge") << "titleLarge" << 20 << int(QFont::Normal) << 0xDD000000u;
        QTest::newRow("titleMedium") << "titleMedium" << 14 << int(QFont::Normal) << 0xDD000000u;
        // titleSmall and bodyMedium are the two styles in the lighter black 0x8A; the others use
        // 0xDD, the value of the textDefault token.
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
        // If the property held some other type, value() would return a default TextStyle, and the
        // comparisons below would fail.
        const auto s = v.value<TextStyle>();
        QCOMPARE(s.size, size);
        QCOMPARE(s.weight, weight);
        QCOMPARE(s.color.rgba(), colour);
        // family() gives the name that was asked for, not the font the system found, so this holds
        // on a machine without the design font.
        QCOMPARE(s.font().family(), QStringLiteral("SanFranciscoDisplay"));
        // The size must be set in pixels: pixelSize() returns -1 for a font whose size was given
        // in points.
        QCOMPARE(s.font().pixelSize(), size);
    }

    void designFontResolvesToStandIns()
    {
        // Substitutes belong to the whole process and not to a Theme object, so they have to be
        // installed before they are read back.
        Theme::installFontSubstitutions();
        // Qt keeps substitute names in lower case.
        QCOMPARE(QFont::substitutes(Theme::kFontFamily), (QStringList{"noto sans", "dejavu sans"}));
    }
};

// Runs on a QCoreApplication without a display; colours and fonts are compared as values and
// nothing is drawn.
QTEST_GUILESS_MAIN(TestTheme)
#include "tst_theme.moc"
