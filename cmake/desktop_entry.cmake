# Writes ${entry_folder}/plumtail.desktop, the menu entry of the game installed under
# CMAKE_INSTALL_PREFIX. Included by the install code, when the prefix is known.

set(program "${CMAKE_INSTALL_PREFIX}/bin/plumtail")
# Within the quotes of Exec a backslash, quote, backquote or dollar takes a backslash before it, and
# the entry's own escaping then doubles every backslash. A per cent sign would start a field code.
string(REPLACE "\\" "\\\\" program "${program}")
foreach(special "\"" "`" "$")
  string(REPLACE "${special}" "\\${special}" program "${program}")
endforeach()
string(REPLACE "\\" "\\\\" program "${program}")
string(REPLACE "%" "%%" program "${program}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/plumtail.desktop.in" "${entry_folder}/plumtail.desktop" @ONLY)
