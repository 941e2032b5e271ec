# Writes a C++ source that holds a text file as a std::string_view, so that
# pipedb carries its page's script, style and the 3-D library inside itself
# and writes self-contained pages without reading any file at run time.
#   cmake -DINPUT=FILE -DOUTPUT=FILE.cpp -DSYMBOL=Name [-DSCRIPT=ON] -P embed_text.cmake
# The text goes into raw string literals of at most 60,000 characters each
# (compilers need not take longer ones); one that holds the delimiter is
# refused, and so is a script (SCRIPT=ON: it goes inside a script element)
# that holds "</script".
file(READ "${INPUT}" text)
set(delimiter "pipedb_embedded")
string(FIND "${text}" ")${delimiter}\"" found)
if(NOT found EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds the raw string delimiter ${delimiter}")
endif()
string(TOLOWER "${text}" lower)
string(FIND "${lower}" "</script" found)
if(SCRIPT AND NOT found EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds \"</script\", which would end the page's script element")
endif()
string(LENGTH "${text}" length)
set(chunks "")
set(at 0)
while(at LESS length)
  string(SUBSTRING "${text}" ${at} 60000 chunk)
  string(APPEND chunks "R\"${delimiter}(${chunk})${delimiter}\"\n")
  math(EXPR at "${at} + 60000")
endwhile()
if(chunks STREQUAL "")
  set(chunks "\"\"")
endif()
file(WRITE "${OUTPUT}.new" "// Made from ${INPUT} by embed_text.cmake; not edited by hand.\n"
  "#include \"plot/embedded_texts.h\"\n\n"
  "namespace pipedb::embedded {\n\nconst std::string_view ${SYMBOL} =\n${chunks};\n\n}  // namespace pipedb::embedded\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
