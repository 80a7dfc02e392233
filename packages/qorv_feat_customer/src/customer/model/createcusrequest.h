#pragma once

#include "cardinformation.h"

#include <QByteArray>
#include <QString>

namespace qorv::customer {

struct CustomerResponse;

/// The body of creating and of updating a customer. The update body (`toJson`) has sixteen keys
/// with "id" first and sends an empty phone number as null; the create body (`createJson`) has
/// fifteen, no "id", the card's create form, and every empty contact text as null.
struct CreateCusRequest
{
    qint64 id = 0;
    qint64 comId = 0;
    QString name;
    QString code2;
    QString address;
    QString phoneNumber;
    QString email;
    QString taxCode;
    QString idNumber;
    QString description;
    int type = 1;
    QString city;
    QString district;
    int gender = 1;
    CardInformation cardInformation;
    QString birthday;

    bool operator==(const CreateCusRequest &) const = default;

    /// The request that saves `customer` as it stands (its card, or an empty one).
    static CreateCusRequest of(const CustomerResponse &customer);

    /// The update body: "id", "name", "code2", "address", "phoneNumber", "email", "taxCode",
    /// "idNumber", "description", "comId", "type", "city", "district", "gender",
    /// "cardInformation", "birthday".
    [[nodiscard]] QByteArray toJson() const;
    /// The create body: the update body's keys without "id".
    [[nodiscard]] QByteArray createJson() const;
};

} // namespace qorv::customer
