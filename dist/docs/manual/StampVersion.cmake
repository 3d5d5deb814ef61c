# Writes the manual's source with the program's version in place of
# @PRODUCT_VERSION@, read from the one place the program takes it from
# (Product::Version), so that the manual never names another version.
#   cmake -DPRODUCT_INFO=<ProductInfo.h> -DSOURCE=<Pomoc.html> -DTARGET=<out.html> -P StampVersion.cmake
file(READ "${PRODUCT_INFO}" info)
if(NOT info MATCHES "Version = QStringLiteral\\(\"([^\"]+)\"\\)")
  message(FATAL_ERROR "No Product::Version in ${PRODUCT_INFO}")
endif()
set(version "${CMAKE_MATCH_1}")
file(READ "${SOURCE}" text)
string(FIND "${text}" "@PRODUCT_VERSION@" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SOURCE} does not name the version (@PRODUCT_VERSION@)")
endif()
string(REPLACE "@PRODUCT_VERSION@" "${version}" text "${text}")
file(WRITE "${TARGET}" "${text}")
