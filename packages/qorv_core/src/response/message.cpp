/*
 * Hands a message list to the record writer of its list type.
 */
#include "message.h"

#include "platform/record/recordio.h"

namespace qorv {

void writeMessages(JsonWriter &w, const QList<Message> &messages)
{
    rec::Kind<QList<Message>>::write(w, messages);
}

} // namespace qorv
