/*
 * Lists the suppliers flagged for call-back. RigheRicontatta reads the whole supplier archive and
 * keeps records whose Ricontatta field equals RicontattaSi. It builds their lines with the pending
 * issues as the tail. The window refills from it each time it is shown, and a picked line loads
 * into the supplier card through CaricaInSchedaFornitore.
 */
#include "suppliers/RicontattaFor.h"

#include "suppliers/SchedaFornitore.h"
#include "suppliers/TrovaFornitori.h"

namespace {

QString RigaRicontatta(const TFonteCampi &scheda)
{
    return RigaFornitore(scheda, TSchedaFornitore::Questioni);
}

} // namespace

TRigheSchede RigheRicontatta()
{
    TRigheSchede righe(RigaRicontatta);
    std::optional<TArchivio> archivio = ApriArchivio(FileFornitori, TracciatoFornitore);
    if (!archivio)
        return righe;
    TLettoreArchivio lettore(*archivio);
    while (lettore.Successiva())
        if (lettore.Campo(TSchedaFornitore::Ricontatta) == RicontattaSi)
            righe.Aggiungi(lettore);
    return righe;
}

TfrmRicontattaFor::TfrmRicontattaFor(QWidget *parent) : TfrmElenco(parent)
{
    setWindowTitle(QStringLiteral(" Riepilogo Fornitori da ricontattare"));
    ImpostaStriscia(QStringLiteral(":/img/bar_fornitori.png"));
    ImpostaTitoloStampa(QStringLiteral("Riepilogo Fornitori da ricontattare"));
    ImpostaRicarica(FileFornitori, TracciatoFornitore, RigaRicontatta);
}

void TfrmRicontattaFor::FormShow()
{
    // The list is rebuilt from the file on each show, so flags changed on the card appear the next
    // time the window opens.
    Elenco().Riempi(RigheRicontatta(), punti, larghezza);
    MostraRisultati();
}

void TfrmRicontattaFor::CaricaScheda(const TScheda &scheda, qint64 numero)
{
    CaricaInSchedaFornitore(scheda, numero);
}

void ApriRicontattaFor(QWidget *scheda)
{
    TfrmRicontattaFor finestra(scheda);
    finestra.exec();
}
