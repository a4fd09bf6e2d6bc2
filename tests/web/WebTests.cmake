# The browser suite on the built web edition: one test per case, all in one headless
# Chromium that the fixture web.start starts and web.stop ends.
set(PLANE_WEB_PYTHON /usr/bin/python3 CACHE FILEPATH "A Python 3 with selenium, for the browser suite")
set(web_runner ${CMAKE_CURRENT_LIST_DIR}/run.py)
set(web_state ${CMAKE_BINARY_DIR}/web-tests)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/cases.py)

execute_process(COMMAND ${PLANE_WEB_PYTHON} ${web_runner} list
  OUTPUT_VARIABLE web_cases RESULT_VARIABLE web_listed OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT web_listed EQUAL 0)
  message(WARNING "The browser suite's cases could not be listed with ${PLANE_WEB_PYTHON}; it is left out")
  return()
endif()
string(REPLACE "\n" ";" web_cases "${web_cases}")

add_test(NAME web.start COMMAND ${PLANE_WEB_PYTHON} ${web_runner} start --site ${PLANE_WEB_SITE} --state ${web_state})
add_test(NAME web.stop COMMAND ${PLANE_WEB_PYTHON} ${web_runner} stop --state ${web_state})
set_tests_properties(web.start PROPERTIES FIXTURES_SETUP web_browser RESOURCE_LOCK web_browser LABELS web)
set_tests_properties(web.stop PROPERTIES FIXTURES_CLEANUP web_browser RESOURCE_LOCK web_browser LABELS web)
foreach(web_case IN LISTS web_cases)
  add_test(NAME web.${web_case} COMMAND ${PLANE_WEB_PYTHON} ${web_runner} case ${web_case} --state ${web_state})
  set_tests_properties(web.${web_case} PROPERTIES
    FIXTURES_REQUIRED web_browser RESOURCE_LOCK web_browser LABELS web TIMEOUT 300)
endforeach()
