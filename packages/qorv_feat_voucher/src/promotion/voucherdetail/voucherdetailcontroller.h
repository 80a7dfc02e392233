#pragma once

#include "controller/basegetxcontroller.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QQmlEngine>
#include <QStringList>

namespace qorv::promotion {

/// The promotion form: a new promotion (create mode) or an existing one (edit mode, given when
/// the controller is made), its code, name, status, kind, validity, tiers, time conditions and
/// combination options, and the goods its tiers name. The create page, the detail page and the
/// form sections bind to it; the right half of the tablet promotion list shows its pages.
///
/// What the pages bind:
/// - header: codeText/nameText (two-way) with codeError/nameError under them, status (1, 0, or
///   any other value: neither radio), typeText on the kind field, autoApply (kind 100) and
///   fixedQuantity (kind 200) rows, title and saveButtonText;
/// - tiers: one card per row of `tiers`, cards of `promotionType`;
/// - time sections: startText/endText, hasEndTime, monthsText/daysText/weekdaysText, birthday,
///   the rows of `timeSlots` (start/end/showRemove/showAdd), the chips of `ignoreDays`;
/// - choice sheets (kind, months, days, weekdays): the rows of `choices` over a working copy that
///   confirmChoice() writes back; closing the sheet otherwise changes nothing.
/// Pages call save(), cancel() (tablet), deleteVoucher() behind askDelete(), edit() and the
/// section actions below.
class VoucherDetailController : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the promotion pages make their controllers")
    /// Create mode: no promotion was given.
    Q_PROPERTY(bool isCreate READ isCreate CONSTANT)
    /// "Thêm mới khuyến mại" in create mode, "Chi tiết khuyến mại" in edit mode.
    Q_PROPERTY(QString title READ title CONSTANT)
    /// "Thêm mới khuyến mại" or "Cập nhật".
    Q_PROPERTY(QString saveButtonText READ saveButtonText CONSTANT)
    /// The tablet-and-desktop layout (a pane of the list; a cancel button; no page to close).
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// A save or a delete is on its way: a second press does nothing.
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)

    Q_PROPERTY(QString codeText READ codeText WRITE setCodeText NOTIFY codeTextChanged)
    Q_PROPERTY(QString nameText READ nameText WRITE setNameText NOTIFY nameTextChanged)
    /// "Mã chương trình không được để trống!" once the code was edited empty or a save found it
    /// empty; empty otherwise.
    Q_PROPERTY(QString codeError READ codeError NOTIFY codeTextChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY nameTextChanged)
    /// 1 active, 0 not active; null for none (neither radio is selected then, as for any other value).
    Q_PROPERTY(QVariant status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(bool birthday READ birthday WRITE setBirthday NOTIFY birthdayChanged)
    Q_PROPERTY(bool autoApply READ autoApply WRITE setAutoApply NOTIFY autoApplyChanged)
    Q_PROPERTY(bool fixedQuantity READ fixedQuantity WRITE setFixedQuantity NOTIFY fixedQuantityChanged)
    /// The kind's wire code (100, 102, 200, 300); 0 while no kind is chosen.
    Q_PROPERTY(int promotionType READ promotionTypeCode NOTIFY promotionTypeChanged)
    /// The kind field's text: "Giảm giá theo tổng tiền", "Tặng hàng hóa", "Mua hàng khuyến mại
    /// hàng", or "Chọn hình thức" while none is chosen.
    Q_PROPERTY(QString typeText READ typeText NOTIFY promotionTypeChanged)

    /// One row per tier, in order. Roles: index, minValue, maxValue, getQuantity, buyQuantity (plain
    /// digits, "" for none), percentMode, discountText, getGoodsText, buyGoodsText, showClose (two
    /// tiers or more), showAdd (the last card).
    Q_PROPERTY(QAbstractListModel *tiers READ tiersModel CONSTANT)
    Q_PROPERTY(int tierCount READ tierCount NOTIFY tiersChanged)

    Q_PROPERTY(QDateTime startTime READ startTime NOTIFY datesChanged)
    /// Invalid when the promotion has no end.
    Q_PROPERTY(QDateTime endTime READ endTime NOTIFY datesChanged)
    Q_PROPERTY(bool hasEndTime READ hasEndTime NOTIFY datesChanged)
    /// "dd/MM/yyyy"; the end's is empty without an end.
    Q_PROPERTY(QString startText READ startText NOTIFY datesChanged)
    Q_PROPERTY(QString endText READ endText NOTIFY datesChanged)
    /// The end sheet's limits: the start's date and ten years after it.
    Q_PROPERTY(QDate endDateMin READ endDateMin NOTIFY datesChanged)
    Q_PROPERTY(QDate endDateMax READ endDateMax NOTIFY datesChanged)
    /// The excluded-dates sheet's limits: the start, and the end or ten years after the start.
    Q_PROPERTY(QDate ignoreDateMin READ endDateMin NOTIFY datesChanged)
    Q_PROPERTY(QDate ignoreDateMax READ ignoreDateMax NOTIFY datesChanged)

    Q_PROPERTY(QStringList months READ months NOTIFY monthsChanged)
    Q_PROPERTY(QStringList days READ days NOTIFY daysChanged)
    Q_PROPERTY(QStringList weekdays READ weekdays NOTIFY weekdaysChanged)
    /// The chosen values joined by ", ".
    Q_PROPERTY(QString monthsText READ monthsText NOTIFY monthsChanged)
    Q_PROPERTY(QString daysText READ daysText NOTIFY daysChanged)
    Q_PROPERTY(QString weekdaysText READ weekdaysText NOTIFY weekdaysChanged)
    /// One row per slot: roles value ("08:00-11:30", "-" for an empty row), start, end, showRemove,
    /// showAdd (last row with both halves), isFirst.
    Q_PROPERTY(QAbstractListModel *timeSlots READ timeSlotsModel CONSTANT)
    /// One chip per excluded date: roles value ("yyyy-MM-dd") and text ("dd/MM/yyyy").
    Q_PROPERTY(QAbstractListModel *ignoreDays READ ignoreDaysModel CONSTANT)
    /// The excluded dates, to preselect them in the calendar.
    Q_PROPERTY(QVariantList ignoreDates READ ignoreDates NOTIFY ignoreDaysChanged)

    /// The rows of the choice sheet open now (roles value, text, selected).
    Q_PROPERTY(QAbstractListModel *choices READ choicesModel CONSTANT)
    /// The open sheet's title: "Hình thức", "Theo tháng", "Theo ngày" or "Theo thứ".
    Q_PROPERTY(QString choiceTitle READ choiceTitle NOTIFY choicesChanged)

    /// The promotion being edited as its JSON keys (the detail page's values); empty in create mode.
    Q_PROPERTY(QVariantMap voucherRecord READ voucherRecord CONSTANT)
    /// The detail page's information tab: rows {label, value} in their order.
    Q_PROPERTY(QVariantList detailLines READ detailLines CONSTANT)
    /// The detail page's conditions tab: the bold heading, and one entry per tier holding its rows
    /// {label, value}; redrawn when the goods of the tiers arrive.
    Q_PROPERTY(QString conditionHeading READ conditionHeading CONSTANT)
    Q_PROPERTY(QVariantList conditionCards READ conditionCards NOTIFY goodsChanged)
    /// The detail page's usage history: one entry per use holding its rows {label, value}.
    Q_PROPERTY(QVariantList historyCards READ historyCards CONSTANT)
    /// The detail page's tab names: "Chi tiết khuyến mại", "Điều kiện khuyến mại", "Lịch sử khuyến mại".
    Q_PROPERTY(QStringList tabNames READ tabNames CONSTANT)
    /// The detail page's option rows under the information lines, which only display: rows {name,
    /// label, checked}: the birthday flag, then by kind the auto-apply (100) or fixed-quantity (200)
    /// flag as the promotion holds it (an absent flag unticked).
    Q_PROPERTY(QVariantList detailOptions READ detailOptions CONSTANT)

public:
    using BaseGetxController::BaseGetxController;

    static inline const QString kCodeCreate = QStringLiteral("0901");
    static inline const QString kCodeUpdate = QStringLiteral("0903");
    static inline const QString kCodeDelete = QStringLiteral("0904");
    static inline const QString kCodeApply = QStringLiteral("0905");
    /// The phone's create page; its argument is the promotion to edit (its JSON object), none to create.
    static inline const QString kCreateRoute = QStringLiteral("/promotion_create");

    [[nodiscard]] virtual bool isCreate() const = 0;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString saveButtonText() const;
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] bool isSaving() const { return m_isSaving; }

    [[nodiscard]] QString codeText() const { return m_codeText; }
    void setCodeText(const QString &text);
    [[nodiscard]] QString nameText() const { return m_nameText; }
    void setNameText(const QString &text);
    [[nodiscard]] QString codeError() const;
    [[nodiscard]] QString nameError() const;
    [[nodiscard]] virtual QVariant status() const = 0;
    virtual void setStatus(const QVariant &status) = 0;
    [[nodiscard]] bool birthday() const { return m_birthday; }
    void setBirthday(bool on);
    [[nodiscard]] bool autoApply() const { return m_autoApply; }
    void setAutoApply(bool on);
    [[nodiscard]] bool fixedQuantity() const { return m_fixedQuantity; }
    void setFixedQuantity(bool on);
    [[nodiscard]] virtual int promotionTypeCode() const = 0;
    [[nodiscard]] virtual QString typeText() const = 0;

    [[nodiscard]] virtual QAbstractListModel *tiersModel() = 0;
    [[nodiscard]] virtual int tierCount() const = 0;

    [[nodiscard]] virtual QDateTime startTime() const = 0;
    [[nodiscard]] virtual QDateTime endTime() const = 0;
    [[nodiscard]] bool hasEndTime() const { return endTime().isValid(); }
    [[nodiscard]] QString startText() const;
    [[nodiscard]] QString endText() const;
    [[nodiscard]] QDate endDateMin() const { return startTime().date(); }
    [[nodiscard]] QDate endDateMax() const { return startTime().date().addYears(10); }
    [[nodiscard]] QDate ignoreDateMax() const { return hasEndTime() ? endTime().date() : endDateMax(); }

    [[nodiscard]] virtual QStringList months() const = 0;
    [[nodiscard]] virtual QStringList days() const = 0;
    [[nodiscard]] virtual QStringList weekdays() const = 0;
    [[nodiscard]] QString monthsText() const { return months().join(QStringLiteral(", ")); }
    [[nodiscard]] QString daysText() const { return days().join(QStringLiteral(", ")); }
    [[nodiscard]] QString weekdaysText() const { return weekdays().join(QStringLiteral(", ")); }
    [[nodiscard]] virtual QAbstractListModel *timeSlotsModel() = 0;
    [[nodiscard]] virtual QAbstractListModel *ignoreDaysModel() = 0;
    [[nodiscard]] virtual QVariantList ignoreDates() const = 0;
    [[nodiscard]] virtual QAbstractListModel *choicesModel() = 0;
    [[nodiscard]] virtual QString choiceTitle() const = 0;

    [[nodiscard]] virtual QVariantMap voucherRecord() const = 0;
    [[nodiscard]] virtual QVariantList detailLines() const = 0;
    [[nodiscard]] virtual QString conditionHeading() const = 0;
    [[nodiscard]] virtual QVariantList conditionCards() const = 0;
    [[nodiscard]] virtual QVariantList historyCards() const = 0;
    [[nodiscard]] QStringList tabNames() const;
    [[nodiscard]] virtual QVariantList detailOptions() const = 0;

    // ---- checks and saving ----
    /// The form's checks in their order; shows the first problem as an error snack bar.
    Q_INVOKABLE virtual bool validate() = 0;
    /// The save button: create (checks, then "0901") or update ("0903", then checks). Ends when the
    /// answer came; a press while a save runs does nothing.
    virtual QCoro::Task<> saveVoucher() = 0;
    Q_INVOKABLE void save() { saveVoucher(); }
    /// Tablet and desktop: empties the form, reloads the list and shows the hint beside it.
    Q_INVOKABLE virtual void cancel() = 0;
    /// The detail page's delete: "0904", then the confirmation, then the delete.
    Q_INVOKABLE virtual void askDelete() = 0;
    virtual QCoro::Task<> deleteVoucher() = 0;
    /// The detail page's apply: whether the guard of "0905" lets it through.
    Q_INVOKABLE virtual bool guardApply() = 0;
    /// The detail page's menu button: the sheet "Thao tác" with "Áp dụng" and "Xoá" (one at a time).
    Q_INVOKABLE virtual void openMenu() = 0;
    /// The menu's "Áp dụng": behind "0905" (a refusal keeps the menu), then the menu closes and the
    /// apply sheet of this promotion opens.
    Q_INVOKABLE virtual void menuApply() = 0;
    /// The menu's "Xoá": behind "0904" (a refusal keeps the menu), then the menu closes and the
    /// confirmation asks before the delete.
    Q_INVOKABLE virtual void menuDelete() = 0;
    /// The detail page's edit button: the create page in edit mode (a route on a phone, the list's
    /// right half on a tablet).
    Q_INVOKABLE virtual void edit() = 0;

    // ---- kind and tiers ----
    /// The kind sheet confirmed `code` (100, 102, 200): another kind starts one empty tier.
    Q_INVOKABLE virtual void chooseType(int code) = 0;
    /// The add button of the last card: the kind's checks, then one more empty tier.
    Q_INVOKABLE virtual bool addTier() = 0;
    /// The close button of card `index`.
    Q_INVOKABLE virtual void removeTier(int index) = 0;
    /// A number field of card `index` changed: `field` is "minValue", "maxValue", "getQuantity" or
    /// "buyQuantity"; an empty text stores none.
    Q_INVOKABLE virtual void setTierNumber(int index, const QString &field, const QString &text) = 0;
    /// The "%" (true) or "VND" (false) button of card `index`.
    Q_INVOKABLE virtual void setDiscountMode(int index, bool percent) = 0;
    /// The discount field changed; answers the text the field shows ("100" for a percent above 100).
    Q_INVOKABLE virtual QString setDiscountText(int index, const QString &text) = 0;
    /// The goods field of card `index` (the buy side of a kind-200 rule, or the gift side): opens
    /// the product picker and applies what it confirms.
    Q_INVOKABLE virtual void pickGoods(int index, bool buySide) = 0;

    // ---- time conditions ----
    Q_INVOKABLE virtual void chooseStartDate(const QDate &date) = 0;
    Q_INVOKABLE virtual void chooseEndDate(const QDate &date) = 0;
    /// The end's close icon: no end; nothing is pruned.
    Q_INVOKABLE virtual void clearEndDate() = 0;
    /// Fill `choices` for a sheet: the three kinds, or the months, days or weekdays the validity
    /// covers, with a working copy of the current choice.
    Q_INVOKABLE virtual void openTypeChoice() = 0;
    Q_INVOKABLE virtual void openMonthChoice() = 0;
    Q_INVOKABLE virtual void openDayChoice() = 0;
    Q_INVOKABLE virtual void openWeekdayChoice() = 0;
    /// A tap on row `row` of the open sheet.
    Q_INVOKABLE virtual void toggleChoice(int row) = 0;
    /// The sheet's confirm button: the working copy replaces the section's values.
    Q_INVOKABLE virtual void confirmChoice() = 0;
    /// A time was picked for the start (or end) of slot row `row`.
    Q_INVOKABLE virtual void setTimeSlotStart(int row, int hour, int minute) = 0;
    Q_INVOKABLE virtual void setTimeSlotEnd(int row, int hour, int minute) = 0;
    Q_INVOKABLE virtual void removeTimeSlot(int row) = 0;
    /// The last row's add button: its end must be after its start.
    Q_INVOKABLE virtual bool addTimeSlot() = 0;
    /// The excluded-dates calendar confirmed these dates.
    Q_INVOKABLE virtual void setIgnoreDates(const QVariantList &dates) = 0;
    Q_INVOKABLE virtual void removeIgnoreDay(int row) = 0;
    Q_INVOKABLE virtual void clearIgnoreDays() = 0;

    /// The goods text of a tier's side: products "code - name" joined by ", ", else group names.
    Q_INVOKABLE virtual QString goodsText(int index, bool buySide) const = 0;

Q_SIGNALS:
    void isSavingChanged();
    void codeTextChanged();
    void nameTextChanged();
    void statusChanged();
    void birthdayChanged();
    void autoApplyChanged();
    void fixedQuantityChanged();
    void promotionTypeChanged();
    void tiersChanged();
    void goodsChanged();
    void datesChanged();
    void monthsChanged();
    void daysChanged();
    void weekdaysChanged();
    void ignoreDaysChanged();
    void choicesChanged();

protected:
    void setSaving(bool on);
    /// The header's required fields: marks both as edited, so their messages show; false when one
    /// is empty.
    bool checkHeader();
    /// The texts the form itself puts in (opening, clearing): not user edits, so no message yet.
    void loadHeader(const QString &code, const QString &name);

private:
    QString m_codeText;
    QString m_nameText;
    bool m_codeEdited = false;
    bool m_nameEdited = false;
    bool m_birthday = true;
    bool m_autoApply = true;
    bool m_fixedQuantity = true;
    bool m_isSaving = false;
};

} // namespace qorv::promotion
