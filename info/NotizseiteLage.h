#pragma once

namespace tyvarin {

// The notes page scrolls in ten steps: step 0 shows its top, step 10 brings the
// lower edge of the image control level with the panel's height.
inline constexpr int notizseiteSchritte = 10;

// The top of the image control inside the notes panel for a scroll value, in
// twips, computed in single precision: (h - p) * (-v) / 10. It uses the height
// of the image control, not of the picture in it, so on a tall layout the last
// steps show empty space below the page.
float notizseiteOben(float image1Hoehe, float picture4Hoehe, int schiebewert);

} // namespace tyvarin
