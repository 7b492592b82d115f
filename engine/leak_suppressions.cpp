// What LeakSanitizer leaves out of a sanitizer build of the game: what libX11 keeps to the end.
//
// Linked into the game only in a sanitizer build (QUILLFEN_SANITIZE); the test binaries, which use no X
// server, read tests/lsan.supp instead.

// libX11's local input method copies the window's resource name and class into the input context SDL
// opens with the video, and destroying the context does not free the copies. libX11 keeps no frame
// pointers, so the stack recorded for them ends inside it (in a function without a name): the library is
// the narrowest name there is. The game calls X only through SDL, so none of its own blocks is left out.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libX11.so\n";
}
