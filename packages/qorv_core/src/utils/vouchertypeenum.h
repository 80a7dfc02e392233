#pragma once

#include <QString>

namespace qorv {

/// The kind of list the simple-voucher list asks for; `voucher` is the one in use.
class VoucherTypeEnum
{
public:
    enum Value { voucher };

    /// "VoucherTypeEnum." followed by the member name.
    [[nodiscard]] static QString toString(Value) { return QStringLiteral("VoucherTypeEnum.voucher"); }
    /// What the list request sends: 1.
    [[nodiscard]] static int wireValue(Value) { return 1; }
};

} // namespace qorv
