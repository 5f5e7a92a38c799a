/*
 * Holds the product list line, the hand-off of a chosen record to the open product card, and the
 * product search window. The search maps its criteria controls to record fields over the product
 * archive. When opened from the card it is tagged "magazzino", and only a search carrying that tag
 * passes picked records back to the card.
 */
#include "products/TrovaMagazzino.h"

#include "products/Magazzino.h"
#include "ui_TrovaMagazzino.h"

#include "common/Testi.h"

namespace {

const QString TagMagazzino = QStringLiteral("magazzino");

} // namespace

QString RigaElenco(const TFonteCampi &scheda)
{
    using S = TSchedaArticolo;
    static constexpr TPezzoRiga Pezzi[] = {
        PezzoColonna(S::Codice, 30),   PezzoTesto(u"  "),
        PezzoUnita(S::Marca, S::Modello, 40), PezzoTesto(u"  Costo: "),
        PezzoColonna(S::Costo, 12),    PezzoTesto(u"  Giacenza: "),
        PezzoColonna(S::Giacenza, 12), PezzoTesto(u"  Note: "),
        PezzoCoda(S::Note),
    };
    return ComponiRiga(scheda, Pezzi);
}

void CaricaInScheda(const TScheda &scheda, qint64 numero)
{
    TSchedaArticolo articolo;
    // Only the TScheda base part is assigned, so the generic record from a list becomes a typed
    // product record before the card sees it.
    static_cast<TScheda &>(articolo) = scheda;
    // When no product card is open, frmMagazzino is null and the record is silently dropped.
    if (frmMagazzino)
        frmMagazzino->MostraScheda(articolo, numero);
}

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget *parent)
    : TfrmRicerca(parent), ui(new Ui::TfrmTrovaMagazzino)
{
    ui->setupUi(PannelloCriteri());
    setWindowTitle(QStringLiteral(" Trova articoli in magazzino"));
    ImpostaStriscia(QStringLiteral(":/img/bar_magazzino.png"));
    ImpostaTitoloStampa(QStringLiteral("Riepilogo articoli in magazzino"));
    using S = TSchedaArticolo;
    // Ten criteria, each a search control paired with the field it is matched against. Cost,
    // stock, price and VAT fields cannot be searched.
    ImpostaRicerca({{ui->txtCodice, S::Codice},
                    {ui->txtTipologia, S::Tipologia},
                    {ui->txtMarca, S::Marca},
                    {ui->txtModello, S::Modello},
                    {ui->txtDescrizione, S::Descrizione},
                    {ui->txtAccessori, S::Accessori},
                    {ui->txtFornitore, S::Fornitore},
                    {ui->txtDocumento, S::Documento},
                    {ui->txtCollocazione, S::Collocazione},
                    {ui->txtNote, S::Note}},
                   FileMagazzino, TracciatoArticolo, RigaElenco,
                   QStringLiteral("Il presente elenco contiene "));
}

TfrmTrovaMagazzino::~TfrmTrovaMagazzino()
{
    delete ui;
}

void TfrmTrovaMagazzino::CaricaScheda(const TScheda &scheda, qint64 numero)
{
    // Memoria holds the tag that ApriTrovaMagazzino sets. A search opened with another tag, or
    // with none, never loads into the product card.
    if (Memoria() == TagMagazzino)
        CaricaInScheda(scheda, numero);
}

void ApriTrovaMagazzino(QWidget *scheda)
{
    TfrmTrovaMagazzino finestra(scheda);
    finestra.ImpostaMemoria(TagMagazzino);
    finestra.exec();
}
