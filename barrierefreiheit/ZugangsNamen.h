#pragma once

#include <span>
#include <string_view>

namespace tyvarin {

// What a screen reader says for a control: its name as a person would say it, and
// where the name does not tell what the control does, a description.
struct ZugangsName {
    std::string_view objektName; // the control's name in the window's inventory
    std::string_view name;
    std::string_view beschreibung;
};

// Every control of the main window that a user reaches or reads.
std::span<const ZugangsName> zugangsNamen();

} // namespace tyvarin
