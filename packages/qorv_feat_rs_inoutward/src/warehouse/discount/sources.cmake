# The discount page of a document: its argument and result, its controller and the sheet that
# the document form opens.
target_sources(qorv_feat_rs_inoutward PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/discountmodel.h
    ${CMAKE_CURRENT_LIST_DIR}/discountctrl.h ${CMAKE_CURRENT_LIST_DIR}/discountctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/discountctrlimp.h ${CMAKE_CURRENT_LIST_DIR}/discountctrlimp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/discountpage.h ${CMAKE_CURRENT_LIST_DIR}/discountpage.cpp
)
# The QML type registration includes its headers by their bare names.
target_include_directories(qorv_feat_rs_inoutward PRIVATE ${CMAKE_CURRENT_LIST_DIR})
