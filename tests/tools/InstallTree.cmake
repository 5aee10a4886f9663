# Installs the build into a scratch prefix and checks the installed tree: the two programs, the shipped
# data, the start-up's pictures, the desktop entry and the icons at every size are in place; the game
# answers --help, --version and a wrong option without a display; the driver starts a new game from
# the installed data (the share/turfwright beside its bin).
#
#   cmake -DBUILD_DIR=<build> -DPROJECT_VERSION=<x.y.z> -DVERSION_HEADER=<src/shell/Version.h>
#         -P InstallTree.cmake
cmake_minimum_required(VERSION 3.25)

foreach(v BUILD_DIR PROJECT_VERSION VERSION_HEADER)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "InstallTree.cmake needs -D${v}=...")
  endif()
endforeach()

execute_process(COMMAND mktemp -d /tmp/turf-install-XXXXXX OUTPUT_VARIABLE scratch OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot make a scratch folder")
endif()
set(prefix ${scratch}/prefix)

# Every failure removes the scratch folder first.
macro(fail text)
  file(REMOVE_RECURSE ${scratch})
  message(FATAL_ERROR "${text}")
endmacro()

# Runs an installed program with no display and none of the game's folder variables; sets rc, out, err.
macro(run_installed)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
      --unset=TURFWRIGHT_INSTALL_DIR --unset=TURFWRIGHT_UNIVERSE_DIR ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
endmacro()

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("cmake --install failed (${rc}): ${err}")
endif()

# ---- the files --------------------------------------------------------------------------------------
set(expected bin/turfwright bin/turf_driver share/applications/turfwright.desktop)
foreach(f players.gdt prefs.gdt stadium.gdt schedu.gdt nicks.gdt FNames.strings LNames.strings CNames.strings)
  list(APPEND expected share/turfwright/${f})
endforeach()
# The pictures the start-up reads instead of drawing them (shellqt::kShippedPictures).
foreach(f title.ppm tasklist-banner.png toolbar.png)
  list(APPEND expected share/turfwright/pictures/${f})
endforeach()
foreach(f ${expected})
  if(NOT EXISTS ${prefix}/${f})
    fail("not installed: ${f}")
  endif()
endforeach()

file(READ ${prefix}/share/applications/turfwright.desktop entry)
foreach(line "Exec=turfwright" "Icon=turfwright" "Categories=Game;SportsGame;")
  string(FIND "${entry}" "\n${line}\n" at)
  if(at EQUAL -1)
    fail("the desktop entry lacks the line ${line}")
  endif()
endforeach()

# Each icon is a PNG of its folder's size: the width and height of the header chunk, big-endian.
foreach(size 16 32 48 64 128 256)
  set(icon ${prefix}/share/icons/hicolor/${size}x${size}/apps/turfwright.png)
  if(NOT EXISTS ${icon})
    fail("not installed: the ${size}x${size} icon")
  endif()
  file(READ ${icon} head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 32 8 width)
  string(SUBSTRING "${head}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    fail("${icon} is not a ${size}x${size} PNG (${width}x${height})")
  endif()
endforeach()

# ---- the game's command line, without a display -------------------------------------------------------
# The version the About box shows, and the project version it maps to (a letter counts from a = 1).
file(STRINGS ${VERSION_HEADER} version_line REGEX "kVersionText = ")
if(NOT version_line MATCHES "\"(Version ([0-9]+)\\.([0-9]+)([a-z]?))\"")
  fail("no version text in ${VERSION_HEADER}")
endif()
set(version_text ${CMAKE_MATCH_1})
set(mapped "${CMAKE_MATCH_2}.${CMAKE_MATCH_3}.0")
if(CMAKE_MATCH_4)
  string(FIND "abcdefghijklmnopqrstuvwxyz" "${CMAKE_MATCH_4}" letter)
  math(EXPR letter "${letter} + 1")
  set(mapped "${CMAKE_MATCH_2}.${CMAKE_MATCH_3}.${letter}")
endif()
if(NOT mapped STREQUAL PROJECT_VERSION)
  fail("the project version ${PROJECT_VERSION} does not match \"${version_text}\" (${mapped})")
endif()

run_installed(${prefix}/bin/turfwright --version)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "Turfwright ${version_text}\n")
  fail("turfwright --version: exit ${rc}, printed \"${out}\", error \"${err}\"")
endif()

run_installed(${prefix}/bin/turfwright --help)
if(NOT rc EQUAL 0)
  fail("turfwright --help: exit ${rc}: ${err}")
endif()
foreach(word --install-dir --universe-dir TURFWRIGHT_INSTALL_DIR TURFWRIGHT_UNIVERSE_DIR --version)
  string(FIND "${out}" "${word}" at)
  if(at EQUAL -1)
    fail("turfwright --help does not mention ${word}:\n${out}")
  endif()
endforeach()
set(usage "${out}")

run_installed(${prefix}/bin/turfwright --no-such-option)
if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err STREQUAL "turfwright: unknown option --no-such-option\n\n${usage}")
  fail("turfwright --no-such-option: exit ${rc}, printed \"${out}\", error \"${err}\"")
endif()

# ---- the driver on the installed data -------------------------------------------------------------------
run_installed(${prefix}/bin/turf_driver --universe ${scratch}/universe new --team 0 --gm "Pat Doe" --seed 7 summary)
if(NOT rc EQUAL 0)
  fail("the installed turf_driver failed (${rc}): ${err}")
endif()
foreach(line "new: team 0 (" "GM \"Pat Doe\" runs team 0" "Players ")
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    fail("the installed turf_driver's summary lacks \"${line}\":\n${out}")
  endif()
endforeach()
# Without its data beside it the driver must fail: proof that it read the installed copy.
file(RENAME ${prefix}/share/turfwright ${prefix}/share/turfwright-moved)
run_installed(${prefix}/bin/turf_driver --universe ${scratch}/universe2 new --team 0 --gm "Pat Doe" summary)
if(rc EQUAL 0)
  fail("turf_driver started a game without share/turfwright beside it")
endif()

file(REMOVE_RECURSE ${scratch})
