#pragma once

#include "appcolors.h"
#include "textstyle.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qorv {

/// The application theme that every screen shares: one font family, the text styles, the
/// background, bar, icon, dialog, button and card settings, the exit toast, and every colour the
/// views draw, named by its role. Constant values; QML reads them from the singleton.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool light READ light CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QColor scaffoldBackgroundColor READ scaffoldBackgroundColor CONSTANT)
    Q_PROPERTY(QColor appBarBackgroundColor READ appBarBackgroundColor CONSTANT)
    Q_PROPERTY(QColor appBarIconColor READ iconColor CONSTANT)
    Q_PROPERTY(int appBarIconSize READ iconSize CONSTANT)
    Q_PROPERTY(QColor statusBarColor READ scaffoldBackgroundColor CONSTANT)
    Q_PROPERTY(QColor navigationBarColor READ scaffoldBackgroundColor CONSTANT)
    Q_PROPERTY(QColor iconColor READ iconColor CONSTANT)
    Q_PROPERTY(int iconSize READ iconSize CONSTANT)
    Q_PROPERTY(QColor primaryColor READ primaryColor CONSTANT)
    Q_PROPERTY(QColor cardColor READ primaryColor CONSTANT)
    Q_PROPERTY(QColor indicatorColor READ greyColor CONSTANT)
    Q_PROPERTY(QColor secondaryHeaderColor READ greyColor CONSTANT)
    Q_PROPERTY(QColor dialogColor READ dialogColor CONSTANT)
    Q_PROPERTY(QColor dialogBackgroundColor READ dialogBackgroundColor CONSTANT)
    Q_PROPERTY(QColor textButtonPressedOverlay READ textButtonPressedOverlay CONSTANT)
    Q_PROPERTY(int buttonHeight READ buttonHeight CONSTANT)
    Q_PROPERTY(int buttonMinWidth READ buttonMinWidth CONSTANT)
    Q_PROPERTY(QColor buttonColor READ buttonColor CONSTANT)
    Q_PROPERTY(int buttonRadius READ buttonRadius CONSTANT)
    Q_PROPERTY(QColor cardThemeColor READ cardThemeColor CONSTANT)
    Q_PROPERTY(QColor appPrimaryColor READ appPrimaryColor CONSTANT)
    Q_PROPERTY(qorv::TextStyle displayLarge READ displayLarge CONSTANT)
    Q_PROPERTY(qorv::TextStyle displayMedium READ displayMedium CONSTANT)
    Q_PROPERTY(qorv::TextStyle displaySmall READ displaySmall CONSTANT)
    Q_PROPERTY(qorv::TextStyle headlineMedium READ headlineMedium CONSTANT)
    Q_PROPERTY(qorv::TextStyle headlineSmall READ headlineSmall CONSTANT)
    Q_PROPERTY(qorv::TextStyle titleLarge READ titleLarge CONSTANT)
    Q_PROPERTY(qorv::TextStyle titleMedium READ titleMedium CONSTANT)
    Q_PROPERTY(qorv::TextStyle titleSmall READ titleSmall CONSTANT)
    Q_PROPERTY(qorv::TextStyle bodyLarge READ bodyLarge CONSTANT)
    Q_PROPERTY(qorv::TextStyle bodyMedium READ bodyMedium CONSTANT)
    Q_PROPERTY(qorv::TextStyle bodySmall READ bodySmall CONSTANT)
    Q_PROPERTY(qorv::TextStyle labelLarge READ labelLarge CONSTANT)
    Q_PROPERTY(QString exitToastText READ exitToastText CONSTANT)
    Q_PROPERTY(QColor exitToastTextColor READ exitToastTextColor CONSTANT)
    Q_PROPERTY(QColor exitToastBackground READ exitToastBackground CONSTANT)
    // The colours of the views, named by their role (QML writes no colour value of its own).
    Q_PROPERTY(QColor primaryDark READ primaryDark CONSTANT)
    Q_PROPERTY(QColor borderLightPrimary READ borderLightPrimary CONSTANT)
    Q_PROPERTY(QColor tagBorder READ tagBorder CONSTANT)
    Q_PROPERTY(QColor textSelection READ textSelection CONSTANT)
    Q_PROPERTY(QColor chipBorder READ chipBorder CONSTANT)
    Q_PROPERTY(QColor surfaceAccent READ surfaceAccent CONSTANT)
    Q_PROPERTY(QColor surfaceAccentSoft READ surfaceAccentSoft CONSTANT)
    Q_PROPERTY(QColor surfaceAccentPressed READ surfaceAccentPressed CONSTANT)
    Q_PROPERTY(QColor surfaceMuted READ surfaceMuted CONSTANT)
    Q_PROPERTY(QColor surfacePressed READ surfacePressed CONSTANT)
    Q_PROPERTY(QColor unreadSurface READ unreadSurface CONSTANT)
    Q_PROPERTY(QColor iconSurface READ iconSurface CONSTANT)
    Q_PROPERTY(QColor bannerSurface READ bannerSurface CONSTANT)
    Q_PROPERTY(QColor fieldSurface READ fieldSurface CONSTANT)
    Q_PROPERTY(QColor fieldBorder READ fieldBorder CONSTANT)
    Q_PROPERTY(QColor panelBorder READ panelBorder CONSTANT)
    Q_PROPERTY(QColor tabPressed READ tabPressed CONSTANT)
    Q_PROPERTY(QColor rowSelected READ rowSelected CONSTANT)
    Q_PROPERTY(QColor textPrimary READ textPrimary CONSTANT)
    Q_PROPERTY(QColor textSecondary READ textSecondary CONSTANT)
    Q_PROPERTY(QColor textHeading READ textHeading CONSTANT)
    Q_PROPERTY(QColor textBody READ textBody CONSTANT)
    Q_PROPERTY(QColor textSubtle READ textSubtle CONSTANT)
    Q_PROPERTY(QColor textMuted READ textMuted CONSTANT)
    Q_PROPERTY(QColor textInactive READ textInactive CONSTANT)
    Q_PROPERTY(QColor neutral READ neutral CONSTANT)
    Q_PROPERTY(QColor textDefault READ textDefault CONSTANT)
    Q_PROPERTY(QColor textOnSurface READ textOnSurface CONSTANT)
    Q_PROPERTY(QColor textHint READ textHint CONSTANT)
    Q_PROPERTY(QColor textPlaceholder READ textPlaceholder CONSTANT)
    Q_PROPERTY(QColor textDisabled READ textDisabled CONSTANT)
    Q_PROPERTY(QColor textOnPrimaryMuted READ textOnPrimaryMuted CONSTANT)
    Q_PROPERTY(QColor border READ border CONSTANT)
    Q_PROPERTY(QColor divider READ divider CONSTANT)
    Q_PROPERTY(QColor outline READ outline CONSTANT)
    Q_PROPERTY(QColor controlActive READ controlActive CONSTANT)
    Q_PROPERTY(QColor controlInactive READ controlInactive CONSTANT)
    Q_PROPERTY(QColor controlBorder READ controlBorder CONSTANT)
    Q_PROPERTY(QColor switchTrack READ switchTrack CONSTANT)
    Q_PROPERTY(QColor iconDark READ iconDark CONSTANT)
    Q_PROPERTY(QColor iconDisabled READ iconDisabled CONSTANT)
    Q_PROPERTY(QColor buttonDisabled READ buttonDisabled CONSTANT)
    Q_PROPERTY(QColor stateLayer READ stateLayer CONSTANT)
    Q_PROPERTY(QColor stateLayerStrong READ stateLayerStrong CONSTANT)
    Q_PROPERTY(QColor scrim READ scrim CONSTANT)
    Q_PROPERTY(QColor scrimLight READ scrimLight CONSTANT)
    Q_PROPERTY(QColor shadow READ shadow CONSTANT)
    Q_PROPERTY(QColor shadowSoft READ shadowSoft CONSTANT)
    Q_PROPERTY(QColor shadowRaised READ shadowRaised CONSTANT)
    Q_PROPERTY(QColor error READ error CONSTANT)
    Q_PROPERTY(QColor errorSoft READ errorSoft CONSTANT)
    Q_PROPERTY(QColor errorSurface READ errorSurface CONSTANT)
    Q_PROPERTY(QColor danger READ danger CONSTANT)
    Q_PROPERTY(QColor success READ success CONSTANT)
    Q_PROPERTY(QColor successSurface READ successSurface CONSTANT)
    Q_PROPERTY(QColor successTick READ successTick CONSTANT)
    Q_PROPERTY(QColor successTickStroke READ successTickStroke CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor warning READ warning CONSTANT)
    Q_PROPERTY(QColor warningSurface READ warningSurface CONSTANT)
    Q_PROPERTY(QColor orderPanel READ orderPanel CONSTANT)
    Q_PROPERTY(QColor pending READ pending CONSTANT)
    Q_PROPERTY(QColor supportChannel READ supportChannel CONSTANT)
    Q_PROPERTY(QColor floatingAction READ floatingAction CONSTANT)
    Q_PROPERTY(QColor debugAction READ debugAction CONSTANT)
    Q_PROPERTY(QColor envStaging READ envStaging CONSTANT)
    Q_PROPERTY(QColor envProduction READ envProduction CONSTANT)
    Q_PROPERTY(QColor keyTint READ keyTint CONSTANT)
    Q_PROPERTY(QColor keyTintPressed READ keyTintPressed CONSTANT)
    Q_PROPERTY(QColor suggestionPressed READ suggestionPressed CONSTANT)
    Q_PROPERTY(QColor panelRing READ panelRing CONSTANT)
    Q_PROPERTY(QColor offlineRow READ offlineRow CONSTANT)

public:
    /// The family every style names. Its design font is not shipped; installFontSubstitutions maps
    /// it to the free fonts with full Vietnamese coverage that stand in for it.
    static inline const QString kFontFamily = QStringLiteral("SanFranciscoDisplay");
    static inline const QStringList kFontStandIns = {QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")};
    static constexpr QRgb kBlack87 = 0xDD000000;
    static constexpr QRgb kBlack54 = 0x8A000000;

    explicit Theme(QObject *parent = nullptr);

    /// The theme of the application, for both the light and the dark mode.
    static const Theme &getThemeByAppTheme();
    /// Makes kFontFamily resolve to the stand-in fonts; the application frame calls it once.
    static void installFontSubstitutions();
    /// Draws text from rasterised glyphs rather than distance fields: sharp at the fixed sizes of
    /// a desktop window, and the first frame of a page does not wait for a distance-field glyph
    /// cache (about a tenth of the login page's start on a software renderer). Before any window.
    static void installTextRendering();

    [[nodiscard]] bool light() const { return true; }
    [[nodiscard]] QString fontFamily() const { return kFontFamily; }
    [[nodiscard]] QColor scaffoldBackgroundColor() const { return QColor::fromRgba(0xFFF0EFF2); }
    [[nodiscard]] QColor appBarBackgroundColor() const { return QColor::fromRgba(0xFFF0EFF2); }
    [[nodiscard]] QColor iconColor() const { return Qt::black; }
    [[nodiscard]] int iconSize() const { return 20; }
    /// The toolkit theme's primary and card colour: pink, shade 50.
    [[nodiscard]] QColor primaryColor() const { return QColor::fromRgba(0xFFFCE4EC); }
    [[nodiscard]] QColor greyColor() const { return QColor::fromRgba(0xFF9E9E9E); }
    /// Dialogs are drawn white; the theme's own dialog background colour is kept for the few
    /// views that read it.
    [[nodiscard]] QColor dialogColor() const { return Qt::white; }
    [[nodiscard]] QColor dialogBackgroundColor() const { return QColor::fromRgba(0xFF3E4161); }
    [[nodiscard]] QColor textButtonPressedOverlay() const { return QColor::fromRgba(0x61FFFFFF); }
    [[nodiscard]] int buttonHeight() const { return 50; }
    [[nodiscard]] int buttonMinWidth() const { return 5; }
    [[nodiscard]] QColor buttonColor() const { return QColor::fromRgba(0xFF25273F); }
    [[nodiscard]] int buttonRadius() const { return 10; }
    /// Cards: grey, shade 50.
    [[nodiscard]] QColor cardThemeColor() const { return QColor::fromRgba(0xFFFAFAFA); }
    /// The application's own primary colour (AppColors).
    [[nodiscard]] QColor appPrimaryColor() const;

    [[nodiscard]] TextStyle displayLarge() const { return style(36, QFont::Bold, kBlack87); }
    [[nodiscard]] TextStyle displayMedium() const { return style(32, QFont::Bold, kBlack87); }
    [[nodiscard]] TextStyle displaySmall() const { return style(26, QFont::Bold, kBlack87); }
    [[nodiscard]] TextStyle headlineMedium() const { return style(24, QFont::Bold, kBlack87); }
    [[nodiscard]] TextStyle headlineSmall() const { return style(22, QFont::Normal, kBlack87); }
    [[nodiscard]] TextStyle titleLarge() const { return style(20, QFont::Normal, kBlack87); }
    [[nodiscard]] TextStyle titleMedium() const { return style(14, QFont::Normal, kBlack87); }
    [[nodiscard]] TextStyle titleSmall() const { return style(12, QFont::Normal, kBlack54); }
    [[nodiscard]] TextStyle bodyLarge() const { return style(16, QFont::Normal, kBlack87); }
    [[nodiscard]] TextStyle bodyMedium() const { return style(14, QFont::Normal, kBlack54); }
    [[nodiscard]] TextStyle bodySmall() const { return style(12, QFont::Normal, kBlack87); }
    [[nodiscard]] TextStyle labelLarge() const { return style(14, QFont::Normal, kBlack87); }
    /// Text buttons use the title-medium style.
    [[nodiscard]] TextStyle textButtonStyle() const { return titleMedium(); }

    [[nodiscard]] QString exitToastText() const { return QStringLiteral("Chạm lần nữa để thoát"); }
    [[nodiscard]] QColor exitToastTextColor() const { return Qt::white; }
    [[nodiscard]] QColor exitToastBackground() const { return Qt::black; }

    // ---- the views' colours, by role ----
    /// The primary colour darkened: the icon of a product without a picture.
    [[nodiscard]] QColor primaryDark() const { return QColor::fromRgba(0xFF004671); }
    /// The primary colour at alpha 50: the border of a search field, an unselected filter, an empty picture.
    [[nodiscard]] QColor borderLightPrimary() const { return QColor::fromRgba(AppColors::kBorderLightPrimary); }
    /// The primary colour at half alpha: the border of a tax tag.
    [[nodiscard]] QColor tagBorder() const { return QColor::fromRgba(0x800074BD); }
    /// Selected text in a field.
    [[nodiscard]] QColor textSelection() const { return QColor::fromRgba(0x660074BD); }
    /// Blue 100: the border of a chip.
    [[nodiscard]] QColor chipBorder() const { return QColor::fromRgba(AppColors::kChipColorTheme); }
    /// Blue 50: a pressed chip, the round behind an avatar, a tinted button.
    [[nodiscard]] QColor surfaceAccent() const { return QColor::fromRgba(0xFFE3F2FD); }
    /// The round behind the sign-in pages' icons.
    [[nodiscard]] QColor surfaceAccentSoft() const { return QColor::fromRgba(0xFFE3F1FB); }
    /// surfaceAccentSoft while pressed.
    [[nodiscard]] QColor surfaceAccentPressed() const { return QColor::fromRgba(0xFFCCE3F4); }
    /// Grey 100: the log list, a read-only field, the shimmer's light band.
    [[nodiscard]] QColor surfaceMuted() const { return QColor::fromRgba(0xFFF5F5F5); }
    /// Grey 200: a pressed white row.
    [[nodiscard]] QColor surfacePressed() const { return QColor::fromRgba(AppColors::kLightGrey); }
    /// A notification not read yet.
    [[nodiscard]] QColor unreadSurface() const { return QColor::fromRgba(0xFFEAF4FB); }
    /// The round behind a notification's icon.
    [[nodiscard]] QColor iconSurface() const { return QColor::fromRgba(0xFFD6EAF7); }
    /// The open-shift banner of the home screen.
    [[nodiscard]] QColor bannerSurface() const { return QColor::fromRgba(0xFFE3F0FA); }
    /// The device-name field.
    [[nodiscard]] QColor fieldSurface() const { return QColor::fromRgba(0xFFF3F7FB); }
    /// The border of the device-name field.
    [[nodiscard]] QColor fieldBorder() const { return QColor::fromRgba(0xFFD5E3F0); }
    /// The border of the sign-in pages' wide panel.
    [[nodiscard]] QColor panelBorder() const { return QColor::fromRgba(0xFFD6E6F5); }
    /// A pressed tab of the main frame's bar.
    [[nodiscard]] QColor tabPressed() const { return QColor::fromRgba(0xFFF0F4FA); }
    /// The settings row whose page the detail pane shows.
    [[nodiscard]] QColor rowSelected() const { return QColor::fromRgba(0x4D2196F3); }
    /// Titles and values on the settings, home and notification screens.
    [[nodiscard]] QColor textPrimary() const { return QColor::fromRgba(0xFF16243D); }
    /// Descriptions and labels under a title.
    [[nodiscard]] QColor textSecondary() const { return QColor::fromRgba(0xFF58647A); }
    /// Headings of the sign-in pages.
    [[nodiscard]] QColor textHeading() const { return QColor::fromRgba(0xFF1F2937); }
    /// Body text of the sign-in pages.
    [[nodiscard]] QColor textBody() const { return QColor::fromRgba(0xFF374151); }
    /// Secondary lines of the sign-in pages and the pending page.
    [[nodiscard]] QColor textSubtle() const { return QColor::fromRgba(0xFF6B7280); }
    /// The body of the no-internet dialog.
    [[nodiscard]] QColor textMuted() const { return QColor::fromRgba(0xFF5B6475); }
    /// An unselected tab, a placeholder line of the home screen.
    [[nodiscard]] QColor textInactive() const { return QColor::fromRgba(0xFF8E8E93); }
    /// Cancel actions and quiet labels: a dialog's cancel button, a skip button's border.
    [[nodiscard]] QColor neutral() const { return QColor::fromRgba(0xFF9BA3B1); }
    /// Black at 87 %: a value, the empty-list text.
    [[nodiscard]] QColor textDefault() const { return QColor::fromRgba(kBlack87); }
    /// The date picker's days and years.
    [[nodiscard]] QColor textOnSurface() const { return QColor::fromRgba(0xDE000000); }
    /// Black at 54 %: hints, secondary texts and icons.
    [[nodiscard]] QColor textHint() const { return QColor::fromRgba(kBlack54); }
    /// A dropdown's hint.
    [[nodiscard]] QColor textPlaceholder() const { return QColor::fromRgba(0x99000000); }
    /// Black at 38 %: a disabled text.
    [[nodiscard]] QColor textDisabled() const { return QColor::fromRgba(0x61000000); }
    /// A caption on the primary colour (the date picker's header).
    [[nodiscard]] QColor textOnPrimaryMuted() const { return QColor::fromRgba(0xCCFFFFFF); }
    /// The border of a field, a card, a list search.
    [[nodiscard]] QColor border() const { return QColor::fromRgba(0xFFD5D8DD); }
    /// Grey 300: dividers and separators.
    [[nodiscard]] QColor divider() const { return QColor::fromRgba(0xFFE0E0E0); }
    /// The main frame's bar edge and the home tiles' border.
    [[nodiscard]] QColor outline() const { return QColor::fromRgba(0xFFE5E7EB); }
    /// Grey 700: an enabled dropdown's arrow.
    [[nodiscard]] QColor controlActive() const { return QColor::fromRgba(0xFF616161); }
    /// Grey 400: a dropdown's underline and disabled arrow, the shimmer's base.
    [[nodiscard]] QColor controlInactive() const { return QColor::fromRgba(0xFFBDBDBD); }
    /// The rim of a row's logo.
    [[nodiscard]] QColor controlBorder() const { return QColor::fromRgba(0xFF5B5B5B); }
    /// A switch that is off.
    [[nodiscard]] QColor switchTrack() const { return QColor::fromRgba(0xFFE9E9EB); }
    /// The glyph of the quantity stepper's minus key.
    [[nodiscard]] QColor iconDark() const { return QColor::fromRgba(0xFF333333); }
    /// A disabled arrow of the date picker.
    [[nodiscard]] QColor iconDisabled() const { return QColor::fromRgba(0x29000000); }
    /// Grey 500: a button that cannot be pressed yet.
    [[nodiscard]] QColor buttonDisabled() const { return QColor::fromRgba(AppColors::kPrefixIcon); }
    /// The tint of a pressed flat button or a focused row.
    [[nodiscard]] QColor stateLayer() const { return QColor::fromRgba(0x14000000); }
    /// The tint of a pressed row or a focused dropdown; the rim of a switch's knob.
    [[nodiscard]] QColor stateLayerStrong() const { return QColor::fromRgba(0x1F000000); }
    /// The dimming behind a dialog, a sheet or the loading overlay.
    [[nodiscard]] QColor scrim() const { return QColor::fromRgba(kBlack54); }
    /// The dimming behind the success tick.
    [[nodiscard]] QColor scrimLight() const { return QColor::fromRgba(0x61000000); }
    /// A card's shadow.
    [[nodiscard]] QColor shadow() const { return QColor::fromRgba(kBlack54); }
    /// The shadow of a bordered container.
    [[nodiscard]] QColor shadowSoft() const { return QColor::fromRgba(0x22000000); }
    /// The edge under a raised button.
    [[nodiscard]] QColor shadowRaised() const { return QColor::fromRgba(0x33000000); }
    /// Errors, required marks, the chosen invoice pattern, a badge.
    [[nodiscard]] QColor error() const { return QColor::fromRgba(0xFFEF4444); }
    /// The error colour at 80 %: a field's error line and text, a failure snack bar.
    [[nodiscard]] QColor errorSoft() const { return QColor::fromRgba(0xCCEF4444); }
    /// The offline banner.
    [[nodiscard]] QColor errorSurface() const { return QColor::fromRgba(0xFFFDECEC); }
    /// Red 600: the password rules that are not met.
    [[nodiscard]] QColor danger() const { return QColor::fromRgba(0xFFE53935); }
    /// Success: a success snack bar, an active entry, the online banner.
    [[nodiscard]] QColor success() const { return QColor::fromRgba(0xFF09B409); }
    /// The back-online banner.
    [[nodiscard]] QColor successSurface() const { return QColor::fromRgba(0xFFE6F7E6); }
    /// The success tick's fill.
    [[nodiscard]] QColor successTick() const { return QColor::fromRgba(0xFFB2FF59); }
    /// The success tick's stroke.
    [[nodiscard]] QColor successTickStroke() const { return QColor::fromRgba(0xFF5C8F2A); }
    /// The chosen rate of the VAT sheet.
    [[nodiscard]] QColor accent() const { return QColor::fromRgba(0xFFEB5624); }
    /// The invoice pattern's value.
    [[nodiscard]] QColor warning() const { return QColor::fromRgba(0xFFF97316); }
    /// Orange 50: a promotion chip, the "processed" kitchen chip.
    [[nodiscard]] QColor warningSurface() const { return QColor::fromRgba(0xFFFFF3E0); }
    /// The order panel behind its boxes: grey 300, half transparent.
    [[nodiscard]] QColor orderPanel() const { return QColor::fromRgba(0x80E0E0E0); }
    /// A task waiting on the home screen.
    [[nodiscard]] QColor pending() const { return QColor::fromRgba(0xFFF59E0B); }
    /// A support channel that has no picture of its own.
    [[nodiscard]] QColor supportChannel() const { return QColor::fromRgba(0xFF22C55E); }
    /// The floating button of a search page.
    [[nodiscard]] QColor floatingAction() const { return QColor::fromRgba(0xFF448AFF); }
    /// The floating button of the HTTP log viewer.
    [[nodiscard]] QColor debugAction() const { return QColor::fromRgba(0xFFFF5252); }
    /// The staging back-end in the environment selector.
    [[nodiscard]] QColor envStaging() const { return QColor::fromRgba(0xFF4CAF50); }
    /// The production back-end in the environment selector.
    [[nodiscard]] QColor envProduction() const { return QColor::fromRgba(0xFFFF9800); }
    /// A key of the numeric keypad.
    [[nodiscard]] QColor keyTint() const { return QColor::fromRgbF(0.0F, 0.455F, 0.741F, 0.08F); }
    /// A pressed key of the numeric keypad.
    [[nodiscard]] QColor keyTintPressed() const { return QColor::fromRgbF(0.0F, 0.455F, 0.741F, 0.22F); }
    /// A pressed amount suggestion of the numeric keypad.
    [[nodiscard]] QColor suggestionPressed() const { return QColor::fromRgbF(0.0F, 0.455F, 0.741F, 0.12F); }
    /// The rings around the sign-in pages' wide panel (each ring sets its own alpha).
    [[nodiscard]] QColor panelRing() const { return QColor::fromRgbF(0.0F, 0.45F, 0.74F, 1.0F); }
    /// An offline bill among the bills list's own rows while the device is online.
    [[nodiscard]] QColor offlineRow() const { return QColor::fromRgba(0xFFD5D8DD); }

private:
    [[nodiscard]] static TextStyle style(int size, QFont::Weight weight, QRgb color)
    {
        return TextStyle{size, int(weight), QColor::fromRgba(color), kFontFamily};
    }
};

} // namespace qorv
