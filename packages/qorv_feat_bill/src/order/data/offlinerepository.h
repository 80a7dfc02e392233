#pragma once

#include "offlinecatalogrecords.h"
#include "offlinesearchtext.h"
#include "repository/hive/baserepositoryhive.h"
#include "response/baserequestlist.h"

#include <memory>

namespace qorv {

class BoxDataHiveImp;

/// Reads the offline catalogue boxes while the application is offline: products by keyword and
/// group, product groups, customers, the default products and a product with its toppings. Every
/// read answers at once, status 2 with its data or 5 with "Mã lỗi :" and the failure. Only the
/// current store's records are read (the boxes may still hold another store's until a purge).
class OfflineRepository : public BaseRepositoryHive
{
public:
    using Products = BaseResponseWithTotalRecords<std::shared_ptr<ProductOffline>>;
    using Groups = BaseResponseWithTotalRecords<std::shared_ptr<ProductGroupOffline>>;
    using Customers = BaseResponseWithTotalRecords<std::shared_ptr<CustomerBo>>;
    using Product = std::shared_ptr<ProductOffline>;

    /// Codes of the store's default products.
    static inline const QString VoucherCode = QStringLiteral("SP1");
    static inline const QString OrderDiscountCode = QStringLiteral("SPCK");
    static inline const QString NoteCode = QStringLiteral("SPGC");

    /// `hive` may be none (the offline store is not built into this run): every read then fails.
    explicit OfflineRepository(std::shared_ptr<const BoxDataHiveImp> hive);

    /// The products whose name or barcode contains the key (lower-cased), of the group when
    /// `groupId` is not 0, in key order; all of them, whatever the page size.
    BaseResponseHive<Products> getListProduct(const BaseRequestWithItem &request);
    /// The groups whose name or code contains the key, by name without diacritics; the first
    /// `pageSize`.
    BaseResponseHive<Groups> getListProductGroup(const BaseRequestWithItem &request);
    /// The customers whose name, phone, code or tax code contains the key, newest update first
    /// (those without an update time last); the first `pageSize`.
    BaseResponseHive<Customers> getListCustomer(const BaseRequestWithItem &request);
    /// The note product "SPGC", the voucher carrier "SP1" and the order-discount carrier "SPCK":
    /// the first in key order, or the empty product.
    BaseResponseHive<Product> getProductNote();
    BaseResponseHive<Product> getProductDefault();
    BaseResponseHive<Product> getProductDiscountOrder();
    /// The product unit with its topping groups, when it has toppings; else the empty product.
    BaseResponseHive<Product> getProductOffline(qint64 productProductUnitId);
    /// A scanned or typed code: the product whose barcode is exactly the code, else the first
    /// whose barcode contains it; a name is never matched. Default products are not sold by code.
    /// The empty product when none.
    BaseResponseHive<Product> getProductByBarcode(const QString &code);

    /// The searched texts of one record.
    static QStringList productTexts(const ProductOffline &p) { return {p.productName, p.barcode}; }
    static QStringList groupTexts(const ProductGroupOffline &g) { return {g.name, g.code}; }
    static QStringList customerTexts(const CustomerBo &c) { return {c.name, c.phoneNumber, c.code, c.taxCode}; }

private:
    template<class T> [[nodiscard]] QList<std::shared_ptr<T>> ofStore(const std::shared_ptr<Box> &box) const;
    /// The folded entries of the current store's records; throws when the box is not open.
    template<class T>
    [[nodiscard]] std::vector<const typename OfflineSearchText<T>::Entry *> entriesOfStore(
        OfflineSearchText<T> &texts, const std::shared_ptr<Box> &box) const;
    [[nodiscard]] const std::shared_ptr<Box> &box(const std::shared_ptr<Box> &(BoxDataHiveImp::*which)() const) const;
    BaseResponseHive<Product> firstWithCode(const QString &code);

    std::shared_ptr<const BoxDataHiveImp> m_hive;
    OfflineSearchText<ProductOffline> m_productTexts{&OfflineRepository::productTexts};
    OfflineSearchText<ProductGroupOffline> m_groupTexts{&OfflineRepository::groupTexts};
    OfflineSearchText<CustomerBo> m_customerTexts{&OfflineRepository::customerTexts};
};

} // namespace qorv
