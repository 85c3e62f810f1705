# liblouis for the page: Debian's own source package (the version the desktop links), compiled by
# emscripten, its library alone, with 32-bit characters as Debian's own build has them. The
# program's two tables (German uncontracted, Unified English Braille grade 1) and what they
# include go into the module's own file system, where the Braille code finds them.
include(ExternalProject)

set(LIBLOUIS_WEB_SOURCE ${CMAKE_BINARY_DIR}/liblouis-source)
set(louis_library ${LIBLOUIS_WEB_SOURCE}/liblouis/.libs/liblouis.a)
ExternalProject_Add(liblouis_wasm
  SOURCE_DIR ${LIBLOUIS_WEB_SOURCE}
  DOWNLOAD_COMMAND ${PROJECT_SOURCE_DIR}/scripts/liblouis-source.sh ${LIBLOUIS_WEB_SOURCE}
  UPDATE_COMMAND ""
  PATCH_COMMAND ""
  CONFIGURE_COMMAND emconfigure ./configure --host=wasm32-unknown-emscripten --disable-shared
                    --enable-static --enable-ucs4 --without-yaml --quiet CFLAGS=-O2
  BUILD_COMMAND emmake make --quiet -C gnulib
        COMMAND emmake make --quiet -C liblouis liblouis.la
  BUILD_IN_SOURCE ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${louis_library}
  LOG_CONFIGURE ON
  LOG_BUILD ON)

# The header is made by the configure step; its folder stands from the start.
file(MAKE_DIRECTORY ${LIBLOUIS_WEB_SOURCE}/liblouis)
set(louis_tables
  de-g0-detailed.utb de-g0-core.uti de-chardefs6.cti de-accents-detailed.cti de-eurobrl6.dis
  en-ueb-g1.ctb en-ueb-chardefs.uti en-ueb-math.ctb braille-patterns.cti spaces.uti
  digits6DotsPlusDot6.uti latinLetterDef6Dots.uti litdigits6Dots.uti countries.cti
  latinUppercaseComp6.uti)
set(louis_embedded -sFILESYSTEM=1)
foreach(table IN LISTS louis_tables)
  list(APPEND louis_embedded
       "SHELL:--embed-file ${LIBLOUIS_WEB_SOURCE}/tables/${table}@/louis/liblouis/tables/${table}")
endforeach()

add_library(liblouis_web STATIC IMPORTED GLOBAL)
set_target_properties(liblouis_web PROPERTIES
  IMPORTED_LOCATION ${louis_library}
  INTERFACE_INCLUDE_DIRECTORIES ${LIBLOUIS_WEB_SOURCE}/liblouis
  INTERFACE_LINK_OPTIONS "${louis_embedded}")
add_dependencies(liblouis_web liblouis_wasm)
