/*
 * Turns phone contacts into customer rows by matching a text against them, and supplies one shared
 * contact list that is empty and denies permission.
 */
#include "contactbook.h"

namespace qorv::customer {

namespace {
/// A desktop has no phone contacts: nothing to ask, nothing to read.
class NoContactBook final : public ContactBook
{
public:
    [[nodiscard]] bool available() const override { return false; }
    QCoro::Task<PermissionModule::PermissionStatus> askPermission() override
    {
        co_return PermissionModule::PermissionStatus::Denied;
    }
    [[nodiscard]] QList<PhoneContact> readAll() const override { return {}; }
};
} // namespace

ContactBook &ContactBook::unavailable()
{
    // Built on the first call and kept until the program ends, so callers share one object and
    // must not delete it.
    static NoContactBook book;
    return book;
}

QList<CustomerResponse> ContactBook::matching(const QList<PhoneContact> &contacts, const QString &text)
{
    const QString lower = text.toLower();
    QList<CustomerResponse> out;
    for (const PhoneContact &contact : contacts) {
        const bool byName = !contact.displayName.isEmpty() && contact.displayName.toLower().contains(lower);
        const bool byNumber = !contact.phones.isEmpty() && contact.phones.first().contains(text);
        if (!text.isEmpty() && !byName && !byNumber)
            continue;
        CustomerResponse row = CustomerResponse::empty();
        row.name = contact.displayName;
        // value(0) gives an empty string when the contact has no number, where first() needs a
        // non-empty list; hence the isEmpty() test before first() above.
        row.phoneNumber = contact.phones.value(0);
        row.address = contact.postalAddresses.value(0);
        out.append(row);
    }
    return out;
}

} // namespace qorv::customer
