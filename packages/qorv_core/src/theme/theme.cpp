#include "theme.h"

#include "appcolors.h"

#include <QFont>

namespace qorv {

Theme::Theme(QObject *parent)
    : QObject(parent)
{
}

const Theme &Theme::getThemeByAppTheme()
{
    static const Theme theme;
    return theme;
}

void Theme::installFontSubstitutions()
{
    QFont::insertSubstitutions(kFontFamily, kFontStandIns);
}

QColor Theme::appPrimaryColor() const
{
    return AppColors::primaryColor();
}

} // namespace qorv
