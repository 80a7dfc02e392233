#pragma once

#include "models/customerresponse.h"
#include "models/orderproductmb.h"
#include "models/productgroups.h"
#include "offlinecatalogrecords.h"

#include <memory>

namespace qorv {

/// The offline catalogue records as the create-order screen takes them.
namespace OfflineMapping {

/// A product unit of the offline copy as a grid line (not selected, quantity 1).
[[nodiscard]] std::shared_ptr<OrderProductMB> mapToOrderProductMB(const ProductOffline &product);
/// A group of the offline copy as a group tab.
[[nodiscard]] ProductGroups mapToProductGroupMB(const ProductGroupOffline &group);
/// A customer of the offline copy as the screen's customer.
[[nodiscard]] CustomerResponse mapToCustomerBE(const CustomerBo &customer);

} // namespace OfflineMapping

} // namespace qorv
