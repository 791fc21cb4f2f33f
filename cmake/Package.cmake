# The Debian package: cpack -G DEB in the build folder (./scripts/package.sh). It holds the install
# rules of the "system" component (fendry_install, fendry_install_system) under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fendry-newsletter)
set(CPACK_PACKAGE_VENDOR Fendry)
set(CPACK_PACKAGE_CONTACT "Fendry <support@fendry.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "compose, print and e-mail a one-page photo newsletter")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)

# One package from the "system" component only; the portable tree's rules stay out of it.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL system)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME fendry-newsletter)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.fendry.example/)
# The long description; CPack indents it and writes its empty lines as " .".
set(CPACK_PACKAGE_DESCRIPTION "A family composes a one-page newsletter with photos from twelve page layouts,
colour themes and picture borders, previews and prints it, prints a
personalised copy for each chosen contact, and e-mails each of them the page
as a picture over SMTP.

It also keeps a contact book and prints phone books, address books, address
labels, envelopes and birthday lists.

Each person's newsletter and contact book are kept in their own data folder
(~/.local/share/fendry-newsletter), which stays when the package is removed.")
# The libraries the programs link are found by dpkg-shlibdeps; these are loaded at run time: the
# SQLite driver of Qt SQL (every table), the secret store behind QtKeychain (the mail password), the
# image-format plugins (photos in TIFF, WebP and the like), libcurl and OpenSSL's libcrypto (opened
# when mail is first sent or an online address book first reached, mail/core/LateLibrary.h), and the
# fonts the layouts name. On a Wayland desktop (Debian's GNOME) Qt's Wayland plugin runs the program
# natively instead of through XWayland.
# The spelling dictionaries are recommended (without them nothing is underlined), and Qt's own
# translations (without them the print and file dialogs speak English in a translated program).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, libsecret-1-0, qt6-image-formats-plugins, libcurl4, libssl3, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, fonts-noto-core, fonts-noto-cjk, fonts-noto-color-emoji, fonts-lato, fonts-open-sans, fonts-ebgaramond, fonts-lobster, hyphen-en-us, opencv-data, qt6-translations-l10n, hunspell-en-us, hunspell-en-gb, hunspell-de-de, hunspell-fr, hunspell-es")
# The mail password is kept by the desktop's secret service; web pages open through xdg-open, which
# every desktop has.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-keyring, xdg-utils")

include(CPack)
