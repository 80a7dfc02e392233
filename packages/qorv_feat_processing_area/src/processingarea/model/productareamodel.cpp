/*
 * Reduces a product's name to its search form once, at reading, so that a search compares plain
 * lower-case text.
 */
#include "productareamodel.h"

#include "utils/stringutils.h"

namespace qorv {

QString ProductAreaModel::searchFormOf(const QString &text)
{
    return StringUtils::removeDiacritics(text.trimmed().toLower());
}

bool ProductAreaModel::afterRead(ProductAreaModel &product, const QJsonObject &, rec::ReadContext &)
{
    product.searchName = searchFormOf(product.name);
    return true;
}

} // namespace qorv
