/*
 * Finds the products at or below their warning threshold and shows them in a list window.
 * RigheSottoscorta reads the whole product archive and keeps the matching records as lines built
 * by RigaElenco. The window fills itself from it each time it is shown, and a picked line goes
 * back to the product card through CaricaInScheda.
 */
#include "products/Sottoscorta.h"

#include "common/Numeri.h"
#include "products/TrovaMagazzino.h"

TRigheSchede RigheSottoscorta()
{
    using S = TSchedaArticolo;
    TRigheSchede righe(RigaElenco);
    std::optional<TArchivio> archivio = ApriArchivio(FileMagazzino, TracciatoArticolo);
    if (!archivio)
        return righe;
    QString testoGiacenza, testoSottoscorta; // decoded into the same buffers record after record
    TLettoreArchivio lettore(*archivio);
    while (lettore.Successiva()) {
        lettore.Campo(S::Giacenza, testoGiacenza);
        lettore.Campo(S::Sottoscorta, testoSottoscorta);
        const std::optional<double> giacenza = StrToFloat(testoGiacenza);
        const std::optional<double> sottoscorta = StrToFloat(testoSottoscorta);
        // Example: stock 3 with threshold 5 is listed, 5 with 5 is listed, 6 with 5 is not. A
        // field StrToFloat cannot read drops the record.
        if (giacenza && sottoscorta && *giacenza <= *sottoscorta)
            righe.Aggiungi(lettore);
    }
    return righe;
}

TfrmSottoscorta::TfrmSottoscorta(QWidget *parent) : TfrmElenco(parent)
{
    setWindowTitle(QStringLiteral(" Materiali in esaurimento"));
    ImpostaStriscia(QStringLiteral(":/img/bar_magazzino.png"));
    ImpostaTitoloStampa(QStringLiteral("Materiali in esaurimento"));
    ImpostaRicarica(FileMagazzino, TracciatoArticolo, RigaElenco);
}

void TfrmSottoscorta::FormShow()
{
    Elenco().Riempi(RigheSottoscorta(), punti, larghezza);
    MostraRisultati();
}

void TfrmSottoscorta::CaricaScheda(const TScheda &scheda, qint64 numero)
{
    CaricaInScheda(scheda, numero);
}

void ApriSottoscorta(QWidget *scheda)
{
    // The window is a local object and exec blocks until it closes, so nothing outlives the call.
    TfrmSottoscorta finestra(scheda);
    finestra.exec();
}
