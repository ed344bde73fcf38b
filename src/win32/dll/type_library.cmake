# Runs TOOL under WINE to write LIBRARY. The tool is linked anew after any change to the logic, but
# it comes out the same unless a signature has changed, and then Wine need not be started.

file(SHA256 ${TOOL} tool_hash)
if(EXISTS ${LIBRARY} AND EXISTS ${LIBRARY}.hash)
  file(READ ${LIBRARY}.hash last_hash)
  if(last_hash STREQUAL tool_hash)
    return()
  endif()
endif()

file(REMOVE ${LIBRARY}.hash)
execute_process(COMMAND ${WINE} ${TOOL} ${LIBRARY} TIMEOUT 900 COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${LIBRARY}.hash ${tool_hash})
