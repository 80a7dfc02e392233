/*
 * Supplies the shared Theme and the process-wide font and text rendering settings.
 */
#include "theme.h"

#include "appcolors.h"

#include <QFont>
#include <QQuickWindow>

namespace qorv {

Theme::Theme(QObject *parent)
    : QObject(parent)
{
}

const Theme &Theme::getThemeByAppTheme()
{
    // The QML engine creates its own instance; both agree because Theme holds only constants.
    static const Theme theme;
    return theme;
}

void Theme::installFontSubstitutions()
{
    QFont::insertSubstitutions(kFontFamily, kFontStandIns);
}

void Theme::installTextRendering()
{
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
}

QColor Theme::appPrimaryColor() const
{
    return AppColors::primaryColor();
}

} // namespace qorv
