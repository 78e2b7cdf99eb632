# Records the program file's SHA-256 beside it, for the check made at start.
file(SHA256 "${PROGRAM}" hash)
file(WRITE "${PROGRAM}.sha256" "${hash}\n")
