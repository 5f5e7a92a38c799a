#pragma once

#include "common/InfoPdf.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

// Report units: 1/96 inch.
inline constexpr double UnitaPerPollice = 96.0;
inline constexpr double UnitaPerMm = UnitaPerPollice / 25.4;

enum class TTipoOggetto { Memo, Linea, Immagine };

// Sides of an object's frame.
enum TLatoCornice {
    CorniceNessuna = 0,
    CorniceSinistra = 1,
    CorniceSopra = 2,
    CorniceDestra = 4,
    CorniceSotto = 8,
};

// One object of a report: a text memo, a line (drawn by its frame) or a
// picture. Its rectangle is in report units, from the top left corner of
// the printable area for an object on the page, from the top of its band
// for an object in a band.
class TOggettoReport
{
public:
    QString Nome;
    TTipoOggetto Tipo = TTipoOggetto::Memo;
    QRectF Posizione;
    QFont Carattere;
    QColor ColoreTesto = Qt::black;
    QColor Riempimento; // invalid: no fill
    Qt::Alignment Allineamento = Qt::AlignLeft | Qt::AlignTop;
    bool ACapo = true; // word wrap
    int Cornice = CorniceNessuna;
    QColor ColoreCornice = Qt::black;
    double SpessoreCornice = 1;
    double Interlinea = 0; // distance between text lines; 0: the font's own
    double MargineX = 2;   // gap between the frame and the text
    double MargineY = 1;
    QImage Immagine;

    // The text; line breaks (CR LF, LF or CR) separate its lines.
    QString Testo() const;
    void ImpostaTesto(const QString &testo);
    const QStringList &Righe() const { return righe; }
    void ImpostaRighe(const QStringList &righe);
    void ImpostaAltezza(double altezza);

    // Distance between two text lines, in report units.
    double PassoRiga() const;

private:
    QStringList righe;
};

// A band of the list layout: printed once, after the band before it; its
// objects' tops are relative to the band. A band that may split breaks
// between two text lines of its memos and goes on at the top of the next page.
class TBanda
{
public:
    QString Nome;
    double Altezza = 0;
    bool Divisibile = false;
    std::vector<std::unique_ptr<TOggettoReport>> Oggetti;
};

// A report template: the page (size, orientation, margins), the objects that
// sit directly on the first page and the bands laid out one after the other.
// Code finds objects by name and sets their texts and heights; every output
// prepares the pages afresh from the template as it stands.
class TReport
{
public:
    TReport(const QString &nome, QPageLayout::Orientation orientamento);
    virtual ~TReport();
    TReport(const TReport &) = delete;
    TReport &operator=(const TReport &) = delete;

    QString Nome() const { return nome; }
    QPageLayout::Orientation Orientamento() const { return orientamento; }
    void ImpostaOrientamento(QPageLayout::Orientation orientamento);
    // Printable area of a page, in report units.
    QSizeF AreaStampabile() const;

    TInfoDocumento InfoDocumento;

    // A new object on the page (banda null) or in a band.
    TOggettoReport &AggiungiOggetto(TTipoOggetto tipo, const QString &nome, const QRectF &posizione,
                                    TBanda *banda = nullptr);
    TBanda &AggiungiBanda(const QString &nome, double altezza, bool divisibile);

    // The object or band of that name; null when there is none.
    TOggettoReport *Trova(const QString &nome) const;
    TBanda *TrovaBanda(const QString &nome) const;

    // Lays the template out into pages, discarding any earlier result;
    // returns the number of pages.
    int Prepara();

    // Prepares and prints on a printer set up by the caller.
    bool Stampa(QPrinter &stampante);
    // The print dialog with the default printer preselected; prints when it
    // is accepted. False when nothing was printed.
    bool StampaConDialogo(QWidget *genitore);
    // The print preview window (zoom, pages, print).
    void Anteprima(QWidget *genitore);
    // Writes a PDF file with InfoDocumento and uncompressed streams, replacing
    // any file of that name; true only when the whole file was written (an
    // earlier file stays whole otherwise).
    bool EsportaPDF(const QString &percorso);

    // A placed piece of an object on a prepared page, in report units from
    // the corner of the printable area; righe are the text lines it shows,
    // the first one at yRighe.
    struct TElemento {
        TOggettoReport oggetto;
        QStringList righe;
        double yRighe = 0;
    };
    using TPagina = std::vector<TElemento>;
    const std::vector<TPagina> &Pagine() const { return pagine; }

private:
    void ImpostaPagina(QPagedPaintDevice &dispositivo) const;
    // Draws the prepared pages da to a (counted from 1; 0 for the last).
    bool Disegna(QPagedPaintDevice &dispositivo, int da = 1, int a = 0) const;
    bool DisegnaSuStampante(QPrinter &stampante) const;
    void DisegnaElemento(QPainter &pittore, const TElemento &elemento, double sx, double sy) const;
    double PreparaBanda(const TBanda &banda, double y);
    void Colloca(const TBanda &banda, double da, double a, double y);
    void NuovaPagina();

    QString nome;
    QPageLayout::Orientation orientamento;
    QPageSize formato{QPageSize::A4};
    QMarginsF marginiMm{10, 10, 10, 10};
    std::vector<std::unique_ptr<TOggettoReport>> oggetti;
    std::vector<std::unique_ptr<TBanda>> bande;
    std::vector<TPagina> pagine;
};

// A report memo: the font asked for by name, without hinting so that the
// text measures the same on paper, in the preview and in a PDF file.
QFont CarattereReport(const QString &famiglia, double punti, bool grassetto = false);
