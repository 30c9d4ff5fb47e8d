// The usage, the version and the ASCII switch.
#include "frontend/commandline.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frontend/booklocation.h"
#include "frontend/console.h"
#include "frontend/options.h"

// Answers the command-line words that need no dialect. The usage is code page 437 text with one
// %s: it is filled with the data directory, then converted for the terminal's locale, while the
// version is plain ASCII and skips that step. Both requests count only as the first argument and
// end the process, whereas the ASCII switch is found at any position and merely reported to the
// caller.
const char* const kVersionText = "Morvik 0.5.14a";

namespace {

// The usage in code page 437; %s is the installed data directory.
const char* const kUsage =
    "Aufruf: morvik [xboard | console] [--ascii]\n"
    "        morvik --help | --version\n"
    "\n"
    "  morvik              XBoard-Protokoll auf Standardein- und -ausgabe (f\x81r eine\n"
    "                      Schach-Oberfl\x84" "che wie xboard); UCI, wenn die erste Zeile\n"
    "                      \"uci\" ist. quit beendet das Programm.\n"
    "  morvik xboard       XBoard-Protokoll (in jeder Schreibweise)\n"
    "  morvik console      der deutsche Dialog auf einem ANSI-Terminal (jedes andere\n"
    "                      erste Wort ebenso); hilfe zeigt dort die Befehle\n"
    "  --ascii             das Brett aus + - | und Umlaute als ae oe ue ss, f\x81r jedes\n"
    "                      Terminal (in chess.ini: ASCII_BOARD 1)\n"
    "  -h, --help          diese \x9A" "bersicht\n"
    "  -v, --version       die Version\n"
    "\n"
    "Dateien im Arbeitsverzeichnis:\n"
    "  chess.ini           Einstellungen, beim Start gelesen\n"
    "  schach.bin          Er\x94" "ffnungsbuch; fehlt es hier, gilt %s/schach.bin\n"
    "  schach.boo          Buchtext, den makebook in schach.bin \x81" "bersetzt\n"
    "  position.lrn        Lerndatei (POS_LEARN 1)\n"
    "  morvik-XXXXXX.log   Protokoll (LOGFILE 1)\n"
    "  bookline.out        Partieanf\x84" "nge, die das Buch nicht kennt\n"
    "  bt_out.erg, testout.erg   Ergebnisse der Testsuiten bt und test\n"
    "  Stellungs-, EPD- und PGN-Dateien unter dem Namen, der beim Befehl steht\n";

bool is(const char* arg, const char* a, const char* b) { return std::strcmp(arg, a) == 0 || std::strcmp(arg, b) == 0; }

// Writes code page 437 text as the terminal shows it: UTF-8 when the locale
// names it, plain ASCII otherwise (no screen is drawn, so nothing is cleared).
void writeForTerminal(const char* text) {
    // writeText tests this flag first and, while it is set, passes code page 437 bytes through
    // unconverted.
    bXBoard = 0;
    chooseCharacterSet();
    // The ASCII flag outranks the UTF-8 one in writeText, so it must be 0 for UTF-8 to appear.
    // With LANG=de_DE.UTF-8 and LC_ALL and LC_CTYPE unset, byte 0x81 comes out as the two bytes of
    // U+00FC; with LANG=C it becomes "ue". The flags are not restored, as the caller exits right
    // afterwards.
    bAsciiBoard = bUtf8Console ? 0 : 1;
    writeText(text);
}

}  // namespace

void answerInfoArguments(int argc, char** argv) {
    // Without this test argv[1] could be null, which strcmp must not be given.
    if (argc < 2) return;
    if (is(argv[1], "--help", "-h")) {
        chooseBookFile();
        char text[4096];
        // An overlong directory name cuts the text at 4095 characters, still terminated. A literal
        // percent sign in the usage would have to be doubled.
        std::snprintf(text, sizeof text, kUsage, dataDirectory());
        writeForTerminal(text);
        // exit flushes stdout, so no fflush is needed.
        std::exit(0);
    }
    if (is(argv[1], "--version", "-v")) {
        std::printf("%s\n", kVersionText);
        std::exit(0);
    }
}

bool asciiRequested(int argc, char** argv) {
    // Starts after the program name; "morvik console --ascii" matches at i = 2.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--ascii") == 0) return true;
    return false;
}
