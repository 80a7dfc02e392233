#pragma once

#include "controller/services.h"

#include <QCoroTask>
#include <QUrl>

namespace qorv::product {

/// The quick add of a topping group on a tablet or desktop: the topping-group form in a sheet
/// titled "Tạo nhóm bán kèm", over a form controller of its own (the management page's pane, when
/// that page is open, keeps what it holds). A successful create closes the sheet.
class ToppingGroupSheet
{
public:
    [[nodiscard]] static QUrl page();
    static inline const QString kTag = QStringLiteral("quickAdd");

    /// Opens the sheet and completes when it has closed, however it closed.
    static QCoro::Task<> quickAdd(Services services = Services::process());
};

} // namespace qorv::product
