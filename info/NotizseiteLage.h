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

// The corner of the page that the button "ausblenden" covers at scroll value 0,
// in pixels of the page: the layout puts the button over the panel's top-left
// corner at 1572 x 492 design twips, scaled with the screen. The page keeps its
// text out of this corner, which holds the button up to a screen of
// 2560 x 1440 pixels at 96 dpi (328 x 76 pixels there).
inline constexpr int notizseiteFreieEckeBreite = 340;
inline constexpr int notizseiteFreieEckeHoehe = 80;

} // namespace tyvarin
