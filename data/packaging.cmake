# Debian package. include(CPack) writes CPackConfig.cmake into the top-level
# build folder, so from there:
#   cpack -G DEB --config build/CPackConfig.cmake -B build/package
# The package holds everything `cmake --install` installs, under /usr.

set(CPACK_PACKAGE_NAME bitorama)
set(CPACK_PACKAGE_VENDOR "Bitorama-Team")
set(CPACK_PACKAGE_CONTACT "Bitorama-Team <bitorama@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The Debian revision; data/debian/changelog's newest entry has the same.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learn binary numbers: bits, big numbers, divisibility")
set(CPACK_PACKAGE_DESCRIPTION
"Bitorama is a German-language learning program about binary numbers.
Switch any of 63 bits on and off and watch the number grow as grouped
decimal, as hexadecimal and spelled out with the German names of the digit
groups, and check it for divisibility by 2 to 10.

Bitorama ist ein Lernprogramm rund um Dualzahlen. Es schaltet 63 Bits ein
und aus, zeigt die Zahl in Dreiergruppen, hexadezimal und mit den deutschen
Namen der Zifferngruppen, und prüft sie auf Teilbarkeit durch 2 bis 10.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Library dependencies come from dpkg-shlibdeps; what it cannot see is
# loaded at run time: the fonts the window asks for, and Qt's platform
# plugins. The xcb plugin comes with libqt6gui6, the Wayland plugin, which a
# Wayland session without X needs, with qt6-wayland. Qt's German texts (key
# names in the menus, Qt's own dialogs) come with qt6-translations-l10n: a
# recommendation, since the window works without it, only with Qt's English
# key names, and the package carries every language Qt speaks.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/_build[^/]*/")

include(CPack)
