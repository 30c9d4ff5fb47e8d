// The console screen.
#include "frontend/console.h"

#include <array>
#include <cassert>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <sys/ioctl.h>

#include "board/board.h"
#include "frontend/options.h"

int bUtf8Console = 0;

namespace {

// The code page 437 bytes the program writes above 0x7F and their code points.
struct Cp437Char {
    unsigned char byte;
    unsigned codePoint;
};
constexpr Cp437Char kCp437[] = {
    {0x81, 0x00FC}, {0x84, 0x00E4}, {0x8E, 0x00C4}, {0x94, 0x00F6}, {0x99, 0x00D6}, {0x9A, 0x00DC},
    {0xE1, 0x00DF}, {0xB3, 0x2502}, {0xB6, 0x2562}, {0xBA, 0x2551}, {0xBB, 0x2557}, {0xBC, 0x255D},
    {0xC4, 0x2500}, {0xC5, 0x253C}, {0xC7, 0x255F}, {0xC8, 0x255A}, {0xC9, 0x2554}, {0xCD, 0x2550},
    {0xCF, 0x2567}, {0xD1, 0x2564},
};
// Their UTF-8 forms all begin above 0x7F, so ASCII passes through both ways.
static_assert([] {
    for (const auto& c : kCp437)
        if (c.byte < 0x80 || c.codePoint < 0x80) return false;
    return true;
}());

// UTF-8 form of a code point below 0x10000 into out (no terminator); returns its length.
constexpr int utf8Encode(unsigned cp, char* out) {
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    out[0] = static_cast<char>(0xE0 | (cp >> 12));
    out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
}

// Code point of a code page 437 byte; bytes the program never writes become '?'.
constexpr std::array<unsigned, 128> kCodePointsFrom80 = [] {
    std::array<unsigned, 128> points{};
    points.fill('?');
    for (const auto& c : kCp437) points[c.byte - 0x80] = c.codePoint;
    return points;
}();

constexpr unsigned codePointOf(unsigned char byte) { return byte < 0x80 ? byte : kCodePointsFrom80[byte - 0x80]; }

bool namesUtf8(const char* name) {
    for (const char* p = name; *p; ++p) {
        char lowered[6] = {};
        // Setting bit 0x20 lowers ASCII letters and leaves '-' and '8' as they are. The
        // zero-filled buffer ends the compare near the end of the name.
        for (int i = 0; i < 5 && p[i]; ++i) lowered[i] = static_cast<char>(p[i] | 0x20);
        if (std::strncmp(lowered, "utf-8", 5) == 0 || std::strncmp(lowered, "utf8", 4) == 0) return true;
    }
    return false;
}

// Appends `value` in decimal at `out`, as printf's %d does; returns the end.
constexpr char* appendNumber(char* out, int value) {
    long long rest = value;
    if (rest < 0) {
        *out++ = '-';
        rest = -rest;
    }
    char digits[20] = {};
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    while (n > 0) *out++ = digits[--n];
    return out;
}

// The longest control sequence: ESC [, two numbers of eleven characters, ';'
// and the final byte.
constexpr std::size_t kLongestControl = 2 + 11 + 1 + 11 + 1;

// Appends the control sequence ESC [ numbers, separated by ';', then `final`
// (at most two numbers); returns the end. The screen's picture is hundreds of
// them, formatted without printf's format parsing.
constexpr char* appendControl(char* out, std::initializer_list<int> numbers, char final) {
    assert(numbers.size() <= 2);
    *out++ = '\x1b';
    *out++ = '[';
    bool first = true;
    for (const int number : numbers) {
        if (!first) *out++ = ';';
        first = false;
        out = appendNumber(out, number);
    }
    *out++ = final;
    return out;
}

// The plain ASCII form of a code page 437 byte the program writes: the
// letters spelt out, every frame character one of + - |.
constexpr const char* asciiForm(unsigned char byte) {
    switch (byte) {
        case 0x81: return "ue";
        case 0x84: return "ae";
        case 0x8E: return "Ae";
        case 0x94: return "oe";
        case 0x99: return "Oe";
        case 0x9A: return "Ue";
        case 0xE1: return "ss";
        case 0xB3: case 0xBA: return "|";
        case 0xC4: case 0xCD: return "-";
        default: return byte >= 0x80 ? "+" : nullptr;
    }
}

// The character sets console text is written in: code page 437 as it is (also
// to a GUI, which the program writes no box characters for), plain ASCII, or
// UTF-8.
enum class Charset { kCodePage437, kAscii, kUtf8 };

Charset outputCharset() {
    if (bXBoard) return Charset::kCodePage437;
    if (bAsciiBoard) return Charset::kAscii;
    return bUtf8Console ? Charset::kUtf8 : Charset::kCodePage437;
}

// The form of a code page 437 byte in `charset` into out (no terminator, at
// most three bytes); returns its length. ASCII is itself in every set.
constexpr int formIn(Charset charset, unsigned char byte, char* out) {
    if (byte < 0x80 || charset == Charset::kCodePage437) {
        out[0] = static_cast<char>(byte);
        return 1;
    }
    if (charset == Charset::kUtf8) return utf8Encode(codePointOf(byte), out);
    int length = 0;
    for (const char* form = asciiForm(byte); *form; ++form) out[length++] = *form;
    return length;
}

// Screen text composed in memory: pieces of text and control sequences.
template <std::size_t N>
class ScreenText {
public:
    constexpr void control(std::initializer_list<int> numbers, char final) {
        assert(used_ + kLongestControl <= N);
        used_ = static_cast<std::size_t>(appendControl(bytes_.data() + used_, numbers, final) - bytes_.data());
    }
    constexpr void cursor(int column, int row) { control({row, column}, 'f'); }
    constexpr void colours(int background, int foreground) {
        control({background}, 'm');
        control({foreground}, 'm');
    }
    constexpr void add(const char* piece) {
        for (; *piece; ++piece) add(*piece);
    }
    constexpr void add(char c) {
        assert(used_ < N);
        bytes_[used_++] = c;
    }
    void write() const { std::fwrite(bytes_.data(), 1, used_, stdout); }
    constexpr const char* data() const { return bytes_.data(); }
    constexpr std::size_t size() const { return used_; }

private:
    std::array<char, N> bytes_{};
    std::size_t used_ = 0;
};

// Code page 437 text in `charset`, as writeText writes it.
template <std::size_t N, std::size_t M>
constexpr ScreenText<N> inCharset(const ScreenText<M>& text, Charset charset) {
    ScreenText<N> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char form[3] = {};
        const int length = formIn(charset, static_cast<unsigned char>(text.data()[i]), form);
        for (int k = 0; k < length; ++k) out.add(form[k]);
    }
    return out;
}

// One frame line of the board: left corner, then eight fields of three fill
// characters separated by `cross`, then the right corner.
template <std::size_t N>
constexpr void frameLine(ScreenText<N>& text, const char* left, char fill, char cross, char right) {
    text.add(left);
    for (int f = 0; f < 8; ++f) {
        for (int i = 0; i < 3; ++i) text.add(fill);
        text.add(f < 7 ? cross : right);
    }
    text.add('\n');
}

// What every picture of the board begins with: the frame, the files' letters
// and the program's name, in code page 437.
constexpr ScreenText<1024> kBoardFrame = [] {
    ScreenText<1024> text;
    text.cursor(1, 1);
    text.colours(40, 32);
    const char kVertical = '\xBA', kThin = '\xB3';
    frameLine(text, " \xC9", '\xCD', '\xD1', '\xBB');
    for (int rank = 8; rank >= 1; --rank) {
        const char left[3] = {static_cast<char>('0' + rank), kVertical, '\0'};
        frameLine(text, left, ' ', kThin, kVertical);
        if (rank > 1) frameLine(text, " \xC7", '\xC4', '\xC5', '\xB6');
    }
    frameLine(text, " \xC8", '\xCD', '\xCF', '\xBC');
    text.add("   A   B   C   D   E   F   G   H \n");
    text.colours(40, 31);
    text.cursor(24, 25);
    text.add("Morvik V0.5.14a");
    return text;
}();

// The frame in each character set (indexed by Charset), made when the
// program is compiled.
constexpr auto kBoardFrames = [] {
    std::array<ScreenText<2048>, 3> frames{};
    for (const Charset charset : {Charset::kCodePage437, Charset::kAscii, Charset::kUtf8})
        frames[static_cast<std::size_t>(charset)] = inCharset<2048>(kBoardFrame, charset);
    return frames;
}();

// The three characters that show a piece code.
const char* pieceLetters(int code) {
    // Indexed by the code without its sign. Pawn, rook and king have two entries each, as their
    // unmoved forms are separate codes.
    static const char* const kLetters[10] = {"   ", " B ", " B ", " S ", " L ", " T ", " T ", " K ", " K ", " D "};
    const int a = code < 0 ? -code : code;
    return a <= 9 ? kLetters[a] : "   ";
}

}  // namespace

bool localeNamesUtf8(const char* lcAll, const char* lcCtype, const char* lang) {
    for (const char* name : {lcAll, lcCtype, lang})
        if (name != nullptr && *name != '\0') return namesUtf8(name);
    return false;
}

void chooseCharacterSet() {
    bUtf8Console = localeNamesUtf8(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG")) ? 1 : 0;
}

void cp437ToUtf8(const char* text, char* out, std::size_t outSize) {
    std::size_t n = 0;
    for (const char* p = text; *p; ++p) {
        char enc[3];
        const int len = formIn(Charset::kUtf8, static_cast<unsigned char>(*p), enc);
        if (n + len >= outSize) break;
        for (int i = 0; i < len; ++i) out[n++] = enc[i];
    }
    out[n] = '\0';
}

void writeText(const char* text) {
    const Charset charset = outputCharset();
    if (charset == Charset::kCodePage437) {
        std::fputs(text, stdout);
        return;
    }
    // Translated in pieces of a few hundred bytes, each written at once.
    char encoded[256 * 3];
    std::size_t used = 0;
    for (const char* p = text; *p; ++p) {
        if (used + 3 > sizeof encoded) {
            std::fwrite(encoded, 1, used, stdout);
            used = 0;
        }
        used += static_cast<std::size_t>(formIn(charset, static_cast<unsigned char>(*p), encoded + used));
    }
    std::fwrite(encoded, 1, used, stdout);
}

void writeFormatted(const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    writeText(buffer);
}

void inputToCp437(char* line) {
    char* out = line;
    for (const char* p = line; *p;) {
        // Every UTF-8 form in the table begins above 0x7F.
        if (static_cast<unsigned char>(*p) < 0x80) {
            *out++ = *p++;
            continue;
        }
        bool replaced = false;
        for (const auto& c : kCp437) {
            char enc[3];
            const int len = utf8Encode(c.codePoint, enc);
            if (std::strncmp(p, enc, static_cast<std::size_t>(len)) == 0) {
                *out++ = static_cast<char>(c.byte);
                p += len;
                replaced = true;
                break;
            }
        }
        if (!replaced) *out++ = *p++;
    }
    *out = '\0';
}

namespace {

// Writes the control sequence ESC [ numbers, separated by ';', then `final`.
void writeControl(std::initializer_list<int> numbers, char final) {
    ScreenText<kLongestControl> sequence;
    sequence.control(numbers, final);
    sequence.write();
}

}  // namespace

void clearScreen() { writeControl({2}, 'J'); }

void clearToEndOfLine() { writeControl({0}, 'K'); }

void setCursor(int column, int row) { writeControl({row, column}, 'f'); }

void setColours(int background, int foreground) {
    writeControl({background}, 'm');
    writeControl({foreground}, 'm');
}

void textAn(int column, int row, const char* text) {
    setCursor(column, row);
    clearToEndOfLine();
    writeText(text);
}

namespace {

constexpr int kMessageRow = 21;
bool messageVisible = false;

}  // namespace

void showMessage(const char* text) {
    // The XBoard and UCI dialects have no screen: a GUI would read the row's
    // control sequences, and clearing the row later, as text.
    if (bXBoard) return;
    textAn(1, kMessageRow, text);
    std::fflush(stdout);
    messageVisible = true;
}

void showMessageFormat(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    showMessage(buffer);
}

void clearMessage() {
    if (!messageVisible) return;
    setCursor(1, kMessageRow);
    clearToEndOfLine();
    messageVisible = false;
}

bool messageShown() { return messageVisible; }

void redrawConsole(const int* board) {
    setColours(40, 37);
    clearScreen();
    messageVisible = false;
    brettZeichnen(board);
    std::fflush(stdout);
}

int terminalColumns() {
    winsize size{};
    if (ioctl(1, TIOCGWINSZ, &size) == 0 && size.ws_col >= 40) return size.ws_col;
    return 80;
}

void restoreTerminal() {
    setCursor(1, 25);
    std::printf("%c[0m\n", 27);
    std::fflush(stdout);
}

void brettZeichnen(const int* board) {
    kBoardFrames[static_cast<std::size_t>(outputCharset())].write();
    // The squares are ASCII, which every character set writes as it is: each
    // two colour sequences of five bytes, a cursor of at most eight and three
    // letters.
    ScreenText<64 * (5 + 5 + 8 + 3) + 2 * kLongestControl> squares;
    for (int f = 1; f <= 8; ++f)
        for (int r = 1; r <= 8; ++r) {
            const int code = board[squareOf(f + 1, r)];
            squares.colours((f + r) % 2 == 1 ? 43 : 40, code < 0 ? 34 : 37);
            squares.cursor(4 * f - 1, 18 - 2 * r);
            squares.add(pieceLetters(code));
        }
    squares.colours(40, 37);
    squares.write();
}

void showScore(int score) {
    const int m = score < 0 ? -score : score;
    setCursor(1, 23);
    std::printf("%c%02d.%02d\n", score < 0 ? '-' : '+', m / 100, m % 100);
}
