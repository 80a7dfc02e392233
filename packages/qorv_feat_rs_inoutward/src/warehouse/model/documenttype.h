#pragma once

namespace qorv::warehouse {

/// The two kinds of warehouse document, as every record and request writes them.
struct DocumentType
{
    static constexpr int kReceipt = 1; ///< goods taken into stock ("Nhập kho")
    static constexpr int kIssue = 2;   ///< goods taken out ("Xuất kho")
};

} // namespace qorv::warehouse
