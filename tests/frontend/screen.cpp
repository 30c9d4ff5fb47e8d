// The test terminal.
#include "screen.h"

#include <cctype>
#include <cstdlib>

Bildschirm::Bildschirm(const std::string& ausgabe) : zellen_(kSpalten * kZeilen) {
    for (std::size_t i = 0; i < ausgabe.size(); ++i) {
        const char c = ausgabe[i];
        if (c == '\x1b' && i + 1 < ausgabe.size() && ausgabe[i + 1] == '[') {
            std::size_t j = i + 2;
            while (j < ausgabe.size() && !std::isalpha(static_cast<unsigned char>(ausgabe[j]))) ++j;
            if (j == ausgabe.size()) break;
            sequenz(ausgabe.substr(i + 2, j - i - 2), ausgabe[j]);
            i = j;
        } else if (c == '\n') {
            spalte_ = 1;
            if (reihe_ < kZeilen) ++reihe_;
        } else {
            if (spalte_ <= kSpalten)
                zelle(spalte_, reihe_) = {c, farbe_};
            else
                ueberlauf_ = true;
            ++spalte_;
        }
    }
}

Bildschirm::Zelle& Bildschirm::zelle(int column, int row) { return zellen_[(row - 1) * kSpalten + column - 1]; }

const Bildschirm::Zelle& Bildschirm::zelle(int column, int row) const {
    return zellen_[(row - 1) * kSpalten + column - 1];
}

void Bildschirm::sequenz(const std::string& params, char final) {
    if (final == 'f' || final == 'H') {
        const std::size_t semi = params.find(';');
        reihe_ = std::atoi(params.c_str());
        spalte_ = semi == std::string::npos ? 1 : std::atoi(params.c_str() + semi + 1);
        if (reihe_ < 1) reihe_ = 1;
        if (reihe_ > kZeilen) reihe_ = kZeilen;
        if (spalte_ < 1) spalte_ = 1;
    } else if (final == 'J') {
        for (Zelle& z : zellen_) z = Zelle{};
    } else if (final == 'K') {
        for (int col = spalte_; col <= kSpalten; ++col) zelle(col, reihe_) = Zelle{};
    } else if (final == 'm') {
        const int code = std::atoi(params.c_str());
        if (code >= 30 && code <= 37) farbe_ = code;
    }
}

std::string Bildschirm::zeile(int row) const {
    std::string s = text(1, row, kSpalten);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string Bildschirm::text(int column, int row, int count) const {
    std::string s;
    for (int col = column; col < column + count && col <= kSpalten; ++col) s += zelle(col, row).zeichen;
    return s;
}

int Bildschirm::vordergrund(int column, int row) const { return zelle(column, row).farbe; }

std::vector<std::string> Bildschirm::brett() const {
    std::vector<std::string> ranks;
    for (int rank = 8; rank >= 1; --rank) {
        std::string line;
        for (int file = 1; file <= 8; ++file) {
            const int column = 4 * file - 1, row = 18 - 2 * rank;
            const char letter = zelle(column + 1, row).zeichen;
            if (letter == ' ') {
                line += '.';
            } else {
                const bool blue = vordergrund(column + 1, row) == 34;
                line += static_cast<char>(blue ? std::tolower(static_cast<unsigned char>(letter)) : letter);
            }
        }
        ranks.push_back(line);
    }
    return ranks;
}
