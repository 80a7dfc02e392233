#pragma once

#include "bean/netoptions.h"

namespace qorv {

/// The viewer's own guard on what it shows and copies: the pool records masked copies already,
/// and every page reads an exchange through `masked` once more, so a record that reached the pool
/// some other way still never shows a credential (Authorization keeps its scheme, "Bearer ***";
/// secret members of bodies, parameters, form fields and headers read "***").
class LogMask
{
public:
    [[nodiscard]] static NetOptions masked(const NetOptions &entry);
    /// A recorded body, parameter map or response body (JSON values, a form body, or text).
    [[nodiscard]] static QVariant maskedValue(const QVariant &value);
    /// A request's header map (name -> value text).
    [[nodiscard]] static QVariantMap maskedHeaders(const QVariantMap &headers);
};

} // namespace qorv
