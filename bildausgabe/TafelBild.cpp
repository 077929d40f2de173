#include "bildausgabe/TafelBild.h"

#include "bildausgabe/BildAngaben.h"
#include "boards/Tafel.h"
#include "oberflaeche/Texte.h"

namespace tyvarin {

QImage tafelBild(const Tafel& tafel) {
    QImage bild = tafel.bildKopie();
    // The pixels as they are; a reader should not shrink them by the screen's ratio.
    bild.setDevicePixelRatio(1.0);
    for (const BildAngabe& angabe : bildAngaben(tafel.letzterGraphikLauf())) {
        bild.setText(alsQString(angabe.schluessel), alsQString(angabe.wert));
    }
    return bild;
}

} // namespace tyvarin
