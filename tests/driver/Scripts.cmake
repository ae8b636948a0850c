# Makes a test of each "# run: OPTIONS" line in the .drive scripts under a folder, labelled with the folder's name.
# A script without such a line is only there to be included. Screenshots land under build/tests.
function(huemend_script_tests folder)
    file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.drive)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scripts})
    foreach(script IN LISTS scripts)
        file(STRINGS ${script} runs REGEX "^# run:")
        foreach(run IN LISTS runs)
            string(REGEX REPLACE "^# run: *" "" options "${run}")
            string(REGEX REPLACE "\\.drive$" "" name ${script})
            string(STRIP "${name} ${options}" name)
            separate_arguments(options UNIX_COMMAND "${options}")
            if(script MATCHES "/devtools/")
                # The authoring tools write beside the working folder: each run gets a fresh one of its own.
                string(MAKE_C_IDENTIFIER "${name}" folder_name)
                # A run with many options would overflow a file name's 255 bytes.
                string(LENGTH "${folder_name}" length)
                if(length GREATER 200)
                    string(MD5 digest "${name}")
                    string(SUBSTRING "${folder_name}" 0 160 folder_name)
                    string(SUBSTRING "${digest}" 0 12 digest)
                    set(folder_name "${folder_name}_${digest}")
                endif()
                set(work ${CMAKE_CURRENT_BINARY_DIR}/devtools/${folder_name})
                add_test(NAME ${name} COMMAND sh -c "rm -rf \"$0\" && mkdir -p \"$0\" && cd \"$0\" && exec \"$@\""
                         ${work} $<TARGET_FILE:huemend-drive> ${options} ${CMAKE_CURRENT_SOURCE_DIR}/${script})
            else()
                add_test(NAME ${name} COMMAND huemend-drive ${options} ${CMAKE_CURRENT_SOURCE_DIR}/${script})
            endif()
            set_tests_properties(${name} PROPERTIES LABELS ${folder} TIMEOUT 900)
        endforeach()
    endforeach()
endfunction()

# A test that a program refuses its arguments: it must exit with a failure, and say something that matches `message`.
function(huemend_refusal_test name message program)
    add_test(NAME refuses/${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/driver/refused
             COMMAND sh -c "! said=$(\"$@\" 2>&1) && echo \"$said\" && echo \"$said\" | grep -q \"$0\""
                     ${message} $<TARGET_FILE:${program}> ${ARGN})
    set_tests_properties(refuses/${name} PROPERTIES LABELS driver TIMEOUT 60)
endfunction()
