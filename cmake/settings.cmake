# Build settings: keys, hosts and the application version. They land in one
# generated header so that no secret is spread through the sources.

# A build folder configured before the packet key and the version were checked may carry their
# old defaults, which the checks refuse: such a folder has a cache but no mark of the checks.
# A value given on this command line is the user's own and is checked, never moved.
set(_wex_old_folder FALSE)
if(EXISTS "${CMAKE_BINARY_DIR}/CMakeCache.txt" AND NOT DEFINED CACHE{WEX_SETTINGS_CHECKED})
  set(_wex_old_folder TRUE)
endif()
macro(_wex_move_old_default name old new doc)
  get_property(_wex_type CACHE ${name} PROPERTY TYPE)
  if(_wex_old_folder AND "${${name}}" STREQUAL "${old}" AND NOT _wex_type STREQUAL "UNINITIALIZED")
    message(STATUS "${name}: the old default '${old}' of this build folder becomes '${new}'")
    set(${name} "${new}" CACHE STRING "${doc}" FORCE)
  endif()
endmacro()
set(_wex_doc_packet_key "Starting key of the packet cipher (0 to 65535, shared with the servers)")
set(_wex_doc_app_version "Application version (a decimal integer, compared with the access list's VERSION fields)")
_wex_move_old_default(WEX_PACKET_KEY "1350193207" "20535" "${_wex_doc_packet_key}")
_wex_move_old_default(WEX_APP_VERSION "1.0.0" "100" "${_wex_doc_app_version}")

set(WEX_TABLE_KEY "q7m2kx9vd4rt8bz1wn6hc3yf5pj0ls" CACHE STRING "Data-table key string (30 characters; the first 16 are the AES key and IV)")
set(WEX_PACKET_KEY "20535" CACHE STRING "${_wex_doc_packet_key}")
set(WEX_HASH_KEY "w3x-hash-key-local" CACHE STRING "Text appended before MD5 digests")
set(WEX_APP_VERSION "100" CACHE STRING "${_wex_doc_app_version}")
set(WEX_ACCESS_HOST "127.0.0.1" CACHE STRING "Default access-server host")
set(WEX_ACCESS_PORT "15000" CACHE STRING "Default access-server port")
set(WEX_CHECK_HOST "127.0.0.1" CACHE STRING "Default device-check host")
set(WEX_CHECK_PORT "15100" CACHE STRING "Default device-check port")
set(WEX_STORAGE_BASE "http://127.0.0.1:15080/" CACHE STRING "Storage base address of the access list and the data bundles (ends with /)")
set(WEX_SENDMAIL_HOST "" CACHE STRING "Send-mail server of the staff send-mail tool (no default; the tool sends nothing while empty). Never used by the client")

string(LENGTH "${WEX_TABLE_KEY}" _wex_key_len)
if(_wex_key_len LESS 16)
  message(FATAL_ERROR "WEX_TABLE_KEY must hold at least 16 characters")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/check-settings.cmake)
set(WEX_SETTINGS_CHECKED TRUE CACHE INTERNAL "The packet key and the version of this folder were checked")

set(WEX_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(WEX_FIXTURE_OUT ${CMAKE_BINARY_DIR}/fixtures)
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${WEX_GENERATED_DIR}/BuildSettings.h @ONLY)
add_custom_target(wex_settings)
