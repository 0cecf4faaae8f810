# The program's databases are built from reviewable text sources (a schema.sql and one TSV file
# per table) by tools/databuild/databuild.py.
#
#   pellinor_database(NAME vareri.dll SOURCE_DIR data/vareri
#                     [OVERLAY_DIR dir]    tables that replace those of SOURCE_DIR
#                     [SCHEMA file]        default: SOURCE_DIR/schema.sql
#                     [OUTPUT_DIR dir]     default: the program folder
#                     [TARGET name])       default: database_<NAME>
#
# The database is rebuilt only when the schema, a table file or the builder changes; adding or
# removing a table file re-runs the configuration. The path of the built file is left in
# <TARGET>_FILE in the caller's scope.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(PELLINOR_DATABUILD_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/../tools/databuild/databuild.py)

function(pellinor_database)
  cmake_parse_arguments(DB "" "NAME;SOURCE_DIR;OVERLAY_DIR;SCHEMA;OUTPUT_DIR;TARGET" "" ${ARGN})
  if(NOT DB_NAME OR NOT DB_SOURCE_DIR)
    message(FATAL_ERROR "pellinor_database: NAME and SOURCE_DIR are required")
  endif()
  get_filename_component(source ${DB_SOURCE_DIR} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  set(dirs ${source})
  file(GLOB tables CONFIGURE_DEPENDS ${source}/*.tsv)
  if(DB_OVERLAY_DIR)
    get_filename_component(overlay ${DB_OVERLAY_DIR} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND dirs ${overlay})
    file(GLOB overlay_tables CONFIGURE_DEPENDS ${overlay}/*.tsv)
    list(APPEND tables ${overlay_tables})
  endif()
  if(DB_SCHEMA)
    get_filename_component(schema ${DB_SCHEMA} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  else()
    set(schema ${source}/schema.sql)
  endif()
  if(NOT DB_OUTPUT_DIR)
    set(DB_OUTPUT_DIR ${PELLINOR_PROGRAM_DIR})
  endif()
  if(NOT DB_TARGET)
    string(MAKE_C_IDENTIFIER "database_${DB_NAME}" DB_TARGET)
  endif()
  set(output ${DB_OUTPUT_DIR}/${DB_NAME})

  add_custom_command(
    OUTPUT ${output}
    COMMAND ${Python3_EXECUTABLE} ${PELLINOR_DATABUILD_SCRIPT} --schema ${schema} --output ${output} ${dirs}
    DEPENDS ${PELLINOR_DATABUILD_SCRIPT} ${schema} ${tables}
    COMMENT "Building ${DB_NAME} from ${DB_SOURCE_DIR}"
    VERBATIM)
  add_custom_target(${DB_TARGET} ALL DEPENDS ${output})
  set(${DB_TARGET}_FILE ${output} PARENT_SCOPE)
endfunction()
