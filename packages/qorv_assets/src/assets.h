#pragma once

#include <QString>

namespace qorv {

/// Where the compiled-in assets live.
struct Assets
{
    /// The translation table of vi_VN (a JSON object of key -> text).
    static QString translationTable() { return QStringLiteral(":/qorv/i18n/vi_VN.json"); }
    /// Loads the translation table into Tr; false when the resource is missing or broken.
    static bool loadTranslations();
};

} // namespace qorv
