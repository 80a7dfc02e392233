#pragma once

#include "model/unitresponse.h"

#include "controller/services.h"

#include <QCoroTask>
#include <QUrl>
#include <QVariant>

#include <optional>

namespace qorv::product {

/// The quick add of a unit: the creation sheet over its own controller, titled "add unit". The
/// unit choice sheets call it and, given a unit, reload only their catalogue and choose it; the
/// rest of their form (groups, toppings, typed texts) is left as it is.
class UnitDetailSheet
{
public:
    [[nodiscard]] static QUrl page();

    /// The unit a closed sheet gave: a created unit (a map with a non-zero id), else nothing.
    [[nodiscard]] static std::optional<UnitResponse> createdUnit(const QVariant &closedWith);

    /// Opens the sheet and completes with the created unit, or nothing when it closed otherwise.
    static QCoro::Task<std::optional<UnitResponse>> quickAdd(Services services = Services::process());
};

} // namespace qorv::product
