# A Debian package of the installed files: cpack in the build tree writes dotrune_<version>_<arch>.deb.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dotrune)
set(CPACK_PACKAGE_VENDOR "The Dotrune authors")
set(CPACK_PACKAGE_CONTACT "The Dotrune authors <authors@dotrune.io>")
# A synopsis is a noun phrase without an article.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "board game of lines for two players")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Green and Red take turns dropping pieces into the columns of an upright board"
    "of 11 columns and 8 rows. The first straight line of the chosen length, in a"
    "row, a column or a diagonal, wins and is painted blue. Before each game the"
    "players choose the number of pieces, the length of the winning line, who"
    "moves first and the shape of the pieces.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The package is small: gzip makes it in a fraction of the time that xz takes, for a few kilobytes.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# The libraries and their versions are read from the program by dpkg-shlibdeps (dpkg-dev); the
# fonts it draws its captions and splash with are no library, so they are named here. The xcb
# platform plugin that draws the windows comes with libqt6gui6.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# Japanese needs a font with its glyphs, which Liberation lacks; the Latin texts keep Liberation's.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk | fonts-ipafont-gothic")

include(CPack)
