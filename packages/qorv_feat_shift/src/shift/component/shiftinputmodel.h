#pragma once

#include <QString>

namespace qorv {

/// What the shift money sheet closes with: the counted cash (whole units) and the note.
struct ShiftInputModel
{
    qint64 amount = 0;
    QString note;

    friend bool operator==(const ShiftInputModel &, const ShiftInputModel &) = default;
};

} // namespace qorv
