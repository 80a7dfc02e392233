#pragma once

#include <QLoggingCategory>

namespace qorv::promotion {

/// The promotion side's one logging category, "qorv.promotion".
Q_DECLARE_LOGGING_CATEGORY(lcPromotion)

} // namespace qorv::promotion
