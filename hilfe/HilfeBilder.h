#pragma once

#include <string>

namespace tyvarin {

// Section 8 of the help pages: the pictures "Bitmuster" and "Zyklusgraph", with worked
// examples computed by their core when the pages are made.
std::string hilfeBilderHtml();

} // namespace tyvarin
