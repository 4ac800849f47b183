# Fails the build when an include runs against the layers:
#   formats         Qt Core only, and nothing of the program's own
#   core, settings  Qt Core only: nothing of Qt Gui or Qt Widgets, no toolkit or windows
#   cli             Qt Core only: the rules, never the settings, toolkit or windows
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
check_folder(core "cli;labels;settings;toolkit;forms;app" TRUE)
check_folder(cli "labels;settings;toolkit;forms;app" TRUE)
check_folder(settings "cli;labels;toolkit;forms;app" TRUE)
check_folder(labels "cli;settings;toolkit;forms;app" FALSE)
check_folder(toolkit "forms;app" FALSE)
check_folder(forms "app" FALSE)

if(_errors)
    list(JOIN _errors "\n" _text)
    message(FATAL_ERROR "Includes against the layers:\n${_text}")
endif()
