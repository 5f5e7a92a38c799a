/*
 * Supplier search window and the helpers around it. The window runs the shared search over the
 * supplier archive with ten criteria boxes and lists each hit as a supplier line. On a pick it
 * hands the record to whichever card opened it. The opener stores a caller tag in the window's
 * memory before exec, and CaricaScheda reads it back to choose between loading the supplier card
 * and filling three boxes on the product card. A tag that matches neither does nothing.
 */
#include "suppliers/TrovaFornitori.h"

#include "products/Magazzino.h"
#include "suppliers/Fornitori.h"
#include "ui_TrovaFornitori.h"

#include "common/Finestra.h"
#include "common/Testi.h"

#include <QLineEdit>

namespace {

// The tags compared in CaricaScheda, set only by ApriTrovaFornitori and ImportaFornitore.
const QString TagFornitori = QStringLiteral("fornitori");
const QString TagMagazzino = QStringLiteral("magazzino");

// Search result lines end with the notes field.
QString RigaRicerca(const TFonteCampi &scheda)
{
    return RigaFornitore(scheda, TSchedaFornitore::Note);
}

// Writes the supplier's name, contact and ordering method into the product card.
void ImportaInSchedaArticolo(const TScheda &scheda)
{
    // Without an open product card the pick is dropped without notice.
    if (!frmMagazzino)
        return;
    using S = TSchedaFornitore;
    // Each product card box is paired with the supplier field it receives. A box that cannot be
    // found by name is skipped and the rest are still filled.
    const std::pair<const char *, int> caselle[] = {
        {"txtFornitore", S::Ditta}, {"txtRecapiti", S::Recapito}, {"txtOrdine", S::Ordine}};
    for (const auto &[nome, campo] : caselle)
        if (auto *casella = frmMagazzino->findChild<QLineEdit *>(QLatin1String(nome)))
            RiempiCasella(casella, Trim(scheda[campo]));
}

void Apri(QWidget *chiamante, const QString &tag)
{
    // The window is a modal dialog on the stack, so the tag must be set before exec; the window is
    // destroyed once the pick is handled and the dialog closes.
    TfrmTrovaFornitori finestra(chiamante);
    finestra.ImpostaMemoria(tag);
    finestra.exec();
}

} // namespace

QString RigaFornitore(const TFonteCampi &scheda, TSchedaFornitore::Campo coda)
{
    using S = TSchedaFornitore;
    // The two-space gaps and "  Tel. " sit between columns 30, 30 and 20 wide. When each field
    // fits its width, the tail therefore starts at column 30+2+30+7+20+2 = 91.
    const TPezzoRiga pezzi[] = {
        PezzoColonna(S::Ditta, 30),    PezzoTesto(u"  "),
        PezzoColonna(S::Titolare, 30), PezzoTesto(u"  Tel. "),
        PezzoColonna(S::Recapito, 20), PezzoTesto(u"  "),
        PezzoCoda(coda),
    };
    return ComponiRiga(scheda, pezzi);
}

void CaricaInSchedaFornitore(const TScheda &scheda, qint64 numero)
{
    TSchedaFornitore fornitore;
    // Copies the generic record through the base part of the supplier type, so MostraScheda gets
    // the typed record with the same field values.
    static_cast<TScheda &>(fornitore) = scheda;
    if (frmFornitori)
        frmFornitori->MostraScheda(fornitore, numero);
}

TfrmTrovaFornitori::TfrmTrovaFornitori(QWidget *parent)
    : TfrmRicerca(parent), ui(new Ui::TfrmTrovaFornitori)
{
    // The generated criteria controls go into the base's criteria panel, not straight onto the
    // window.
    ui->setupUi(PannelloCriteri());
    setWindowTitle(QStringLiteral(" Trova Fornitori in archivio"));
    ImpostaStriscia(QStringLiteral(":/img/bar_fornitori.png"));
    ImpostaTitoloStampa(QStringLiteral("Riepilogo Fornitori"));
    using S = TSchedaFornitore;
    // Each box is paired with the field it searches. The archive name, layout and line builder
    // tell the base how to read and list records, and the last string opens the summary text.
    ImpostaRicerca({{ui->txtDitta, S::Ditta},
                    {ui->txtTitolare, S::Titolare},
                    {ui->txtPartitaIva, S::PartitaIva},
                    {ui->txtCodFisc, S::CodFisc},
                    {ui->txtIndirizzoRes, S::IndirizzoRes},
                    {ui->txtComuneRes, S::ComuneRes},
                    {ui->txtArticoli, S::Articoli},
                    {ui->txtOfferte, S::Offerte},
                    {ui->txtQuestioni, S::Questioni},
                    {ui->txtNote, S::Note}},
                   FileFornitori, TracciatoFornitore, RigaRicerca,
                   QStringLiteral("Il presente riepilogo contiene "));
}

TfrmTrovaFornitori::~TfrmTrovaFornitori()
{
    // ui is a plain owned pointer, allocated in the constructor and freed only here.
    delete ui;
}

void TfrmTrovaFornitori::CaricaScheda(const TScheda &scheda, qint64 numero)
{
    // An empty or unknown tag falls through both branches and loads nothing.
    const QString tag = Memoria();
    if (tag == TagFornitori)
        CaricaInSchedaFornitore(scheda, numero);
    else if (tag == TagMagazzino)
        ImportaInSchedaArticolo(scheda);
}

void ApriTrovaFornitori(QWidget *scheda)
{
    Apri(scheda, TagFornitori);
}

void ImportaFornitore(QWidget *scheda)
{
    Apri(scheda, TagMagazzino);
}
