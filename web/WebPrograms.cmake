# The suite's site: the seven programs linked for the browser and their pages. The
# browser backend itself (graph2d/platform/web) names no program.
# How each program is linked for the browser: a .js loader and a .wasm module run by
# the page's runtime (kit.js), on one stack that Asyncify suspends whenever the program
# hands control to the browser.
set(PLANE_WEB_PROGRAMS lumora tesvik orbanel vintra nodrel flokat zitbel)
set(PLANE_WEB_OPTIMIZE -O3 CACHE STRING "The web programs' optimisation at link time")
set(plane_web_link_options
  ${PLANE_WEB_OPTIMIZE}
  -sASYNCIFY
  # Each suspension saves every frame down to main, handlers nested inside waits too:
  # about 10 KB at the deepest nesting the handler boundary admits.
  -sASYNCIFY_STACK_SIZE=131072
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  # The lesson from the address and the files for download pass through MEMFS.
  -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=['FS']"
)
# The formula engine never hands control to the browser: its evaluation, run once for
# every point, needs none of Asyncify's bookkeeping (a tenth of the time and the code).
# Each program names the evaluator's functions it has (tesvik's are inlined in part).
set(plane_web_evaluator
  "double graph2d::(anonymous namespace)::Step<*>(*)"
  "graph2d::(anonymous namespace)::EvaluateUncommon(*)")
set(plane_web_not_suspended_lumora ${plane_web_evaluator} "graph2d::EvaluateCompiled(*)")
set(plane_web_not_suspended_orbanel ${plane_web_not_suspended_lumora})
set(plane_web_not_suspended_vintra ${plane_web_not_suspended_lumora})
set(plane_web_not_suspended_tesvik ${plane_web_evaluator})
foreach(program IN LISTS PLANE_WEB_PROGRAMS)
  target_link_options(${program} PRIVATE ${plane_web_link_options})
  if(plane_web_not_suspended_${program})
    list(JOIN plane_web_not_suspended_${program} "\n" names)
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${program}-not-suspended.txt)
    file(CONFIGURE OUTPUT ${list_file} CONTENT "${names}\n")
    target_link_options(${program} PRIVATE -sASYNCIFY_REMOVE=@${list_file})
    set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${list_file})
  endif()
endforeach()

# The static site (build-web/site) and its archive, after the programs; the site's script
# takes their names joined by commas, a list being no one argument of a command.
list(JOIN PLANE_WEB_PROGRAMS "," plane_web_program_names)
add_custom_target(web_site ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DBUILD=${CMAKE_BINARY_DIR}
          -DSITE=${CMAKE_BINARY_DIR}/site -DPROGRAMS=${plane_web_program_names}
          -P ${CMAKE_CURRENT_LIST_DIR}/WebSite.cmake
  COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR} ${CMAKE_COMMAND} -E tar czf krivky-web.tar.gz site
  COMMENT "Assembling the site and krivky-web.tar.gz"
  VERBATIM)
add_dependencies(web_site ${PLANE_WEB_PROGRAMS})
