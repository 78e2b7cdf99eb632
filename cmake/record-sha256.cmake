# Records a file's SHA-256 beside it: the program's, checked at start, and the
# module's, checked before it is loaded.
file(SHA256 "${PROGRAM}" hash)
file(WRITE "${PROGRAM}.sha256" "${hash}\n")
