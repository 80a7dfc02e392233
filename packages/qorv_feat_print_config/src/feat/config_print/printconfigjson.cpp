/*
 * Builds the list of print template rows that a store starts with. A constant table holds one set
 * of rows with its layout values, and rows() goes through it twice, once per template type,
 * turning each entry into a PrintConfigJson. The printed text is not in the table: it is looked up
 * by the row's code, from the settings for the three store texts and from fixed strings for the
 * title and the footer. The order of the result matters, because
 * SettingPrintDBRepository::initSettingPrint uses the list index as the row's id and box key.
 */
#include "printconfigjson.h"

#include "platform/settings/appsettings.h"

namespace qorv {

namespace {
struct Row
{
    const char *code;
    const char *title;
    int fontSize;
    int alignText;
    bool isBold;
    bool isPrint;
    bool isHeader;
    bool isBody;
    bool isEditable;
    // Runs from 1 to 22 over the rows that are not body rows and starts again at 1 for the body
    // rows. The two runs do not collide because getSettingPrint sorts by isBody before position.
    int position;
};

// Contents are empty but for the store texts (from the settings), the title and the footer.
constexpr Row kRows[DefaultPrintTemplates::RowsPerType] = {
    {"StoreName", "Tên cửa hàng", 22, 1, true, true, true, false, true, 1},
    {"PhoneNumber", "Số điện thoại", 22, 1, false, true, true, false, true, 2},
    {"StoreAddress", "Địa chỉ cửa hàng", 22, 1, false, true, true, false, true, 3},
    {"Title", "Tiêu đề", 20, 1, true, true, true, false, true, 4},
    {"InvTime", "Mã đơn và thời gian in", 18, 0, false, true, true, false, false, 5},
    {"TaxAuthorityCode", "Mã Cơ quan Thuế", 16, 0, false, true, true, false, true, 6},
    {"CustomerName", "Khách", 18, 0, false, true, true, false, false, 7},
    {"CustomerTax", "Mã số thuế", 18, 0, false, true, true, false, false, 8},
    {"CustomerCitizenID", "CCCD", 18, 0, false, true, true, false, false, 9},
    {"TotalProd", "Tạm tính", 18, 0, false, true, false, false, false, 10},
    {"DiscountInv", "Giảm giá thêm", 18, 0, false, true, false, false, false, 11},
    {"Total", "Tổng cộng", 18, 0, false, true, false, false, false, 12},
    {"TotalVatAmount", "Tổng tiền thuế", 18, 0, false, true, false, false, false, 13},
    {"TotalAmount", "Khách phải trả", 18, 0, false, true, false, false, false, 14},
    {"CusAmount", "Khách trả", 18, 0, false, true, false, false, false, 15},
    {"Refund", "Tiền thừa", 18, 0, false, true, false, false, false, 16},
    {"PaymentMethod", "Thanh toán ", 18, 1, false, true, false, false, true, 17},
    {"Footer", "Chân hóa đơn", 15, 1, false, true, false, false, true, 18},
    {"QrSearch", "Mã QR tra cứu", 15, 1, false, true, false, false, true, 19},
    {"PortalLink", "Tra cứu hoá đơn tại", 15, 1, false, true, false, false, true, 20},
    {"Fkey", "Mã tra cứu", 15, 1, false, true, false, false, true, 21},
    {"Description", "Mô tả", 18, 0, false, false, false, false, false, 22},
    {"ProductName", "Tên sản phẩm", 18, 0, true, true, false, true, false, 1},
    {"ProductUnit", "Đơn vị sản phẩm", 18, 0, false, false, false, true, false, 2},
    {"ProductUnitPrice", "Giá sản phẩm", 18, 0, false, true, false, true, false, 3},
    {"ProductTotalPreTax", "Tổng tiền sản phẩm", 18, 0, false, true, false, true, false, 4},
    {"ProductDiscount", "Giảm giá sản phẩm", 18, 0, false, true, false, true, false, 5},
    {"ProductVat", "Tiền thuế", 18, 0, false, true, false, true, false, 6},
    {"ProductTotalAmount", "Tổng tiền phải trả", 18, 0, false, true, false, true, false, 7},
};

constexpr int kVersion = 2;
} // namespace

QList<PrintConfigJson> DefaultPrintTemplates::rows(const AppSettings &settings)
{
    const QString storeName = settings.value(storeNameKey, QStringLiteral("CỬA HÀNG CỦA BẠN")).toString();
    const QString phone = settings.value(phoneKey, QStringLiteral("0900000000")).toString();
    const QString address = settings.value(addressKey, QStringLiteral("Địa chỉ cửa hàng của bạn")).toString();
    // Gives the printed text for a code; a code without a branch gets an empty string, so a new
    // row with default text needs its own branch here.
    const auto contentOf = [&](const QString &code) -> QString {
        if (code == QLatin1String("StoreName"))
            return storeName;
        if (code == QLatin1String("PhoneNumber"))
            return QStringLiteral("Hotline: ") + phone;
        if (code == QLatin1String("StoreAddress"))
            return address;
        if (code == QLatin1String("Title"))
            return QStringLiteral("HÓA ĐƠN BÁN HÀNG");
        if (code == QLatin1String("Footer"))
            return QStringLiteral("CẢM ƠN QUÝ KHÁCH");
        return {};
    };
    QList<PrintConfigJson> out;
    out.reserve(2 * RowsPerType);
    // The type is the outer loop, so a row's index is type * 29 plus its place in the table.
    // Footer is at place 17, which gives index 17 for type 0 and 17 + 29 = 46 for type 1.
    for (int type : {0, 1}) {
        for (const Row &r : kRows) {
            const QString code = QString::fromUtf8(r.code);
            // The values are matched to PrintConfigJson's members by order alone. Several
            // neighbours are bools, so swapping two of them would still compile and quietly change
            // the layout.
            out.append({code, QString::fromUtf8(r.title), contentOf(code), r.fontSize, r.alignText, r.isBold, r.isPrint,
                r.isHeader, r.isBody, r.isEditable, kVersion, r.position, type});
        }
    }
    return out;
}

} // namespace qorv
