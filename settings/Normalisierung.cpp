/*
 * Measures and cuts UTF-8 text in UTF-16 units and uses this for the count field's focus-lost
 * pass: cut to 9 units, read as a 32-bit whole number, warned about, capped and written back
 * trimmed.
 */
#include "settings/Normalisierung.h"

#include "settings/ZahlText.h"

namespace tyvarin {

namespace {

bool istFolgebyte(char byte) {
    // A continuation byte has the bit pattern 10xxxxxx; only the other bytes start a character.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// UTF-16 units of the character that starts with this byte: a four-byte
// sequence is a surrogate pair.
std::size_t einheitenAb(char byte) {
    if (istFolgebyte(byte)) {
        return 0;
    }
    // A lead byte of 0xF0 or above begins a four-byte sequence, counted as two UTF-16 units; a
    // two-byte character like "ä" counts one.
    return static_cast<unsigned char>(byte) >= 0xF0 ? 2 : 1;
}

} // namespace

std::string zahlTextGetrimmt(Zahl z) {
    const std::string t = ZahlText(z);
    const auto anfang = t.find_first_not_of(' ');
    if (anfang == std::string::npos) {
        return {};
    }
    return t.substr(anfang, t.find_last_not_of(' ') - anfang + 1);
}

std::size_t utf16Laenge(std::string_view text) {
    std::size_t einheiten = 0;
    for (const char byte : text) {
        einheiten += einheitenAb(byte);
    }
    return einheiten;
}

std::string_view utf16Anfang(std::string_view text, std::size_t einheiten) {
    std::size_t gezaehlt = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        gezaehlt += einheitenAb(text[pos]);
        // Stops before a character whose units would pass the limit: with a limit of 9 and eight
        // units taken, a four-byte character is left out.
        if (gezaehlt > einheiten) {
            break;
        }
        ++pos;
        while (pos < text.size() && istFolgebyte(text[pos])) {
            ++pos;
        }
    }
    return text.substr(0, pos);
}

AnzahlNormalisiert anzahlNormalisieren(std::string_view text) {
    AnzahlNormalisiert ergebnis;
    if (utf16Laenge(text) > hoechstensZeichen) {
        text = utf16Anfang(text, hoechstensZeichen);
        ergebnis.gekuerzt = std::string(text);
    }
    std::int32_t v = alsGanz32(ZahlLesen(text));
    if (v > groessteAnzahlGraphik) {
        ergebnis.meldungen.push_back(
            {MeldungsSymbol::Ausrufezeichen, titelInformation, meldungMillionGraphik});
    }
    // Both checks can fire: 2000000000 gets both messages in order and becomes 999999999.
    if (v > groessteAnzahl) {
        ergebnis.meldungen.push_back(
            {MeldungsSymbol::Ausrufezeichen, titelInformation, meldungMilliardeAnzahl});
        v = groessteAnzahl;
    }
    ergebnis.text = zahlTextGetrimmt(Zahl::ganz32(v));
    return ergebnis;
}

} // namespace tyvarin
