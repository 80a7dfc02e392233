#include "routepage.h"

#include "frame/frameroute.h"
#include "platform/registry/registry.h"
#include "platform/router/pendingscreen.h"
#include "routepageaccount.h"
#include "routepagesetting.h"
#include "routes/routepagediolog.h"
#include "splash/splashcontroller.h"

namespace qorv {

namespace {

/// A route whose screen is not built yet: it opens a page that names the screen to come.
struct PendingRoute
{
    const char *name;
    /// The screen's name (a translation key or a text).
    const char *screen;
};

// Each package's list, in the table's order. The pages of the screens to come say which
// screen they stand for.
const PendingRoute kPackages[] = {
    // report
    {"/report", "home_report"},
    {"/reportProfit", "Báo cáo lợi nhuận"},
    {"@account", nullptr},
    // customer
    {"/customer", "home_customer"},
    {"/customer_detail", "Chi tiết khách hàng"},
    // invoice
    {"/edit_invoice", "Sửa hóa đơn điện tử"},
    {"/invoices", "Hóa đơn điện tử"},
    // employee
    {"/staff", "Nhân viên"},
    {"/staff_detail", "Chi tiết nhân viên"},
    {"/permission_detail", "Chi tiết vai trò"},
    // product
    {"/product", "Sản phẩm"},
    {"/prod_detail", "Chi tiết sản phẩm"},
    {"/library_detail", "Thư viện ảnh"},
    {"/product_management", "Quản lý sản phẩm"},
    {"/product_unit", "Đơn vị tính"},
    {"/product_topping", "Nhóm topping"},
    {"/product_topping_detail", "Chi tiết nhóm topping"},
    // area
    {"/table", "Phòng bàn"},
    {"/reservation", "Đặt bàn"},
    {"/create_reservation", "Tạo đặt bàn"},
    {"@setting", nullptr},
    // rs_inoutward
    {"/warehouse", "Nhập xuất kho"},
    {"/warehouse_detail", "Chi tiết phiếu kho"},
    {"/createImportWarehouse", "Tạo phiếu kho"},
    {"/selectProductImportWarehouse", "Chọn sản phẩm nhập kho"},
    // company_manage
    {"/company_manage", "Quản lý cửa hàng"},
    {"/detail_company", "Chi tiết cửa hàng"},
    // order
    {"/createorder", "Tạo đơn hàng"},
    {"/orderView", "Danh sách đơn hàng"},
    {"/orderDetail", "bills_billDetailTitle"},
    {"/pickTopping", "Chọn topping"},
    // print
    {"/adjust_model", "Mẫu in"},
    {"/preview", "Xem trước bản in"},
    {"/list_printer", "Danh sách máy in"},
    {"/detail_printer", "Chi tiết máy in"},
    {"/create_printer", "Thêm máy in"},
    // receipt_payment
    {"/receipt_payment", "receiptPayment_receiptPayment"},
    {"/create_receipt_payment", "Tạo phiếu thu chi"},
    // core
    {"@dio_log", nullptr},
    // tag
    {"/tag", "Thẻ thành viên"},
    {"/tag_detail", "Chi tiết hạng thẻ"},
    {"/tag_sort", "Sắp xếp hạng thẻ"},
    {"/tag_policy", "Chính sách nâng hạng"},
    {"/tag_setting", "Quản lý hạng thẻ"},
    // voucher
    {"/voucher", "Khuyến mại"},
    {"/voucher_create", "Tạo voucher"},
    {"/voucher_apply", "Áp dụng voucher"},
    {"/voucher_management", "Quản lý khuyến mại"},
    {"/promotion_create", "Tạo chương trình khuyến mại"},
    // kitchen
    {"/kitchen_processing", "Bếp"},
    // processing_area
    {"/processing_area_list", "Khu vực chế biến"},
    {"/processing_area_detail", "Chi tiết khu vực chế biến"},
    // shift
    {"/shiftManagement", "Quản lý ca"},
    {"/shiftDetail", "Chi tiết ca"},
    {"/employeePermission", "Quyền mở ca"},
};

RouteDef pending(const QString &name, const QString &screen)
{
    return PendingScreen::route(name, screen);
}

} // namespace

const QList<RouteDef> &RoutePage::route()
{
    static const QList<RouteDef> table = [] {
        QList<RouteDef> t;
        t.append(FrameRoute::route());
        t.append({QStringLiteral("/splash_app"), QUrl(QStringLiteral("qrc:/Tillora/App/qml/splash/SplashPage.qml")),
            [](const QVariant &) -> QObject * {
                // Lives for the run, like the services it registers.
                return Registry::instance().put(makeShared<SplashController>(), {}, true);
            }});
        for (const auto &r : kPackages) {
            // Packages that are built give their own lists, in their place in the table.
            if (qstrcmp(r.name, "@account") == 0)
                t.append(RoutePageAccount::route());
            else if (qstrcmp(r.name, "@setting") == 0)
                t.append(RoutePageSetting::route());
            else if (qstrcmp(r.name, "@dio_log") == 0)
                t.append(RoutePageDioLog::route()); // "/dio_log" and the page of one entry
            else
                t.append(pending(QString::fromUtf8(r.name), QString::fromUtf8(r.screen)));
        }
        return t;
    }();
    return table;
}

void RoutePage::install(Router &router)
{
    router.addRoutes(route());
}

} // namespace qorv
