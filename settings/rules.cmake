# The settings pages' rules: plain C++ over the node tree, no Qt. One library that the
# widgets (k7tgui) and the rules test (which also runs in the sanitizer build) link.
if(TARGET k7tsettingsrules)
  return()
endif()
add_library(k7tsettingsrules STATIC
  ${CMAKE_CURRENT_LIST_DIR}/PageRules.cpp ${CMAKE_CURRENT_LIST_DIR}/PageRules.h
  ${CMAKE_CURRENT_LIST_DIR}/PageValues.cpp ${CMAKE_CURRENT_LIST_DIR}/PageValues.h
  ${CMAKE_CURRENT_LIST_DIR}/CharFilter.cpp ${CMAKE_CURRENT_LIST_DIR}/CharFilter.h
  ${CMAKE_CURRENT_LIST_DIR}/CommonSettings.cpp ${CMAKE_CURRENT_LIST_DIR}/CommonSettings.h
  ${CMAKE_CURRENT_LIST_DIR}/AtisSettings.cpp ${CMAKE_CURRENT_LIST_DIR}/AtisSettings.h
  ${CMAKE_CURRENT_LIST_DIR}/ExpertSettings.cpp ${CMAKE_CURRENT_LIST_DIR}/ExpertSettings.h
  ${CMAKE_CURRENT_LIST_DIR}/MakerReservedSettings.cpp ${CMAKE_CURRENT_LIST_DIR}/MakerReservedSettings.h)
target_link_libraries(k7tsettingsrules PUBLIC k7tcore)
