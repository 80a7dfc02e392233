#pragma once

#include "productctrl.h"
#include "productgroup/productgrouprepository.h"
#include "repository/productrepository.h"

#include "controller/pagedload.h"
#include "controller/services.h"

namespace qorv::product {

/// The phone product list's controller. Every page asks with the session's store of the moment;
/// an answer that a newer search, filter or refresh overtook is dropped.
class ProductCtrlImp : public ProductCtrl
{
    Q_OBJECT

public:
    explicit ProductCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The phone list's controller, registered under ProductCtrl: the one there, or a new one.
    static ProductCtrl *obtain(const Services &services = Services::process());

    /// The phone list as a page of its own.
    static inline const QString kRoute = QStringLiteral("/product");
    [[nodiscard]] static QUrl routePage();

    static inline const QString kGroupSheetTitle = QStringLiteral("product_productGroup");
    /// The group sheet's page (in this package's QML module).
    [[nodiscard]] static QUrl groupSheetPage();

    /// The first load (online), under the loading overlay.
    void onInit() override;

    /// 20 products a page on the tablet-and-desktop layout, else 10.
    [[nodiscard]] int pageSize() const { return m_isTablet ? 20 : 10; }

    [[nodiscard]] ProductRequestList productRequest() const override;
    QCoro::Task<> setUpData() override;
    QCoro::Task<> getListProduct(bool isRefresh = true) override;
    QCoro::Task<> getListAllProductGroup() override;
    QCoro::Task<> functionSearch() override;
    QCoro::Task<> refresh() override;
    QCoro::Task<> loadMore() override;
    QCoro::Task<> gotoProductDetail(std::optional<qint64> id) override;
    QCoro::Task<> searchByBarcode(QString barcode) override;
    void filterProductGroup(int index) override;
    void getFilterGroup(std::optional<qint64> id) override;
    QCoro::Task<> openGroupSheet() override;

private:
    /// Every chip marked chosen exactly when it is the one at `index` (-1: none).
    void markChip(int index);
    /// The group becomes the request's filter and the list starts again at page 0.
    void applyGroupFilter(std::optional<qint64> id);

    // Services, resolved once.
    Router &m_router;
    AppConfig &m_appConfig;

    const bool m_isTablet;
    /// The query's group and keyword; its page is the page counter's at each request.
    ProductRequestList m_request;
    ProductRepository m_productRepo;
    ProductGroupRepository m_groupRepo{this, nullptr}; // reads only: no store needed
    PagedLoad<BaseResponseBoList<ProductItemResponseList>> m_paged;
};

} // namespace qorv::product
