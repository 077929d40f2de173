# Run by CPack between installing into its staging folder and packing: takes the
# sections out of the program that a stripped Debian binary does not carry
# (the compiler's .comment and the plain .note), as dh_strip does.
file(GLOB_RECURSE programme "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/tyvarin")
foreach(programm ${programme})
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note ${programm}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
