#pragma once

#include "model/reservationresponse.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>
#include <QStringList>

namespace qorv {

/// The reservation screens: the store's reservations by status tab, the form that books or edits
/// one, and the moves of a reservation through its statuses.
class ReservationCtrl : public BaseRefreshGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the reservation page's route makes its controller")
    Q_PROPERTY(qorv::RecordListModelBase *reservations READ reservationsModel CONSTANT)
    /// The status tabs: "Tất cả", then statuses 0 to 3; tab i lists status i - 1.
    Q_PROPERTY(QStringList listStatus READ listStatus CONSTANT)
    Q_PROPERTY(int indexStatus READ indexStatus NOTIFY indexStatusChanged)
    /// The form's day and time, "yyyy-MM-dd HH:mm".
    Q_PROPERTY(QString timeReservation READ timeReservation NOTIFY formChanged)
    /// The form's time as it is shown, "HH:mm - dd/MM/yyyy".
    Q_PROPERTY(QString timeText READ timeText NOTIFY formChanged)
    Q_PROPERTY(bool isUpdate READ isUpdate NOTIFY formChanged)
    Q_PROPERTY(qint64 idUpdate READ idUpdate NOTIFY formChanged)
    /// Only a reservation still waiting (0) can be edited; the form is read-only otherwise.
    Q_PROPERTY(int statusUpdate READ statusUpdate NOTIFY formChanged)
    Q_PROPERTY(bool isEditable READ isEditable NOTIFY formChanged)
    Q_PROPERTY(QString customerName READ customerName WRITE setCustomerName NOTIFY formChanged)
    Q_PROPERTY(QString customerPhone READ customerPhone WRITE setCustomerPhone NOTIFY formChanged)
    Q_PROPERTY(QString peopleCount READ peopleCount WRITE setPeopleCount NOTIFY formChanged)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY formChanged)
    /// The checks of the form's fields, empty when a field is fine (or not typed in yet).
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY errorsChanged)
    Q_PROPERTY(QString peopleError READ peopleError NOTIFY errorsChanged)

public:
    using BaseRefreshGetxController::BaseRefreshGetxController;

    static constexpr int PageSize = 10;
    static inline const QString kTimePattern = QStringLiteral("yyyy-MM-dd HH:mm");

    [[nodiscard]] RecordListModelBase *reservationsModel() { return &m_reservations; }
    [[nodiscard]] const QList<ReservationResponse> &reservations() const { return m_reservations.items(); }
    [[nodiscard]] QStringList listStatus() const;
    [[nodiscard]] int indexStatus() const { return m_indexStatus; }
    [[nodiscard]] QString timeReservation() const { return m_timeReservation; }
    [[nodiscard]] QString timeText() const;
    [[nodiscard]] bool isUpdate() const { return m_isUpdate; }
    [[nodiscard]] qint64 idUpdate() const { return m_idUpdate; }
    [[nodiscard]] int statusUpdate() const { return m_statusUpdate; }
    [[nodiscard]] bool isEditable() const { return m_statusUpdate == 0; }
    [[nodiscard]] QString customerName() const { return m_customerName; }
    [[nodiscard]] QString customerPhone() const { return m_customerPhone; }
    [[nodiscard]] QString peopleCount() const { return m_peopleCount; }
    [[nodiscard]] QString note() const { return m_note; }
    void setCustomerName(const QString &text);
    void setCustomerPhone(const QString &text);
    void setPeopleCount(const QString &text);
    void setNote(const QString &text);
    [[nodiscard]] QString nameError() const { return m_nameError; }
    [[nodiscard]] QString phoneError() const { return m_phoneError; }
    [[nodiscard]] QString peopleError() const { return m_peopleError; }

    /// Loads one page of the selected tab into the list.
    virtual QCoro::Task<> getData() = 0;
    virtual QCoro::Task<> onRefresh() = 0;
    virtual QCoro::Task<> onLoadMore() = 0;
    /// Sends the form as a create or an edit.
    virtual QCoro::Task<> actionCreateUpdate() = 0;
    /// A status change, sent without waiting; its answer reloads the list.
    virtual void updateStatus(qint64 id, int status) = 0;

    // What the pages call.
    Q_INVOKABLE void refresh() { onRefresh(); }
    Q_INVOKABLE void loadMore() { onLoadMore(); }
    /// A status tab: selects it and reloads from page 0.
    Q_INVOKABLE void selectTab(int index);
    /// The form emptied for a new reservation.
    Q_INVOKABLE void resetData();
    /// The form filled with the listed reservation at `row`.
    Q_INVOKABLE void fillDataUpdate(int row);
    /// The phone's form page.
    Q_INVOKABLE virtual void openForm() = 0;
    /// The day and time picked in the picker; a time before now becomes now.
    Q_INVOKABLE virtual void pickTime(const QDateTime &picked) = 0;
    /// Where the picker starts: the form's time, or now; never before now.
    Q_INVOKABLE virtual QDateTime pickerStart() const = 0;
    /// The picker's last day, the first day of next year.
    Q_INVOKABLE virtual QDateTime pickerEnd() const = 0;
    /// The form's confirm button: checks every field, then saves behind "1601".
    Q_INVOKABLE virtual void submit() = 0;
    /// The card's actions by its status.
    Q_INVOKABLE virtual void cancelReservation(int row) = 0;
    Q_INVOKABLE virtual void confirmCustomerCame(int row) = 0;
    Q_INVOKABLE virtual void chooseTable(int row) = 0;
    Q_INVOKABLE virtual void deleteReservation(int row) = 0;
    /// The card's lines: {name, status, created, booked}.
    Q_INVOKABLE QVariantMap card(int row) const;
    /// The status tag's text; a status outside 0 to 3 takes the tag of its position.
    Q_INVOKABLE QString statusText(int status) const;
    /// The tag's place in the four status tags.
    Q_INVOKABLE static int statusTag(int status);
    /// The status tag's look: {text, background, color}; the colours carry the status at a glance.
    Q_INVOKABLE QVariantMap statusLook(int status) const;
    /// The picker's days, "dd/MM/yyyy", from today to its last day.
    Q_INVOKABLE QStringList pickerDays() const;
    /// The picker's choice: the day at `dayIndex` of pickerDays, at `hour`:`minute`.
    Q_INVOKABLE void pickDayTime(int dayIndex, int hour, int minute);

Q_SIGNALS:
    void indexStatusChanged();
    void formChanged();
    void errorsChanged();

protected:
    void setIndexStatus(int index);
    void setTimeReservation(const QString &time);
    /// Checks the fields; with `all` also those not typed in yet. True when none has an error.
    bool validate(bool all);
    /// The field's text without leading and trailing blanks.
    [[nodiscard]] static QString inputText(const QString &text) { return text.trimmed(); }
    /// The people field as a number: commas dropped, cut to a whole number; 1 when empty.
    [[nodiscard]] int peopleNumber() const;
    [[nodiscard]] virtual QDateTime now() const = 0;

    RecordListModel<ReservationResponse> m_reservations;
    bool m_isUpdate = false;
    qint64 m_idUpdate = 0;
    int m_statusUpdate = 0;
    QString m_customerName;
    QString m_customerPhone;
    QString m_peopleCount;
    QString m_note;

private:
    int m_indexStatus = 0;
    QString m_timeReservation;
    QString m_nameError;
    QString m_phoneError;
    QString m_peopleError;
    bool m_nameTyped = false;
    bool m_phoneTyped = false;
};

} // namespace qorv
