#pragma once

#include "oberflaeche/Druckbild.h"
#include "steckbrief/Steckbrief.h"

#include <QString>

#include <iosfwd>
#include <string>

namespace tyvarin {

// The thin slab of the board: the dots (u(n), u(n+1)) of the triples whose u(n+2) lies
// in the slab, as a raster at the output's resolution, with its axes and tick labels
// drawn as lines and text.
class SchichtBild final : public Druckbild {
public:
    SchichtBild(const Punktwolke& punkte, double seiteMm) : punkte_(punkte), seiteMm_(seiteMm) {}
    QSizeF groesseMm() const override { return {seiteMm_, seiteMm_}; }
    void malen(QPainter& maler, const QRectF& ziel, double dpi, bool vektor) const override;

private:
    const Punktwolke& punkte_;
    double seiteMm_;
};

// The cube of the triples, turned so that the planes c·u = k are seen edge-on (c given),
// else in an oblique view; points shaded by depth, the edges and axis names on top.
class WuerfelBild final : public Druckbild {
public:
    WuerfelBild(const Punktwolke& punkte, std::optional<Vektor3> c, double seiteMm)
        : punkte_(punkte), c_(c), seiteMm_(seiteMm) {}
    QSizeF groesseMm() const override { return {seiteMm_, seiteMm_}; }
    void malen(QPainter& maler, const QRectF& ziel, double dpi, bool vektor) const override;

private:
    const Punktwolke& punkte_;
    std::optional<Vektor3> c_;
    double seiteMm_;
};

// The whole A4 page of a profile; `fuss` is the line at its foot (program, version, date).
class SteckbriefSeite final : public Druckbild {
public:
    SteckbriefSeite(const Steckbrief& steckbrief, QString fuss)
        : s_(steckbrief), fuss_(std::move(fuss)) {}
    QSizeF groesseMm() const override { return {210.0, 297.0}; }
    void malen(QPainter& maler, const QRectF& ziel, double dpi, bool vektor) const override;

private:
    const Steckbrief& s_;
    QString fuss_;
};

// "Tyvarin 1.0 · 2026-12-14": the foot of a profile made today.
QString steckbriefFuss(const QString& version);

// The profile as the bytes of a one-page PDF; empty when it could not be made.
QByteArray steckbriefPdf(const Steckbrief& steckbrief, const QString& fuss);

// The command line's profile: reads the generator file `rndPfad`, writes the PDF to
// `pdfPfad`; German messages to `fehler`. Returns the exit status: 0, or 2 when the
// file cannot be read, holds no whole linear generator, or the PDF cannot be written.
// Needs a QGuiApplication (the offscreen platform will do).
int steckbriefSchreiben(const std::string& pdfPfad, const std::string& rndPfad,
                        const QString& version, std::ostream& fehler);

} // namespace tyvarin
