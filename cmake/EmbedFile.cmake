# cmake -DINPUT=<file> -DOUTPUT=<source> -DSYMBOL=<name> -DNAMESPACE=<ns> [-DGUNZIP=<gzip>]
#       -P EmbedFile.cmake
# Writes a C++ source that defines the file's bytes as `const char SYMBOL[]` (with a final
# NUL) and their count as `const size_t SYMBOL_size`, so data of an installed package is
# compiled in rather than copied into the tree. With GUNZIP the bytes are the file's
# gunzipped by that program (navsuite_embed_file in NavSuite.cmake sets it).
if(GUNZIP)
  set(plain ${OUTPUT}.bytes)
  execute_process(COMMAND ${GUNZIP} -dc ${INPUT} OUTPUT_FILE ${plain} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${GUNZIP} -dc ${INPUT} failed")
  endif()
  set(INPUT_NAME ${INPUT})
  set(INPUT ${plain})
endif()
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "(..)" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "([^,]*,[^,]*,[^,]*,[^,]*,[^,]*,[^,]*,[^,]*,[^,]*,[^,]*,[^,]*,[^,]*,[^,]*,)" "\\1\n" bytes "${bytes}")
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
if(NOT INPUT_NAME)
  set(INPUT_NAME ${INPUT})
endif()
file(WRITE ${OUTPUT} "// Generated from ${INPUT_NAME}; do not edit.\n#include <cstddef>\nnamespace ${NAMESPACE} {\nextern const char ${SYMBOL}[] = {\n${bytes}'\\0'};\nextern const size_t ${SYMBOL}_size = ${size};\n}\n")
