# Refuses settings the client cannot use as they are. Included by settings.cmake;
# also runs alone (cmake -DWEX_PACKET_KEY=... -DWEX_APP_VERSION=... -P check-settings.cmake).
# The packet cipher's key is 16 bits; a larger number would silently lose bits.
if(NOT WEX_PACKET_KEY MATCHES "^[0-9]+$" OR WEX_PACKET_KEY GREATER 65535)
  message(FATAL_ERROR "WEX_PACKET_KEY must be a decimal number from 0 to 65535, not '${WEX_PACKET_KEY}'")
endif()
# Every comparison with an access-list VERSION reads the application version as an integer.
if(NOT WEX_APP_VERSION MATCHES "^[0-9]+$" OR WEX_APP_VERSION GREATER 2147483647)
  message(FATAL_ERROR "WEX_APP_VERSION must be a decimal integer that fits 32 bits, not '${WEX_APP_VERSION}'")
endif()
