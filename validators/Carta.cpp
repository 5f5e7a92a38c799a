/*
 * Checks a payment card number in a window of the shared check form, with a 30-character limit and
 * upper-casing. Verifica gets the Luhn result from Vc and turns it into a message naming the card
 * type.
 */
#include "validators/Carta.h"

#include "common/Testi.h"
#include "validators/Identificativi.h"

TfrmCarta::TfrmCarta(QWidget *parent)
    : TfrmValidatore(parent,
                     {QStringLiteral("TfrmCarta"), QStringLiteral(" Controllo carta di credito"),
                      QStringLiteral("Immettere il numero di carta di credito e premere il pulsante "
                                     "di controllo."),
                      QStringLiteral("txtNumero"), QStringLiteral(":/img/val_carta.png"), 30, true, true})
{
}

TfrmValidatore::Verdetto TfrmCarta::Verifica(const QString &testo) const
{
    const QString numero = Trim(testo);
    // Blank or empty text warns and keeps the window open (chiude false), so the user can type a
    // number.
    if (numero.isEmpty())
        return {Messaggi::Tipo::Avviso,
                QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere "
                               "il pulsante di controllo."),
                false};
    // Vc skips non-digits, so giving it the untrimmed text changes nothing.
    const int risultato = Vc(testo);
    // Vc gives 0 on a failed check and the first digit minus 2 otherwise, so only first digits 3
    // to 6 pass here. A number starting with 4 gives 2; one starting with 1 gives -1 and is
    // refused like a failed check. This warning closes the window.
    if (risultato < 1 || risultato > 4)
        return {Messaggi::Tipo::Avviso,
                QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                               "Non è quindi possibile fornire informazioni relative al tipo di carta "
                               "di credito.")};
    const QString valido = QStringLiteral("Il numero di carta di credito ") + numero
                           + QStringLiteral(" risulta valido.\r\n\r\n");
    // Only result 1 looks at the first two characters; 2 to 4 name the type outright.
    const QString tipo = TipoCarta(risultato, numero);
    // A number that passes but whose first digits name no known type.
    if (tipo.isEmpty())
        return {Messaggi::Tipo::Informazione,
                valido + QStringLiteral("Il tipo della carta di credito non è riconosciuto.")};
    return {Messaggi::Tipo::Informazione,
            valido + QStringLiteral("La carta di credito è del tipo ") + tipo + QLatin1Char('.')};
}
