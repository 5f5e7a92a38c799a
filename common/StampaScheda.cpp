#include "common/StampaScheda.h"

#include "common/Cartella.h"
#include "common/Messaggi.h"
#include "common/OpenURL.h"
#include "common/Testi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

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
    if (Messaggi::Domanda(QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                         "Si vuole aprire il file?")))
        TMisc::Open(percorso);
}

QString TestoScheda(const QWidget *scheda, const char *nome)
{
    const QString nomeControllo = QLatin1String(nome);
    const QWidget *controllo = scheda->findChild<QWidget *>(nomeControllo);
    if (const auto *casella = qobject_cast<const QLineEdit *>(controllo))
        return Trim(casella->text());
    if (const auto *etichetta = qobject_cast<const QLabel *>(controllo))
        return Trim(etichetta->text());
    if (const auto *combo = qobject_cast<const QComboBox *>(controllo))
        return Trim(combo->currentText());
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(controllo))
        return Trim(memo->toPlainText());
    return QString();
}
