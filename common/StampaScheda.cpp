/*
 * Gives three outputs for the same card report. Each builds a fresh TSchedaInformativa and fills
 * it with Compila, then prints it through a dialog, shows a preview or writes a PDF.
 */
#include "common/StampaScheda.h"

#include "common/Cartella.h"
#include "common/Messaggi.h"
#include "common/OpenURL.h"
#include "common/Testi.h"


void StampaScheda(QWidget *scheda, const QString &titolo, const TVociScheda &voci)
{
    TSchedaInformativa report;
    report.Compila(titolo, voci);
    report.StampaConDialogo(scheda);
}

void AnteprimaScheda(QWidget *scheda, const QString &titolo, const TVociScheda &voci)
{
    TSchedaInformativa report;
    report.Compila(titolo, voci);
    report.Anteprima(scheda);
}

void EsportaSchedaPDF(const QString &titolo, const TVociScheda &voci, const QString &nomeFile)
{
    // The file name is resolved against the data folder. The warning names only nomeFile, while
    // the full path is what gets opened afterwards.
    const QString percorso = PercorsoDati(nomeFile);
    TSchedaInformativa report;
    report.Compila(titolo, voci);
    if (!report.EsportaPDF(percorso)) {
        Messaggi::Avviso(QStringLiteral("Attenzione: il sistema non permette di salvare la scheda nel file ")
                         + nomeFile + QStringLiteral(".\n\r\n\rAccertarsi di possedere i privilegi di "
                                                     "scrittura nella cartella di installazione del "
                                                     "programma."));
        return;
    }
    // The path is passed to TMisc::Open only when the user answers yes.
    if (Messaggi::Domanda(QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                         "Si vuole aprire il file?")))
        TMisc::Open(percorso);
}

