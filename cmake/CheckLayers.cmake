# Fails the build when an include runs against the layers:
#   formats         Qt Core only, and nothing of the program's own
#   core, settings  Qt Core only: nothing of Qt Gui or Qt Widgets, no toolkit or windows;
#                   core's folders in layers: errors; numbers and files; rules; language;
#                   reading and sheets
#   cli             Qt Core only: the rules, never the settings, toolkit or windows
#   photo           the rules, never the command line, settings, toolkit or windows
#   labels          paper (Qt Gui): the rules, never the settings, toolkit or windows
#   toolkit         no windows, no start-up
#   forms           no start-up
# Run as: cmake -DSOURCE_DIR=... -DQT_GUI_DIR=... -DQT_WIDGETS_DIR=... -P CheckLayers.cmake
set(_errors "")
function(check_folder folder forbidden_folders no_gui)
    file(GLOB _files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(_file IN LISTS _files)
        file(STRINGS ${_file} _includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(_line IN LISTS _includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" _name "${_line}")
            foreach(_other IN LISTS forbidden_folders)
                if(_name MATCHES "^${_other}/")
                    list(APPEND _errors "${_file}: ${folder}/ may not include ${_name}")
                endif()
            endforeach()
            if(no_gui)
                string(REGEX REPLACE "^(QtGui|QtWidgets)/" "" _bare "${_name}")
                if(_name MATCHES "^Qt(Gui|Widgets)/" OR EXISTS "${QT_GUI_DIR}/${_bare}"
                   OR EXISTS "${QT_WIDGETS_DIR}/${_bare}")
                    list(APPEND _errors "${_file}: ${folder}/ links Qt Core only, not ${_name}")
                endif()
            endif()
        endforeach()
    endforeach()
    set(_errors "${_errors}" PARENT_SCOPE)
endfunction()

check_folder(formats "core;cli;labels;settings;toolkit;forms;app" TRUE)
# core, one folder a concern, from the bottom up; none of them reaches past the core
set(_outside "cli;labels;settings;toolkit;forms;app")
check_folder(core/errors "core/numbers;core/files;core/rules;core/language;core/reading;core/sheets;${_outside}" TRUE)
check_folder(core/numbers "core/files;core/rules;core/language;core/reading;core/sheets;${_outside}" TRUE)
check_folder(core/files "core/numbers;core/rules;core/language;core/reading;core/sheets;${_outside}" TRUE)
# no rule depends on the language files
check_folder(core/rules "core/files;core/language;core/reading;core/sheets;${_outside}" TRUE)
check_folder(core/language "core/reading;core/sheets;${_outside}" TRUE)
check_folder(core/reading "core/files;core/sheets;${_outside}" TRUE)
check_folder(core/sheets "core/files;core/language;core/reading;${_outside}" TRUE)
file(GLOB _loose ${SOURCE_DIR}/core/*.h ${SOURCE_DIR}/core/*.cpp)
foreach(_file IN LISTS _loose)
    list(APPEND _errors "${_file}: the core's files lie in the folder of their concern")
endforeach()
check_folder(cli "labels;settings;toolkit;forms;app" TRUE)
# the photo reader: its library links Qt Gui and the vision library; what loads it does not
check_folder(photo "cli;labels;settings;toolkit;forms;app" FALSE)
check_folder(settings "cli;labels;toolkit;forms;app" TRUE)
check_folder(labels "cli;settings;toolkit;forms;app" FALSE)
check_folder(toolkit "forms;app" FALSE)
check_folder(forms "app" FALSE)

if(_errors)
    list(JOIN _errors "\n" _text)
    message(FATAL_ERROR "Includes against the layers:\n${_text}")
endif()
