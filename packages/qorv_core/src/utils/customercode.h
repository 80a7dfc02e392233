#pragma once

#include <QString>

namespace qorv {

/// The store's built-in walk-in customer record, which pickers and lists leave out.
class CustomerCode
{
public:
    static inline const QString kWalkIn = QStringLiteral("KH1");

    /// True exactly for the code "KH1" (the test is exact: "kh1" is false).
    [[nodiscard]] static bool hideCusWithCode(const QString &code) { return code == kWalkIn; }
};

/// Free-function form used by the customer picker, the selling screen and the product list.
[[nodiscard]] inline bool hideCusWithCode(const QString &code)
{
    return CustomerCode::hideCusWithCode(code);
}

} // namespace qorv
