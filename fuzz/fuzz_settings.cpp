// Fuzz target: the reader of the settings file "chess.ini". The input is the
// file; it is applied from the default settings and the settings report is
// written. The reader must give the same settings when the file is applied a
// second time on top (each key sets its value outright) and when every
// letter of the file is lower case (keys are read in any letter case), and
// the table size it asks for must be a power of two (or none, for a
// negative size; the allocation makes at least two entries of it).
#include <stdio.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frontend/options.h"
#include "frontend/settings.h"
#include "fuzz/harness.h"
#include "hash/ttable.h"

namespace {

std::string applied(const std::string& text, int times) {
    presetOptions();
    for (int i = 0; i < times; ++i) {
        std::FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
        fuzz::require(f != nullptr, "the file opens");
        applySettings(f);
        std::fclose(f);
    }
    fuzz::require((ttblsz & (ttblsz - 1)) == 0, "the table size asked for is a power of two or none");
    fuzz::require(bCanResign == (nResignValue != 0 ? 1 : 0), "resigning is on exactly with a resign value");
    char* report = nullptr;
    std::size_t length = 0;
    std::FILE* out = open_memstream(&report, &length);
    einstellungenAusgeben(out);
    std::fclose(out);
    std::string result(report, length);
    std::free(report);
    result += " " + std::to_string(ttblsz);
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startHarness(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string lower = text;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const std::string once = applied(text, 1);
    fuzz::require(applied(text, 2) == once, "applying the file twice gives the same settings");
    fuzz::require(applied(lower, 1) == once, "keys are read in any letter case");
    const std::uint64_t tableEntries = ttblsz;
    presetOptions();
    ttblsz = tableEntries;
    return 0;
}
