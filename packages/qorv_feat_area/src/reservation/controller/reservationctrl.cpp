/*
 * Keeps the state of the reservation form and turns statuses, times and list rows into the texts
 * the pages show. A changed text is stored and announced with formChanged; the name, phone and
 * people setters then run validate(false), which refreshes the error texts. resetData and
 * fillDataUpdate replace the whole form in one go, so they write the members directly and announce
 * once. Requests, routing and the clock are left to the subclass through the pure virtual methods,
 * so the code here sees time only through now() and pickerEnd().
 */
#include "reservationctrl.h"

#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

#include <QColor>

#include <cmath>

namespace qorv {

namespace {
// The status texts, by status 0 to 3.
const QStringList kStatusKeys{QStringLiteral("reservation_inProgressing"), QStringLiteral("reservation_customerCame"),
    QStringLiteral("reservation_placeSelected"), QStringLiteral("reservation_cancelReservation")};

const QString kShownTime = QStringLiteral("HH:mm - dd/MM/yyyy");
} // namespace

// The entry for all reservations goes in front, so a tab's index is its status plus one: tab 0 is
// all, tab 3 is status 2.
QStringList ReservationCtrl::listStatus() const
{
    QStringList out{m_tr.t(QStringLiteral("reservation_all"))};
    for (const QString &key : kStatusKeys)
        out << m_tr.t(key);
    return out;
}

int ReservationCtrl::statusTag(int status)
{
    // A status outside the four takes the tag of its position, wrapped into them.
    const int n = int(kStatusKeys.size());
    // The remainder keeps the sign of a negative status, so n is added and the remainder taken
    // again. With n = 4, status 5 gives 1, and status -1 gives -1, then 3, then 3.
    return ((status % n) + n) % n;
}

QString ReservationCtrl::statusText(int status) const
{
    return m_tr.t(kStatusKeys.at(statusTag(status)));
}

QVariantMap ReservationCtrl::statusLook(int status) const
{
    // Background and text of the tags of statuses 0 to 3.
    static const QList<std::pair<QRgb, QRgb>> kLooks{
        {0xFFFFF3E5, 0xFFB37933}, {0xFFECF9E7, 0xFF478B3A}, {0xFFBFC3CC, 0xFFF8FCFE}, {0xFFFCEBEB, 0xFFAF404B}};
    // The tag indexes both kStatusKeys and kLooks, so a status added to one needs an entry at the
    // same place in the other.
    const auto &look = kLooks.at(statusTag(status));
    return {
        {QStringLiteral("text"), statusText(status)},
        {QStringLiteral("background"), QColor::fromRgba(look.first)},
        {QStringLiteral("color"), QColor::fromRgba(look.second)},
    };
}

QStringList ReservationCtrl::pickerDays() const
{
    QStringList out;
    const QDate last = pickerEnd().date();
    // The last day is included, and entry i is today plus i days, which pickDayTime relies on.
    // With an end of 01/01, a list made on 30/12 has three entries: 30/12, 31/12 and 01/01.
    for (QDate d = now().date(); d <= last; d = d.addDays(1))
        out << d.toString(QStringLiteral("dd/MM/yyyy"));
    return out;
}

void ReservationCtrl::pickDayTime(int dayIndex, int hour, int minute)
{
    if (dayIndex < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return;
    // Index 0 is today, so an hour already gone can be picked; pickTime is what raises it to now.
    pickTime(QDateTime(now().date().addDays(dayIndex), QTime(hour, minute)));
}

QString ReservationCtrl::timeText() const
{
    // The stored text "2025-03-07 18:30" is shown as "18:30 - 07/03/2025". A text that does not
    // parse is shown unchanged rather than as nothing.
    const QDateTime t = QDateTime::fromString(m_timeReservation, kTimePattern);
    return t.isValid() ? t.toString(kShownTime) : m_timeReservation;
}

void ReservationCtrl::setIndexStatus(int index)
{
    if (m_indexStatus == index)
        return;
    m_indexStatus = index;
    Q_EMIT indexStatusChanged();
}

void ReservationCtrl::setTimeReservation(const QString &time)
{
    if (m_timeReservation == time)
        return;
    m_timeReservation = time;
    Q_EMIT formChanged();
}

void ReservationCtrl::setCustomerName(const QString &text)
{
    if (m_customerName == text)
        return;
    m_customerName = text;
    // Set before validate(false) runs, so a name typed and then emptied gets its error at once. A
    // name put in by fillDataUpdate does not count as typed.
    m_nameTyped = true;
    Q_EMIT formChanged();
    validate(false);
}

void ReservationCtrl::setCustomerPhone(const QString &text)
{
    if (m_customerPhone == text)
        return;
    m_customerPhone = text;
    m_phoneTyped = true;
    Q_EMIT formChanged();
    validate(false);
}

void ReservationCtrl::setPeopleCount(const QString &text)
{
    if (m_peopleCount == text)
        return;
    m_peopleCount = text;
    Q_EMIT formChanged();
    // There is no typed flag for this field, because an empty count is valid and a wrong one is
    // reported straight away.
    validate(false);
}

void ReservationCtrl::setNote(const QString &text)
{
    if (m_note == text)
        return;
    m_note = text;
    Q_EMIT formChanged();
}

bool ReservationCtrl::validate(bool all)
{
    const QString empty = m_tr.t(QStringLiteral("bills_errorEmpty"));
    const auto required = [&](const QString &text, bool typed, const char *label) {
        // An empty result means no error: either the field is not due for a check yet, or it holds
        // more than blanks.
        if (!(all || typed) || !inputText(text).isEmpty())
            return QString();
        return m_tr.t(QLatin1String(label)) + empty;
    };
    const QString nameError = required(m_customerName, m_nameTyped, "reservation_customerName");
    const QString phoneError = required(m_customerPhone, m_phoneTyped, "reservation_phoneCustomer");
    // Empty is fine (one guest); otherwise a whole number above 0.
    QString peopleError;
    // Grouping commas are dropped before the check, so "1,200" is read as 1200, while "2.5", "0"
    // and "-3" get the error.
    const QString people = inputText(m_peopleCount).remove(QLatin1Char(','));
    if (!people.isEmpty()) {
        bool ok = false;
        const qint64 n = people.toLongLong(&ok);
        if (!ok || n <= 0)
            peopleError = m_tr.t(QStringLiteral("reservation_errorCountPeople"));
    }
    // One signal covers the three texts and is sent only when one of them differs, so typing in a
    // valid field does not signal at every key.
    if (nameError != m_nameError || phoneError != m_phoneError || peopleError != m_peopleError) {
        m_nameError = nameError;
        m_phoneError = phoneError;
        m_peopleError = peopleError;
        Q_EMIT errorsChanged();
    }
    // After validate(false) a true result does not mean the form is complete, since an untouched
    // empty name or phone passes. Sending needs validate(true).
    return nameError.isEmpty() && phoneError.isEmpty() && peopleError.isEmpty();
}

int ReservationCtrl::peopleNumber() const
{
    const QString text = inputText(m_peopleCount);
    if (text.isEmpty())
        return 1;
    return int(std::trunc(CurrencyUtils::formatNumberCurrency(text)));
}

void ReservationCtrl::selectTab(int index)
{
    // The size itself is a valid index because of the tab for all: four statuses make tabs 0 to 4.
    if (index < 0 || index > int(kStatusKeys.size()))
        return;
    // The index must change before the reload, which reads it to choose the status to ask for.
    // Selecting the current tab again sends no signal but still reloads.
    setIndexStatus(index);
    onRefresh();
}

void ReservationCtrl::resetData()
{
    m_isUpdate = false;
    m_idUpdate = 0;
    // Status 0 also makes the form editable again after a closed reservation was shown in it.
    m_statusUpdate = 0;
    m_customerPhone.clear();
    m_customerName.clear();
    m_timeReservation = now().toString(kTimePattern);
    m_peopleCount.clear();
    m_note.clear();
    // The flags are cleared before validate(false), so the emptied form shows no errors for its
    // blank name and phone.
    m_nameTyped = false;
    m_phoneTyped = false;
    Q_EMIT formChanged();
    validate(false);
}

void ReservationCtrl::fillDataUpdate(int row)
{
    if (row < 0 || row >= m_reservations.count())
        return;
    const ReservationResponse &r = m_reservations.at(row);
    m_isUpdate = true;
    m_idUpdate = r.id.value_or(0);
    // A reservation without a status counts as waiting, so its form stays editable.
    m_statusUpdate = r.status.value_or(0);
    m_customerPhone = r.customerPhone.value_or(QString());
    m_customerName = r.customerName.value_or(QString());
    m_note = r.note.value_or(QString());
    // Joined with one blank to match kTimePattern: "2025-03-07" and "18:30" become "2025-03-07
    // 18:30". If a part is missing the text does not parse, and timeText shows it as it is.
    m_timeReservation = r.orderDate.value_or(QString()) + QLatin1Char(' ') + r.orderTime.value_or(QString());
    m_peopleCount = CurrencyUtils::formatCurrencyForeign(qint64(r.peopleCount.value_or(0)));
    m_nameTyped = false;
    m_phoneTyped = false;
    Q_EMIT formChanged();
    validate(false);
}

QVariantMap ReservationCtrl::card(int row) const
{
    if (row < 0 || row >= m_reservations.count())
        return {};
    const ReservationResponse &r = m_reservations.at(row);
    const QString name = r.customerName.value_or(QString());
    const QDate day = QDate::fromString(r.orderDate.value_or(QString()), QStringLiteral("yyyy-MM-dd"));
    // A day that is not one is shown as it came.
    const QString dayText
        = day.isValid() ? day.toString(QStringLiteral("dd/MM/yyyy")) : r.orderDate.value_or(QString());
    return {
        {QStringLiteral("name"), name.isEmpty() ? m_tr.t(QStringLiteral("reservation_buyerDefault")) : name},
        {QStringLiteral("status"), r.status.value_or(0)},
        {QStringLiteral("created"), r.createTime.toString(kShownTime)},
        {QStringLiteral("booked"), r.orderTime.value_or(QString()) + QStringLiteral(" - ") + dayText},
    };
}

} // namespace qorv
