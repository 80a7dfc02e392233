# The offline customer copy: its records (types 62 and 41) and its box.
target_sources(qorv_feat_customer PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/customeroffline.h ${CMAKE_CURRENT_LIST_DIR}/customeroffline.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boxcustomerdatahive.h ${CMAKE_CURRENT_LIST_DIR}/boxcustomerdatahive.cpp
)
