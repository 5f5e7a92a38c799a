/*
 * Checks an IBAN in the shared check form, with a 27-character limit and upper-casing. Verifica
 * tests the trimmed length, then the modulo-97 remainder through CheckIBAN.
 */
#include "validators/Iban.h"

#include "common/Testi.h"
#include "validators/Identificativi.h"

TfrmIban::TfrmIban(QWidget *parent)
    : TfrmValidatore(parent,
                     {QStringLiteral("TfrmIban"), QStringLiteral(" Controllo IBAN"),
                      QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."),
                      QStringLiteral("txtIban"), QStringLiteral(":/img/val_iban.png"), 27, false, true})
{
}

TfrmValidatore::Verdetto TfrmIban::Verifica(const QString &testo) const
{
    const QString iban = Trim(testo);
    // Inner blanks count toward the 27 here, even though CheckIBAN removes them. A wrong length
    // keeps the window open.
    if (iban.size() != 27)
        return {Messaggi::Tipo::Avviso,
                QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."),
                false};
    if (CheckIBAN(iban))
        return {Messaggi::Tipo::Informazione, QStringLiteral("L'IBAN digitato è VALIDO.")};
    return {Messaggi::Tipo::Avviso, QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!")};
}
