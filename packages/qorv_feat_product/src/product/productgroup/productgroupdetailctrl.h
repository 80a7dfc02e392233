#pragma once

#include "productgroup/productgrouprequest.h"
#include "productgroup/productgroupresponse.h"

#include "controller/basegetxcontroller.h"

#include <QCoroTask>
#include <QQmlEngine>

#include <optional>

namespace qorv::product {

/// The product-group form: a new group (create mode) or a loaded one (edit mode), its name and
/// description, saved behind "0401" (create) or "0403" (update) and deleted behind "0404". On a
/// phone it is the page of "/library_detail" (the route's argument: the group's id); on a tablet
/// or desktop a pane beside the group list, or the sheet of the product form's quick add.
///
/// What the page binds: title, saveButtonText, nameText/descriptionText (two-way), nameError under
/// the name, canDelete for the app bar's bin, loadFailed for the failure notice with a retry
/// (reload), isLoadingOverlay over the form; it calls saveProductGroup (the button and the
/// description's done key), deleteProductGroup (the bin) and, on leaving a tablet pane,
/// resetController.
class ProductGroupDetailCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the group routes and the management page make their controllers")
    /// True while the form makes a new group; false once a group is asked for (loaded or not).
    Q_PROPERTY(bool isCreate READ isCreate NOTIFY modeChanged)
    /// "Thêm nhóm sản phẩm" or "Chỉnh sửa danh mục".
    Q_PROPERTY(QString title READ title NOTIFY modeChanged)
    /// "Thêm" or "Lưu".
    Q_PROPERTY(QString saveButtonText READ saveButtonText NOTIFY modeChanged)
    Q_PROPERTY(QString nameText READ nameText WRITE setNameText NOTIFY nameTextChanged)
    Q_PROPERTY(QString descriptionText READ descriptionText WRITE setDescriptionText NOTIFY descriptionTextChanged)
    /// "Tên danh mục không được để trống!" after a refused save; empty otherwise.
    Q_PROPERTY(QString nameError READ nameError NOTIFY nameErrorChanged)
    /// The bin: a loaded group, and "0404" granted.
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY modeChanged)
    /// The group asked for could not be read: the form shows the failure and saves nothing until a
    /// reload brings the group (it is never saved as a new one, nor over the group with blanks).
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY modeChanged)
    /// The form is shown in a sheet (the product form's quick add): no title bar; a save closes
    /// the sheet.
    Q_PROPERTY(bool isBottomSheet READ isBottomSheet NOTIFY isBottomSheetChanged)
    /// The tablet-and-desktop layout: a pane that empties itself after a save instead of closing.
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)

public:
    using BaseGetxController::BaseGetxController;

    static inline const QString kCodeCreate = QStringLiteral("0401");
    static inline const QString kCodeOpen = QStringLiteral("0402");
    static inline const QString kCodeUpdate = QStringLiteral("0403");
    static inline const QString kCodeDelete = QStringLiteral("0404");

    [[nodiscard]] bool isCreate() const { return !m_askedId.has_value(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString saveButtonText() const;
    [[nodiscard]] QString nameText() const { return m_nameText; }
    void setNameText(const QString &text);
    [[nodiscard]] QString descriptionText() const { return m_descriptionText; }
    void setDescriptionText(const QString &text);
    [[nodiscard]] QString nameError() const { return m_nameError; }
    [[nodiscard]] virtual bool canDelete() const = 0;
    [[nodiscard]] bool loadFailed() const { return m_loadFailed; }
    [[nodiscard]] bool isBottomSheet() const { return m_sheetId != 0; }
    /// The sheet the form is shown in (the opener's), 0 for none.
    void setSheetId(quint64 id);
    [[nodiscard]] quint64 sheetId() const { return m_sheetId; }
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    /// The group being edited, as it was read; none in create mode or before it arrived.
    [[nodiscard]] const std::optional<ProductGroupResponse> &productGroup() const { return m_productGroup; }
    /// The id of the group the form is for; none in create mode.
    [[nodiscard]] std::optional<qint64> askedId() const { return m_askedId; }

    /// Reads the group `id` into the form (edit mode); an answer for a group no longer asked for is
    /// dropped.
    virtual QCoro::Task<> getProductGroupDetail(qint64 id) = 0;
    /// The body of a save from the form: the loaded group's id, the trimmed texts (the store is the
    /// repository's, at sending).
    [[nodiscard]] ProductGroupRequest createProductGroupRequest() const;
    [[nodiscard]] DeleteProductGroupRequest deleteProductGroupRequest() const;
    /// Validates and, behind the code of the mode, creates or updates; ends when the answer came.
    virtual QCoro::Task<> save() = 0;
    /// The delete after the user confirmed.
    virtual QCoro::Task<> deleteConfirmed() = 0;

    // What the page calls.
    Q_INVOKABLE void saveProductGroup() { save(); }
    /// Asks "Bạn có muốn xoá danh mục này không?", then deletes.
    Q_INVOKABLE virtual void deleteProductGroup() = 0;
    /// Reads the asked group again (after a failed load).
    Q_INVOKABLE virtual void reload() = 0;
    /// Create mode with empty fields (the quick add opens the form so; a tablet pane after a save).
    Q_INVOKABLE virtual void resetController();

Q_SIGNALS:
    void modeChanged();
    void nameTextChanged();
    void descriptionTextChanged();
    void nameErrorChanged();
    void isBottomSheetChanged();
    /// A save or a delete changed the store's groups: the management page reloads the product
    /// list's group filter and the product form's group choices.
    void groupsChanged();

protected:
    void setNameError(const QString &text);
    void setAskedId(std::optional<qint64> id);
    void setProductGroup(std::optional<ProductGroupResponse> group);
    void setLoadFailed(bool on);

private:
    std::optional<qint64> m_askedId;
    std::optional<ProductGroupResponse> m_productGroup;
    QString m_nameText;
    QString m_descriptionText;
    QString m_nameError;
    bool m_loadFailed = false;
    quint64 m_sheetId = 0;
};

} // namespace qorv::product
