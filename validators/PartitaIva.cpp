/*
 * Checks an Italian VAT number in the shared check form, with an 11-character limit and a digit
 * filter. When the Luhn digit is right, the message names the office whose code is found in the
 * number, through NomeUfficioIVA.
 */
#include "validators/PartitaIva.h"

#include "common/Testi.h"
#include "validators/Identificativi.h"

TfrmPartitaIva::TfrmPartitaIva(QWidget *parent)
    : TfrmValidatore(parent,
                     {QStringLiteral("TfrmPartitaIva"), QStringLiteral(" Controllo partita IVA"),
                      QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
                      QStringLiteral("txtPartitaIva"), QStringLiteral(":/img/val_iva.png"), 11, true,
                      false})
{
}

TfrmValidatore::Verdetto TfrmPartitaIva::Verifica(const QString &testo) const
{
    const QString s = MaiuscoleAZ(testo);
    // A wrong length warns and keeps the window open.
    if (s.size() != 11)
        return {Messaggi::Tipo::Avviso,
                QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."),
                false};
    // CheckPIVA also refuses any non-digit, so a text that got past the digit filter still fails
    // here.
    if (CheckPIVA(s))
        return {Messaggi::Tipo::Informazione,
                QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                               "E' stato rilasciato dall'Ufficio IVA del Comune di ")
                    + NomeUfficioIVA(MidStr(testo, 8, 3)) + QLatin1Char('.')};
    // This warning closes the window.
    return {Messaggi::Tipo::Avviso,
            QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                           "Non è quindi possibile fornire informazioni relative all'Ufficio IVA "
                           "che lo ha rilasciato.")};
}
