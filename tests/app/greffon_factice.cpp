// Modules that are not Vocarel's: one whose entry point returns nothing, and,
// built without it, a library of another program.

#ifdef AVEC_ENTREE
extern "C" __attribute__((visibility("default"))) void* vocarel_greffon() { return nullptr; }
#endif
extern "C" __attribute__((visibility("default"))) int autre_programme() { return 1; }
