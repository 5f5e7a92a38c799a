/*
 * Sets up the customer search on the shared search window, and links lists of customer records
 * back to the customer card. The constructor binds each criterion box to its record field and
 * gives the archive, the layout and the line formatter to ImpostaRicerca. When a line is picked,
 * CaricaScheda passes the record to CaricaInAnagrafica only if the window was opened with the
 * "clienti" tag, as ApriTrovaClienti does.
 */
#include "customers/TrovaClienti.h"
#include "ui_TrovaClienti.h"

#include "common/Testi.h"
#include "customers/Anagrafica.h"

namespace {

const QString TagClienti = QStringLiteral("clienti");

} // namespace

QString RigaCliente(const TFonteCampi &scheda)
{
    using S = TSchedaCliente;
    static constexpr TPezzoRiga Pezzi[] = {
        PezzoUnita(S::Cognome, S::Nome, 28), PezzoTesto(u"  C.F. "),
        PezzoColonna(S::CodFisc, 16),        PezzoTesto(u"  Zona: "),
        PezzoColonna(S::Zona, 24),           PezzoTesto(u"  Tel. "),
        PezzoColonna(S::Recapito, 14),       PezzoTesto(u"  Note: "),
        PezzoCoda(S::Note),
    };
    return ComponiRiga(scheda, Pezzi);
}

void CaricaInAnagrafica(const TScheda &scheda, qint64 numero)
{
    TSchedaCliente cliente;
    // Only the TScheda part of a fresh customer record is assigned from the found record, so
    // MostraScheda can be handed a TSchedaCliente.
    static_cast<TScheda &>(cliente) = scheda;
    // While frmAnagrafica is null, the record is dropped without notice.
    if (frmAnagrafica)
        frmAnagrafica->MostraScheda(cliente, numero);
}

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *parent) : TfrmRicerca(parent), ui(new Ui::TfrmTrovaClienti)
{
    ui->setupUi(PannelloCriteri());
    setWindowTitle(QStringLiteral(" Trova Clienti in archivio"));
    ImpostaStriscia(QStringLiteral(":/img/bar_clienti.png"));
    ImpostaTitoloStampa(QStringLiteral("Riepilogo Clienti in archivio"));
    using S = TSchedaCliente;
    ImpostaRicerca({{ui->txtCognome, S::Cognome},
                    {ui->txtNome, S::Nome},
                    {ui->txtCodice, S::Codice},
                    {ui->txtCategoria, S::Categoria},
                    {ui->txtCodFisc, S::CodFisc},
                    {ui->txtIva, S::PartitaIva},
                    {ui->txtZona, S::Zona},
                    {ui->txtProdotti, S::Prodotti},
                    {ui->txtAcquisto, S::Acquisto},
                    {ui->txtNote, S::Note}},
                   FileClienti, TracciatoCliente, RigaCliente,
                   QStringLiteral("Il presente riepilogo contiene "));
}

TfrmTrovaClienti::~TfrmTrovaClienti()
{
    delete ui;
}

void TfrmTrovaClienti::CaricaScheda(const TScheda &scheda, qint64 numero)
{
    // A window opened without the tag still lists and prints its lines, but a pick loads nothing
    // into the card.
    if (Memoria() == TagClienti)
        CaricaInAnagrafica(scheda, numero);
}

void ApriTrovaClienti(QWidget *scheda)
{
    TfrmTrovaClienti finestra(scheda);
    finestra.ImpostaMemoria(TagClienti);
    finestra.exec();
}
