/*
 * Copies the catalogue records of the offline copy field by field into the models of the
 * create-order screen. A product's groups go through the same conversion as the group tabs, so
 * both carry equal data. No state is kept between calls.
 */
#include "offlinemapping.h"

namespace qorv::OfflineMapping {

std::shared_ptr<OrderProductMB> mapToOrderProductMB(const ProductOffline &p)
{
    auto line = std::make_shared<OrderProductMB>();
    line->productProductUnitId = p.productProductUnitId;
    line->productId = p.productId;
    line->comId = p.comId;
    line->productCode = p.productCode;
    line->code2 = p.code2;
    line->productName = p.productName;
    line->unitId = p.unitId;
    line->unit = p.unit;
    line->purchasePrice = p.purchasePrice;
    line->salePrice = p.salePrice;
    // The unit price starts equal to the sale price; the two are separate fields from here on.
    line->unitPrice = p.salePrice;
    line->barcode = p.barcode;
    line->barcode2 = p.barcode2;
    line->vatRate = int(p.vatRate);
    line->inventoryCount = p.inventoryCount;
    line->inventoryTracking = p.inventoryTracking;
    line->description = p.description;
    line->active = p.active;
    line->imageUrl = p.imageUrl;
    line->feature = int(p.feature);
    line->haveTopping = p.haveTopping;
    line->isTopping = p.isTopping;
    line->isPrimary = p.isPrimary;
    // An unset flag counts as false.
    line->isDefault = p.isDefault.value_or(false);
    line->groups.reserve(p.groups.size());
    for (const auto &g : p.groups) {
        if (g)
            line->groups.append(mapToProductGroupMB(*g));
    }
    // The first group that was kept gives the line its group: with a null entry, then 7 and 9, it
    // is 7. Without groups the model's initial value stays.
    if (!line->groups.isEmpty())
        line->groupId = line->groups.first().id;
    return line;
}

ProductGroups mapToProductGroupMB(const ProductGroupOffline &g)
{
    ProductGroups out;
    out.id = g.id;
    out.comId = g.comId;
    out.name = g.name;
    out.code = g.code;
    out.description = g.description;
    return out;
}

CustomerResponse mapToCustomerBE(const CustomerBo &c)
{
    // Fields not assigned below keep what empty() gives them.
    CustomerResponse out = CustomerResponse::empty();
    out.id = c.id;
    out.comId = c.comId;
    out.name = c.name;
    out.code = c.code;
    out.code2 = c.code2;
    out.address = c.address;
    out.phoneNumber = c.phoneNumber;
    out.email = c.email;
    out.taxCode = c.taxCode;
    out.idNumber = c.idNumber;
    out.description = c.description;
    out.createTime = c.createTime;
    out.updateTime = c.updateTime;
    // Set for every customer, without consulting the record.
    out.active = true;
    // A missing type becomes 1; a missing city or district becomes an empty string.
    out.type = int(c.type.value_or(1));
    out.city = c.city.value_or(QString());
    out.district = c.district.value_or(QString());
    return out;
}

} // namespace qorv::OfflineMapping
