# The one description of the layers, read by the build and by the layering
# check. Lowest first: a folder may include from itself or from a lower layer,
# never sideways nor upward. The interview holds the script format and the
# engine that the other features build on (offre builds scripts with its
# writer and reads offers with the coach's stemmer); the coach, which judges an answer,
# is a core leaf above text; app is the composition root.
set(VOCAREL_LAYERS text:0 coach:1 shell:1 help:2 interview:3 editor:4 offre:4 scores:4 utilities:4 history:4 speech:4 app:5)
# Folders of windows only; every other folder is core but for the files its
# CMakeLists gives to one of the libraries of windows.
set(VOCAREL_WINDOW_LAYERS shell app)
set(VOCAREL_WINDOW_TARGETS vocarel_shell vocarel_greffon)

set(VOCAREL_AREAS "")
foreach(layer IN LISTS VOCAREL_LAYERS)
  string(REPLACE ":" ";" pair "${layer}")
  list(GET pair 0 area)
  list(GET pair 1 rank)
  list(APPEND VOCAREL_AREAS ${area})
  set(VOCAREL_RANK_${area} ${rank})
endforeach()
