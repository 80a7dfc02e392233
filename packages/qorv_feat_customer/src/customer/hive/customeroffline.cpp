/*
 * Compares offline customers by their fields and converts one into the CustomerResponse that the
 * offline list shows.
 */
#include "customeroffline.h"

#include "model/customerresponse.h"

namespace qorv::customer {

bool operator==(const CustomerOffline &a, const CustomerOffline &b)
{
    // The cards sit behind shared pointers, so comparing the pointers would tell apart equal cards
    // that were read separately. Two absent cards are equal, one absent card is a difference, and
    // neither pointer is followed before both are known to be set.
    const bool sameCard = (!a.cardInformation && !b.cardInformation)
        || (a.cardInformation && b.cardInformation && *a.cardInformation == *b.cardInformation);
    return sameCard && a.id == b.id && a.name == b.name && a.code == b.code && a.code2 == b.code2
        && a.address == b.address && a.phoneNumber == b.phoneNumber && a.email == b.email && a.taxCode == b.taxCode
        && a.idNumber == b.idNumber && a.description == b.description && a.createTime == b.createTime
        && a.updateTime == b.updateTime && a.comId == b.comId && a.type == b.type
        && a.normalizedName == b.normalizedName && a.district == b.district && a.city == b.city && a.note == b.note
        && a.birthday == b.birthday && a.pointBalance == b.pointBalance && a.moneyBalance == b.moneyBalance
        && a.gender == b.gender;
}

CustomerResponse CustomerOffline::mapToCustomerBE() const
{
    // The empty customer comes first, because the assignments below cover only some of the fields.
    CustomerResponse c = CustomerResponse::empty();
    c.id = id;
    c.comId = comId;
    c.name = name;
    c.code = code;
    c.code2 = code2;
    c.address = address;
    c.phoneNumber = phoneNumber;
    c.email = email;
    c.taxCode = taxCode;
    c.idNumber = idNumber;
    c.description = description;
    // An absent time becomes an invalid QDateTime, so no time set by empty() is left standing.
    c.createTime = createTime.value_or(QDateTime());
    c.updateTime = updateTime.value_or(QDateTime());
    c.type = int(type);
    return c;
}

} // namespace qorv::customer
