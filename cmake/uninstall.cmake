# cmake -D manifest=FILE -P uninstall.cmake: removes every file that the last install listed in
# FILE, and then the folders of the game's content that it leaves empty. Folders that other
# programs share, such as bin and share/applications, stay.

if(NOT EXISTS "${manifest}")
  message(FATAL_ERROR "Nothing to uninstall: there is no ${manifest}, which cmake --install writes")
endif()
# Without an encoding, a letter beyond ASCII would end a line.
file(STRINGS "${manifest}" files ENCODING UTF-8)
set(folders)
foreach(file IN LISTS files)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing: ${file}")
    file(REMOVE "${file}")
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  list(APPEND folders "${folder}")
endforeach()
# The deepest first, so that a folder of empty folders goes too.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  while(folder MATCHES "/share/games/plumtail(/|$)" AND IS_DIRECTORY "${folder}")
    file(GLOB left "${folder}/*" "${folder}/.*")
    if(left)
      break()
    endif()
    file(REMOVE_RECURSE "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
