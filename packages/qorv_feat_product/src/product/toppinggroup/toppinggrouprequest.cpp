/*
 * Writes a topping group as the JSON text of a create or of an update. The create copies the
 * request into a record that has no id field, while the update writes the request's own fields.
 */
#include "toppinggrouprequest.h"

#include "platform/record/recordio.h"

namespace qorv::product {

namespace {
/// The create's body: the request without its id.
struct CreateBody
{
    qint64 comId = 0;
    QString name;
    bool requiredOptional = false;
    QList<ToppingGroupProduct> products;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("comId", &CreateBody::comId),
            rec::field("name", &CreateBody::name),
            rec::field("requiredOptional", &CreateBody::requiredOptional),
            rec::field("products", &CreateBody::products),
        };
    }
};
} // namespace

QByteArray ToppingGroupModelRequest::toJsonCreate() const
{
    // Filled by position: the order here must follow the members of CreateBody.
    return rec::toJsonText(CreateBody{comId, name, requiredOptional, products});
}

QByteArray ToppingGroupModelRequest::toJsonEdit() const
{
    return rec::toJsonText(*this);
}

} // namespace qorv::product
