#pragma once

#include "platform/record/record.h"
#include "session/model/lastcompany.h"

namespace qorv {

/// One store the user may log into, as the login answer lists it.
struct Company
{
    qint64 id = 0;
    QString name;
    QString phone;
    QString address;
    qint64 companyOwnerId = 0;
    QString companyOwnerName;
    QString companyOwnerAddress;
    QString companyOwnerTaxMachineCode;
    QString taxCode;
    bool isParent = false;
    std::optional<QString> service;

    static constexpr auto fields()
    {
        using C = Company;
        return std::tuple{
            rec::field("id", &C::id),
            rec::field("name", &C::name),
            rec::field("phone", &C::phone),
            rec::field("address", &C::address),
            rec::field("companyOwnerId", &C::companyOwnerId),
            rec::field("companyOwnerName", &C::companyOwnerName),
            rec::field("companyOwnerAddress", &C::companyOwnerAddress),
            rec::field("companyOwnerTaxMachineCode", &C::companyOwnerTaxMachineCode),
            rec::field("taxCode", &C::taxCode),
            rec::field("isParent", &C::isParent),
            rec::field("service", &C::service),
        };
    }

    /// The session's store record of this entry; the other fields take a new record's defaults
    /// (the owner's address is not kept).
    [[nodiscard]] LastCompany mapToLastCompany() const
    {
        LastCompany c;
        c.id = id;
        c.name = name;
        c.phone = phone;
        c.address = address;
        c.taxCode = taxCode;
        c.isParent = isParent;
        c.service = service;
        c.ownerId = companyOwnerId;
        c.ownerName = companyOwnerName;
        c.taxAuthCodePrefix = companyOwnerTaxMachineCode;
        return c;
    }
};

} // namespace qorv
