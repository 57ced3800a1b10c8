# The product archive. It holds what the installer unpacks into
# the main folder: the program, the companion, the uninstaller, the English translation, the sample
# catalogue (with its artist and borrower files) and the licence; the installer itself lies beside it (scripts/package.sh).
install(TARGETS vidorama vidorama-cli vidorama-uninst RUNTIME DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/app/vidorama_en.qm ${CMAKE_BINARY_DIR}/install/vidorama-uninst.fr DESTINATION .)
install(DIRECTORY ${CMAKE_BINARY_DIR}/app/Exemple DESTINATION .)
# The sample's artists and borrowers, in the program's folder where a first start finds them.
install(FILES ${CMAKE_BINARY_DIR}/app/Vidorama.rea ${CMAKE_BINARY_DIR}/app/Vidorama.emp DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/resources/license.txt DESTINATION .)
# The user manual (F1), opened from the program's folder.
install(DIRECTORY ${CMAKE_BINARY_DIR}/app/manual DESTINATION .)

set(CPACK_PACKAGE_NAME "vidorama")
set(CPACK_PACKAGE_VENDOR "Taburnix")
set(CPACK_PACKAGE_VERSION "${VR_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Catalogue of a private movie collection")
set(CPACK_PACKAGE_FILE_NAME "Vidorama-${VR_VERSION}-linux")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/resources/license.txt)
set(CPACK_GENERATOR "ZIP")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
# The Debian package is laid out for the system's folders by install/debian/makedeb.sh.
include(CPack)
