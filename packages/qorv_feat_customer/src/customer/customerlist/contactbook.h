#pragma once

#include "model/customerresponse.h"

#include "session/permission/permissionmodule.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

namespace qorv::customer {

/// One entry of the phone's own contact list.
struct PhoneContact
{
    QString displayName;
    QStringList phones;
    QStringList postalAddresses;
};

/// The phone's contact list, which the customer list offers as extra rows on a phone. Only phones
/// have one: on this platform the list is the unavailable one below, and the customer list never
/// asks for it.
class ContactBook
{
public:
    virtual ~ContactBook() = default;

    /// Whether the device has a contact list to ask for at all.
    [[nodiscard]] virtual bool available() const = 0;
    /// Asks the system for the contacts permission.
    virtual QCoro::Task<PermissionModule::PermissionStatus> askPermission() = 0;
    /// Every contact of the device.
    [[nodiscard]] virtual QList<PhoneContact> readAll() const = 0;

    /// The contacts that match `text`, as new customers of the list: all when the text is empty;
    /// else those whose name, lower-cased, holds the lower-cased text, or failing that whose first
    /// number holds the text as typed. Each is an empty customer with the contact's name, first
    /// number and first postal address (empty when it has none).
    [[nodiscard]] static QList<CustomerResponse> matching(const QList<PhoneContact> &contacts, const QString &text);

    /// The contact list of a machine that has none.
    static ContactBook &unavailable();
};

} // namespace qorv::customer
