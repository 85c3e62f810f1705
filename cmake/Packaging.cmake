# The Debian package, built by CPack from the install rules: `cpack -G DEB` in a build folder,
# or scripts/package.sh from a clean configure.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME baumdemo)
set(CPACK_PACKAGE_VENDOR "The baumdemo developers")
set(CPACK_PACKAGE_CONTACT "The baumdemo developers <baumdemo@users.noreply.github.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # baumdemo_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# The shared libraries come from dpkg-shlibdeps; the drawing asks for Arial, which Liberation Sans
# stands in for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# liblouis reads its German Braille table from liblouis-data at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, liblouis-data")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive demonstration of an ordered binary tree")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Binärbaum-Demo is a teaching demonstration of an ordered (unbalanced) binary
search tree with a German user interface: insert, delete and search numbers
or texts, list them in order, and see the whole tree drawn anew after every
command. The drawn tree is open to screen readers and the keyboard.
.
Binärbaum-Demo ist eine Unterrichtsdemonstration eines geordneten
(unbalancierten) binären Suchbaums mit deutscher Oberfläche: Zahlen oder
Texte einfügen, löschen und suchen, geordnet auflisten und nach jedem Befehl
den ganzen Baum neu gezeichnet sehen.")

include(CPack)
