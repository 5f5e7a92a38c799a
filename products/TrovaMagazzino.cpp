#include "products/TrovaMagazzino.h"

#include "products/Magazzino.h"
#include "ui_TrovaMagazzino.h"

#include "common/Testi.h"

#include <array>

namespace {

const QString TagMagazzino = QStringLiteral("magazzino");

} // namespace

QString RigaElenco(const TFonteCampi &scheda)
{
    using S = TSchedaArticolo;
    thread_local std::array<QString, 6> v; // decoded into the same buffers line after line
    for (std::size_t i = 0; const int campo : {S::Codice, S::Marca, S::Modello, S::Costo, S::Giacenza, S::Note})
        scheda.Leggi(campo, v[i++]);
    QString riga;
    riga.reserve(125 + v[5].size());
    AccodaColonna(riga, v[0], 30);
    AccodaTesto(riga, u"  ");
    AccodaColonnaUnita(riga, v[1], v[2], 40);
    AccodaTesto(riga, u"  Costo: ");
    AccodaColonna(riga, v[3], 12);
    AccodaTesto(riga, u"  Giacenza: ");
    AccodaColonna(riga, v[4], 12);
    AccodaTesto(riga, u"  Note: ");
    AccodaTesto(riga, TrimView(v[5]));
    return riga;
}

void CaricaInScheda(const TScheda &scheda, qint64 numero)
{
    TSchedaArticolo articolo;
    static_cast<TScheda &>(articolo) = scheda;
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
    if (Memoria() == TagMagazzino)
        CaricaInScheda(scheda, numero);
}

void ApriTrovaMagazzino(QWidget *scheda)
{
    TfrmTrovaMagazzino finestra(scheda);
    finestra.ImpostaMemoria(TagMagazzino);
    finestra.exec();
}
