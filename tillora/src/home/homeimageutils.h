#pragma once

#include <QString>
#include <QUrl>

namespace qorv {

/// The pictures of the home tiles: an asset path ("packages/qorv_assets/…") to the resource the
/// assets package compiles it in under; the view draws it white, fitted to its box.
class HomeImageUtils
{
public:
    [[nodiscard]] static QUrl svgPicture(const QString &assetPath) { return QUrl(QStringLiteral("qrc:/") + assetPath); }
};

} // namespace qorv
