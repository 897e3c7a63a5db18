# Runs datacheck on DATA_DIR (with the arguments in ARGS, a list) and compares
# its report with EXPECTED, the data folder's path written as DATA.
execute_process(COMMAND "${DATACHECK}" "${DATA_DIR}" ${ARGS}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "${DATA_DIR}" "DATA" out "${out}")
file(READ "${EXPECTED}" expected)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "datacheck exited with ${rc}, expected 1\n${out}${err}")
endif()
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "datacheck report differs.\n--- got:\n${out}--- expected:\n${expected}")
endif()
