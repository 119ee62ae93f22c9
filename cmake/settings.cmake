# Build settings: keys, hosts and the application version. They land in one
# generated header so that no secret is spread through the sources.
set(WEX_TABLE_KEY "q7m2kx9vd4rt8bz1wn6hc3yf5pj0ls" CACHE STRING "Data-table key string (30 characters; the first 16 are the AES key and IV)")
set(WEX_PACKET_KEY "20535" CACHE STRING "Starting key of the packet cipher (0 to 65535, shared with the servers)")
set(WEX_HASH_KEY "w3x-hash-key-local" CACHE STRING "Text appended before MD5 digests")
set(WEX_APP_VERSION "100" CACHE STRING "Application version (a decimal integer, compared with the access list's VERSION fields)")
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
# Build folders configured before these settings were checked carry the old defaults:
# move them to the same values in the checked form.
if(WEX_PACKET_KEY STREQUAL "1350193207")
  set(WEX_PACKET_KEY "20535" CACHE STRING "Starting key of the packet cipher (0 to 65535, shared with the servers)" FORCE)
endif()
if(WEX_APP_VERSION STREQUAL "1.0.0")
  set(WEX_APP_VERSION "100" CACHE STRING "Application version (a decimal integer, compared with the access list's VERSION fields)" FORCE)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/check-settings.cmake)

set(WEX_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(WEX_FIXTURE_OUT ${CMAKE_BINARY_DIR}/fixtures)
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${WEX_GENERATED_DIR}/BuildSettings.h @ONLY)
add_custom_target(wex_settings)
