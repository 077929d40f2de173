// Replays the inputs of a corpus once through a fuzz target, without libFuzzer:
// each argument is a file or a folder of files. The normal build runs this in
// every test run, so what the fuzzer once found stays fixed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

namespace {

std::vector<std::filesystem::path> eingabeDateien(const std::filesystem::path& pfad) {
    std::vector<std::filesystem::path> dateien;
    if (std::filesystem::is_directory(pfad)) {
        for (const auto& eintrag : std::filesystem::directory_iterator(pfad)) {
            if (eintrag.is_regular_file()) {
                dateien.push_back(eintrag.path());
            }
        }
        std::sort(dateien.begin(), dateien.end());
    } else {
        dateien.push_back(pfad);
    }
    return dateien;
}

} // namespace

int main(int argc, char** argv) {
    std::size_t abgespielt = 0;
    for (int k = 1; k < argc; ++k) {
        for (const std::filesystem::path& datei : eingabeDateien(argv[k])) {
            std::ifstream ein(datei, std::ios::binary);
            if (!ein) {
                std::cerr << "nicht lesbar: " << datei << '\n';
                return 1;
            }
            const std::vector<char> bytes{std::istreambuf_iterator<char>(ein),
                                          std::istreambuf_iterator<char>()};
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                   bytes.size());
            ++abgespielt;
        }
    }
    std::cout << abgespielt << " Eingaben abgespielt\n";
    return abgespielt > 0 ? 0 : 1;
}
