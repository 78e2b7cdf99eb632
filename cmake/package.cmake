# The Debian package: `cpack -G DEB` in the build folder (scripts/package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vocarel)
set(CPACK_PACKAGE_VENDOR Vocarel)
set(CPACK_PACKAGE_CONTACT "Vocarel <maintainers@users.noreply.c-seed-38dd4e28.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "practise job interviews with a simulated recruiter")
# The synopsis is the summary above; CPack indents the lines and marks the empty one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vocarel is a desktop program for practising job interviews in French. A
simulated recruiter, driven by a plain-text script, asks your name and
title, answers each of your answers with a question called up by its
keywords, closes after a random number of answers and scores every answer.

It comes with recruiter scripts for several jobs and an editor for your own,
a summary of each interview with advice, the history of your interviews with
a progress chart, and the recruiter read aloud by speech-dispatcher.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/vocarel/vocarel)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# The libraries come from the binary; Qt's plugins are loaded at run time, so
# they are named: the SQLite driver of the history and the SVG plugins that draw
# the pictures and icons are needed, speech and Qt's French words are not
# (reading aloud says when it cannot). The French dictionary is data read at
# run time: the coach and the answer box's spelling need it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libqt6svg6, hunspell-fr")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng, espeak-ng, qt6-translations-l10n")
include(CPack)
