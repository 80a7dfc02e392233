#pragma once

#include "controller/basegetxcontroller.h"
#include "lastprintconfig.h"
#include "models/ordermodelmb.h"
#include "printconfigrepository.h"

#include <QCoroTask>
#include <QVariant>

#include <memory>
#include <optional>

namespace qorv {

class AppConfig;
class Box;
class ConfigTillora;
class PrintEntry;
class PrintSetting;
class SettingPrintDBRepository;

/// The template editor: copies of the stored rows of one template type, edited here and saved
/// together. Until a save stores them, the template box keeps the rows as they were.
class AdjustModelCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the template editor's page registers its controller")
    /// Whether the bill time is printed with the hour (the application box's "key_only_print_date").
    Q_PROPERTY(bool printHour READ printHour WRITE setPrintHour NOTIFY printHourChanged)
    Q_PROPERTY(int type READ type NOTIFY typeChanged)
    Q_PROPERTY(int count READ count NOTIFY listPrintConfigChanged)

public:
    using Rows = QList<std::shared_ptr<LastPrintConfig>>;

    /// What a save came to.
    enum class SaveResult {
        Saved,     ///< sent (or nothing to send) and stored locally
        Offline,   ///< no connection: nothing sent or stored, the edits stay
        Refused,   ///< the back-end said no: nothing stored, the edits stay
        NoAnswer,  ///< the request got no answer: nothing stored, the edits stay
        NotStored, ///< sent, but the template box could not store the rows
    };
    Q_ENUM(SaveResult)

    static constexpr const char *printHourKey = "key_only_print_date";
    /// The font size shown for a row without its detail.
    static constexpr int DefaultFontSize = 18;

    /// `local` is the template box's repository; by default the one of the registered print
    /// settings. `appBox` takes the hour switch; by default the application box.
    explicit AdjustModelCtrl(const Services &services = Services::process(), SettingPrintDBRepository *local = nullptr,
        std::shared_ptr<Box> appBox = {}, QObject *parent = nullptr);
    ~AdjustModelCtrl() override;

    PrintConfigRepository printConfigRepository{this};

    [[nodiscard]] bool printHour() const { return m_printHour; }
    void setPrintHour(bool on);
    [[nodiscard]] int type() const { return m_type; }
    [[nodiscard]] const Rows &listPrintConfig() const { return m_listPrintConfig; }
    [[nodiscard]] int count() const { return int(m_listPrintConfig.size()); }

    /// The route's argument, read by initArg when the controller starts.
    void setArgument(QVariant argument) { m_argument = std::move(argument); }

    /// `type` takes an integer argument; anything else leaves the payment receipt (1).
    virtual void initArg(const QVariant &argument) = 0;
    virtual QCoro::Task<> getPrintSetting() = 0;
    /// Replaces the list with copies of the stored rows of `type`, in their order; false (and
    /// the list left empty) when the template box cannot be read.
    virtual bool initData() = 0;
    /// Writes the hour switch, sends the changed rows, stores every row, then shows the example
    /// bill printed with the stored template.
    virtual QCoro::Task<SaveResult> savePrintSetting() = 0;
    /// Sends the rows that differ from the stored ones (nothing when none does).
    virtual QCoro::Task<SaveResult> updatePrintSettingBO() = 0;
    virtual QCoro::Task<bool> savePrintSettingLocal() = 0;
    /// The example bill the preview prints.
    [[nodiscard]] virtual OrderModelMB printExample() const = 0;

    /// The rows of the list that differ from `stored` at the same index, in the back-end's form.
    [[nodiscard]] static QList<PrintConfigResponse> changedRows(const Rows &edited, const Rows &stored);

    // ---- the edits (by row index; an index out of the list changes nothing) ----
    /// The tick box: whether the row is printed.
    Q_INVOKABLE void setPrintAt(int index, bool on);
    /// The edit sheet's bold switch, written into the row the moment it is flipped.
    Q_INVOKABLE void setBoldAt(int index, bool on);
    /// The edit sheet's confirm: alignment (0 left, 1 centre, 2 right; another value keeps the
    /// row's), boldness, the font-size text (0 when empty or not a number) and, for a row whose
    /// content is editable, its content. Returns the row's detail, or nothing for a bad index.
    std::optional<LastPrintConfigDetail> confirmEdit(
        int index, int alignText, bool isBold, const QString &fontSizeText, const QString &content);
    /// confirmEdit for the views: the detail's JSON form, null for a bad index.
    Q_INVOKABLE QVariant confirmAt(
        int index, int alignText, bool isBold, const QString &fontSizeText, const QString &content);

    // ---- what the views show ----
    /// The row's JSON form; empty for a bad index.
    Q_INVOKABLE QVariantMap rowAt(int index) const;
    Q_INVOKABLE int fontSizeAt(int index) const;
    /// The key of the group title above the row, empty when it has none.
    Q_INVOKABLE QString groupTitleKeyAt(int index) const;
    /// The app bar's title key for the type being edited, empty for an unknown type.
    [[nodiscard]] static QString titleKey(int type);
    Q_INVOKABLE QString titleKey() const { return titleKey(m_type); }
    /// The save button.
    Q_INVOKABLE void previewAndSave() { savePrintSetting(); }

Q_SIGNALS:
    void printHourChanged();
    void typeChanged();
    void listPrintConfigChanged();
    /// One row's tick, font size, content, boldness or alignment changed.
    void rowChanged(int index);

protected:
    [[nodiscard]] LastPrintConfigDetail *detailAt(int index) const;
    void setType(int type);
    void setListPrintConfig(Rows rows);

    AppConfig &m_appConfig;
    ConfigTillora &m_connectivity;
    std::shared_ptr<PrintSetting> m_printSetting; // keeps the default repository's owner alive
    SettingPrintDBRepository *m_local = nullptr;
    std::shared_ptr<Box> m_appBox;
    std::shared_ptr<PrintEntry> m_printEntry;
    QVariant m_argument;

private:
    bool m_printHour = false;
    int m_type = 1;
    Rows m_listPrintConfig;
};

} // namespace qorv
