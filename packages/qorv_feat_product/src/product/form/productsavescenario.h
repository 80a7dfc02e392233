#pragma once

#include "model/productrequest.h"

#include <QCoroTask>
#include <QPointer>

namespace qorv {
class BaseGetxController;
class Permissions;
class UiBus;
} // namespace qorv

namespace qorv::product {

class ProductRepository;

/// Saving and deleting a product as the product form runs them, without the form: the
/// permission guard, the form's checks in their order, the free-product question, the request
/// under the loading overlay and the snack bar of its answer. The form decides what becomes of
/// itself from the outcome; a refusal never clears it.
class ProductSaveScenario
{
public:
    enum class Outcome {
        Saved,
        Deleted,
        Refused,    ///< the back-end said no; its reason was shown, the form keeps its edits
        NoAnswer,   ///< no readable answer (the request framework reported it)
        Cancelled,  ///< the user declined the question
        NotAllowed, ///< the permission guard (or the offline guard) stopped it
        Invalid,    ///< a check of the form failed; its message was shown
    };

    /// Permission codes of the product actions (the products area of the permission table).
    static inline const QString kCodeCreate = QStringLiteral("0601");
    static inline const QString kCodeUpdate = QStringLiteral("0603");
    static inline const QString kCodeDelete = QStringLiteral("0604");

    ProductSaveScenario(BaseGetxController &owner, ProductRepository &repository, Permissions &permissions, UiBus &ui);

    /// The first check the request fails, as a translation key; empty when it passes. The order
    /// is the form's: name, main unit, sale price.
    [[nodiscard]] static QString firstProblem(const ProductRequest &request);

    /// Creates the product (no id) or updates it. A sale price of 0 asks first.
    QCoro::Task<Outcome> save(ProductRequest request);
    /// Asks, then deletes the product.
    QCoro::Task<Outcome> deleteProduct(std::optional<qint64> productId);

    /// A confirmation dialog on `ui`; false when it is declined or closed any other way.
    static QCoro::Task<bool> askConfirm(UiBus &ui, QString message, QString button);

private:
    bool allowed(const QString &code) const;
    /// A confirmation dialog; false when it is declined or closed any other way.
    QCoro::Task<bool> confirm(QString message, QString button);

    QPointer<BaseGetxController> m_owner;
    ProductRepository &m_repository;
    Permissions &m_permissions;
    UiBus &m_ui;
};

} // namespace qorv::product
