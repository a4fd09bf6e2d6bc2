# Assembles the static site from the built programs: cmake -DSOURCE=<repository>
# -DBUILD=<build folder> -DSITE=<site folder> -DPROGRAMS=<names, comma-separated>
# -P WebSite.cmake
#   index.html     the seven programs with their lines from the README's table, and the
#                  repository's lessons, each opening its program with ?lesson=
#   <program>.html one page per program, from program.html
#   kit.js kit.css the page's runtime, shared
#   <program>.js <program>.wasm
#   lessons/       the lessons the index links to
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" programs "${PROGRAMS}")
set(czech_programs lumora tesvik orbanel vintra)
set(web ${SOURCE}/graph2d/platform/web)

function(html_escape out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
file(COPY ${web}/kit.js ${web}/kit.css DESTINATION ${SITE})
file(COPY ${SOURCE}/lessons DESTINATION ${SITE} FILES_MATCHING PATTERN "*.lesson")

# The README's table: | `program` | what the class sees |
file(STRINGS ${SOURCE}/README.md table REGEX "^\\| `[a-z]+` +\\|")
file(READ ${web}/program.html page)
set(entries "")
foreach(program IN LISTS programs)
  foreach(file IN ITEMS ${program}.js ${program}.wasm)
    if(NOT EXISTS ${BUILD}/${program}/${file})
      message(FATAL_ERROR "${BUILD}/${program}/${file} is missing: build the programs first")
    endif()
    file(COPY ${BUILD}/${program}/${file} DESTINATION ${SITE})
  endforeach()

  set(description "")
  foreach(row IN LISTS table)
    if(row MATCHES "^\\| `${program}` +\\| *(.*[^ ]) *\\|$")
      set(description "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(description STREQUAL "")
    message(FATAL_ERROR "the README's table has no line for ${program}")
  endif()
  html_escape(description "${description}")

  if(program IN_LIST czech_programs)
    set(lang cs)
    set(all "Všechny programy")
  else()
    set(lang en)
    set(all "All programs")
  endif()
  string(REPLACE "@PROGRAM@" "${program}" text "${page}")
  string(REPLACE "@DESCRIPTION@" "${description}" text "${text}")
  string(REPLACE "@LANG@" "${lang}" text "${text}")
  string(REPLACE "@ALL@" "${all}" text "${text}")
  file(WRITE ${SITE}/${program}.html "${text}")

  # Each lesson by its name, with its first comment line as what it shows.
  file(GLOB lessons RELATIVE ${SOURCE}/lessons/${program} ${SOURCE}/lessons/${program}/*.lesson)
  list(SORT lessons)
  set(items "")
  foreach(lesson IN LISTS lessons)
    file(STRINGS ${SOURCE}/lessons/${program}/${lesson} comment LIMIT_COUNT 1 REGEX "^#")
    string(REGEX REPLACE "^# *" "" comment "${comment}")
    string(REGEX REPLACE "\\.lesson$" "" name "${lesson}")
    html_escape(comment "${comment}")
    html_escape(name "${name}")
    string(APPEND items
      "      <li><a href=\"${program}.html?lesson=lessons/${program}/${lesson}\">${name}</a> <span>${comment}</span></li>\n")
  endforeach()
  if(NOT items STREQUAL "")
    set(items "    <ul class=\"lessons\">\n${items}    </ul>\n")
  endif()
  string(APPEND entries
    "  <li>\n    <a class=\"program\" href=\"${program}.html\">${program}</a>\n    <p>${description}</p>\n${items}  </li>\n")
endforeach()

file(WRITE ${SITE}/index.html "<!doctype html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width\">
<title>Plane curves</title>
<style>
body { margin: 2em auto; max-width: 46em; padding: 0 1em; font: 16px/1.45 \"Liberation Sans\", Arial, sans-serif; color: #1b1b1b; }
h1 { font-size: 1.6em; margin-bottom: 0.2em; }
ul.programs { list-style: none; padding: 0; }
ul.programs > li { margin: 1.1em 0; }
a.program { font-size: 1.2em; font-weight: bold; }
p { margin: 0.15em 0; }
ul.lessons { margin: 0.3em 0; font-size: 0.92em; }
ul.lessons span { color: #555; }
</style>
</head>
<body>
<h1>Plane curves</h1>
<p>Seven small programs for teaching plane curves, in the browser. For a projector, add
<code>?zoom=2</code> (up to 8) to a program's address; a lesson opens with
<code>?lesson=</code> and the address of a lesson on this site.</p>
<ul class=\"programs\">
${entries}</ul>
</body>
</html>
")
