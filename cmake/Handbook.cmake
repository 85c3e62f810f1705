# The user's handbook (docs/handbuch/*.md) made into HTML by docs/handbuch/make-html.py: whole
# pages with their pictures beside them for the window and the package, or the bodies alone for
# the page to carry. Debian's python3 has Python-Markdown (python3-markdown); it is found first,
# before any other python3 on the path.
find_program(BAUMDEMO_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(BAUMDEMO_PYTHON NAMES python3 REQUIRED)

set(BAUMDEMO_HANDBOOK_DIR ${PROJECT_SOURCE_DIR}/docs/handbuch)
set(BAUMDEMO_HANDBOOK_LANGUAGES de en)
# The pictures the handbook shows, in docs/ beside its folder.
set(BAUMDEMO_HANDBOOK_PICTURES algorithm.png english.png path-dark-200.png practice.png tree.png
                               web.png web-phone.png web-practice.png worksheet.png)

# Sets `variable` to the HTML files made in `directory`, one a language; with FRAGMENT, the
# bodies alone.
function(baumdemo_handbook variable directory)
  cmake_parse_arguments(PARSE_ARGV 2 arg "FRAGMENT" "" "")
  set(made)
  foreach(language IN LISTS BAUMDEMO_HANDBOOK_LANGUAGES)
    set(source ${BAUMDEMO_HANDBOOK_DIR}/${language}.md)
    set(output ${directory}/${language}.html)
    set(fragment)
    if(arg_FRAGMENT)
      set(fragment --fragment)
    endif()
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${directory}
      COMMAND ${BAUMDEMO_PYTHON} ${BAUMDEMO_HANDBOOK_DIR}/make-html.py ${fragment} ${source} ${output}
      DEPENDS ${source} ${BAUMDEMO_HANDBOOK_DIR}/make-html.py
      COMMENT "The handbook in HTML: ${language}.html"
      VERBATIM)
    list(APPEND made ${output})
  endforeach()
  set(${variable} ${made} PARENT_SCOPE)
endfunction()
