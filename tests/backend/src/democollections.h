#pragma once

#include "collectionspec.h"

#include <QList>

namespace qorv::backend {

/// The collections the stand-in serves from the start. A feature that needs one more adds its
/// CollectionSpec here (name, base path, seed file, and only the operations that differ).
class DemoCollections
{
public:
    [[nodiscard]] static QList<CollectionSpec> specs();
};

} // namespace qorv::backend
