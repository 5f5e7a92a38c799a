/*
 * Builds the check window that matches a card's check button, puts the field's trimmed text into
 * it, and shows it modally; it also gives the status-line hint for each button. The window's type
 * is picked from the identifier alone, except for a fiscal code, which is also sorted by its text.
 */
#include "validators/ApriValidatore.h"

#include "common/Testi.h"
#include "validators/Carta.h"
#include "validators/CodFisc.h"
#include "validators/Iban.h"
#include "validators/PartitaIva.h"

std::unique_ptr<TfrmValidatore> CreaValidatore(QWidget *scheda, Identificativo tipo,
                                               const QString &testo)
{
    const QString valore = Trim(testo);
    std::unique_ptr<TfrmValidatore> finestra;
    switch (tipo) {
    case Identificativo::CodiceFiscale:
        // An empty or not all-digit fiscal code gets the fiscal-code window; a code made only of
        // digits falls through to the VAT window, e.g. "01234567890".
        if (valore.isEmpty() || !IsStrANumber(valore)) {
            finestra = std::make_unique<TfrmCodFisc>(scheda);
            break;
        }
        [[fallthrough]];
    case Identificativo::PartitaIva:
        finestra = std::make_unique<TfrmPartitaIva>(scheda);
        break;
    case Identificativo::Carta:
        finestra = std::make_unique<TfrmCarta>(scheda);
        break;
    case Identificativo::Iban:
        finestra = std::make_unique<TfrmIban>(scheda);
        break;
    }
    // Every one of the four enumerators sets finestra above.
    finestra->ImpostaTesto(valore);
    return finestra;
}

void ApriValidatore(QWidget *scheda, Identificativo tipo, const QString &testo)
{
    CreaValidatore(scheda, tipo, testo)->exec();
}

QString SuggerimentoValidatore(Identificativo tipo)
{
    switch (tipo) {
    case Identificativo::PartitaIva:
        return QStringLiteral("Controlla il numero di partita IVA.");
    case Identificativo::CodiceFiscale:
        return QStringLiteral("Controlla il codice fiscale.");
    case Identificativo::Carta:
        return QStringLiteral("Controlla il numero di carta di credito.");
    case Identificativo::Iban:
        return QStringLiteral("Controlla l'IBAN.");
    }
    // Reached only for a value outside the four enumerators.
    return QString();
}
