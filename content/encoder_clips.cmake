# Encodes Jointara's clips: each line of LISTE names a folder of frames
# image000.bmp, image001.bmp, ... and, after a tab, the AVI to write (MPEG-4
# part 2, which the media framework decodes, at IMAGES_PAR_SECONDE).
file(STRINGS "${LISTE}" lignes ENCODING UTF-8)
# One execute_process runs its commands side by side (as a pipeline; the encoder
# reads no input and writes only its file), so the clips go by groups of eight.
set(groupe "")
set(n 0)
list(LENGTH lignes total)
foreach(ligne IN LISTS lignes)
  string(REPLACE "\t" ";" champs "${ligne}")
  list(GET champs 0 images)
  list(GET champs 1 clip)
  list(APPEND groupe COMMAND "${FFMPEG}" -nostdin -y -loglevel error -framerate ${IMAGES_PAR_SECONDE}
       -i "${images}/image%03d.bmp" -c:v mpeg4 -q:v 3 -g 12 -pix_fmt yuv420p -f avi "${clip}")
  math(EXPR n "${n} + 1")
  math(EXPR reste "${n} % 8")
  if(reste EQUAL 0 OR n EQUAL total)
    execute_process(${groupe} RESULTS_VARIABLE resultats)
    foreach(r IN LISTS resultats)
      if(NOT r EQUAL 0)
        message(FATAL_ERROR "ffmpeg could not encode a clip of ${LISTE}")
      endif()
    endforeach()
    set(groupe "")
  endif()
endforeach()
