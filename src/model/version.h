#pragma once
// The program's version, in the window title, the version resources of both programs, the
// calendar export and the setup. Plain macros, so that the resource compiler and the packaging
// script read the same lines.
#define TINDLOW_VERSION_TEXT "1.40"
#define TINDLOW_VERSION_NUMBERS 1, 40, 0, 0
#define TINDLOW_WIDEN_(text) L##text
#define TINDLOW_WIDE(text) TINDLOW_WIDEN_(text)
