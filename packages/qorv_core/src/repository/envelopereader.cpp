/*
 * Defines the logging category under which EnvelopeReader's templates report unreadable answers.
 */
#include "envelopereader.h"

namespace qorv {
Q_LOGGING_CATEGORY(lcRepository, "qorv.repository")
} // namespace qorv
