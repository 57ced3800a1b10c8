# Read by cpack for each generator.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_PACKAGING_INSTALL_PREFIX "/opt/vidorama")
    set(CPACK_PACKAGE_FILE_NAME "vidorama_${CPACK_PACKAGE_VERSION}")
else()
    set(CPACK_PACKAGING_INSTALL_PREFIX "/")
endif()
