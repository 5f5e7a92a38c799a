/*
 * Lays report templates out into pages and paints them on printers, in the preview and into PDF. A
 * TReport owns loose objects, which go on the first page, and bands, which are stacked one after
 * another; Prepara rebuilds the page list from them and splits divisible bands between text lines,
 * and each output entry point here calls it before drawing. Disegna then paints the chosen page
 * range from that list, scaling report units to the device's logical resolution and adding the
 * template margins itself. EsportaPDF renders into memory and saves only a finished file.
 */
#include "common/Report.h"

#include "common/SalvaFile.h"

#include "common/Caratteri.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QBuffer>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// Tolerance in report units for comparing heights, so floating-point residue does not push a line
// or an object onto the next page.
constexpr double Tolleranza = 0.001;

// The font's line spacing in report units, measured at a high resolution so
// that no rounding to whole pixels creeps in.
double InterlineaNaturale(const QFont &font)
{
    constexpr int Fattore = 16;
    QImage riferimento(1, 1, QImage::Format_RGB32);
    // Dots per metre for UnitaPerPollice × 16 dots per inch, one inch being 0.0254 m.
    const int puntiPerMetro = qRound(UnitaPerPollice * Fattore / 0.0254);
    riferimento.setDotsPerMeterX(puntiPerMetro);
    riferimento.setDotsPerMeterY(puntiPerMetro);
    return QFontMetricsF(font, &riferimento).lineSpacing() / Fattore;
}

// Top of an unwrapped memo's first text line, from the memo's top.
double InizioRighe(const TOggettoReport &oggetto, qsizetype righe)
{
    // The text block sits in the height left after the top and bottom margins: three lines of 5
    // units in a 25-unit box with MargineY 2, centred, start at 2 + (21 - 15) / 2 = 5.
    const double interno = oggetto.Posizione.height() - 2 * oggetto.MargineY;
    const double blocco = righe * oggetto.PassoRiga();
    // Vertical centring is tested before bottom alignment; with neither flag the lines start at
    // the top margin.
    if (oggetto.Allineamento & Qt::AlignVCenter)
        return oggetto.MargineY + (interno - blocco) / 2;
    if (oggetto.Allineamento & Qt::AlignBottom)
        return oggetto.MargineY + interno - blocco;
    return oggetto.MargineY;
}

// A memo whose lines are laid out one by one (and may split across pages).
bool ARighe(const TOggettoReport &oggetto)
{
    // Word-wrapped memos are placed as one block and never split.
    return oggetto.Tipo == TTipoOggetto::Memo && !oggetto.ACapo;
}

// The XMP packet: the document information again, as XMP readers look for it.
QByteArray MetadatiXmp(const TInfoDocumento &info)
{
    // Each value is escaped, so characters such as < and & stay text inside the XML.
    auto alternativa = [](const QString &testo) {
        return QStringLiteral("<rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt>")
            .arg(testo.toHtmlEscaped());
    };
    QString xmp = QStringLiteral(
        "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
        " xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n");
    // Empty fields are left out rather than written as empty elements.
    if (!info.Titolo.isEmpty())
        xmp += QStringLiteral("<dc:title>%1</dc:title>\n").arg(alternativa(info.Titolo));
    if (!info.Oggetto.isEmpty())
        xmp += QStringLiteral("<dc:description>%1</dc:description>\n").arg(alternativa(info.Oggetto));
    if (!info.Autore.isEmpty())
        xmp += QStringLiteral("<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>\n")
                   .arg(info.Autore.toHtmlEscaped());
    if (!info.Creatore.isEmpty())
        xmp += QStringLiteral("<xmp:CreatorTool>%1</xmp:CreatorTool>\n").arg(info.Creatore.toHtmlEscaped());
    xmp += QStringLiteral("</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>");
    return xmp.toUtf8();
}

// The preview offers print, zoom, page views and navigation; the page
// belongs to the template, so its set-up and orientation buttons go.
void NascondiImpostazioniPagina(QPrintPreviewDialog &anteprima)
{
    // Matched by translated action text, so the buttons are found in whatever language Qt's own
    // translations give the dialog.
    const QStringList nascoste = {
        QCoreApplication::translate("QPrintPreviewDialog", "Page setup"),
        QCoreApplication::translate("QPrintPreviewDialog", "Portrait"),
        QCoreApplication::translate("QPrintPreviewDialog", "Landscape"),
    };
    const QList<QAction *> azioni = anteprima.findChildren<QAction *>();
    for (QAction *azione : azioni) {
        if (nascoste.contains(azione->text()))
            azione->setVisible(false);
    }
}

} // namespace

QFont CarattereReport(const QString &famiglia, double punti, bool grassetto)
{
    // Hinting is turned off so glyph shapes are not fitted to each device's pixel grid, keeping
    // the text alike in the preview, on the printer and in PDF.
    QFont font = Carattere(famiglia, punti, grassetto);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// --- TOggettoReport ---

QString TOggettoReport::Testo() const
{
    return righe.join(QLatin1Char('\n'));
}

void TOggettoReport::ImpostaTesto(const QString &testo)
{
    righe.clear();
    // An empty text leaves no lines at all rather than one empty line.
    if (!testo.isEmpty())
        ImpostaRighe({testo});
}

void TOggettoReport::ImpostaRighe(const QStringList &nuove)
{
    // Windows, Unix and old Mac line ends all split the text; "\r\n" comes first in the pattern so
    // it is not taken as two breaks.
    static const QRegularExpression aCapo(QStringLiteral("\r\n|\n|\r"));
    righe.clear();
    righe.reserve(nuove.size());
    for (const QString &riga : nuove) {
        if (riga.contains(QLatin1Char('\n')) || riga.contains(QLatin1Char('\r')))
            righe.append(riga.split(aCapo));
        else
            righe.append(riga);
    }
}

void TOggettoReport::ImpostaAltezza(double altezza)
{
    Posizione.setHeight(altezza);
}

double TOggettoReport::PassoRiga() const
{
    // A positive Interlinea overrides the font's own spacing; zero or a negative value falls back
    // to the measured spacing.
    return Interlinea > 0 ? Interlinea : InterlineaNaturale(Carattere);
}

// --- TReport ---

TReport::TReport(const QString &nome, QPageLayout::Orientation orientamento)
    : nome(nome), orientamento(orientamento)
{
}

TReport::~TReport() = default;

void TReport::ImpostaOrientamento(QPageLayout::Orientation nuovo)
{
    orientamento = nuovo;
}

QSizeF TReport::AreaStampabile() const
{
    // Paper size in millimetres, swapped for landscape, minus the template margins, then converted
    // to report units: A4 portrait with 10 mm margins all round gives 190 × 277 mm.
    QSizeF carta = formato.size(QPageSize::Millimeter);
    if (orientamento == QPageLayout::Landscape)
        carta.transpose();
    return QSizeF(carta.width() - marginiMm.left() - marginiMm.right(),
                  carta.height() - marginiMm.top() - marginiMm.bottom())
           * UnitaPerMm;
}

TOggettoReport &TReport::AggiungiOggetto(TTipoOggetto tipo, const QString &nomeOggetto,
                                         const QRectF &posizione, TBanda *banda)
{
    auto oggetto = std::make_unique<TOggettoReport>();
    oggetto->Tipo = tipo;
    oggetto->Nome = nomeOggetto;
    oggetto->Posizione = posizione;
    // A null band puts the object in the report's loose list, which Prepara places on the first
    // page only.
    auto &lista = banda ? banda->Oggetti : oggetti;
    lista.push_back(std::move(oggetto));
    // Each object is held by a unique_ptr, so the returned reference stays valid as the list
    // grows.
    return *lista.back();
}

TBanda &TReport::AggiungiBanda(const QString &nomeBanda, double altezza, bool divisibile)
{
    auto banda = std::make_unique<TBanda>();
    banda->Nome = nomeBanda;
    banda->Altezza = altezza;
    banda->Divisibile = divisibile;
    bande.push_back(std::move(banda));
    return *bande.back();
}

// Loose objects are searched before bands and the first match wins, so a duplicate name hides the
// later object.
TOggettoReport *TReport::Trova(const QString &nomeOggetto) const
{
    for (const auto &oggetto : oggetti) {
        if (oggetto->Nome == nomeOggetto)
            return oggetto.get();
    }
    for (const auto &banda : bande) {
        for (const auto &oggetto : banda->Oggetti) {
            if (oggetto->Nome == nomeOggetto)
                return oggetto.get();
        }
    }
    return nullptr;
}

TBanda *TReport::TrovaBanda(const QString &nomeBanda) const
{
    for (const auto &banda : bande) {
        if (banda->Nome == nomeBanda)
            return banda.get();
    }
    return nullptr;
}

void TReport::NuovaPagina()
{
    pagine.emplace_back();
}

int TReport::Prepara()
{
    // The page list is rebuilt from scratch, so calling Prepara again never duplicates pages.
    pagine.clear();
    NuovaPagina();
    for (const auto &oggetto : oggetti) {
        // Each page element holds its own copy of the object and its lines, so changes to the
        // template after Prepara do not reach the pages.
        TElemento elemento{*oggetto, oggetto->Righe(), 0};
        if (ARighe(*oggetto))
            elemento.yRighe = oggetto->Posizione.top() + InizioRighe(*oggetto, oggetto->Righe().size());
        pagine.back().push_back(std::move(elemento));
    }
    // Bands start at the top of the first page, sharing it with the loose objects, and each one
    // continues where the previous one ended.
    double y = 0;
    for (const auto &banda : bande)
        y = PreparaBanda(*banda, y);
    // The page count is returned; the print dialog uses it as its upper page bound.
    return static_cast<int>(pagine.size());
}

// Lays one band out from height y of the current page; returns the height
// reached on the last page it used.
double TReport::PreparaBanda(const TBanda &banda, double y)
{
    const double fondo = AreaStampabile().height();
    double inizio = 0; // where the part on this page starts, from the band's top
    for (;;) {
        const double disponibile = fondo - y;
        // The rest of the band fits and is placed whole: with fondo 270, y 200 and a 60-high band,
        // 60 ≤ 70 holds and the next band starts at 260.
        if (banda.Altezza - inizio <= disponibile + Tolleranza) {
            Colloca(banda, inizio, banda.Altezza, y);
            return y + banda.Altezza - inizio;
        }
        // Otherwise the first try cuts at the page bottom: a 100-high band at y 200 with fondo 270
        // is cut at 70.
        double taglio = inizio + disponibile;
        if (banda.Divisibile) {
            // Move the cut up to the top of any text line it would cross.
            bool spostato = true;
            // Repeats until nothing moves, because raising the cut for one memo can put it inside
            // a line of another.
            while (spostato) {
                spostato = false;
                for (const auto &oggetto : banda.Oggetti) {
                    if (!ARighe(*oggetto))
                        continue;
                    const double passo = oggetto->PassoRiga();
                    const double prima = oggetto->Posizione.top()
                                         + InizioRighe(*oggetto, oggetto->Righe().size());
                    const qsizetype n = oggetto->Righe().size();
                    // k is the line the cut falls in: with the first line at 10, step 5 and the
                    // cut at 27, k is 3 and the cut moves up to 25. A cut exactly on a line's top
                    // leaves that line whole for the next part.
                    const double k = std::floor((taglio - prima) / passo + Tolleranza);
                    // A cut above this memo's first line or below its last crosses none of its
                    // lines.
                    if (k < 0 || k >= n)
                        continue;
                    const double cima = prima + k * passo;
                    // The cut never rises above the start of this part, which would place nothing.
                    const double nuovo = std::max(cima, inizio);
                    if (nuovo < taglio - Tolleranza) {
                        taglio = nuovo;
                        spostato = true;
                    }
                }
            }
        }
        // Nothing fits when the band cannot split, or when the lines it crosses pushed the cut
        // back to the part's start.
        const bool nienteEntra = !banda.Divisibile || taglio <= inizio + Tolleranza;
        // A new page is opened only if this page is already in use; at y 0 a fresh page would be
        // no better, so the band is forced onto this one instead of looping.
        if (nienteEntra && y > Tolleranza) {
            // Start the band (or what is left of it) on a fresh page.
            NuovaPagina();
            y = 0;
            continue;
        }
        if (!banda.Divisibile) {
            // Taller than a page: the paper cuts it.
            Colloca(banda, inizio, banda.Altezza, y);
            return y + banda.Altezza - inizio;
        }
        if (nienteEntra)
            taglio = inizio + disponibile; // a line taller than a page is cut through
        Colloca(banda, inizio, taglio, y);
        inizio = taglio;
        // After a cut, the loop goes on only if some object reaches below it, so empty space at
        // the band's bottom does not open an empty page.
        const bool restaQualcosa = std::any_of(banda.Oggetti.begin(), banda.Oggetti.end(),
                                               [inizio](const auto &oggetto) {
                                                   return oggetto->Posizione.bottom() > inizio + Tolleranza;
                                               });
        if (!restaQualcosa)
            return fondo;
        NuovaPagina();
        y = 0;
    }
}

// Places the part of a band between da and a (band heights) at height y of
// the current page: the text lines whose top lies in the part, the other
// objects whose top lies in it, whole.
void TReport::Colloca(const TBanda &banda, double da, double a, double y)
{
    // The first part also takes objects and lines that start above the band's top, so an item with
    // a negative offset is not dropped.
    const bool primaParte = da <= Tolleranza;
    auto nellaParte = [&](double cima) {
        // A top lying on the cut, within the tolerance, goes to the next part and not this one.
        return (primaParte || cima >= da - Tolleranza) && cima < a - Tolleranza;
    };
    for (const auto &oggetto : banda.Oggetti) {
        const QRectF &r = oggetto->Posizione;
        if (!ARighe(*oggetto)) {
            if (nellaParte(r.top())) {
                TElemento elemento{*oggetto, oggetto->Righe(), 0};
                // Whole objects keep their height and are shifted so the part's start lands at
                // page height y: top 40 in a part starting at 30, placed at y 0, ends up at 10.
                elemento.oggetto.Posizione.moveTop(y + r.top() - da);
                pagine.back().push_back(std::move(elemento));
            }
            continue;
        }
        const double passo = oggetto->PassoRiga();
        const double prima = r.top() + InizioRighe(*oggetto, oggetto->Righe().size());
        // Lines are copied one by one, and yRighe takes the page height of the first line kept.
        TElemento elemento{*oggetto, {}, 0};
        for (qsizetype i = 0; i < oggetto->Righe().size(); ++i) {
            const double cima = prima + i * passo;
            if (!nellaParte(cima))
                continue;
            if (elemento.righe.isEmpty())
                elemento.yRighe = y + cima - da;
            elemento.righe.append(oggetto->Righe().at(i));
        }
        // The memo's box is clipped to the part, so its fill and borders are drawn only for the
        // slice on this page.
        const double sopra = std::max(r.top(), da);
        const double sotto = std::min(r.bottom(), a);
        // A memo with no line here and no visible slice is skipped.
        if (elemento.righe.isEmpty() && sotto <= sopra + Tolleranza)
            continue;
        elemento.oggetto.Posizione = QRectF(r.left(), y + sopra - da, r.width(), std::max(0.0, sotto - sopra));
        pagine.back().push_back(std::move(elemento));
    }
}

void TReport::ImpostaPagina(QPagedPaintDevice &dispositivo) const
{
    // The whole sheet is the painter's area: the template's margins are
    // applied when drawing, the same way on every device.
    QPageLayout layout(formato, orientamento, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    dispositivo.setPageLayout(layout);
}

bool TReport::Disegna(QPagedPaintDevice &dispositivo, int da, int a) const
{
    const int ultima = static_cast<int>(pagine.size());
    // Page numbers start at 1 and are clamped to the prepared pages; an end of 0 or less means the
    // last page. From 0 to 99 on 5 pages draws pages 1 to 5.
    da = std::clamp(da, 1, ultima);
    a = a <= 0 ? ultima : std::clamp(a, da, ultima);
    QPainter pittore;
    if (!pittore.begin(&dispositivo))
        return false;
    pittore.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    // Report units are scaled by the device's logical dots per inch, separately for each axis.
    const double sx = dispositivo.logicalDpiX() / UnitaPerPollice;
    const double sy = dispositivo.logicalDpiY() / UnitaPerPollice;
    for (int i = da; i <= a; ++i) {
        // The device already starts on a page, so a new one is requested only between pages; on
        // failure the painter is ended before returning.
        if (i > da && !dispositivo.newPage()) {
            pittore.end();
            return false;
        }
        for (const TElemento &elemento : pagine[i - 1])
            DisegnaElemento(pittore, elemento, sx, sy);
    }
    return pittore.end();
}

void TReport::DisegnaElemento(QPainter &pittore, const TElemento &elemento, double sx, double sy) const
{
    const TOggettoReport &o = elemento.oggetto;
    // The template margins are added here because the page layout has zero margins and covers the
    // full sheet.
    const double x0 = marginiMm.left() * UnitaPerMm;
    const double y0 = marginiMm.top() * UnitaPerMm;
    const QRectF r((x0 + o.Posizione.left()) * sx, (y0 + o.Posizione.top()) * sy,
                   o.Posizione.width() * sx, o.Posizione.height() * sy);

    // Drawing order: fill, image, text, then borders on top.
    if (o.Riempimento.isValid())
        pittore.fillRect(r, o.Riempimento);

    if (o.Tipo == TTipoOggetto::Immagine && !o.Immagine.isNull()) {
        // The image is scaled to fit the box with its proportions kept, then centred in it.
        QSizeF misura = QSizeF(o.Immagine.size()).scaled(r.size(), Qt::KeepAspectRatio);
        QRectF dove(QPointF(), misura);
        dove.moveCenter(r.center());
        pittore.drawImage(dove, o.Immagine);
    }

    if (o.Tipo == TTipoOggetto::Memo && !elemento.righe.isEmpty()) {
        pittore.save();
        // Text outside the object's box is clipped, whatever the text flags below allow.
        pittore.setClipRect(r);
        pittore.setFont(o.Carattere);
        pittore.setPen(o.ColoreTesto);
        const QRectF interno = r.adjusted(o.MargineX * sx, o.MargineY * sy, -o.MargineX * sx,
                                          -o.MargineY * sy);
        if (o.ACapo) {
            // Wrapped memos are drawn as one text block with the object's own alignment.
            pittore.drawText(interno, static_cast<int>(o.Allineamento) | Qt::TextWordWrap,
                             elemento.righe.join(QLatin1Char('\n')));
        } else {
            const double passo = o.PassoRiga() * sy;
            // Each line gets a box one step tall and is centred vertically in it, keeping only the
            // horizontal alignment; the vertical placement already came from yRighe at layout
            // time.
            const int flag = static_cast<int>(o.Allineamento & Qt::AlignHorizontal_Mask)
                             | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
            // yRighe is already a page position in report units, so only the top margin is added
            // before scaling.
            double y = (y0 + elemento.yRighe) * sy;
            for (const QString &riga : elemento.righe) {
                pittore.drawText(QRectF(interno.left(), y, interno.width(), passo), flag, riga);
                y += passo;
            }
        }
        pittore.restore();
    }

    if (o.Cornice != CorniceNessuna) {
        // Border thickness scales with the vertical resolution for horizontal and vertical lines
        // alike.
        QPen penna(o.ColoreCornice, o.SpessoreCornice * sy);
        // Flat caps keep the lines from reaching past the box corners.
        penna.setCapStyle(Qt::FlatCap);
        pittore.setPen(penna);
        if (o.Cornice & CorniceSopra)
            pittore.drawLine(r.topLeft(), r.topRight());
        if (o.Cornice & CorniceSotto)
            pittore.drawLine(r.bottomLeft(), r.bottomRight());
        if (o.Cornice & CorniceSinistra)
            pittore.drawLine(r.topLeft(), r.bottomLeft());
        if (o.Cornice & CorniceDestra)
            pittore.drawLine(r.topRight(), r.bottomRight());
    }
}

// The pages the print dialog asked for.
bool TReport::DisegnaSuStampante(QPrinter &stampante) const
{
    // The whole document is drawn unless the dialog chose a page range.
    if (stampante.printRange() == QPrinter::PageRange)
        return Disegna(stampante, stampante.fromPage(), stampante.toPage());
    return Disegna(stampante);
}

bool TReport::Stampa(QPrinter &stampante)
{
    // Pages are prepared and the layout set before anything is drawn.
    Prepara();
    ImpostaPagina(stampante);
    return DisegnaSuStampante(stampante);
}

bool TReport::StampaConDialogo(QWidget *genitore)
{
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setDocName(nome);
    // The layout is set before the dialog opens, so the dialog shows the template's paper and
    // orientation.
    ImpostaPagina(stampante);
    QPrintDialog dialogo(&stampante, genitore);
    // Prepara here supplies the page count for the dialog's range; Stampa prepares the pages again
    // after the dialog is accepted.
    dialogo.setMinMax(1, Prepara());
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    return Stampa(stampante);
}

void TReport::Anteprima(QWidget *genitore)
{
    Prepara();
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setDocName(nome);
    ImpostaPagina(stampante);
    QPrintPreviewDialog anteprima(&stampante, genitore);
    anteprima.setWindowTitle(QStringLiteral(" Anteprima di stampa"));
    NascondiImpostazioniPagina(anteprima);
    // The preview asks for its pages through this callback with its own printer, drawing from the
    // pages prepared above.
    QObject::connect(&anteprima, &QPrintPreviewDialog::paintRequested, &anteprima,
                     [this](QPrinter *destinazione) { DisegnaSuStampante(*destinazione); });
    // Opens as large as the screen allows.
    if (const QScreen *schermo = genitore ? genitore->screen() : QGuiApplication::primaryScreen())
        anteprima.resize(schermo->availableGeometry().size());
    anteprima.setWindowState(Qt::WindowMaximized);
    anteprima.exec();
}

bool TReport::EsportaPDF(const QString &percorso)
{
    Prepara();
    // The PDF is built in memory first.
    QByteArray dati;
    bool disegnato = false;
    {
        QBuffer memoria(&dati);
        memoria.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&memoria);
        pdf.setTitle(InfoDocumento.Titolo);
        pdf.setCreator(InfoDocumento.Creatore);
        // XMP metadata is attached only when an author or a subject is set; the title and creator
        // go through setTitle and setCreator.
        if (!InfoDocumento.Autore.isEmpty() || !InfoDocumento.Oggetto.isEmpty())
            pdf.setDocumentXmpMetadata(MetadatiXmp(InfoDocumento));
        ImpostaPagina(pdf);
        disegnato = Disegna(pdf);
    }
    if (!disegnato)
        return false;
    // An unfinished file is never written and any earlier one stays.
    const std::optional<QByteArray> completo = CompletaPdf(dati, InfoDocumento);
    // An empty result from CompletaPdf stops before SalvaFile is called.
    return completo && SalvaFile(percorso, *completo);
}
