#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The stores of the owner companies (company management), behind the token:
///   GET "/api/page/company/get-with-paging" (page, size, sort, keyword): the owner companies of
///       the stores the caller belongs to, in id order, a page of them; each {id, name, taxCode,
///       ownerName, companies}, its stores in id order ({isCurrent, id, name, address, phone,
///       description, businessId, parent: false}, isCurrent on the token's store) followed by the
///       entry that stands for the owner company itself (parent: true). The keyword keeps the
///       owners whose name or one of whose stores' names holds it (without case or accents);
///   GET "/api/page/company/get-company-owner/{userId}": the caller's owner companies {id, name,
///       taxCode, ownerName}; another user's are refused;
///   POST ".../company/create": {comOwnerId, comId (null), name, address, phone, description};
///   PUT ".../company/update": the same with the store's comId.
/// A created store is a store of the demo store like the seeded ones: the login, its store
/// configuration and the staff store list serve it, and the caller may log into it. Its tax code
/// is the owner's followed by the next branch number. The description (and the business id,
/// which the list carries) lives in the collection "company_manage", one record per store. Every
/// write checks the caller's login permissions ("2901" to create, "2903" to update) and is
/// refused with a Vietnamese reason, changing nothing, without them, as it is for a blank name,
/// an owner company that is not the caller's, and a store that is not the owner's.
class CompanyEndpoints
{
public:
    static inline const QString collectionName = QStringLiteral("company_manage");
    static inline const QString listPath = QStringLiteral("/api/page/company/get-with-paging");
    static inline const QString ownerPath = QStringLiteral("/api/page/company/get-company-owner/");
    static inline const QString createPath = QStringLiteral("/api/page/company/create");
    static inline const QString updatePath = QStringLiteral("/api/page/company/update");

    static inline const QString noRight = QStringLiteral("Bạn không có quyền thực hiện chức năng này");
    static inline const QString notYourOwner = QStringLiteral("Công ty chủ không thuộc tài khoản của bạn");
    static inline const QString blankName = QStringLiteral("Tên cửa hàng không được để trống");
    static inline const QString unknownStore = QStringLiteral("Không tìm thấy cửa hàng");
    static inline const QString created = QStringLiteral("Thêm cửa hàng thành công");
    static inline const QString updated = QStringLiteral("Cập nhật cửa hàng thành công");

    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply list(DemoStore &store, const Call &call);
    static Reply owners(DemoStore &store, const Call &call);
    static Reply change(DemoStore &store, const Call &call, bool create);
};

} // namespace qorv::backend
