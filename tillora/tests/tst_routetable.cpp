// The application's route table: every route in the order the application has always had, the
// built screens on their own pages and the screens still to come on the pending page, named.

#include "platform/registry/registry.h"
#include "platform/router/pendingscreen.h"
#include "platform/router/router.h"
#include "routes/routepage.h"

#include <QFile>
#include <QTest>

using namespace qorv;

namespace {

/// A route of the table: its name, and the screen its pending page names (nullptr: a built page).
struct Expected
{
    const char *name;
    const char *pending;
};

// The table in its order. Tests and navigation depend on it: a package that registers takes the
// place of its pending routes, and nothing moves.
const Expected kTable[] = {
    {"/page_builder", nullptr},
    {"/splash_app", nullptr},
    {"/report", "home_report"},
    {"/reportProfit", "Báo cáo lợi nhuận"},
    {"/login", nullptr},
    {"/forgot_password", nullptr},
    {"/otp", nullptr},
    {"/change_password", nullptr},
    {"/register", nullptr},
    {"/success", nullptr},
    {"/select_company", nullptr},
    {"/customer", "home_customer"},
    {"/customer_detail", "Chi tiết khách hàng"},
    {"/edit_invoice", "Sửa hóa đơn điện tử"},
    {"/invoices", "Hóa đơn điện tử"},
    {"/staff", "Nhân viên"},
    {"/staff_detail", "Chi tiết nhân viên"},
    {"/permission_detail", "Chi tiết vai trò"},
    {"/product", "Sản phẩm"},
    {"/prod_detail", "Chi tiết sản phẩm"},
    {"/library_detail", "Thư viện ảnh"},
    {"/product_management", "Quản lý sản phẩm"},
    {"/product_unit", "Đơn vị tính"},
    {"/product_topping", "Nhóm topping"},
    {"/product_topping_detail", "Chi tiết nhóm topping"},
    {"/table", "Phòng bàn"},
    {"/reservation", "Đặt bàn"},
    {"/create_reservation", "Tạo đặt bàn"},
    {"/configAccount", nullptr},
    {"/changePassword", nullptr},
    {"/storeConfig", nullptr},
    {"/deviceName", nullptr},
    {"/displayConfig", nullptr},
    {"/displayConfigDetail", nullptr},
    {"/historyVersion", nullptr},
    {"/warehouse", "Nhập xuất kho"},
    {"/warehouse_detail", "Chi tiết phiếu kho"},
    {"/createImportWarehouse", "Tạo phiếu kho"},
    {"/selectProductImportWarehouse", "Chọn sản phẩm nhập kho"},
    {"/company_manage", "Quản lý cửa hàng"},
    {"/detail_company", "Chi tiết cửa hàng"},
    {"/createorder", "Tạo đơn hàng"},
    {"/orderView", "Danh sách đơn hàng"},
    {"/orderDetail", "bills_billDetailTitle"},
    {"/pickTopping", "Chọn topping"},
    {"/adjust_model", "Mẫu in"},
    {"/preview", "Xem trước bản in"},
    {"/list_printer", "Danh sách máy in"},
    {"/detail_printer", "Chi tiết máy in"},
    {"/create_printer", "Thêm máy in"},
    {"/receipt_payment", "receiptPayment_receiptPayment"},
    {"/create_receipt_payment", "Tạo phiếu thu chi"},
    {"/dio_log", nullptr},
    {"/dio_log/detail", nullptr},
    {"/tag", "Thẻ thành viên"},
    {"/tag_detail", "Chi tiết hạng thẻ"},
    {"/tag_sort", "Sắp xếp hạng thẻ"},
    {"/tag_policy", "Chính sách nâng hạng"},
    {"/tag_setting", "Quản lý hạng thẻ"},
    {"/voucher", "Khuyến mại"},
    {"/voucher_create", "Tạo voucher"},
    {"/voucher_apply", "Áp dụng voucher"},
    {"/voucher_management", "Quản lý khuyến mại"},
    {"/promotion_create", "Tạo chương trình khuyến mại"},
    {"/kitchen_processing", "Bếp"},
    {"/processing_area_list", "Khu vực chế biến"},
    {"/processing_area_detail", "Chi tiết khu vực chế biến"},
    {"/shiftManagement", "Quản lý ca"},
    {"/shiftDetail", "Chi tiết ca"},
    {"/employeePermission", "Quyền mở ca"},
};

QStringList namesOf(const QList<RouteDef> &table)
{
    QStringList names;
    for (const auto &r : table)
        names << r.name;
    return names;
}

/// The screen the pending route `route` names, read from the controller it makes.
QString pendingScreenOf(const RouteDef &route)
{
    if (!route.controller)
        return {};
    auto *screen = qobject_cast<PendingScreen *>(route.controller({}));
    return screen ? screen->screen() : QString();
}

bool isResource(const QUrl &url)
{
    return url.scheme() == QLatin1String("qrc") && QFile::exists(QLatin1Char(':') + url.path());
}

} // namespace

class TestRouteTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Registry::instance().reset(); }

    void theTableKeepsItsOrder()
    {
        QStringList expected;
        for (const auto &e : kTable)
            expected << QString::fromUtf8(e.name);
        QCOMPARE(namesOf(RoutePage::route()), expected);
    }

    void eachRouteOpensItsPage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pending");
        for (const auto &e : kTable)
            QTest::newRow(e.name) << QString::fromUtf8(e.name) << QString::fromUtf8(e.pending);
    }
    void eachRouteOpensItsPage()
    {
        QFETCH(QString, name);
        QFETCH(QString, pending);
        const auto &table = RoutePage::route();
        const auto it = std::find_if(table.begin(), table.end(), [&name](const RouteDef &r) { return r.name == name; });
        QVERIFY(it != table.end());
        QVERIFY2(isResource(it->page), qPrintable(it->page.toString()));
        if (pending.isEmpty()) {
            QVERIFY(it->page != PendingScreen::page());
        } else {
            QCOMPARE(it->page, PendingScreen::page());
            QCOMPARE(pendingScreenOf(*it), pending);
        }
    }
};

QTEST_MAIN(TestRouteTable)
#include "tst_routetable.moc"
