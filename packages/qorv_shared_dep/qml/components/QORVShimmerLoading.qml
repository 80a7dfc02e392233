import Qorv.Core

// The loading placeholder of lists (the same one the base views show).
ShimmerLoading {
    objectName: "shimmerLoading"
}
