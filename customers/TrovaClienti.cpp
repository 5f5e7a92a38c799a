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
    return ColonnaUnita(scheda[S::Cognome], scheda[S::Nome], 28) + QStringLiteral("  C.F. ")
        + Colonna(scheda[S::CodFisc], 16) + QStringLiteral("  Zona: ") + Colonna(scheda[S::Zona], 24)
        + QStringLiteral("  Tel. ") + Colonna(scheda[S::Recapito], 14) + QStringLiteral("  Note: ")
        + Trim(scheda[S::Note]);
}

void CaricaInAnagrafica(const TScheda &scheda, qint64 numero)
{
    TSchedaCliente cliente;
    static_cast<TScheda &>(cliente) = scheda;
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
    if (Memoria() == TagClienti)
        CaricaInAnagrafica(scheda, numero);
}

void ApriTrovaClienti(QWidget *scheda)
{
    TfrmTrovaClienti finestra(scheda);
    finestra.ImpostaMemoria(TagClienti);
    finestra.exec();
}
