# `cpack -G DEB` in the build folder packs what the install rules put in place. The
# dependencies are Debian's own packages: the libraries the programs link, found by
# dpkg-shlibdeps, and the fonts the forms' faces map onto.
set(CPACK_PACKAGE_NAME krivky)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_CONTACT "Krivky maintainers <maintainers@krivky.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plane curves: seven small programs for teaching mathematics")
set(CPACK_PACKAGE_DESCRIPTION "A suite of desktop programs for a course on plane curves:
graphs of functions, parametric, polar and implicit curves (krivky-lumora),
a function and its derivative (krivky-tesvik), a polar curve under three
parametrizations (krivky-orbanel), animated parametric curves (krivky-vintra),
the Lagrange polynomial through points clicked with the mouse (krivky-nodrel),
the Koch curve (krivky-flokat) and Brownian motion (krivky-zitbel). Each has
an entry in the Education menu. For a projector, --zoom N or KRIVKY_ZOOM=N
shows every window N times larger.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
