#pragma once

#include <QCoroTask>

#include <memory>

namespace qorv {

/// The offline order store's boxes, as the session needs them: opened at start-up, and emptied
/// for the current company at logout and before a change of store. The offline store registers
/// its implementation in the registry (as BoxDataHive); until it does, a placeholder that holds
/// no boxes answers.
class BoxDataHive
{
public:
    virtual ~BoxDataHive() = default;

    /// Registers the offline record adapters and opens the offline boxes; false when a box
    /// cannot be opened.
    virtual QCoro::Task<bool> initHiveOrder() = 0;
    /// Deletes the current company's synchronised offline orders (with their lines and payments)
    /// and empties the offline customer, product, product-group and counter boxes; orders waiting
    /// for or failed at synchronisation stay. False when something could not be deleted.
    virtual QCoro::Task<bool> deleteBox() = 0;

    /// The registered implementation, or the placeholder.
    static std::shared_ptr<BoxDataHive> current();
};

/// Stands in until the offline store is built: there are no offline boxes to open or empty.
class BoxDataHivePlaceholder final : public BoxDataHive
{
public:
    QCoro::Task<bool> initHiveOrder() override { co_return true; }
    QCoro::Task<bool> deleteBox() override { co_return true; }
};

} // namespace qorv
