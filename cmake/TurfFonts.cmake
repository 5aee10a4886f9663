# The program's fonts ship with it in share/turfwright/fonts: the DejaVu faces that Debian's
# fonts-dejavu-core and fonts-dejavu-extra install (scripts/deps installs both), with their licence.
# The game loads them itself, so its dialogs measure the same on every machine.
set(turf_font_dir /usr/share/fonts/truetype/dejavu)
set(turf_font_names DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSans-Oblique.ttf DejaVuSans-BoldOblique.ttf
                    DejaVuSansMono.ttf DejaVuSansMono-Bold.ttf)
set(turf_font_files)
foreach(name ${turf_font_names})
  if(NOT EXISTS ${turf_font_dir}/${name})
    message(FATAL_ERROR "${turf_font_dir}/${name} is missing: install fonts-dejavu-core and fonts-dejavu-extra (scripts/deps)")
  endif()
  configure_file(${turf_font_dir}/${name} ${TURF_STAGE_DIR}/fonts/${name} COPYONLY)
  list(APPEND turf_font_files ${TURF_STAGE_DIR}/fonts/${name})
endforeach()
configure_file(/usr/share/doc/fonts-dejavu-core/copyright ${TURF_STAGE_DIR}/fonts/COPYRIGHT COPYONLY)
install(FILES ${turf_font_files} ${TURF_STAGE_DIR}/fonts/COPYRIGHT DESTINATION share/turfwright/fonts)
