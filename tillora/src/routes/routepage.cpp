#include "routepage.h"

#include "platform/router/appregistration.h"
#include "platform/router/pendingscreen.h"
#include "routes/apppackages.h"

#include <QLoggingCategory>
#include <QSet>

#include <algorithm>

namespace qorv {

Q_LOGGING_CATEGORY(lcRoutes, "qorv.routes")

namespace {

/// A route whose screen is not built yet: it opens a page that names the screen to come.
struct PendingRoute
{
    const char *name;
    /// The screen's name (a translation key or a text).
    const char *screen;
};

/// A package's place in the table (by the name it registers under), with the routes of its
/// screens still to come.
struct Place
{
    const char *package;
    QList<PendingRoute> pending;
};

const QList<Place> &places()
{
    static const QList<Place> list{
        {"app", {}},
        {"report", {{"/report", "home_report"}, {"/reportProfit", "Báo cáo lợi nhuận"}}},
        {"account", {}},
        {"customer", {{"/customer", "home_customer"}, {"/customer_detail", "Chi tiết khách hàng"}}},
        {"invoice", {{"/edit_invoice", "Sửa hóa đơn điện tử"}, {"/invoices", "Hóa đơn điện tử"}}},
        {"employee",
            {{"/staff", "Nhân viên"}, {"/staff_detail", "Chi tiết nhân viên"},
                {"/permission_detail", "Chi tiết vai trò"}}},
        {"product",
            {{"/product", "Sản phẩm"}, {"/prod_detail", "Chi tiết sản phẩm"}, {"/library_detail", "Thư viện ảnh"},
                {"/product_management", "Quản lý sản phẩm"}, {"/product_unit", "Đơn vị tính"},
                {"/product_topping", "Nhóm topping"}, {"/product_topping_detail", "Chi tiết nhóm topping"}}},
        {"area", {}},
        {"setting", {}},
        {"rs_inoutward",
            {{"/warehouse", "Nhập xuất kho"}, {"/warehouse_detail", "Chi tiết phiếu kho"},
                {"/createImportWarehouse", "Tạo phiếu kho"},
                {"/selectProductImportWarehouse", "Chọn sản phẩm nhập kho"}}},
        {"company_manage", {{"/company_manage", "Quản lý cửa hàng"}, {"/detail_company", "Chi tiết cửa hàng"}}},
        {"order", {}},
        {"print", {}},
        {"receipt_payment",
            {{"/receipt_payment", "receiptPayment_receiptPayment"}, {"/create_receipt_payment", "Tạo phiếu thu chi"}}},
        {"dio_log", {}},
        {"tag",
            {{"/tag", "Thẻ thành viên"}, {"/tag_detail", "Chi tiết hạng thẻ"}, {"/tag_sort", "Sắp xếp hạng thẻ"},
                {"/tag_policy", "Chính sách nâng hạng"}, {"/tag_setting", "Quản lý hạng thẻ"}}},
        {"voucher",
            {{"/voucher", "Khuyến mại"}, {"/voucher_create", "Tạo voucher"}, {"/voucher_apply", "Áp dụng voucher"},
                {"/voucher_management", "Quản lý khuyến mại"}, {"/promotion_create", "Tạo chương trình khuyến mại"}}},
        {"kitchen", {{"/kitchen_processing", "Bếp"}}},
        {"processing_area",
            {{"/processing_area_list", "Khu vực chế biến"}, {"/processing_area_detail", "Chi tiết khu vực chế biến"}}},
        {"shift",
            {{"/shiftManagement", "Quản lý ca"}, {"/shiftDetail", "Chi tiết ca"},
                {"/employeePermission", "Quyền mở ca"}}},
    };
    return list;
}

} // namespace

QList<RouteDef> RoutePage::assemble(const AppRegistration &packages)
{
    QList<RouteDef> table;
    QSet<QString> names;
    // A route name belongs to one package: the first one given stays.
    const auto add = [&table, &names](const RouteDef &route) {
        if (names.contains(route.name)) {
            qCWarning(lcRoutes) << "route" << route.name << "is given twice; the first stays";
            return;
        }
        names.insert(route.name);
        table.append(route);
    };
    // A built screen leaves no pending route behind, wherever that stood.
    QSet<QString> built;
    for (const QString &package : packages.packages()) {
        for (const RouteDef &route : packages.routes(package))
            built.insert(route.name);
    }

    QSet<QString> placed;
    for (const Place &place : places()) {
        const QString package = QString::fromLatin1(place.package);
        placed.insert(package);
        // A built screen stands where its pending route stood, nothing after it moves: the
        // package's routes up to it come there in the package's order, the rest after the place.
        const QList<RouteDef> own = packages.routes(package);
        qsizetype next = 0;
        for (const PendingRoute &pending : place.pending) {
            const QString name = QString::fromLatin1(pending.name);
            if (!built.contains(name)) {
                add(PendingScreen::route(name, QString::fromUtf8(pending.screen)));
                continue;
            }
            const auto at
                = std::find_if(own.begin() + next, own.end(), [&name](const RouteDef &r) { return r.name == name; });
            for (; at != own.end() && own.begin() + next <= at; ++next)
                add(own.at(next));
        }
        for (; next < own.size(); ++next)
            add(own.at(next));
    }
    // A package without a place still opens its routes: after all the others.
    for (const QString &package : packages.packages()) {
        if (placed.contains(package))
            continue;
        for (const RouteDef &route : packages.routes(package))
            add(route);
    }
    return table;
}

const QList<RouteDef> &RoutePage::route()
{
    static const QList<RouteDef> table = assemble(AppPackages::registration());
    return table;
}

void RoutePage::install(Router &router)
{
    router.addRoutes(route());
}

} // namespace qorv
