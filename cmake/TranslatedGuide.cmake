# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the guide in one language: the language's own opening (its title,
# introduction, contents and first chapter, from translations/guide_<lang>.htm)
# in place of the English one, then the English chapters that follow.
# cmake -DENGLISH=instructions.htm -DOPENING=guide_de.htm -DLANGUAGE=de -DOUTPUT=instructions_de.htm -P TranslatedGuide.cmake
file(READ ${ENGLISH} english)
file(READ ${OPENING} opening)
string(FIND "${english}" "<h1>" start)
set(marker "<!-- ============================================================ -->\n<h2><a id=\"menu\"")
string(FIND "${english}" "${marker}" rest)
if(start EQUAL -1 OR rest EQUAL -1 OR rest LESS start)
  message(FATAL_ERROR "${ENGLISH}: the opening and the second chapter were not found")
endif()
string(SUBSTRING "${english}" 0 ${start} head)
string(SUBSTRING "${english}" ${rest} -1 tail)
string(REPLACE "<html lang=\"en\">" "<html lang=\"${LANGUAGE}\">" head "${head}")
file(WRITE ${OUTPUT}.part "${head}${opening}\n${tail}")
file(RENAME ${OUTPUT}.part ${OUTPUT})
