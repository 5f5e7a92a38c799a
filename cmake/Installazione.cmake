# The files the installation places beside the executable, made at build time:
#   unins000.dll  the access file holding the scramble of the first-access password
#   Guida.pdf     the user manual, written from the program's help texts
# A small tool of ours, linked to the program's library, writes both.

add_executable(QuarvelInstallazione ${CMAKE_SOURCE_DIR}/tools/Installazione.cpp)
target_link_libraries(QuarvelInstallazione PRIVATE quarvel)
quarvel_warnings(QuarvelInstallazione)

# The executable's folder (the folder of the CMakeLists.txt that defines it,
# unless an output folder is set on it).
get_target_property(QUARVEL_CARTELLA Quarvel RUNTIME_OUTPUT_DIRECTORY)
if(NOT QUARVEL_CARTELLA)
  set(QUARVEL_CARTELLA ${CMAKE_CURRENT_BINARY_DIR})
endif()
set(QUARVEL_STRUMENTO ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
    $<TARGET_FILE:QuarvelInstallazione>)

# The access file is written again only when it is missing or the scramble
# changes, so that a password changed while trying the program survives a rebuild.
add_custom_command(
  OUTPUT ${QUARVEL_CARTELLA}/unins000.dll
  COMMAND ${QUARVEL_STRUMENTO} accesso ${QUARVEL_CARTELLA}
  DEPENDS ${CMAKE_SOURCE_DIR}/app/Crypt.h ${CMAKE_SOURCE_DIR}/app/Crypt.cpp
  COMMENT "Access file unins000.dll"
  VERBATIM)

# The manual follows every change of the help texts.
add_custom_command(
  OUTPUT ${QUARVEL_CARTELLA}/Guida.pdf
  COMMAND ${QUARVEL_STRUMENTO} manuale ${QUARVEL_CARTELLA}
  DEPENDS QuarvelInstallazione
  COMMENT "User manual Guida.pdf"
  VERBATIM)

add_custom_target(QuarvelFileInstallazione ALL
  DEPENDS ${QUARVEL_CARTELLA}/unins000.dll ${QUARVEL_CARTELLA}/Guida.pdf)
add_dependencies(Quarvel QuarvelFileInstallazione)
