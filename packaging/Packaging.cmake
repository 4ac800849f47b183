# The packages "cpack" makes from the install rules: a .tar.gz of the tree, and with
# "cpack -G DEB" a Debian package, vintoral_<version>_<arch>.deb, installed below /usr.
#
# lintian on the package reports no error and no warning. What it still says at the
# info level, and why it stays:
# - binary-has-unneeded-section .comment: CPack strips with plain "strip", which keeps
#   the compiler's version note; it costs a few dozen bytes.
# - hardening-no-fortify-functions: the program calls none of the C library functions
#   that _FORTIFY_SOURCE checks; Qt's containers do its copying.
# - package-contains-documentation-outside-usr-share-doc: the readme files
#   (leeme.txt, readme.txt, ...) are not documentation of the package but files the
#   program's Help > Readme window shows, found beside the executable.
set(CPACK_PACKAGE_NAME "vintoral")
set(CPACK_PACKAGE_VENDOR "Vintoral")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "resistor colour code translator")
set(CPACK_PACKAGE_DESCRIPTION
    "Vintoral translates both ways between the colour bands painted on a\n"
    "resistor and its value and tolerance: click a band and pick a colour to\n"
    "read the value, or type a value, pick its unit and tolerance, and see the\n"
    "bands painted. Four-, five- and six-band resistors, standard values (E3 to\n"
    "E192), SMD codes and a command line. Captions come from language files.\n"
    "Seven languages are included.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_GENERATOR "TGZ")
set(CPACK_PACKAGE_FILE_NAME "vintoral-${PROJECT_VERSION}-linux")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The Debian package installs below /usr; the install rules see that prefix, so the
# desktop entry names /usr/bin/vintoral.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SET_DESTDIR ON)
set(CPACK_DEBIAN_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vintoral developers <developers@vintoral.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION "electronics")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vintoral.example/")
# Depends are computed from the binary by dpkg-shlibdeps. Qt's platform and JPEG
# plugins, which the program loads rather than links, come in libqt6gui6, which the
# binary links, so they need no line of their own. Qt's own translated texts are
# recommended: the program runs without them.
# The labels' and chart's PDFs embed Liberation Sans: the font is a dependency.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
