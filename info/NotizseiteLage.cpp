/*
 * Scroll value to the notes page's top offset, moving upwards as the value grows.
 */
#include "info/NotizseiteLage.h"

namespace tyvarin {

float notizseiteOben(float image1Hoehe, float picture4Hoehe, int schiebewert) {
    const float ueberstand = image1Hoehe - picture4Hoehe;
    return ueberstand * static_cast<float>(-schiebewert) / static_cast<float>(notizseiteSchritte);
}

} // namespace tyvarin
