# SPDX-License-Identifier: GPL-3.0-or-later
# Finds libcsv, the CSV parser and writer the yarn files are read and written
# with (Debian libcsv-dev), and gives it as the imported target Csv::Csv.
#   Csv_FOUND, Csv_INCLUDE_DIR, Csv_LIBRARY, Csv_VERSION (from csv.h)
find_path(Csv_INCLUDE_DIR csv.h)
find_library(Csv_LIBRARY csv)

if(Csv_INCLUDE_DIR AND EXISTS "${Csv_INCLUDE_DIR}/csv.h")
  file(STRINGS "${Csv_INCLUDE_DIR}/csv.h" _csv_version_lines REGEX "^#define CSV_(MAJOR|MINOR|RELEASE) ")
  foreach(part MAJOR MINOR RELEASE)
    string(REGEX REPLACE ".*#define CSV_${part} ([0-9]+).*" "\\1" _csv_${part} "${_csv_version_lines}")
  endforeach()
  set(Csv_VERSION "${_csv_MAJOR}.${_csv_MINOR}.${_csv_RELEASE}")
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Csv REQUIRED_VARS Csv_LIBRARY Csv_INCLUDE_DIR VERSION_VAR Csv_VERSION)

if(Csv_FOUND AND NOT TARGET Csv::Csv)
  add_library(Csv::Csv UNKNOWN IMPORTED)
  set_target_properties(Csv::Csv PROPERTIES
    IMPORTED_LOCATION "${Csv_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${Csv_INCLUDE_DIR}")
endif()
mark_as_advanced(Csv_INCLUDE_DIR Csv_LIBRARY)
