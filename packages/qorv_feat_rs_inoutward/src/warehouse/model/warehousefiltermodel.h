#pragma once

#include <QString>

namespace qorv::warehouse {

/// One tab of the document list: the document type it shows, its title and its place (tabs are
/// ordered by it).
struct WarehouseFilterModel
{
    int type = 1;
    QString title;
    int position = 0;

    friend bool operator==(const WarehouseFilterModel &, const WarehouseFilterModel &) = default;
};

} // namespace qorv::warehouse
