# The promotion views: the form, the list and the product picker, each folder listing its files.
include(${CMAKE_CURRENT_LIST_DIR}/voucherdetail/qmlfiles.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/voucherlist/qmlfiles.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/productlist/qmlfiles.cmake)
