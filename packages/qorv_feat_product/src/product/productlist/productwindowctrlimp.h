#pragma once

#include "productgroup/productgrouprepository.h"
#include "productwindowctrl.h"
#include "repository/productrepository.h"

#include "controller/pagedload.h"
#include "controller/services.h"

#include <QPointer>

namespace qorv::product {

class ProductDetailCtrlImp;

/// The tablet-and-desktop product list's controller, made by the management page with the form
/// pane beside it. Every page asks with the session's store of the moment; an answer that a newer
/// search, filter or refresh overtook is dropped.
class ProductWindowCtrlImp : public ProductWindowCtrl
{
    Q_OBJECT

public:
    /// `detail` is the form pane beside the list (not owned; none: taps fill nothing); its saves
    /// and deletes reload this list.
    explicit ProductWindowCtrlImp(
        ProductDetailCtrlImp *detail, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The first load (online), under the loading overlay.
    void onInit() override;

    /// 40 products a page on the tablet-and-desktop layout, else 10.
    [[nodiscard]] int pageSize() const { return m_isTablet ? 40 : 10; }
    [[nodiscard]] ProductDetailCtrlImp *detail() const;

    [[nodiscard]] ProductRequestList productRequest() const override;
    QCoro::Task<> setUpData() override;
    QCoro::Task<> getListProduct(bool isRefresh = true) override;
    QCoro::Task<> getListAllProductGroup() override;
    QCoro::Task<> functionSearch() override;
    QCoro::Task<> refresh() override;
    QCoro::Task<> loadMore() override;
    void gotoProductDetail(std::optional<qint64> id) override;
    void filterProductGroup(int row) override;
    QCoro::Task<> onProductsChanged() override;

private:
    // Services, resolved once.
    AppConfig &m_appConfig;

    const bool m_isTablet;
    QPointer<ProductDetailCtrlImp> m_detail;
    ProductRequestList m_request;
    ProductRepository m_productRepo;
    ProductGroupRepository m_groupRepo{this, nullptr}; // reads only: no store needed
    PagedLoad<BaseResponseBoList<ProductItemResponseList>> m_paged;
    /// The add button empties the form through its after-save path; that is no change of products.
    bool m_openingNewProduct = false;
};

} // namespace qorv::product
