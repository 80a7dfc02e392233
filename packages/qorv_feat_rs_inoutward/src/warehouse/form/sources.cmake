# The document form: its repository and bodies, its lines' list model and its controller.
target_sources(qorv_feat_rs_inoutward PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/inoutwardrequest.h
    ${CMAKE_CURRENT_LIST_DIR}/createimportwarehouserepository.h ${CMAKE_CURRENT_LIST_DIR}/createimportwarehouserepository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/linelistmodel.h ${CMAKE_CURRENT_LIST_DIR}/linelistmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/createimportwarehousectrl.h ${CMAKE_CURRENT_LIST_DIR}/createimportwarehousectrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/createimportwarehousectrlimp.h ${CMAKE_CURRENT_LIST_DIR}/createimportwarehousectrlimp.cpp
)
# QML type registration includes the controllers by file name.
target_include_directories(qorv_feat_rs_inoutward PRIVATE ${CMAKE_CURRENT_LIST_DIR})
# The discount page the form opens registers its controller by file name too.
target_include_directories(qorv_feat_rs_inoutward PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../discount)
