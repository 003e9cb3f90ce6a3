# The executable, and beside it a link for each program, which starts it as from the DOS prompt.

include(GNUInstallDirs)

add_executable(zevro main.cpp)
target_link_libraries(zevro PRIVATE zevro_suite)
target_compile_definitions(zevro PRIVATE ZEVRO_VERSION="${PROJECT_VERSION}")
set_target_properties(zevro PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(programs
  MNTBCAT1 MNTBCAT2 MNTBCAT3 MNTBCAT4 MNTBCAT5 MNTCLNT ZEFBACK ZEFEMCNV ZEFJOB ZEFOPER ZEFVEND
  ZEGETATE ZEPSTAT ZEUBACK ZEULIFF ZEVCCF ZEVEOJ ZEVLOGOF ZEVLOGON ZEVPNTER ZEVSYSOF)
install(TARGETS zevro)
install(FILES ${PROJECT_SOURCE_DIR}/docs/zevro.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
foreach(program IN LISTS programs)
  add_custom_command(TARGET zevro POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E create_symlink zevro ${PROJECT_BINARY_DIR}/bin/${program})
  install(FILES ${PROJECT_BINARY_DIR}/bin/${program} TYPE BIN)
endforeach()
