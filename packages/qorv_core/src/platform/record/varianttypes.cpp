/*
 * Classifies QMetaType ids by switch, the whole-number test deferring to the unsigned one for ids
 * it doesn't list.
 */
#include "varianttypes.h"

#include <QMetaType>

namespace qorv {

bool isWholeNumberType(int typeId)
{
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar: return true;
    // Keeps unsigned a subset of whole: UInt gives true here, Double false.
    default: return isUnsignedWholeNumberType(typeId);
    }
}

bool isUnsignedWholeNumberType(int typeId)
{
    switch (typeId) {
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::UShort:
    case QMetaType::UChar: return true;
    default: return false;
    }
}

} // namespace qorv
