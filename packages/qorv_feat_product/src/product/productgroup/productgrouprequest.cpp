/*
 * Builds the JSON bodies of a product group's two write calls; the create goes through a record of
 * its own, so its text has no id key whatever the request's id holds.
 */
#include "productgrouprequest.h"

#include "platform/record/recordio.h"

namespace qorv::product {

namespace {
/// The create's body: the request without its id.
struct CreateBody
{
    qint64 comId = 0;
    QString name;
    QString description;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("comId", &CreateBody::comId),
            rec::field("name", &CreateBody::name),
            rec::field("description", &CreateBody::description),
        };
    }
};
} // namespace

QByteArray ProductGroupRequest::toJsonCreate() const
{
    // The values go in by position: name and description are both QString, so swapping them would
    // still compile.
    return rec::toJsonText(CreateBody{comId, name, description});
}

QByteArray ProductGroupRequest::toJsonUpdate() const
{
    return rec::toJsonText(*this);
}

} // namespace qorv::product
