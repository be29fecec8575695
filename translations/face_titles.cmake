# Lists the titles of the built-in faces for lupdate, which reads C++ only:
# a file of QT_TRANSLATE_NOOP("faces", TITLE), one a face, the faces in the
# order given.
#   cmake -DFACES=a.json;b.json -DOUTPUT=face_titles.cpp -P face_titles.cmake
set(text "// The titles of the built-in faces (data/faces), for lupdate.\n")
foreach(face IN LISTS FACES)
  file(READ "${face}" json)
  string(JSON title ERROR_VARIABLE fault GET "${json}" title)
  if(fault)
    message(FATAL_ERROR "${face}: ${fault}")
  endif()
  string(REPLACE "\\" "\\\\" title "${title}")
  string(REPLACE "\"" "\\\"" title "${title}")
  string(APPEND text "QT_TRANSLATE_NOOP(\"faces\", \"${title}\");\n")
endforeach()
file(WRITE "${OUTPUT}" "${text}")
