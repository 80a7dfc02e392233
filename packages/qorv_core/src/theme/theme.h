#pragma once

#include "textstyle.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qorv {

/// The application theme that every screen shares: one font family, the text styles, the
/// background, bar, icon, dialog, button and card settings, and the exit toast. Constant values;
/// QML reads them from the singleton.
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

private:
    [[nodiscard]] static TextStyle style(int size, QFont::Weight weight, QRgb color)
    {
        return TextStyle{size, int(weight), QColor::fromRgba(color), kFontFamily};
    }
};

} // namespace qorv
