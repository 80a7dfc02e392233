#pragma once

#include "models/shiftdetailmodel.h"
#include "platform/record/record.h"

#include <QDateTime>

#include <optional>

namespace qorv::shift {

/// A shift as the shift screens show it: every text ready, the amounts as the back-end sent them
/// (money texts), the optional cash lines flagged, and the date header of the list.
struct ShiftView
{
    qint64 id = 0;
    /// "HH:mm dd/MM - HH:mm dd/MM", "---" in place of an end time the shift does not have.
    QString working;
    bool finished = false;
    /// The shift still runs: the close button shows.
    bool canClose = false;
    /// "shift_ownerName" for the store's owner, else "shift_employeeName" (translation keys).
    QString personLabel;
    QString employeeName;
    QString openingCash;
    bool hasClosingCash = false;
    QString closingCash;
    bool hasExpectedCash = false;
    QString expectedCash;
    bool hasCashVariance = false;
    QString cashVariance;
    QString receiveAmount;
    QString otherPaymentAmount;
    QString otherReceiptAmount;
    QString note;
    /// The list's date header above this row, and its text ("Ngày: dd/MM/yyyy - Hôm nay").
    bool showHeader = false;
    QString headerText;

    /// The view of `shift`; `ownerId` is the store owner's id (the person label).
    [[nodiscard]] static ShiftView of(const ShiftDetailModel &shift, std::optional<qint64> ownerId);
    /// The views of a page of the list, with their headers: a row gets one when its shift has no
    /// end, when it is the first row, or when its end falls on another day than the previous
    /// row's end (`now` for a previous row without one). `previous` is the shift above the first
    /// (none for page 0).
    [[nodiscard]] static QList<ShiftView> rows(const QList<ShiftDetailModel> &shifts,
        const std::optional<ShiftDetailModel> &previous, const QDateTime &now, std::optional<qint64> ownerId);

    static constexpr auto fields()
    {
        using T = ShiftView;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("working", &T::working),
            rec::field("finished", &T::finished),
            rec::field("canClose", &T::canClose),
            rec::field("personLabel", &T::personLabel),
            rec::field("employeeName", &T::employeeName),
            rec::field("openingCash", &T::openingCash),
            rec::field("hasClosingCash", &T::hasClosingCash),
            rec::field("closingCash", &T::closingCash),
            rec::field("hasExpectedCash", &T::hasExpectedCash),
            rec::field("expectedCash", &T::expectedCash),
            rec::field("hasCashVariance", &T::hasCashVariance),
            rec::field("cashVariance", &T::cashVariance),
            rec::field("receiveAmount", &T::receiveAmount),
            rec::field("otherPaymentAmount", &T::otherPaymentAmount),
            rec::field("otherReceiptAmount", &T::otherReceiptAmount),
            rec::field("note", &T::note),
            rec::field("showHeader", &T::showHeader),
            rec::field("headerText", &T::headerText),
        };
    }
};

} // namespace qorv::shift
