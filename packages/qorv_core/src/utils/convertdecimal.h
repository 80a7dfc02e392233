#pragma once

namespace qorv {

/// The order arithmetic passes a value through an exact decimal before it rounds it.
class ConvertDecimal
{
public:
    /// The double's shortest decimal text read back as an exact decimal fraction and turned into a
    /// double again. Reading the shortest text back gives the same double by definition, so this
    /// is the identity on finite values; the order arithmetic keeps the step so its formulas read
    /// the same everywhere.
    [[nodiscard]] static double d(double value);
};

} // namespace qorv
